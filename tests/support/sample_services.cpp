/*
 * Wraps test options so that each start gets its own set of sample services. The new `prepare`
 * scripts both sample servers on the fakes, and the new `plugIn` makes a `Samples`, which enters
 * its services in the device and lives as long as the stage keeps it.
 */
#include "support/sample_services.h"

#include "platform/sample/sample_app_group.h"
#include "platform/sample/sample_consent.h"
#include "platform/sample/sample_plugin.h"
#include "platform/sample/sample_rating.h"
#include "support/consent_player.h"
#include "support/sample_promotion.h"

namespace whisk {
namespace {

/// The samples of one start of the game.
class Samples {
public:
    // The rating's clock stands still at the epoch, so that a run does not depend on the day.
    Samples(Stage& stage, FakeDevice& fake, const TestOptions& options)
        : device_(fake.device),
          polledBefore_(device_.polled),
          consent_(stage, fake.stores),
          rating_(stage, fake.stores, [] { return std::chrono::system_clock::time_point(); }),
          appGroup_(stage, fake.stores) {
        consent_.plugInto(device_);
        device_.rating = &rating_;
        device_.appGroup = &appGroup_;
        device_.plugin = &plugin_;
        if (options.plugIn) {
            others_ = options.plugIn(stage, fake);
        }
    }
    Samples(const Samples&) = delete;
    Samples& operator=(const Samples&) = delete;
    // This runs before the members are destroyed, so the device's list no longer points to
    // anything plugged in here when the services go.
    ~Samples() { device_.polled = polledBefore_; }

private:
    Device& device_;
    // Must stay above the services: members are made in this order, so the copy is taken before
    // they can add themselves to the list.
    std::vector<Polled*> polledBefore_;
    SampleConsent consent_;
    SampleRating rating_;
    SampleAppGroup appGroup_;
    SamplePlugin plugin_;
    std::shared_ptr<void> others_;
};

}  // namespace

TestOptions withSampleServices(TestOptions options) {
    TestOptions sampled = options;
    sampled.sampleAds = true;
    // Both closures keep the options as they were given and call the hooks of those. The hooks in
    // `sampled` are the closures themselves.
    sampled.prepare = [options](FakeDevice& fake) {
        serveSampleConsent(fake);
        serveSamplePromotion(fake);
        if (options.prepare) {
            options.prepare(fake);
        }
    };
    sampled.plugIn = [options](Stage& stage, FakeDevice& fake) {
        return std::make_shared<Samples>(stage, fake, options);
    };
    return sampled;
}

}  // namespace whisk
