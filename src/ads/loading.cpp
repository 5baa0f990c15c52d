/*
 * Builds the library clip "Loading" with its two localised texts and an empty bar, then puts it on
 * the stage and registers it as a pointer cover. The destructor takes it off the stage again.
 */
#include "ads/loading.h"

#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/stage.h"
#include "runtime/text/text_field.h"
#include "services/localization/string_tables.h"

namespace whisk {

Loading::Loading(Stage& stage) : clip_(stage.library().make("Loading")) {
    Localization& table = LocalizationGAMETITLE::instance();
    table.locText(clip_->child<TextField>("loading"), IDS_TR_LOADING,
                  {.maxLine = 1, .toCase = TextCase::caseUp});
    table.locText(clip_->child<TextField>("wait"), IDS_TR_PLEASE_WAIT, {.maxLine = 1});
    setProgress(0);
    clip_->setName("loadingMessageAd");
    stage.addChild(clip_);
    stage.pointer().addCover(*clip_);
}

Loading::~Loading() {
    clip_->removeFromParent();
}

void Loading::setProgress(double fraction) {
    // Only the horizontal scale changes: 0.25 gives a quarter of the bar's width. Nothing clamps
    // the value here.
    clip_->child("progress_bar.bar").setScale({fraction, 1});
}

void Loading::hideAllButBackdrop() {
    // Only direct children are switched, and nothing here shows the hidden ones again.
    for (const auto& child : clip_->children()) {
        child->setVisible(child->name() == "backdrop");
    }
}

}  // namespace whisk
