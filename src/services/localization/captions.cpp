/*
 * Binds behaviour to clips by their symbol names, so that a clip writes its own text when its
 * frame script runs. The tables say which key belongs to which symbol; writer turns an entry into
 * a callback, and setUpCaption decides when that callback runs. The praise clip gets one callback
 * for each frame, and the language holder gets a McComboBox attached to its inner clip.
 */
#include "services/localization/captions.h"

#include "runtime/clip.h"
#include "runtime/text/text_field.h"
#include "services/localization/language_chooser.h"
#include "services/localization/localization.h"

namespace whisk {
namespace {

/// As good as no limit: the height of the field decides.
constexpr int manyLines = 20;

struct Caption {
    std::string_view symbol;
    TextKey key;
    int maxLine = manyLines;
    bool button = false;  ///< rests on its first frame, and is written once the frame's scripts have run
    bool whole = false;   ///< a press on anything inside is a press on the clip itself
};

constexpr Caption captions[] = {
    {.symbol = "cie_2017", .key = IDS_TR_TAP},
    {.symbol = "loff_594", .key = IDS_TR_LOADING, .maxLine = 2},
    {.symbol = "copiebase_button_back_round522copy2_1397", .key = IDS_TR_TAP, .button = true},
    {.symbol = "copiebase_button_back_round522copy3_1396", .key = IDS_TR_NEXT, .button = true, .whole = true},
    {.symbol = "copiebase_button_back_round52copy2_996", .key = IDS_TR_NEXT, .button = true},
    {.symbol = "copiebase_button_back_round52copy32_1398",
     .key = IDS_TR_MORE_GAMES,
     .button = true,
     .whole = true},
    {.symbol = "copiebase_button_back_round52copy_2430", .key = IDS_TR_REPLAY, .button = true, .whole = true},
    {.symbol = "moregmaes_571", .key = IDS_TR_MORE_GAMES, .button = true, .whole = true},
};

/// One for each frame of the praise clip.
constexpr TextKey praises[] = {IDS_TR_VERY_NICE, IDS_TR_FANTASTIC, IDS_TR_FABULOUS,
                               IDS_TR_GREAT_JOB, IDS_TR_VERY_GOOD, IDS_TR_AMAZING,
                               IDS_TR_AWESOME,   IDS_TR_EXCELLENT, IDS_TR_GREAT_WORK};

// The callback holds references to the clip and the string table, so both must still exist when it
// runs. The field is looked up at that moment, not when the callback is made.
Callback writer(Clip& clip, Localization& loc, TextKey key, int maxLine) {
    return [&clip, &loc, key, maxLine] {
        loc.lcTxt(clip.child<TextField>("txt"), key, maxLine, TextCase::caseUp);
    };
}

void setUpCaption(Stage& stage, Clip& clip, Localization& loc, const Caption& caption) {
    Callback write = writer(clip, loc, caption.key, caption.maxLine);
    if (!caption.button) {
        clip.setFrameScript(1, std::move(write));
        return;
    }
    clip.setPointerChildren(!caption.whole);
    // The Scope is attached once, while the script is being set up, and each run of the script
    // uses it again. The delay of 0 puts the writing off until after the script.
    clip.setFrameScript(1, [&clip, &scope = clip.attach<Scope>(stage), write] {
        clip.stop();
        scope.after(Milliseconds(0), write);
    });
}

}  // namespace

Captions::Captions(Stage& stage, Localization& loc) : scope_(stage) {
    for (const Caption& caption : captions) {
        // The references captured here lead to the static table, the stage and the string table,
        // not to locals of the constructor, so the binding may run after it has returned.
        scope_.bind(caption.symbol, [&](Clip& clip) { setUpCaption(stage, clip, loc, caption); });
    }
    scope_.bind("Symbol1copy16_997", [&loc](Clip& clip) {
        int frame = 1;
        for (const TextKey& praise : praises) {
            // Frames count from 1: the first praise goes to frame 1 and the ninth to frame 9, so
            // the order of the table is the order of the frames.
            clip.setFrameScript(frame++, writer(clip, loc, praise, manyLines));
        }
        clip.gotoAndStop("start");
    });
    scope_.bind("LanguagesComboBox_586", [&](Clip& holder) {
        Clip& box = holder.clip("locBox");
        box.attach<McComboBox>(stage, box, loc);
    });
}

}  // namespace whisk
