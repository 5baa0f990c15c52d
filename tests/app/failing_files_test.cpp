// Fails each file operation of a run in turn. The run must go on, and the next start must find the old data
// or the new, whether the game was closed or killed.
#include <gtest/gtest.h>

#include "privacy/boot_up.h"
#include "screens/decorate/decorating.h"
#include "shell/save_store.h"
#include "support/consent_player.h"
#include "support/log_capture.h"
#include "support/sample_services.h"

namespace whisk {
namespace {

constexpr Label screen = Label::deco3;
constexpr int lockedItem = 3;
constexpr int noFailure = 1'000'000;

using Disk = std::map<std::pair<Folder, std::string>, std::string>;

/// What a kill would leave behind now.
Disk copyOf(FakeFiles& files) {
    files.forgetFailures();
    Disk disk;
    for (const Folder folder : {Folder::storage, Folder::documents, Folder::user}) {
        for (const std::string& path : files.everythingIn(folder)) {
            disk[{folder, path}] = files.read(folder, path).value();
        }
    }
    return disk;
}

TestOptions startOn(const Disk& disk, int failingOperation = noFailure) {
    return withSampleServices({.prepare = [&disk, failingOperation](FakeDevice& fake) {
        for (const auto& [place, bytes] : disk) {
            fake.files.write(place.first, place.second, bytes);
        }
        fake.files.failOperation(failingOperation);
        // The promotion's dozens of cached pictures go through this in the client's own test.
        fake.http.fail("images/uploads/");
    }});
}

bool unlocked(TestGame& game, int tab) {
    return game.game().root().sharedobj.number(unlockKey(decorateRowOf(screen)->screenDigit, tab)) == 1;
}

void unlock(Decorating& game, int tab) {
    const auto closeDialogs = [&] { return Player(game).playUntil([&] { return !covered(game.stage()); }); };
    ASSERT_TRUE(closeDialogs());
    game.chooseTab(tab);
    game.chooseItem(lockedItem);
    ASSERT_TRUE(closeDialogs());
    ASSERT_TRUE(unlocked(game, tab));
}

/// Gets to the title, and says whether the age was asked on the way.
bool startAsksAge(TestGame& game) {
    Player player(game);
    bool asked = false;
    player.onOffer = [&asked](const Move&) { asked = true; };
    EXPECT_TRUE(player.playTo(Label::playpage)) << player.trouble();
    return asked;
}

TEST(FailingFiles, AFirstStartLeavesNoAnswerOrTheWholeOfIt) {
    const LogCapture quiet;
    const Disk empty;
    for (int failing = 0, operations = 1; failing < operations; ++failing) {
        SCOPED_TRACE(failing);
        Disk killed;
        {
            TestGame game(startOn(empty, failing));
            ASSERT_TRUE(answerSamplePopup(game, SamplePlayer::grownUpAllowing));
            ASSERT_TRUE(Player(game).playTo(Label::playpage));
            operations = std::max(operations, game.fake().files.operations());
            killed = copyOf(game.fake().files);
        }
        TestGame game(startOn(killed));
        // When asked again, the player answers as a child.
        const bool grownUp = !startAsksAge(game);
        EXPECT_EQ(BootUp::instance().isIBA(), grownUp);
        EXPECT_NE(BootUp::instance().isCoppa(), grownUp);
    }
}

TEST(FailingFiles, ASecondUnlockNeverCostsTheFirst) {
    const LogCapture quiet;
    Disk before;
    {
        Decorating game(screen, startOn({}));
        unlock(game, 1);
        before = copyOf(game.fake().files);
    }
    for (int failing = 0, operations = 1; failing < operations; ++failing) {
        SCOPED_TRACE(failing);
        Disk killed;
        {
            Decorating game(screen, startOn(before, failing));
            unlock(game, 2);
            operations = std::max(operations, game.fake().files.operations() - int(before.size()));
            killed = copyOf(game.fake().files);

            game.restart();
            EXPECT_TRUE(unlocked(game, 1) && unlocked(game, 2));
        }
        TestGame game(startOn(killed));
        EXPECT_FALSE(startAsksAge(game));
        EXPECT_TRUE(unlocked(game, 1));
    }
}

}  // namespace
}  // namespace whisk
