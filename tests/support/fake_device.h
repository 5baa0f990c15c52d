// A device made of fakes. To test one that lacks a service, set its pointer in `device` to null.
#pragma once

#include "platform/device.h"
#include "platform/stores.h"
#include "support/fake_ads.h"
#include "support/fake_app_group.h"
#include "support/fake_audio.h"
#include "support/fake_consent.h"
#include "support/fake_files.h"
#include "support/fake_http.h"
#include "support/fake_plugin.h"
#include "support/fake_rating.h"
#include "support/fake_system.h"

namespace whisk {

struct FakeDevice {
    FakeDevice();
    FakeDevice(const FakeDevice&) = delete;
    FakeDevice& operator=(const FakeDevice&) = delete;

    /// Delivers the answers that are due, as the start of a frame does.
    void poll();

    FakeFiles files;
    Stores stores{files};
    FakeHttp http;
    FakeSystem system;
    FakeConsentServices consent;
    FakeAdNetwork ads;
    FakeAudio audio;
    FakeReachability reachability;
    FakeRating rating;
    FakeAppGroup appGroup;
    FakePlugin plugin;

    Device device{.files = files, .stores = stores, .http = http, .system = system, .audio = audio};
};

}  // namespace whisk
