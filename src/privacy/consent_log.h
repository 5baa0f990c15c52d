// The blocks of the debug log that sum up the state of consent. Identifiers appear masked.
#pragma once

#include <optional>
#include <string_view>

#include "privacy/gate_followers.h"

namespace whisk {

class ApplicationServices;

void logGateBanner();
/// The IAB TCF keys of the shared defaults, under a heading; nothing without the service.
void logTcfKeys(const ApplicationServices* services, std::string_view heading);
void logConsentVariables();
/// The rights and what follows from them, after the consent button's form.
void logConsentResume(const std::optional<RegistryRights>& registry);

}  // namespace whisk
