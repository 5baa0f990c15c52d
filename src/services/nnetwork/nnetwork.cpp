/*
 * Makes the dialog together with its holder, then adds it to the container or takes it off on
 * request.
 */
#include "services/nnetwork/nnetwork.h"

#include "runtime/library.h"
#include "runtime/pointer.h"
#include "runtime/scope.h"
#include "runtime/stage.h"

namespace whisk {
namespace {

/// The code behind the dialog's clip.
class NNetworkDialog {
public:
    NNetworkDialog(Stage& stage, Node& dialog) : scope_(stage) {
        for (const auto* name : {"okBtn", "closeBtn"}) {
            Node& button = dialog.child(name);
            button.makeButton();
            // Either button detaches the dialog itself and does not go through the holder, which
            // may be gone by then.
            scope_.listen(button, events::press, &dialog, &Node::removeFromParent);
        }
        stage.pointer().addCover(dialog);
    }

private:
    Scope scope_;
};

std::shared_ptr<Node> makeDialog(Stage& stage) {
    auto dialog = stage.library().make("NNetworkDialogMc");
    dialog->attach<NNetworkDialog>(stage, *dialog);
    return dialog;
}

}  // namespace

NNetwork::NNetwork(Node& dsp) : container_(dsp), dialog_(makeDialog(*dsp.stage())) {}

void NNetwork::showDialog() {
    // Half of the space left over goes on each side: a dialog 300 wide on a stage 800 wide starts
    // at 250.
    dialog_->setPosition(
        {(stageRect.width - dialog_->width()) / 2, (stageRect.height - dialog_->height()) / 2});
    container_.addChild(dialog_);
}

void NNetwork::closeDialog() {
    dialog_->removeFromParent();
}

}  // namespace whisk
