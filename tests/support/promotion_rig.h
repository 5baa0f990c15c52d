// The cross-promotion client alone on a test stage, with consent by hand and a record of its events.
#pragma once

#include <set>

#include "nimbrel/nimbrel.h"
#include "runtime/scope.h"
#include "services/localization/string_tables.h"
#include "support/test_stage.h"

namespace whisk {

struct FakeConsent : ClientConsent {
    std::set<Right> rights{Right::storage, Right::createPersonalisedAds, Right::selectPersonalisedAds,
                           Right::measureAdPerformance};
    std::string rating = "G";

    bool has(Right right) const override { return rights.contains(right); }
    std::string contentRating() const override { return rating; }
    std::optional<std::string> trackingId() const override { return "tracked-device-4321"; }
    std::optional<std::string> advertiserId() const override { return "advertised-device-8765"; }
    bool interestBasedAds() const override { return true; }
};

class PromotionRig : public TestStage {
public:
    /// The client is made, but not started.
    explicit PromotionRig(TestOptions options = {});

    NimBrel& client() { return *client_; }
    /// For testing one part of the client by itself.
    ClientContext context() { return {stage(), device(), consent, client_->DISPACHER}; }

    /// Starts the client, and lets the first answers and pictures arrive.
    void start();
    /// A new run on the same files, not started.
    void restart();
    /// Every upload of the server is a small red picture.
    void servePictures();

    FakeConsent consent;
    /// The client's events, in order.
    std::vector<std::string> heard;

private:
    void makeClient();

    std::unique_ptr<SharedStringTables> strings_;
    std::unique_ptr<NimBrel> client_;
    std::optional<Scope> scope_;
};

}  // namespace whisk
