// Holds the elements of the shown popup; commands call it `this`.
#pragma once

#include "privacy/elements/popup_element.h"
#include "privacy/script/members.h"

namespace whisk {

class NimPopup : public script::ScriptedNode, public IPopupElement {
public:
    void dispose() override { removeChildren(); }

    /// Elements are reached by their own names only.
    Node* part(std::string_view /*name*/) const override { return nullptr; }
};

}  // namespace whisk
