/*
 * Reads the command line, and the TOML file it may name, into `Settings`, or into an `EarlyExit`
 * with a text and a code. `readSettings` registers the options with CLI11 and ties them to fields
 * of one settings object, which the parser then fills, through callbacks and checks where a value
 * needs testing. Help, version and mistakes leave the parser as exceptions, and `readSettings`
 * turns them into early exits.
 */
#include "app/settings.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "platform/address.h"
#include "version.h"

namespace whisk {
namespace {

constexpr int badUsage = 2;
constexpr int shortestSide = 160;
constexpr int longestSide = 8192;

// Gives a side only if the whole text is a number within the limits. "1280" passes; "1280px" stops
// before the end, "100" is too short and an empty text is no number, so these give none.
std::optional<int> sideFrom(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && side >= shortestSide && side <= longestSide ? std::optional(side) : std::nullopt;
}

WindowSize windowSizeFrom(std::string_view text) {
    // Without an "x", the first `substr` takes the whole text and the height is none. "1280x768"
    // gives 1280 and 768; "1280x768x2" fails because its second side reads "768x2".
    const auto cross = text.find('x');
    const auto width = sideFrom(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : sideFrom(text.substr(cross + 1));
    if (!width || !height) {
        throw CLI::ValidationError("--window", fmt::format("must be like 1280x768, each side from {} to {}",
                                                           shortestSide, longestSide));
    }
    return {*width, *height};
}

void addServer(CLI::App& app, const std::string& option, std::string& url, std::string_view server) {
    // Runs during the parse, when this function has long returned. It therefore holds a copy of
    // `option`, while `url` is a reference and must outlive the parse.
    const auto take = [option, &url](const std::string& value) {
        if (!isSecureAddress(value) || value.find_first_of("?#") != std::string::npos) {
            throw CLI::ValidationError(option,
                                       "must be an HTTPS address, or HTTP on loopback, without a query");
        }
        // Adds a closing slash where it is missing, so a path can be joined straight on: a value
        // ending in "/api" is stored ending in "/api/".
        url = value.ends_with('/') ? value : value + '/';
    };
    const std::string help = fmt::format("The {}; without it, a sample runs on this machine", server);
    app.add_option_function<std::string>(option, take, help)->type_name("URL");
}

CLI::Validator digits(std::size_t count, std::string_view alphabet, std::string_view kind) {
    // The copies made here include two string views, so `alphabet` and `kind` must point to text
    // that outlives the parse, as literals do.
    const auto check = [=](const std::string& value) {
        // With a count of 8 and decimal digits, "1234567" fails by its length and "1234567a" by
        // its last character.
        const bool fits = value.size() == count && value.find_first_not_of(alphabet) == std::string::npos;
        // To CLI11 an empty result means that the value is valid; any other text is the error
        // message.
        return fits ? std::string() : fmt::format("must be {} {} digits", count, kind);
    };
    return {check, ""};
}

/// `devices` says in words whose units these are, as "Android" or "iOS test devices".
void addAdUnits(CLI::App& app, std::string_view prefix, std::string_view devices, AdUnits& units) {
    // CLI11 keeps a reference to `unit` and writes to it while parsing, so `units` must stay in
    // place until then. The prefix "ios-test" and the slot "banner" make "--ios-test-banner-unit".
    const auto add = [&](std::string_view slot, std::string_view ad, std::string& unit) {
        app.add_option(fmt::format("--{}-{}-unit", prefix, slot), unit,
                       fmt::format("The ad network's unit for the {} on {}", ad, devices))
            ->type_name("ID")
            ->group("Ad units");
    };
    add("banner", "banner", units.banner);
    add("interstitial", "full-screen ad", units.interstitial);
    add("reward", "rewarded video", units.reward);
    add("reward-interstitial", "rewarded full-screen ad", units.rewardInterstitial);
}

void addServices(CLI::App& app, ServiceSettings& services) {
    // An option takes over the defaults at the moment it is added, so this has to come before the
    // first one. The ad units then override it with a group of their own.
    app.option_defaults()->group("Services");
    addServer(app, "--consent-url", services.consentUrl, "consent server");
    addServer(app, "--promotion-url", services.promotionUrl, "cross-promotion server");
    app.add_option("--game-key", services.gameKey, "Names this game to the cross-promotion server")
        ->type_name("KEY")
        ->check(digits(32, "0123456789abcdefABCDEF", "hexadecimal"));
    app.add_option("--app-group-key", services.appGroupKey, "Sets up the app group")
        ->type_name("KEY")
        ->check(digits(8, "0123456789", "decimal"));
    app.add_option("--test-devices", services.testDevices, "Devices that only get test ads")->type_name("ID");
    addAdUnits(app, "android", "Android", services.androidUnits);
    addAdUnits(app, "ios", "iOS", services.iosUnits);
    addAdUnits(app, "android-test", "Android test devices", services.androidTestUnits);
    addAdUnits(app, "ios-test", "iOS test devices", services.iosTestUnits);
}

/// CLI11's message speaks of INI; only its last word is of use, and to a section's name it adds ".++".
std::string_view settingNamedIn(std::string_view message) {
    // Without a space, `rfind` gives `npos`, and adding 1 wraps it to 0, so the whole message is
    // kept. A last word of "ads.++" comes out as "ads". The result is a view into `message` and
    // lives no longer than that text.
    const auto setting = message.substr(message.rfind(' ') + 1);
    return setting.substr(0, setting.find(".++"));
}

EarlyExit mistake(std::string text) {
    // Keeps the report on one line even where the parser's message has several.
    std::replace(text.begin(), text.end(), '\n', ' ');
    return {.code = badUsage, .text = fmt::format("little-whisk: {}\n", text)};
}

}  // namespace

std::variant<Settings, EarlyExit> readSettings(const std::vector<std::string>& arguments) {
    // The options hold references into this object, so it must stay in place until `parse` is
    // done.
    Settings settings;
    CLI::App app("A cooking game for small children.", "little-whisk");
    app.set_version_flag("--version", fmt::format("{} {}", applicationName, applicationVersion));
    app.set_config("--config", "", "A TOML file with any of these settings")->type_name("FILE");
    // A key that no option knows stops the start, so a misspelt setting does not go unnoticed.
    app.allow_config_extras(CLI::config_extras_mode::error);
    const auto takeWindow = [&](const std::string& size) { settings.window = windowSizeFrom(size); };
    app.add_option_function<std::string>("--window", takeWindow, "Play in a window, not on the full screen")
        ->type_name("WxH");
    app.add_flag("--verbose", settings.verbose, "Write the debug log to stderr");
    addServices(app, settings.services);

    try {
        // CLI11 takes the arguments from the back.
        app.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp`, `CallForVersion` and `ConfigError` all derive from `ParseError`. That
        // handler must stay last, or a request for help would be reported as a mistake.
        return EarlyExit{.text = app.help()};
    } catch (const CLI::CallForVersion&) {
        return EarlyExit{.text = app.version() + '\n'};
    } catch (const CLI::ConfigError& error) {
        return mistake(fmt::format("unknown setting in --config: {}", settingNamedIn(error.what())));
    } catch (const CLI::ParseError& error) {
        return mistake(error.what());
    }
    return settings;
}

}  // namespace whisk
