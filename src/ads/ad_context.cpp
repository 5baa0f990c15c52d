/*
 * Carries out what the slots share: a load goes out with a request built at that moment, a show
 * passes one common gate, and one timer serves the waits.
 */
#include "ads/ad_context.h"

#include <stdexcept>

#include "platform/device.h"
#include "runtime/stage.h"
#include "services/game_host.h"

namespace whisk {

AdContext::AdContext(GameHost& gameHost, const BootUp& gate, AdEvents& events)
    : host(gameHost),
      network(gameHost.device().adNetwork),
      events_(events),
      requests_(gate, gameHost.device().settings.testDevices),
      scope_(gameHost.stage()) {}

void AdContext::startLoad(AdSlot* slot) {
    if (slot == nullptr) {
        throw std::runtime_error("the slot does not exist");
    }
    slot->load(buildAdRequest());
}

bool AdContext::mayShow(const AdSlot* slot, Milliseconds delay) const {
    // The comparison is strict: after an activation at 10000 with a delay of 7000, a show at 17000
    // is refused and one at 17001 passes.
    return slot != nullptr && slot->isLoaded() && showAds && stage().now() - timerLastActivate > delay;
}

void AdContext::startWaitTimer(Milliseconds period, Callback tick) {
    stopWaitTimer();
    timer_ = scope_.every(period, std::move(tick));
}

void AdContext::endWaitWithoutAd() {
    send(AdEvents::FAILED_LOAD);
    send(AdEvents::TIMER_ENDED);
}

}  // namespace whisk
