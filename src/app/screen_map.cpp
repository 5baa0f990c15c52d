#include "app/screen_map.h"

#include "shell/interlude_screen.h"
#include "shell/level_select_screen.h"
#include "shell/startup_screen.h"
#include "shell/title_screen.h"

namespace whisk {

std::unique_ptr<Screen> makeScreen(GameRoot& root, Label label) {
    switch (label) {
        case Label::startup:
            return std::make_unique<StartupScreen>(root);
        case Label::playpage:
            return std::make_unique<TitleScreen>(root);
        case Label::levelpage:
            return std::make_unique<LevelSelectScreen>(root);
        case Label::empty:
            return std::make_unique<InterludeScreen>(root);
        default:
            return nullptr;
    }
}

void timeStepClips(Library&) {}

}  // namespace whisk
