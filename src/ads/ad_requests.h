// Shapes every ad request by the player's consent as it stands at that moment.
#pragma once

#include "platform/ad_network.h"

namespace whisk {

class BootUp;

class AdRequests {
public:
    AdRequests(const BootUp& gate, std::vector<std::string> testDevices);

    /// Configures the network, and gives the request for the slot that is about to load.
    AdRequest buildAdRequest(AdNetwork& network);

private:
    void takeContentRating();
    AdRequest applyConsent();

    const BootUp& gate_;
    /// Kept from request to request: a tag that protects a child is never taken off again.
    AdConfiguration configuration_;
};

}  // namespace whisk
