/*
 * Runs the push client against a fake push service and checks the order of its calls: set up,
 * consent, prompt, register. The test plays the service's part by calling the stored callbacks
 * with an authorisation, a registration or a notification, and watches the log, the opened links
 * and preloaderActive.
 */
#include <gmock/gmock.h>

#include "privacy/n_push_notification.h"
#include "support/consent_player.h"
#include "support/test_gate.h"

namespace whisk {
namespace {

using testing::ElementsAre;

class PushTest : public testing::Test, public TestGate {
protected:
    void ask(StoreTable variables = {}) {
        // The old client is destroyed before the list is cleared, so whatever is recorded
        // afterwards belongs to the new start and the new client.
        client_.reset();
        push.calls.clear();
        seedConsent(fake(), std::move(variables));
        restart();
        client_.emplace(host()).askAuthorisation();
    }

    FakePush& push = services().push;

private:
    std::optional<NPushNotification> client_;
};

TEST_F(PushTest, ItStaysOffWithoutTheRightOrTheNetwork) {
    push.status = PushAuthorisation::notDetermined;
    push.coreFails = true;
    ask({{"str_country", "EU"}, {"int_coppa", 1.0}});
    EXPECT_THAT(push.calls, ElementsAre("setUp"));
    EXPECT_TRUE(push.description.consentRequired);

    fake().reachability.reachable = false;
    ask();
    EXPECT_THAT(push.calls, ElementsAre("setUp"));
    EXPECT_FALSE(host().preloaderActive);
}

TEST_F(PushTest, TheResumePanelIsHeldBackOnlyWhileThePromptIsUp) {
    push.status = PushAuthorisation::notDetermined;
    for (const bool allowed : {false, true}) {
        ask();
        EXPECT_THAT(push.calls, ElementsAre("setUp", "consent", "prompt"));
        EXPECT_TRUE(host().preloaderActive);
        push.authorisation.call(allowed ? PushAuthorisation::authorised : PushAuthorisation::denied);
        EXPECT_FALSE(host().preloaderActive);
        // After a refusal nothing follows, so the last call is still the prompt; a permission goes
        // on to register.
        EXPECT_EQ(push.calls.back(), allowed ? "register" : "prompt");
    }
    using Kind = PushRegistration::Kind;
    for (const auto kind : {Kind::started, Kind::succeeded, Kind::changed}) {
        push.registration.call({.kind = kind, .text = "registration-secret-3456"});
    }
    // Three registrations have to leave three masked entries, showing no more than the last four
    // characters.
    EXPECT_EQ(log.count("***9012") + log.count("***3456"), 3);
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(PushTest, OnlyAReceivedWebOrStoreAddressIsOpened) {
    push.status = PushAuthorisation::authorised;
    ask();
    const std::string store = R"({"market_url":"market://details?id=a"})";
    for (const char* payload : {"", "[1]", "{}", R"({"market_url":null})", R"({"market_url":7})",
                                R"({"market_url":"file:///etc/passwd"})", store.c_str()}) {
        push.notification.call({.payloads = {payload}});
    }
    using Kind = PushNotification::Kind;
    // The address is the one just opened from a received notification, so these kinds are refused
    // for what they are. A single opened link proves it.
    for (const auto kind : {Kind::selected, Kind::action, Kind::groupSelected}) {
        push.notification.call({.kind = kind, .payloads = {store}});
    }
    EXPECT_THAT(fake().system.openedLinks, ElementsAre("market://details?id=a"));
}

}  // namespace
}  // namespace whisk
