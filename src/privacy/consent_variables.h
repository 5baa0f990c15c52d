// The player's consent as a table of typed variables, the store that carries it and the last popup script
// from one start to the next, and the report that sends it back to the consent server.
#pragma once

#include <string>
#include <string_view>

#include "platform/stores.h"
#include "privacy/script/value.h"
#include "runtime/scope.h"

namespace whisk {

struct Device;

/// What applies when the server's script does not come: the strictest flags, and on to the game.
inline constexpr std::string_view builtInScript =
    "btnMainConsent.scaleX:'0', onStart:' int_callback=0; int_iba=0; int_age=null; str_country=null; "
    "int_agree=null; int_coppa=1; int_coppa_wr=1; int_coppa_eu=1; int_parental_check=0; "
    "int_fundingchoice=1; int_skip_fundingchoice=1; goto=game;'";

class ConsentVariables {
public:
    /// Without `loadPrev` it starts empty, whatever the store holds.
    ConsentVariables(Stage& stage, Device& device, bool loadPrev);

    /// A name's prefix gives its type: bol_, str_, num_ or int_. Other names have no value and take none.
    script::Value getVal(std::string_view name) const;
    void setVal(std::string_view name, const script::Value& value);
    /// Puts the number into the table as it is, whatever the prefix.
    void setUntyped(std::string_view name, double number) { put(name, number); }

    bool isSet(std::string_view name) const { return script::isSet(getVal(name)); }
    bool holdsOne(std::string_view name) const { return getVal(name) == script::Value(1.0); }

    /// From the first save on, every change is kept without another.
    void save();

    /// The script to replay for a player who has agreed.
    const std::string& defaultSettingsData() const { return defaultSettingsData_; }
    void keepScript(std::string_view text);

    /// Sends the table, unless `checkCallBackVar` is on and no report is owed.
    void makeCallbackToServer(bool checkCallBackVar = true);

private:
    void put(std::string_view name, const script::Value& value);

    Device& device_;
    Store& store_;
    StoreTable dicVal_;
    bool livesInStore_ = false;
    std::string defaultSettingsData_{builtInScript};
    Scope scope_;
};

}  // namespace whisk
