// The script's kind "txt": a text that does not wrap and may hold one link.
#pragma once

#include "privacy/elements/nim_ef.h"
#include "runtime/text/text_format.h"

namespace whisk {

class NimButton;
class TextField;
struct LinkMarkup;

class NimText : public NimEf {
public:
    explicit NimText(const ElementContext& context);

    /// Throws script::Failure for a link with commands that no character follows.
    void setText(std::string_view text);
    void setTextSize(int size);
    void setAlign(std::string_view name);
    void setColor(const script::Value& colour);
    /// Colours what is there now, but gives way to `setColor`.
    void setTextColor(const script::Value& colour);
    void setBoxSize(Point size);

    void dispose() override;

private:
    void defineLength(std::string_view name, double Point::*axis);
    Point boxSize() const;
    void changeBase(const TextFormat& change);
    void placePressArea(const LinkMarkup& link);

    TextField& tf_;
    NimButton* btn_ = nullptr;  ///< the link's press area, from the first link with commands on
    TextFormat base_{.bold = true, .font = "_sans"};
    script::Value color_;
    script::Value textColor_ = 0.0;
};

}  // namespace whisk
