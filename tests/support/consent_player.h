// Gets a test through the consent gate: as a player who agreed before, or by touching the sample popups.
#pragma once

#include "support/test_stage.h"

namespace whisk {

/// Before the start: the player has agreed, with these consent variables besides.
void seedConsent(FakeDevice& fake, StoreTable variables = {});

/// Before the start: the fake network answers as the sample consent server does.
void serveSampleConsent(FakeDevice& fake);

enum class SamplePlayer { child, grownUpRefusing, grownUpAllowing };

/// Waits for the sample server's first popup and answers all that follow. False when none came.
bool answerSamplePopup(TestStage& game, SamplePlayer player = SamplePlayer::child);

/// Reads the sum of the sample's task off the screen and taps an answer.
void answerParentsTask(TestStage& game, bool rightly = true);

/// An element of the popup on show, or a part of one, such as "agebtns20_age.mc.b1"; none when it is not
/// there.
Node* popupPart(std::string_view path);

}  // namespace whisk
