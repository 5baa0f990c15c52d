// The client's consent as the start-up gate has gathered it. Before that, nothing is allowed.
#pragma once

#include "nimbrel/client_context.h"

namespace whisk {

class GateConsent : public ClientConsent {
public:
    bool has(Right right) const override;
    std::string contentRating() const override;
    std::optional<std::string> trackingId() const override;
    std::optional<std::string> advertiserId() const override;
    bool interestBasedAds() const override;
};

}  // namespace whisk
