// All the samples that gathering consent needs.
#pragma once

#include <optional>

#include "platform/device.h"
#include "platform/sample/sample_consent_form.h"
#include "platform/sample/sample_consent_server.h"
#include "platform/sample/sample_identifiers.h"
#include "platform/sample/sample_push.h"

namespace whisk {

// Owns the samples and lends them to a device. The device gets plain pointers, so this object must
// outlive the device's use of them.
class SampleConsent {
public:
    SampleConsent(Stage& stage, Stores& stores) : services_(stores), form_(stage, later_, services_) {}

    /// Also starts the sample server, unless the device's settings name another.
    void plugInto(Device& device) {
        device.applicationServices = &services_;
        device.consentForm = &form_;
        device.advertisingId = &advertisingId_;
        device.push = &push_;
        device.polled.push_back(&later_);
        if (device.settings.consentUrl.empty()) {
            // The server lives in this object, and its address goes into the settings as if it had
            // been configured there.
            device.settings.consentUrl = server_.emplace(device.files).url();
        }
    }

private:
    // Declared ahead of the form, the advertising identifier and push, which are all constructed
    // with a reference to it.
    Later later_;
    SampleApplicationServices services_;
    SampleConsentForm form_;
    SampleAdvertisingId advertisingId_{later_};
    SamplePush push_{later_};
    std::optional<SampleConsentServer> server_;
};

}  // namespace whisk
