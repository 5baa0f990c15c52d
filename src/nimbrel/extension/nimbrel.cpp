#include "nimbrel/extension/nimbrel.h"

#include <stdexcept>

#include "nimbrel/answers/loose_json.h"
#include "nimbrel/extension/events/package_manager_event.h"
#include "nimbrel/extension/version.h"
#include "platform/device.h"
#include "platform/device_plugin.h"
#include "platform/system.h"

namespace whisk::extension {
namespace {

class DeviceBuild : public Nimbrel {
public:
    explicit DeviceBuild(DevicePlugin& plugin)
        : context_(plugin.createContext(EXT_CONTEXT_ID, std::bind_front(&DeviceBuild::onStatus, this))) {
        if (!context_) {
            throw std::runtime_error("The native extension context could not be created");
        }
    }

    bool isSupported() override { return context_->call("isSupported", {}) == "true"; }
    std::string version() const override { return std::string(Version::VERSION); }
    std::string nativeVersion() override { return callOr("version", {}, VERSION_DEFAULT); }
    std::string implementation() override { return callOr("implementation", {}, IMPLEMENTATION_DEFAULT); }

private:
    std::string readUniqueId(std::string_view type) override {
        return context_->call("deviceUniqueId", type);
    }
    void watchRemovedPackages() override {
        callOr("addEventListener", PackageManagerEvent::PACKAGE_REMOVED, {});
    }

    std::string callOr(std::string_view function, std::string_view argument, std::string_view fallback) {
        try {
            return context_->call(function, argument);
        } catch (const std::exception&) {
            return std::string(fallback);
        }
    }

    void onStatus(const std::string& code, const std::string& level) {
        if (code == "extension:error") {
            ErrorEvent event{{.type = ErrorEvent::ERROR}, level};
            dispatchEvent(event);
        } else if (code == PackageManagerEvent::PACKAGE_REMOVED) {
            if (const auto notice = LooseJson::parse(level); notice.isObject()) {
                PackageManagerEvent event{{.type = PackageManagerEvent::PACKAGE_REMOVED},
                                          notice["packageName"].text()};
                dispatchEvent(event);
            }
        }
    }

    std::unique_ptr<PluginContext> context_;
};

class DefaultBuild : public Nimbrel {
public:
    explicit DefaultBuild(const System& system) : system_(system) {}

    bool isSupported() override { return true; }
    std::string version() const override { return "1"; }
    std::string nativeVersion() override { return std::string(VERSION_DEFAULT); }
    std::string implementation() override { return "default"; }

private:
    std::string readUniqueId(std::string_view /*type*/) override {
        for (const auto& address : system_.hardwareAddresses()) {
            if (!address.empty()) {
                return address;
            }
        }
        return {};
    }

    const System& system_;
};

}  // namespace

Handle Nimbrel::addEventListener(EventType type, EventHandler handler, int priority) {
    Handle listener = EventDispatcher::addEventListener(type, std::move(handler), priority);
    if (type == PackageManagerEvent::PACKAGE_REMOVED) {
        watchRemovedPackages();
    }
    return listener;
}

Nimbrel& Service::service() {
    if (!instance_ && device_.plugin != nullptr) {
        instance_ = std::make_unique<DeviceBuild>(*device_.plugin);
    } else if (!instance_) {
        instance_ = std::make_unique<DefaultBuild>(device_.system);
    }
    return *instance_;
}

}  // namespace whisk::extension
