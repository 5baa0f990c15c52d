// Application services and an advertising identifier for a device that has neither. The identifiers are the
// same on every machine, so they identify nobody.
#pragma once

#include "platform/advertising_id.h"
#include "platform/application_services.h"
#include "platform/sample/later.h"
#include "platform/stores.h"

namespace whisk {

class SampleApplicationServices : public ApplicationServices {
public:
    explicit SampleApplicationServices(Stores& stores) : stores_(stores) {}

    /// The only defaults that there are here.
    Store& sharedDefaults() const { return stores_.open("SampleSharedDefaults"); }

    void useSharedDefaults() override {}
    std::optional<std::string> defaultText(std::string_view key) const override {
        return sharedDefaults().text(key);
    }
    std::string uniqueId() override { return "sample-device-0001"; }
    std::optional<std::string> externalFilesPath() const override { return std::nullopt; }

private:
    Stores& stores_;
};

class SampleAdvertisingId : public AdvertisingId {
public:
    explicit SampleAdvertisingId(Later& later) : later_(later) {}

    std::string version() const override { return "sample"; }
    TrackingStatus trackingStatus() const override { return TrackingStatus::authorised; }
    Handle requestAuthorisation(std::function<void(TrackingStatus)> answered) override {
        return later_.post([answered] { answered(TrackingStatus::authorised); });
    }
    Handle requestIdentifier(std::function<void(const Identifier&)> received) override {
        return later_.post(
            [received] { received({.id = "sample-advertising-0001", .limitAdTracking = false}); });
    }

private:
    Later& later_;
};

}  // namespace whisk
