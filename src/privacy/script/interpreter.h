// Runs the command lists of a popup script: assignments, conditions and the four fixed commands.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "privacy/script/value.h"

namespace whisk {
class Node;
}

namespace whisk::script {

/// What commands act on.
class World {
public:
    virtual ~World() = default;

    virtual Value getVal(std::string_view name) const = 0;
    virtual void setVal(std::string_view name, const Value& value) = 0;
    /// The element of that name in the shown popup, if any.
    virtual std::shared_ptr<Node> element(std::string_view name) const = 0;
    virtual void save() = 0;
    virtual void gotoPopup(std::string_view target) = 0;
    virtual void scaleConsentButton(double scale) = 0;
};

class Interpreter {
public:
    /// Bounds the work that one parse, press or tick can set off, so that a cycle in a script ends as a
    /// failed command. Everything that runs inside the outermost guard shares one allowance.
    class Guard {
    public:
        /// `cost` is counted in commands.
        Guard(Interpreter& interpreter, int cost);
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { --interpreter_.depth_; }

    private:
        Interpreter& interpreter_;
    };

    explicit Interpreter(World& world) : world_(world) {}

    /// Both throw Failure at the first command that fails.
    void parseCmdList(std::string_view list);
    void parseCmd(std::string_view command);

private:
    void doResult(std::string_view assignment);
    bool try2FindStaticCommand(std::string_view left, std::string_view right);
    bool checkCondition(std::string_view condition) const;
    Value toValue(std::string_view word) const;

    World& world_;
    int depth_ = 0;
    int spent_ = 0;
};

}  // namespace whisk::script
