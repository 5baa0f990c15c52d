// Gets past whatever covers the game: it answers the consent popups as a five-year-old, watches a sample ad
// to its reward, sits out the loading overlay, and closes the rest.
#include <algorithm>

#include "support/player/sight.h"
#include "support/player/skill.h"

namespace whisk {
namespace {

struct Dialog {
    std::string_view name;
    /// The path of the button that leads back to the game; none where there is only waiting.
    std::string_view wayOut;
    /// The path of something that must show first.
    std::string_view awaited;
};

constexpr Dialog dialogs[] = {
    {.name = "sampleAd", .wayOut = "close", .awaited = "collect"},
    {.name = "loadingMessageAd"},
    {.name = "transitionRec"},
    {.name = "LeaveUi", .wayOut = "resume_ui"},
    {.name = "LeaveUi", .wayOut = "leave_ui.leaveui_no"},
    {.name = "NNetworkDialogMc", .wayOut = "okBtn"},
    {.name = "sampleRating", .wayOut = "later"},
    {.name = "sampleConsentForm", .wayOut = "refuse"},
    {.name = "McPolicy", .wayOut = "btnClose"},
    {.name = "promotion", .wayOut = "btnClose"},
    {.name = "moreGames", .wayOut = "mcHead.btnClose"},
};

/// One of these leads on from each of the sample consent server's popups.
constexpr std::string_view popupButtons[] = {"btn_next", "btn_back", "btn_play", "btn_save"};
constexpr std::string_view ageFive = "agebtns20_age.mc.b14";

constexpr std::string_view languageBoard = "GameRoot.screen.playpage.locBox.popUp";
constexpr Point besideLanguages{400, 740};

Node* consentPopup(Stage& stage) {
    for (const auto& layer : stage.child("GameRoot").children()) {
        Node* popup = layer->name().empty() ? layer->find("curPopUp") : nullptr;
        if (popup != nullptr && !popup->children().empty()) {
            return popup;
        }
    }
    return nullptr;
}

class DialogSkill : public Skill {
public:
    std::optional<Move> look(Stage& stage) override {
        for (const auto& layer : stage.children()) {
            for (const Dialog& dialog : dialogs) {
                if (Node* button = wayOutOf(*layer, dialog)) {
                    return tapAtRest(*button, std::string(dialog.name));
                }
            }
        }
        if (Node* popup = consentPopup(stage)) {
            return answer(*popup);
        }
        if (Node* board = stage.find(languageBoard); board != nullptr && withinReach(*board)) {
            return Move{"a tap beside the languages", [](PlayerHand& hand) { hand.tap(besideLanguages); }};
        }
        return std::nullopt;
    }

    bool mustWait(Stage& stage) override { return covered(stage); }

private:
    static Node* wayOutOf(Node& layer, const Dialog& dialog) {
        if (layer.name() != dialog.name || dialog.wayOut.empty() ||
            (!dialog.awaited.empty() && !layer.child(dialog.awaited).showing())) {
            return nullptr;
        }
        Node& button = layer.child(dialog.wayOut);
        return withinReach(button) ? &button : nullptr;
    }

    static std::optional<Move> answer(Node& popup) {
        // The next button is pale until an age is chosen.
        const Node* next = popup.find("btn_next");
        const bool ageMissing = next != nullptr && next->alpha() < 1;
        for (const std::string_view path : popupButtons) {
            Node* button = popup.find(ageMissing ? ageFive : path);
            if (button != nullptr && withinReach(*button)) {
                return tapOn(*button, "the consent popup's " + button->name());
            }
        }
        return std::nullopt;
    }

    std::optional<Move> tapAtRest(const Node& button, const std::string& dialog) {
        if (!watch_.atRest(button.toStage())) {
            return std::nullopt;
        }
        return tapOn(button, "the way out of " + dialog);
    }

    RestWatch watch_;
};

}  // namespace

bool covered(Stage& stage) {
    const auto isDialog = [](const auto& layer) {
        return std::ranges::count(dialogs, layer->name(), &Dialog::name) > 0;
    };
    return std::ranges::any_of(stage.children(), isDialog) || consentPopup(stage) != nullptr;
}

std::unique_ptr<Skill> makeDialogSkill() {
    return std::make_unique<DialogSkill>();
}

}  // namespace whisk
