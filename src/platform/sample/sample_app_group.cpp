/*
 * Keeps a group's values as one table, named after the group, in a store set aside for this. Every
 * change reads the whole table, edits the copy and writes it back with a flush, so setUp() has to
 * name the group first.
 */
#include "platform/sample/sample_app_group.h"

namespace whisk {
namespace {

constexpr std::string_view storeName = "sample_app_group";

}  // namespace

Handle SampleAppGroup::setUp(const AppGroupSetUp& group, Callback initialised) {
    group_ = group.groupIdentifier;
    return scope_.after(0, std::move(initialised));
}

std::optional<std::string> SampleAppGroup::value(const std::string& key) const {
    auto values = read();
    // A value that is not text counts as none. Indexing a missing key adds an entry to the local
    // copy alone.
    const auto* text = std::get_if<std::string>(&values[key]);
    return text != nullptr ? std::optional(*text) : std::nullopt;
}

bool SampleAppGroup::setValue(const std::string& key, const std::string& value) {
    auto values = read();
    values[key] = value;
    return write(std::move(values));
}

void SampleAppGroup::remove(const std::string& key) {
    auto values = read();
    values.erase(key);
    write(std::move(values));
}

StoreTable SampleAppGroup::read() const {
    return stores_.open(storeName).table(group_).value_or(StoreTable{});
}

bool SampleAppGroup::write(StoreTable values) {
    auto& store = stores_.open(storeName);
    store.setTable(group_, std::move(values));
    return store.flush();
}

}  // namespace whisk
