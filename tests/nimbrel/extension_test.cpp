/*
 * Checks the wrapper that gives the game one service, whether or not the device has a plug-in.
 * Without one, a default implementation answers from the system; with one, the calls go through a
 * context that init makes and dispose ends. The fake plug-in counts contexts, records calls and
 * sends statuses, which the service turns into typed events for its listeners.
 */
#include <gmock/gmock.h>

#include "nimbrel/extension/events/package_manager_event.h"
#include "nimbrel/extension/nimbrel.h"
#include "support/fake_device.h"

namespace whisk::extension {
namespace {

using testing::ElementsAre;

class PluginWrapper : public testing::Test {
protected:
    FakeDevice fake;
    Service wrapper{fake.device};
};

TEST_F(PluginWrapper, TheDefaultBuildTellsTheDeviceByItsFirstHardwareAddress) {
    // Set after the wrapper was constructed, so the choice of implementation must wait until the
    // first use.
    fake.device.plugin = nullptr;

    EXPECT_TRUE(wrapper.isSupported());
    EXPECT_EQ(wrapper.service().implementation(), "default");
    EXPECT_EQ(wrapper.service().uniqueId(), "02:00:00:00:00:01");
    fake.system.addresses = {""};
    // The second answer differs from the first, so the identifier is not remembered. An empty
    // address gives an empty identifier, not an error.
    EXPECT_EQ(wrapper.service().uniqueId(), "");
}

TEST_F(PluginWrapper, TheDeviceBuildHasOneContextUntilItIsDisposedOfAndTriesAgainAfterAFailure) {
    fake.plugin.contextFails = true;
    EXPECT_THROW(wrapper.init(), std::runtime_error);
    fake.plugin.contextFails = false;
    wrapper.init();
    wrapper.init();
    // The failed attempt made no context and left the wrapper ready to try again, and the second
    // successful call reused the existing one.
    EXPECT_EQ(fake.plugin.contextsMade, 1);

    wrapper.dispose();
    wrapper.init();
    EXPECT_EQ(fake.plugin.contextsMade, 2);
}

TEST_F(PluginWrapper, OnlyTheIdentifierPassesThePlugInsFailureOn) {
    // Only this call has an answer, so the others below meet a failure of the plug-in. The
    // implementation falls back to "unknown", while the identifier throws.
    fake.plugin.answers = {{"version", "9"}};
    auto& service = wrapper.service();

    EXPECT_EQ(service.version(), "1.1.129");
    EXPECT_EQ(service.nativeVersion(), "9");
    EXPECT_EQ(service.implementation(), "unknown");
    EXPECT_ANY_THROW(service.uniqueId());
    EXPECT_EQ(fake.plugin.calls.back(), "deviceUniqueId(vendor)");
}

TEST_F(PluginWrapper, TurnsSoundNoticesIntoEvents) {
    constexpr auto removed = PackageManagerEvent::PACKAGE_REMOVED;
    std::vector<std::string> heard;
    wrapper.service().addEventListener(removed, [&](Event& event) {
        heard.push_back(static_cast<PackageManagerEvent&>(event).packageName);
    });
    wrapper.service().addEventListener(
        ErrorEvent::ERROR, [&](Event& event) { heard.push_back(static_cast<ErrorEvent&>(event).text); });

    // A package notice whose text cannot be parsed is dropped without an event, so the listener
    // hears only the second one.
    fake.plugin.sendStatus(std::string(removed), "not JSON");
    fake.plugin.sendStatus(std::string(removed), R"({"packageName": "com.other"})");
    fake.plugin.sendStatus("extension:error", "broken");

    EXPECT_THAT(heard, ElementsAre("com.other", "broken"));
    // Only the package listener is registered with the plug-in; errors reach their listener
    // without that.
    EXPECT_THAT(fake.plugin.calls, ElementsAre("addEventListener(packagemanager:packageremoved)"));
}

}  // namespace
}  // namespace whisk::extension
