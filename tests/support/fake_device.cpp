/*
 * Connects the fakes to the device and polls its services in list order: HTTP, reachability, the
 * ad queue, then the consent queue.
 */
#include "support/fake_device.h"

namespace whisk {

FakeDevice::FakeDevice() {
    device.settings.consentUrl = "https://consent.test/";
    device.settings.promotionUrl = "https://promotion.test/";
    device.polled = {&http, &reachability, &ads.later};

    // Must follow the assignment to `polled`, which would otherwise wipe out the consent queue
    // added here.
    consent.plugInto(device);
    device.adNetwork = &ads;
    device.reachability = &reachability;
    device.rating = &rating;
    device.appGroup = &appGroup;
    device.plugin = &plugin;
}

void FakeDevice::poll() {
    for (Polled* service : device.polled) {
        service->poll();
    }
}

}  // namespace whisk
