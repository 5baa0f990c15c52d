// The pictures that a popup script can ask for by name.
#pragma once

#include <memory>
#include <string_view>

#include "runtime/singleton.h"

namespace whisk {

class Library;
class Node;

class NimPicBase : public Singleton<NimPicBase> {
public:
    explicit NimPicBase(Library& library) : library_(library) {}

    static NimPicBase& INS() { return instance(); }

    /// A view of a "Bmp" picture; the library shares the pixels among all views. None for another name.
    std::shared_ptr<Node> getPic(std::string_view name) const;
    /// A new "Vec" clip; none for another name.
    std::shared_ptr<Node> getVec(std::string_view name) const;

private:
    Library& library_;
};

}  // namespace whisk
