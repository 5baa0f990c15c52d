/*
 * Tests the link filter and the reachability listeners through their fakes. Listeners are called
 * from poll, not when they are added.
 */
#include <gtest/gtest.h>

#include "support/fake_system.h"

namespace whisk {
namespace {

TEST(System, OpensOnlyWebAndStoreAddresses) {
    FakeSystem system;
    EXPECT_FALSE(system.openLink("file:///bin/sh"));
    EXPECT_TRUE(system.openLink("market://details?id=a"));
    // The refused link must not have been passed on either.
    EXPECT_EQ(system.openedLinks, std::vector<std::string>{"market://details?id=a"});
}

TEST(Reachability, ReportsTheStateOnceAndThenEveryChange) {
    FakeReachability network;
    std::vector<bool> heard;
    int changes = 0;
    const Handle listener = network.listen([&] { heard.push_back(network.isReachable()); });
    network.listenForChanges([&] { ++changes; });
    EXPECT_TRUE(heard.empty());

    for (const bool reachable : {true, true, false, false, true}) {
        network.reachable = reachable;
        network.poll();
    }
    listener.cancel();
    network.reachable = false;
    network.poll();
    // The first poll reports the state, and repeats are silent. The last change comes after the
    // cancel.
    EXPECT_EQ(heard, (std::vector<bool>{true, false, true}));
    // The starting state is no change here: false, true and the final false make three.
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace whisk
