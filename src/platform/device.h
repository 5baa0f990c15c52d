// Everything that the game gets from the machine it runs on. It owns nothing: DesktopDevice does for the
// player, FakeDevice for the tests. Include the header of each service that you use.
#pragma once

#include <vector>

#include "platform/service_settings.h"

namespace whisk {

class AdNetwork;
class AdvertisingId;
class AppGroupStore;
class ApplicationServices;
class Audio;
class ConsentForm;
class DevicePlugin;
class Files;
class Http;
class Polled;
class PushService;
class Rating;
class Reachability;
class Stores;
class System;

struct Device {
    Files& files;
    Stores& stores;
    Http& http;
    System& system;
    Audio& audio;

    // Null on a device that lacks the service.
    ApplicationServices* applicationServices = nullptr;
    ConsentForm* consentForm = nullptr;
    AdvertisingId* advertisingId = nullptr;
    AdNetwork* adNetwork = nullptr;
    PushService* push = nullptr;
    Reachability* reachability = nullptr;
    Rating* rating = nullptr;
    AppGroupStore* appGroup = nullptr;
    DevicePlugin* plugin = nullptr;

    ServiceSettings settings;
    /// Polled at the start of every frame.
    std::vector<Polled*> polled;
};

}  // namespace whisk
