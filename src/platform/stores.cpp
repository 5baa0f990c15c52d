/*
 * Holds named stores in memory and carries them to and from JSON files. A store loads its file
 * when it is built, `set` changes the entries and marks them, and `flush` writes the whole store
 * anew. `Stores` builds each store once and flushes the changed ones when told that a frame has
 * ended. A file that cannot be read is renamed out of the way, and nothing is written to its path
 * until that has worked.
 */
#include "platform/stores.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "runtime/log.h"

namespace whisk {
namespace {

using Json = nlohmann::json;

Json toJson(std::monostate) {
    return nullptr;
}

Json toJson(bool flag) {
    return flag;
}

/// JSON has no NaN and no infinity, so those are spelt out inside an array, which nothing else uses.
Json toJson(double number) {
    // Infinity becomes ["inf"], which `valueFrom` turns back with `strtod`.
    return std::isfinite(number) ? Json(number) : Json::array({std::to_string(number)});
}

Json toJson(const std::string& text) {
    return text;
}

Json toJson(const StoreValue& value) {
    return std::visit([](const auto& held) { return toJson(held); }, value);
}

Json toJson(const StoreTable& table) {
    Json object = Json::object();
    for (const auto& [key, value] : table) {
        object[key] = toJson(value);
    }
    return object;
}

/// Throws for anything that `toJson` does not write.
StoreValue valueFrom(const Json& json) {
    if (json.is_null()) {
        return {};
    }
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    if (json.is_array()) {
        // An empty array or one that starts with anything but a string throws here, and `load`
        // catches it.
        return std::strtod(json.at(0).get<std::string>().c_str(), nullptr);
    }
    // An object also ends up here and throws, so a table cannot hold another table.
    return json.get<double>();
}

StoreTable tableFrom(const Json& json) {
    StoreTable table;
    for (const auto& [key, value] : json.items()) {
        table[key] = valueFrom(value);
    }
    return table;
}

}  // namespace

Store::Store(Files& files, std::string_view name)
    : files_(files), path_(fmt::format("stores/{}.json", name)) {
    load();
}

template <class T>
std::optional<T> Store::value(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) {
        return std::nullopt;
    }
    // For a table the inner `get_if` gives null, and the outer one passes null on, so a wrong type
    // at either level ends as no value.
    const T* held = std::get_if<T>(std::get_if<StoreValue>(&entry->second));
    return held != nullptr ? std::optional(*held) : std::nullopt;
}

std::optional<bool> Store::flag(std::string_view key) const {
    return value<bool>(key);
}

std::optional<double> Store::number(std::string_view key) const {
    return value<double>(key);
}

std::optional<std::string> Store::text(std::string_view key) const {
    return value<std::string>(key);
}

std::optional<StoreTable> Store::table(std::string_view key) const {
    const auto entry = entries_.find(key);
    if (entry == entries_.end() || !std::holds_alternative<StoreTable>(entry->second)) {
        return std::nullopt;
    }
    return std::get<StoreTable>(entry->second);
}

void Store::set(std::string_view key, Entry entry) {
    const auto old = entries_.find(key);
    // Setting an equal value causes no write. NaN never equals itself, so setting it again does
    // count as a change.
    if (old != entries_.end() && old->second == entry) {
        return;
    }
    entries_.insert_or_assign(std::string(key), std::move(entry));
    changed_ = unsaved_ = true;
}

bool Store::flush() {
    // Cleared even if the write then fails, or `writeChanged` would try again every frame.
    // `unsaved_` remembers the failure instead.
    changed_ = false;
    if (!unsaved_) {
        return true;
    }
    if (unreadableInTheWay_) {
        setAside();
    }
    Json object = Json::object();
    for (const auto& [key, entry] : entries_) {
        object[key] = std::visit([](const auto& held) { return toJson(held); }, entry);
    }
    // Invalid UTF-8 in a text is replaced; by default `dump` would throw.
    const std::string text = object.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    // While the unreadable file is still in the way the write is skipped, which keeps that file
    // whole and the entries unsaved.
    unsaved_ = unreadableInTheWay_ || !files_.write(Folder::storage, path_, text);
    if (unsaved_) {
        log::error("[Store] cannot write {}", path_);
    }
    return !unsaved_;
}

void Store::load() {
    if (!files_.exists(Folder::storage, path_)) {
        return;
    }
    std::optional<std::string> text = files_.read(Folder::storage, path_);
    if (!text) {
        // A read may fail in passing, and giving up costs the player all that is saved.
        text = files_.read(Folder::storage, path_);
    }
    try {
        const Json json = Json::parse(text.value_or(""));
        for (const auto& [key, held] : json.get_ref<const Json::object_t&>()) {
            entries_[key] = held.is_object() ? Entry(tableFrom(held)) : Entry(valueFrom(held));
        }
    } catch (const Json::exception&) {
        log::error("[Store] cannot read {}: it is set aside and counts as empty", path_);
        // Entries read before the error go too, so a file counts either in full or not at all.
        entries_.clear();
        setAside();
    }
}

void Store::setAside() {
    std::string aside;
    int number = 0;
    // Looks for a free name, so an earlier file that was set aside is not overwritten: with
    // unreadable-1 taken, this one becomes unreadable-2.
    do {
        aside = fmt::format("{}.unreadable-{}", path_, ++number);
    } while (files_.exists(Folder::storage, aside));
    unreadableInTheWay_ = !files_.rename(Folder::storage, path_, aside);
}

Store& Stores::open(std::string_view name) {
    // The store is built, and its file read, only for a new name. A map does not move its
    // elements, so the reference holds until `close`.
    return stores_.try_emplace(std::string(name), files_, name).first->second;
}

void Stores::writeChanged() {
    for (auto& [name, store] : stores_) {
        if (store.changed_) {
            store.flush();
        }
    }
}

// Flushes every store, which gives those whose last write failed another try. References from
// `open` are dead afterwards.
void Stores::close() {
    for (auto& [name, store] : stores_) {
        store.flush();
    }
    stores_.clear();
}

}  // namespace whisk
