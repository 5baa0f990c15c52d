// Puts the player's language on the screen: chooses and stores the language, writes texts into fields so
// that they fit, and writes them again when the language changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event.h"
#include "services/localization/dictionary.h"
#include "services/localization/languages.h"
#include "services/localization/text_case.h"

namespace whisk {

struct Device;
class TextField;

struct KeyStyle {
    int maxLine = 3;
    TextCase toCase = TextCase::caseNo;
    bool toCenter = true;  ///< keep the middle of the text where the middle of the box was
};

struct AreaStyle {
    int maxLine = 1;
    std::optional<int> size;  ///< the first one tried; the field's own if none
    bool toCenter = true;
};

class Localization : public LocalizationDictionary, public EventDispatcher {
public:
    /// Sent after every change, also to the same language, once all fields are written.
    static constexpr EventType languageChanged = "languageChanged";

    /// Reads the documents "strings/<table>_<suffix>.txt" of the assets, each when it is needed, and
    /// chooses the language.
    Localization(Device& device, std::string_view table);

    const LocLanguage& language() const { return *langNow_; }
    /// Changes to the stored language, or else the system's, or else the first.
    void loadCookiesOrUseOSlangOrSetDefault();
    /// Stores the choice for all tables and later runs; only this table follows it at once.
    void changeLang(const LocLanguage& language);

    /// Writes the key's text, in bold and as large as fits, from one size above the field's own. A field
    /// keeps the key and style of its first writing.
    void locText(TextField& field, TextKey key, const KeyStyle& style = {});
    void lcTxt(TextField& field, TextKey key, int maxLine = 3, TextCase toCase = TextCase::caseNo);
    /// Fits a text that is not translated. A field keeps the style of its first writing.
    void writeInArea(TextField& field, const std::string& text, const AreaStyle& style = {});

    /// Writes all fields of `locText` again, then fits those of `writeInArea` again.
    void redrawTextFieldsText();
    void redrawAreas();

private:
    /// How a field was first written. It leaves its list when the field is gone.
    struct Record {
        std::weak_ptr<Node> field;
        std::optional<double> middle;  ///< none where the text is not centred
        int maxLine = 1;
        int firstSize = 0;
        TextKey key;
        TextCase toCase = TextCase::caseNo;
    };

    static const Record& remember(std::vector<Record>& records, TextField& field, Record record);
    std::string readDocument(const LocLanguage& language) const;
    void translate(TextField& field, const Record& record) const;
    void fit(TextField& field, const std::string& text, const Record& record) const;

    Device& device_;
    std::string table_;
    const LocLanguage* langNow_ = nullptr;
    std::vector<Record> redrawList_;
    std::vector<Record> redrawListAreas_;
};

}  // namespace whisk
