#include "shell/services.h"

#include "platform/device.h"
#include "runtime/log.h"
#include "runtime/stage.h"
#include "services/localization/captions.h"
#include "services/localization/string_tables.h"
#include "services/sound/sound_play_control.h"
#include "shell/game_root.h"

namespace whisk {

Services::Services(GameRoot& root)
    : stringTables(SharedStringTables::init(root.device())),
      LOC(std::make_unique<LocalizationGAMETITLE>(root.device())),
      captions(std::make_unique<Captions>(root.stage(), *LOC)),
      root_(root),
      scope_(root.stage()) {}

Services::~Services() = default;

void Services::start() {
    scope_.listen(root_.stage(), events::activate, this, &Services::onActivateBootUp);
}

bool Services::consentAcquired() const {
    return true;
}

bool Services::playerPresent() const {
    return true;
}

void Services::onActivateBootUp() {
    log::debug("onActivateBootUp");
    scope_.unlisten(root_.stage(), events::activate, this, &Services::onActivateBootUp);
    soundPlayer = SoundPlayControl::init(root_.device().audio, root_.device().files);
    soundPlayer->setMusic(musicIdentifiers);
    soundPlayer->setSound(soundIdentifiers);
}

}  // namespace whisk
