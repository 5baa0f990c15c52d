/*
 * Writes the state of consent to the debug log as blocks of text, through BootUp::log_trace(), and
 * changes none of what it reads. The small helpers fix the look of rows, headings and keys; the
 * public functions choose the values. The TCF blocks accept a missing service, while the other two
 * read the privacy objects directly and so need them to exist.
 */
#include "privacy/consent_log.h"

#include <fmt/core.h>

#include "platform/application_services.h"
#include "privacy/boot_up.h"
#include "privacy/privacy_policy.h"
#include "services/masked.h"

namespace whisk {

namespace {

// Takes whatever fmt can format, so a bool appears as a word: "Iba : true".
template <class T>
void logRow(std::string_view label, const T& value) {
    BootUp::log_trace(fmt::format("{} : {}", label, value));
}

// The rule is repeated on both sides: a width of 3 gives "=== EXCEL ===".
void logHeading(std::string_view heading, std::size_t rule) {
    BootUp::log_trace(fmt::format("{0} {1} {0}", std::string(rule, '='), heading));
}

constexpr std::string_view gdprAppliesKey = "IABTCF_gdprApplies";

void logTcfKey(std::string_view key, std::string_view value) {
    BootUp::log_trace(fmt::format("[[[[[[[[[[=========== TFC [{}]= {}", key, value));
}

// The text for gdprApplies comes from the caller, because the two blocks convert it differently;
// the other keys are read here.
void logTcfKeys(const ApplicationServices& services, std::string_view heading, std::string_view gdprApplies) {
    logHeading(heading, 33);
    logTcfKey(gdprAppliesKey, gdprApplies);
    for (const char* key :
         {"IABTCF_TCString", "IABTCF_VendorConsents", "IABTCF_VendorLegitimateInterests",
          "IABTCF_PurposeConsents", "IABTCF_PurposeLegitimateInterests", "IABTCF_PublisherConsent",
          "IABTCF_PublisherLegitimateInterests", "IABTCF_SpecialFeaturesOptIns"}) {
        // A key that is absent is written as "null", so it can be told from an empty one.
        logTcfKey(key, services.defaultText(key).value_or("null"));
    }
}

}  // namespace

void logGateBanner() {
    BootUp::log_trace(std::string(54, '='));
}

void logTcfKeysBefore(const ApplicationServices* services) {
    if (services != nullptr) {
        // Shows the stored text as it stands, or "null" for an absent key.
        logTcfKeys(*services, "TFC BEFORE", services->defaultText(gdprAppliesKey).value_or("null"));
    }
}

void logTcfKeysAfter(const ApplicationServices* services) {
    if (services != nullptr) {
        // Here the key is shown as a whole number; an absent one goes through the same conversion
        // and does not appear as "null".
        const int gdprApplies = script::wholeOf(services->defaultText(gdprAppliesKey).value_or(""));
        logTcfKeys(*services, "TFC AFTER", std::to_string(gdprApplies));
    }
}

void logConsentVariables() {
    for (const char* name : {"int_iba", "str_country", "int_agree", "int_coppa", "int_coppa_eu",
                             "int_coppa_wr", "int_parental_check", "int_callback", "int_btn_consent",
                             "str_content_rating", "int_fundingchoice"}) {
        // Unlike the gate's getters, this does not ask whether the policy exists, so it must not
        // run before the gate's first tick.
        BootUp::log_trace(
            fmt::format("{}: {}", name, script::textOf(PrivacyPolicy::INS().getGlobalValue(name))));
    }
}

void logConsentResume(const std::optional<RegistryRights>& registry) {
    constexpr std::size_t rule = 58;
    // Both references are taken without a test: call this only once the gate has created its
    // AdvertConsent.
    const BootUp& gate = BootUp::instance();
    const AdvertConsent& rights = AdvertConsent::instance();

    logHeading("RESUME CONSENT BUTTON", rule);
    // These rows are worked out afresh from the present purposes, so they show what the form has
    // just changed.
    logRow("_ageToConsent", rights.ageToConsent());
    logRow("_allEnabled", rights.allEnabled());
    logRow("storageSupported", rights.storageSupported());
    logRow("createPersonalisedAdsSupported", rights.createPersonalisedAdsSupported());
    logRow("selectPersonalisedAdsSupported", rights.selectPersonalisedAdsSupported());
    logRow("measureAdPerformanceSupported", rights.measureAdPerformanceSupported());

    logHeading("EXCEL", rule);
    logRow("Age", gate.getContentRating());
    logRow("Country", gate.approximativeRegion().value_or("null"));
    logRow("Agree", gate.agree());
    // Fixed by the gate's final step, whereas the Coppa rows are read anew; after a change of
    // int_iba this row keeps the old answer.
    logRow("Iba", gate.isIBA());
    logRow("OS", gate.os().value_or("null"));
    logRow("AdvertiserId", masked(gate.advertiserId()) + " == DeviceId : " + masked(rights.getTrackingId()));
    logRow("Device Transmis Ad Request", rights.measureAdPerformanceSupported());
    // Without registry rights both rows show "0".
    logRow("StorageInstalledGames Enable Write", registry ? script::textOf(registry->enabledWrite) : "0");
    logRow("StorageInstalledGames Enable Read", registry ? script::textOf(registry->enabledRead) : "0");
    logRow("Coppa EU", gate.isCoppaEU());
    logRow("Coppa US", gate.isCoppa());
    logRow("Coppa WR", gate.isCoppaWR());
    // The three child flags again, under the names of the ad requests they correspond to; these
    // rows only report and set nothing.
    logRow("Admob TagForUnderAgeOfConsent", gate.isCoppaEU());
    logRow("Admob TagForChildDirectedTreatment", gate.isCoppa());
    logRow("Admob NonPersonalisedAds", gate.isCoppaWR());
    // True only when both hold: GDPR applies and the player is under age. Outside the region it is
    // false at any age.
    logRow("AdvertConsent setTagForUnderAgeOfConsent", rights.gdprSupported() && !rights.ageToConsent());
    logHeading("END RESUME", rule);
}

}  // namespace whisk
