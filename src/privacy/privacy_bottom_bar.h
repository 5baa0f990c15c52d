// The EU cookie bar along the bottom of the stage: a message that ends in a link, and an Okay button.
#pragma once

#include <memory>
#include <string>

#include "runtime/scope.h"

namespace whisk {

class Clip;
class Http;
class TextField;

class PrivacyBottomBar {
public:
    static constexpr int defaultHeight = 150;

    /// An empty text leaves the bar's own.
    struct Texts {
        std::string message;
        std::string learnMore;
        std::string learnMoreLink;  ///< requested, never opened, when the link is pressed
        std::string btnOkText;
    };

    PrivacyBottomBar(Stage& stage, Http& http, Callback showPolicy, Callback agreed);
    ~PrivacyBottomBar();

    void show(int height = defaultHeight, const Texts& texts = {});
    void hide();

    int height() const { return height_; }
    /// Lays the bar out anew.
    void setHeight(int height);

    /// Shrinks the text from `size`, or from the field's own at -1, until it fits the field.
    static void writeInArea(TextField& field, const std::string& text, int maxLine = 1, int size = -1,
                            bool toCenter = true);

private:
    void layOutButton();
    void layOutMessage();
    void messagePressed(const Event& event);
    void hndShowPrivacy();

    Http& http_;
    Callback showPolicy_;
    std::shared_ptr<Clip> mc_;
    TextField& txt_;
    std::string message_ = "Privacy Policy and Terms of Service. Click on Learn More to know your options.";
    std::string learnMore_ = "Learn More";
    std::string learnMoreLink_;
    int height_ = 200;
    Scope scope_;
};

}  // namespace whisk
