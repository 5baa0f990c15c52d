// The privacy policy: fetched at every start, kept in a file for reading offline, and scrolled by dragging.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "privacy/privacy_files.h"
#include "privacy/screen_mark.h"
#include "runtime/scope.h"

namespace whisk {

class Http;
class TextField;
struct Device;

class PolicyScreen {
public:
    static constexpr std::string_view TXT_PLEASE_CONNECT =
        "Please connect to Internet to read our Privacy Rules";
    static constexpr Colour LINK_COLOR = Colour::rgb(0xFF9715);

    /// Shows the cached text, out of sight, and asks `url` for the current one.
    PolicyScreen(Stage& stage, Device& device, std::string url);
    ~PolicyScreen();

    /// On top of everything on the stage.
    void show();
    /// The text keeps its place for the next showing.
    void hide();

    /// There are no more retries once this screen of the game has been left.
    void retryOnlyOn(const ScreenMark& screen) { retryScreen_ = screen; }
    void disposeLoading() { retryWatcher_.cancel(); }
    void disposeScrolling();

private:
    void getTextFromHtml();
    void efLoadingTextFromServer();
    void updText(const std::string& text, bool fromHtml = true);
    void setTextHeight(double height);
    void scrollTo(double y);
    void hndDown(Event& event);
    void hndClose(Event& event);
    void hndUp() { lastPointerY_.reset(); }
    void efTextScrolling();

    Http& http_;
    std::string url_;
    PrivacyFile cache_;
    std::shared_ptr<Clip> mc_;
    TextField& txt_;
    double textSize_;
    double topOfRange_;  ///< the text's y when it is not scrolled
    double bottomOfRange_ = 0;
    std::optional<double> lastPointerY_;  ///< while dragging
    int retryDelay_;
    int retries_ = 0;
    std::optional<ScreenMark> retryScreen_;
    Scope scope_;
    Scope scrolling_;
    Handle retryWatcher_;
};

}  // namespace whisk
