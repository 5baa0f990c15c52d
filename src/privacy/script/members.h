// How a popup script reads and sets the members of what is on the screen, by name and by dotted path.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "privacy/script/value.h"
#include "runtime/node.h"

namespace whisk::script {

/// One that lacks `get` cannot be read; one that lacks `set` cannot be set.
struct Member {
    std::function<Value()> get;
    std::function<void(const Value&)> set;
};

/// A node with members of its own, besides or in place of the display members that every node has.
class ScriptedNode : public Node {
public:
    const Member* member(std::string_view name) const;
    /// What a path reaches by that name; by default the child.
    virtual Node* part(std::string_view name) const { return find(name); }

protected:
    /// `name` must be a constant.
    void define(std::string_view name, Member member) { members_[name] = std::move(member); }
    /// Opens a field to the script.
    void define(std::string_view name, bool& field);
    void define(std::string_view name, int& field);

private:
    std::map<std::string_view, Member> members_;
};

/// Both throw Failure for a member that is missing or cannot be used that way.
Value getNestedObj(Node& object, std::string_view path);
void setNestedObj(Node& object, std::string_view path, const Value& value);

/// A script's number as a coordinate, a length or a scale that can be drawn: bounded, and 0 for NaN.
double lengthOf(const Value& value);
double scaleOf(const Value& value);
/// The value as the words of a text field, which cannot be no value.
std::string wordsOf(const Value& value);

}  // namespace whisk::script
