// An ad network for a device without one. Every unit always has an ad, drawn on the stage and marked as a
// sample; nothing leaves the machine.
#pragma once

#include "platform/ad_network.h"
#include "runtime/scope.h"

namespace whisk {

class SampleAdNetwork : public AdNetwork {
public:
    explicit SampleAdNetwork(Stage& stage) : scope_(stage) {}

    void selectAdMob() override {}
    Handle initialise(Callback initialised) override { return scope_.after(0, std::move(initialised)); }
    bool supports(AdKind /*kind*/) const override { return true; }
    void configure(const AdConfiguration& /*configuration*/) override {}

    std::unique_ptr<AdSlot> createSlot(AdKind kind, const std::string& unit, AdNotices notices) override;
    std::unique_ptr<AdBannerView> createBanner(const std::string& unit, AdNotices notices) override;

private:
    Scope scope_;
};

}  // namespace whisk
