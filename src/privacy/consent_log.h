// The blocks of the debug log that sum up the state of consent. Identifiers appear masked.
#pragma once

#include <optional>

#include "privacy/gate_followers.h"

namespace whisk {

class ApplicationServices;

void logGateBanner();
/// The IAB TCF keys of the shared defaults, before and after the ad network's form; nothing without the
/// service.
void logTcfKeysBefore(const ApplicationServices* services);
void logTcfKeysAfter(const ApplicationServices* services);
void logConsentVariables();
/// The rights and what follows from them, after the consent button's form.
void logConsentResume(const std::optional<RegistryRights>& registry);

}  // namespace whisk
