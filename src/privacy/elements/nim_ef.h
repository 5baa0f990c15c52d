// The base of every popup element: it carries command lists. A bare one is the script's kind "ctrl".
#pragma once

#include "privacy/elements/popup_element.h"
#include "privacy/script/members.h"
#include "runtime/scope.h"

namespace whisk {

class Clip;

class NimEf : public script::ScriptedNode, public IPopupEnterFramable {
public:
    explicit NimEf(const ElementContext& context);

    void dispose() override { scope_.cancelAll(); }

    void setOnEf(std::string list) override { tickList_ = std::move(list); }
    const std::string& onEf() const override { return tickList_; }
    void setOnPress(std::string list);

    /// It, or an element inside it, has commands for a press or a tick.
    bool reacts() const;

protected:
    const ElementContext& context() const { return context_; }
    Scope& scope() { return scope_; }

    /// Adds a clip of the artwork as the part `mc`.
    Clip& addArtwork(std::string_view symbol);
    /// Makes a part of that clip a button. Its action runs before the element's own commands.
    void onButton(Node& button, Callback action);

    /// Adds a part that paths reach by `name`.
    template <class T, class... Args>
    T& addPart(std::string name, Args&&... args) {
        T& added = add<T>(std::forward<Args>(args)...);
        added.setName(std::move(name));
        return added;
    }

private:
    void pressed();

    ElementContext context_;
    bool clicked_ = false;
    std::string pressList_;
    std::string tickList_;
    Scope scope_;
};

}  // namespace whisk
