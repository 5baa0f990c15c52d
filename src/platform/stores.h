// Named key-value stores, each one file in the application-storage folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace whisk {

class Files;

/// No value, a flag, a number or a text.
using StoreValue = std::variant<std::monostate, bool, double, std::string>;
using StoreTable = std::map<std::string, StoreValue, std::less<>>;

/// A key holds a value or a table of values. A change reaches the disk by the end of the frame.
class Store {
public:
    Store(Files& files, std::string_view name);

    bool contains(std::string_view key) const { return entries_.contains(key); }
    // Each gives none where the key is missing or holds another type.
    std::optional<bool> flag(std::string_view key) const;
    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;
    std::optional<StoreTable> table(std::string_view key) const;

    void setFlag(std::string_view key, bool value) { set(key, StoreValue(value)); }
    void setNumber(std::string_view key, double value) { set(key, StoreValue(value)); }
    void setText(std::string_view key, std::string_view value) { set(key, StoreValue(std::string(value))); }
    void setTable(std::string_view key, StoreTable value) { set(key, std::move(value)); }

    /// Writes unsaved changes now. A failure is logged, and tried again with the next change or flush.
    bool flush();

private:
    friend class Stores;
    using Entry = std::variant<StoreValue, StoreTable>;

    void set(std::string_view key, Entry entry);
    void load();
    void setAside();
    template <class T>
    std::optional<T> value(std::string_view key) const;

    Files& files_;
    std::string path_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool changed_ = false;             ///< since the last attempt to write
    bool unsaved_ = false;             ///< since the last write that succeeded
    bool unreadableInTheWay_ = false;  ///< the file could not be read and is not set aside yet
};

class Stores {
public:
    explicit Stores(Files& files) : files_(files) {}

    /// The same object for the same name. A store that cannot be read is set aside and counts as empty.
    Store& open(std::string_view name);

    /// The end of a frame: writes the stores that changed in it.
    void writeChanged();
    /// The end of a run: writes whatever is unsaved and lets go of every store.
    void close();

private:
    Files& files_;
    std::map<std::string, Store, std::less<>> stores_;
};

}  // namespace whisk
