// The script's kinds "pic" and "vec": one built-in picture, stretched and tinted.
#pragma once

#include "privacy/elements/nim_ef.h"

namespace whisk {

class StretchedPicture : public NimEf {
public:
    void setDefPic(std::string_view name);
    /// "#rrggbb", "0x" and hexadecimal digits, or a decimal number; anything else is black.
    void setColor(const script::Value& colour);
    /// Without the element's own scale.
    Point pictureSize() const;

    void dispose() override;

protected:
    explicit StretchedPicture(const ElementContext& context);

private:
    virtual std::shared_ptr<Node> makePicture(std::string_view name) const = 0;
    void defineLength(std::string_view name, double Point::*axis);
    void stretch();

    std::shared_ptr<Node> picture_;
    Point wantedSize_;  ///< 0 leaves the picture's own
};

class NimPicture : public StretchedPicture {
public:
    explicit NimPicture(const ElementContext& context) : StretchedPicture(context) {}

private:
    std::shared_ptr<Node> makePicture(std::string_view name) const override;
};

class NimVector : public StretchedPicture {
public:
    explicit NimVector(const ElementContext& context) : StretchedPicture(context) {}

private:
    std::shared_ptr<Node> makePicture(std::string_view name) const override;
};

}  // namespace whisk
