// The script's kind "btn": a picture with a caption, each an element of its own.
#pragma once

#include "privacy/elements/nim_ef.h"

namespace whisk {

class NimPicture;
class NimText;

class NimButton : public NimEf {
public:
    static constexpr int DFL_SIZE = 36;

    explicit NimButton(const ElementContext& context);

    /// Makes it an invisible cover of `area`, as a text's link needs.
    void becomePressArea(const Rect& area);

    void dispose() override;

private:
    void setTextSize(int size);

    NimPicture& bg_;
    NimText& txt_;
    int adt_ = 10;  ///< how much higher the caption's box is than its text size
};

}  // namespace whisk
