/*
 * Checks how the command line and a TOML file become either Settings or an EarlyExit with a code
 * and a text. The fixture writes each piece of TOML to a scratch file, whose path the tests pass
 * on with --config. Good input is read back field by field, while mistakes must end with code 2
 * and a single line, and requests for information with code 0.
 */
#include "app/settings.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace whisk {
namespace {

class SettingsTest : public testing::Test {
protected:
    // The counter gives every call a file of its own, so one table of cases can hold several. The
    // stream is a temporary that closes at the end of its statement, so the text is on disk before
    // the path is returned.
    std::string fileWith(std::string_view toml) {
        const auto path = scratch_.path() / std::to_string(++files_);
        std::ofstream(path) << toml;
        return path;
    }

private:
    ScratchFolder scratch_;
    int files_ = 0;
};

TEST_F(SettingsTest, TheCommandLineWinsOverTheFile) {
    const std::string file = fileWith(R"(
        # a comment
        window = "640x480"
        verbose = true
        consent-url = "https://example.com/consent"
        ios-reward-unit = "unit/1"
        test-devices = ["a", "b"])");
    // Both sources set the window and 800x600 must win; the other values come from the file alone.
    // std::get throws if the result is an EarlyExit, which fails the test.
    const auto settings = std::get<Settings>(readSettings({"--config", file, "--window", "800x600"}));
    EXPECT_EQ(settings.window.value().width, 800);
    EXPECT_EQ(settings.window.value().height, 600);
    EXPECT_TRUE(settings.verbose);
    EXPECT_EQ(settings.services.consentUrl, "https://example.com/consent/");
    EXPECT_EQ(settings.services.promotionUrl, "");
    EXPECT_EQ(settings.services.iosUnits.reward, "unit/1");
    EXPECT_EQ(settings.services.testDevices, (std::vector<std::string>{"a", "b"}));
}

TEST_F(SettingsTest, AMistakeIsOneLineThatNamesIt) {
    // Pairs the arguments with a text that the message must contain: the option for the command
    // line, the key, table or file name for a file.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--colour"}, "--colour"},
        {{"--window"}, "--window"},
        {{"--window", "800"}, "--window"},
        {{"--window", "0x0"}, "--window"},
        {{"--window", "800x600x2"}, "--window"},
        {{"--consent-url", "http://example.com/"}, "--consent-url"},
        {{"--promotion-url", "https://example.com/?a"}, "--promotion-url"},
        {{"--game-key", "abc"}, "--game-key"},
        {{"--config", "missing.toml"}, "missing.toml"},
        {{"--config", fileWith("colour = 3")}, "colour"},
        {{"--config", fileWith("[sound]\nloud = 1")}, ": sound\n"},
        {{"--config", fileWith("verbose = perhaps")}, "verbose"},
        {{"--config", fileWith(R"(consent-url = "ftp://example.com/")")}, "consent-url"},
    };
    for (const auto& [arguments, name] : cases) {
        const auto result = readSettings(arguments);
        ASSERT_TRUE(std::holds_alternative<EarlyExit>(result)) << arguments.back();
        const auto& [code, text] = std::get<EarlyExit>(result);
        EXPECT_EQ(code, 2) << text;
        EXPECT_NE(text.find(name), std::string::npos) << text;
        // The first line break must also be the last character, which makes the text exactly one
        // line. For an empty text both sides would wrap to npos and agree, but the check above has
        // already failed then.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
}

TEST_F(SettingsTest, HelpAndVersionAreNoMistakes) {
    for (const char* option : {"--help", "--version"}) {
        EXPECT_EQ(std::get<EarlyExit>(readSettings({option})).code, 0) << option;
    }
}

}  // namespace
}  // namespace whisk
