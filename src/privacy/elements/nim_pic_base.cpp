#include "privacy/elements/nim_pic_base.h"

#include <algorithm>
#include <array>

#include "runtime/clip.h"
#include "runtime/library.h"

namespace whisk {

namespace {

constexpr std::array bitmaps{"BmpBgDark", "BmpBgHoney", "BmpBtnHoney", "BmpFlagUp", "BmpFlagDown"};
constexpr std::array vectors{"VecBgHoney", "VecBgBlue"};

}  // namespace

std::shared_ptr<Node> NimPicBase::getPic(std::string_view name) const {
    if (std::find(bitmaps.begin(), bitmaps.end(), name) == bitmaps.end()) {
        return nullptr;
    }
    auto view = std::make_shared<Node>();
    view->addChild(library_.make(name));
    return view;
}

std::shared_ptr<Node> NimPicBase::getVec(std::string_view name) const {
    if (std::find(vectors.begin(), vectors.end(), name) == vectors.end()) {
        return nullptr;
    }
    return library_.make(name);
}

}  // namespace whisk
