#include "nimbrel/gate_consent.h"

#include "privacy/advert_consent.h"
#include "privacy/boot_up.h"

namespace whisk {

bool GateConsent::has(Right right) const {
    if (!AdvertConsent::exists()) {
        return false;
    }
    const auto& rights = AdvertConsent::instance();
    switch (right) {
        case Right::storage:
            return rights.storageSupported();
        case Right::createPersonalisedAds:
            return rights.createPersonalisedAdsSupported();
        case Right::selectPersonalisedAds:
            return rights.selectPersonalisedAdsSupported();
        case Right::measureAdPerformance:
            return rights.measureAdPerformanceSupported();
    }
    return false;
}

std::string GateConsent::contentRating() const {
    return BootUp::instance().getContentRating();
}

std::optional<std::string> GateConsent::trackingId() const {
    return BootUp::instance().trackingId();
}

std::optional<std::string> GateConsent::advertiserId() const {
    return BootUp::instance().advertiserId();
}

bool GateConsent::interestBasedAds() const {
    return BootUp::instance().isIBA();
}

}  // namespace whisk
