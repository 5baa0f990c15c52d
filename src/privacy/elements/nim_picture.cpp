#include "privacy/elements/nim_picture.h"

#include "privacy/elements/nim_pic_base.h"
#include "privacy/gm.h"

namespace whisk {

using script::Value;

namespace {

std::shared_ptr<Node> named(std::shared_ptr<Node> picture, std::string name) {
    if (picture) {
        picture->setName(std::move(name));
    }
    return picture;
}

}  // namespace

StretchedPicture::StretchedPicture(const ElementContext& context) : NimEf(context) {
    define("defPic", {.set = [this](const Value& name) { setDefPic(script::textOf(name)); }});
    define("color", {.set = [this](const Value& colour) { setColor(colour); }});
    define("scale", {.set = [this](const Value& scale) { setScale(script::scaleOf(scale)); }});
    defineLength("width", &Point::x);
    defineLength("height", &Point::y);
}

void StretchedPicture::defineLength(std::string_view name, double Point::*axis) {
    const auto setLength = [this, axis](const Value& length) {
        wantedSize_.*axis = script::lengthOf(length);
        stretch();
    };
    define(name, {.get = [this, axis] { return Value(pictureSize().*axis); }, .set = setLength});
}

void StretchedPicture::setDefPic(std::string_view name) {
    removeChildren();
    picture_ = makePicture(name);
    if (picture_) {
        addChild(picture_);
        stretch();
    }
}

void StretchedPicture::setColor(const Value& colour) {
    std::string text = script::textOf(colour);
    if (text.starts_with('#')) {
        text.replace(0, 1, "0x");
    }
    GM::setColorHex(*this, static_cast<std::uint32_t>(script::wholeOf(text)));
}

Point StretchedPicture::pictureSize() const {
    return picture_ ? Point{picture_->width(), picture_->height()} : Point{};
}

void StretchedPicture::stretch() {
    if (picture_) {
        const Rect own = picture_->bounds();
        picture_->setScale({wantedSize_.x > 0 ? wantedSize_.x / own.width : 1,
                            wantedSize_.y > 0 ? wantedSize_.y / own.height : 1});
    }
}

void StretchedPicture::dispose() {
    removeChildren();
    picture_.reset();
    NimEf::dispose();
}

std::shared_ptr<Node> NimPicture::makePicture(std::string_view name) const {
    return named(context().pictures.getPic(name), "bmp");
}

std::shared_ptr<Node> NimVector::makePicture(std::string_view name) const {
    return named(context().pictures.getVec(name), "mc");
}

}  // namespace whisk
