// What the popup controller and its elements expect of each other.
#pragma once

#include <string>
#include <string_view>

namespace whisk {

class NimPicBase;
class Stage;
class System;

class IPopupElement {
public:
    virtual ~IPopupElement() = default;

    /// Lets go of listeners and parts. The object may outlive this while one of its commands still runs.
    virtual void dispose() = 0;
};

class IPopupEnterFramable : public IPopupElement {
public:
    /// The command list that runs at every tick.
    virtual void setOnEf(std::string list) = 0;
    virtual const std::string& onEf() const = 0;
};

class CommandRunner {
public:
    virtual ~CommandRunner() = default;

    /// Throws script::Failure.
    virtual void parseCmdList(std::string_view list) = 0;
    /// For a press or a tick: a failure ends only this list.
    virtual void react(std::string list) = 0;
};

struct ElementContext {
    Stage& stage;
    const System& system;
    const NimPicBase& pictures;
    CommandRunner& commands;
};

}  // namespace whisk
