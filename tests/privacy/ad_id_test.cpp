/*
 * Follows the advertising identifier through the start of the game: whether the player is
 * prompted, how long the gate waits, and what the answer does to interest-based ads. Each case
 * seeds variables, sets the state of the fake service, starts a gate and then counts how often the
 * game was acquired.
 */
#include <gtest/gtest.h>

#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

TEST(AdId, ThePromptComesOnlyOnIosInPlaceOfTheFormAndNotToAChild) {
    struct Row {
        const char* version;
        std::vector<std::string> on;
        bool prompted;
    };
    // The last two rows belong together: int_coppa suppresses the prompt, and int_ask_idfa brings
    // it back.
    const Row rows[] = {
        {"IOS", {"int_skip_fundingchoice"}, true},
        {"IOS", {"int_skip_fundingchoice_idfa_form"}, true},
        {"IOS", {}, false},
        {"AND", {"int_skip_fundingchoice"}, false},
        {"IOS", {"int_skip_fundingchoice", "int_coppa"}, false},
        {"IOS", {"int_skip_fundingchoice", "int_coppa", "int_ask_idfa"}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(&row - rows);
        TestGate test;
        StoreTable variables;
        for (const auto& name : row.on) {
            variables[name] = 1.0;
        }
        seedConsent(test.fake(), variables);
        test.fake().system.facts.runtimeVersion = row.version;
        FakeAdvertisingId& service = test.services().advertisingId;
        service.status = TrackingStatus::notDetermined;
        test.start();
        test.advance(20'000);
        EXPECT_EQ(service.prompting(), row.prompted);
        // An open prompt holds the game back, even after this long a wait.
        EXPECT_EQ(test.acquired(), row.prompted ? 0 : 1);

        // Where no prompt is open, this answer must change nothing: the game was already acquired
        // once and no identifier appears.
        service.answerPrompt(TrackingStatus::authorised);
        test.advanceTicks(2);
        EXPECT_EQ(test.acquired(), 1);
        EXPECT_EQ(test.gate().advertiserId().has_value(), row.prompted);
    }
}

TEST(AdId, AnIdentifierThatDoesNotComeIsGivenUpAfterFiveSeconds) {
    for (const auto status : {TrackingStatus::authorised, TrackingStatus::restricted}) {
        TestGate test;
        seedConsent(test.fake(), {{"int_iba", 1.0}});
        test.services().advertisingId.status = status;
        // Holds the identifier back until deliver is called.
        test.services().advertisingId.slow = true;
        test.start();
        test.advance(4700);
        EXPECT_EQ(test.acquired(), 0);
        // 4700 and 300 make the full 5000. The identifier delivered after that is too late and
        // must be ignored.
        test.advance(300);
        test.services().advertisingId.deliver();
        EXPECT_EQ(test.acquired(), 1);
        EXPECT_EQ(test.gate().advertiserId(), std::nullopt);
        // Without an identifier, interest-based ads stay off although int_iba was seeded as 1.
        EXPECT_FALSE(test.gate().isIBA());
    }
}

TEST(AdId, LimitedOrDeniedTrackingTurnsInterestBasedAdsOff) {
    for (const bool denied : {false, true}) {
        TestGate test;
        seedConsent(test.fake(), {{"int_iba", 1.0}});
        test.services().advertisingId.status = denied ? TrackingStatus::denied : TrackingStatus::authorised;
        test.services().advertisingId.identifier.limitAdTracking = !denied;
        test.start();
        // Limited tracking still yields the identifier, while denied tracking yields none. Both
        // set int_iba to 0.
        EXPECT_EQ(test.gate().advertiserId().has_value(), !denied);
        EXPECT_EQ(test.value("int_iba"), "0");
    }
}

}  // namespace
}  // namespace whisk
