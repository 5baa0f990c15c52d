/*
 * Holds the consent answers in a table whose types follow from the names, and decides when they
 * reach the store and the server. Values are converted on the way in and again on the way out, so
 * untyped entries still read correctly. Changes stay in memory until a table has been loaded or
 * save() called; from then on each one rewrites the stored table.
 */
#include "privacy/consent_variables.h"

#include "platform/address.h"
#include "platform/device.h"
#include "platform/http.h"
#include "privacy/script/reader.h"
#include "runtime/log.h"

namespace whisk {

using script::Value;

namespace {

constexpr std::string_view storeName = "nimEU";
constexpr std::string_view tableKey = "level";
constexpr std::string_view scriptKey = "defaultSettingsData";

/// The value in the type of that name; none for a name without a type.
std::optional<Value> typed(std::string_view name, const Value& value) {
    const auto prefix = script::getPrefix(name);
    Value converted;
    if (prefix == "bol") {
        converted = script::truthOf(value);
    } else if (prefix == "str") {
        converted = script::textOf(value);
    } else if (prefix == "num") {
        converted = script::numberOf(value);
    } else if (prefix == "int") {
        // Kept as a double, so that an int_ value of 1 equals the Value(1.0) in holdsOne().
        converted = static_cast<double>(script::wholeOf(value));
    } else {
        return std::nullopt;
    }
    // An unset value stays unset instead of turning into a 0 or a text: after "int_agree=null",
    // isSet() is false.
    return script::isSet(value) ? converted : value;
}

}  // namespace

ConsentVariables::ConsentVariables(Stage& stage, Device& device, bool loadPrev)
    : device_(device), store_(device.stores.open(storeName)), scope_(stage) {
    if (!loadPrev) {
        return;
    }
    // An empty stored text counts as none and leaves the built-in script in place.
    if (const auto text = store_.text(scriptKey); text && !text->empty()) {
        defaultSettingsData_ = *text;
    }
    if (auto table = store_.table(tableKey)) {
        dicVal_ = std::move(*table);
        livesInStore_ = true;
    }
}

Value ConsentVariables::getVal(std::string_view name) const {
    const auto entry = dicVal_.find(name);
    return entry == dicVal_.end() ? Value() : typed(name, entry->second).value_or(Value());
}

void ConsentVariables::setVal(std::string_view name, const Value& value) {
    // The text "null" is taken as unset. The entry is still put into the table, so the report
    // includes it.
    const bool null = script::textOf(value) == "null";
    if (null) {
        log::debug("\t[SET NULL]: 2222222");
    }
    if (const auto converted = typed(name, null ? Value() : value)) {
        put(name, *converted);
    }
}

void ConsentVariables::put(std::string_view name, const Value& value) {
    dicVal_.insert_or_assign(std::string(name), value);
    if (livesInStore_) {
        save();
    }
}

void ConsentVariables::save() {
    livesInStore_ = true;
    store_.setTable(tableKey, dicVal_);
}

void ConsentVariables::keepScript(std::string_view text) {
    defaultSettingsData_ = text;
    store_.setText(scriptKey, defaultSettingsData_);
}

void ConsentVariables::makeCallbackToServer(bool checkCallBackVar) {
    // A report is owed only while int_callback is 1.
    if (checkCallBackVar && !holdsOne("int_callback")) {
        return;
    }
    std::string url = device_.settings.consentUrl + "consent.php?";
    for (const auto& [name, value] : dicVal_) {
        if (name != "int_from_menu") {
            url += escapeForQuery(name) + "=" + escapeForQuery(script::textOf(value)) + "&";
        }
    }
    // Drops the last "&", or the "?" when no variable was added: int_age 12 and int_iba 1 end in
    // "consent.php?int_age=12&int_iba=1".
    url.pop_back();
    scope_.own(device_.http.get(url, [this](const HttpResponse& response) {
        // After a failure int_callback keeps its value, so the report remains owed. The explicit
        // save() covers a table that was not yet in the store.
        if (response.ok()) {
            setUntyped("int_callback", 0);
            save();
        }
    }));
}

}  // namespace whisk
