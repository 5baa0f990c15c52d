/*
 * Puts one shared object in front of a platform store that may be absent. A null store pointer is
 * the single sign of that, whether passed in or set after a failed set-up, and the methods then
 * find nothing and change nothing.
 */
#include "nimbrel/app_group.h"

#include "platform/app_group_store.h"
#include "runtime/log.h"

namespace whisk {

bool isAppleDevice(std::string_view manufacturer) {
    return manufacturer.find("Mac") != std::string_view::npos ||
           manufacturer.find("iOS") != std::string_view::npos;
}

std::shared_ptr<AppGroup> AppGroup::init(AppGroupStore* store, std::string_view manufacturer,
                                         const std::string& setUpValue) {
    if (exists()) {
        // The arguments of a later call are dropped.
        return instance().shared_from_this();
    }
    return std::shared_ptr<AppGroup>(new AppGroup(store, isAppleDevice(manufacturer), setUpValue));
}

AppGroup::AppGroup(AppGroupStore* store, bool apple, const std::string& setUpValue) : store_(store) {
    if (store_ == nullptr) {
        return;
    }
    try {
        // The callback writes through `this`, so the handle is kept for the destructor to cancel.
        // Until the callback runs, isEnabled() is false on Apple devices too.
        initialised_ =
            store_->setUp({.setUpValue = setUpValue, .groupIdentifier = std::string(GROUP_IDENTIFIER)},
                          [this, apple] { enabled_ = apple; });
    } catch (const std::exception& failure) {
        log::debug("[AppGroup] {}", failure.what());
        store_ = nullptr;
    }
}

std::optional<std::string> AppGroup::getKeyValue(const std::string& key) const {
    return store_ != nullptr ? store_->value(key) : std::nullopt;
}

bool AppGroup::setKeyValue(const std::string& key, const std::string& val) {
    return store_ != nullptr && store_->setValue(key, val);
}

void AppGroup::RemoveKeyValue(const std::string& key) {
    if (store_ != nullptr) {
        store_->remove(key);
    }
}

void AppGroup::RemoveAll() {
    if (store_ != nullptr) {
        store_->removeAll();
    }
}

}  // namespace whisk
