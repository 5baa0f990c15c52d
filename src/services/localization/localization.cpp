/*
 * Keeps the texts of the current language and rewrites the known fields when the language changes.
 * Fields written by key are recorded in one list and translated anew; fields given a ready text
 * are recorded in another and only fitted again. Both ways end in fit, which works from the record
 * and not from the field's latest size. The language choice is stored on each change and read back
 * at construction.
 */
#include "services/localization/localization.h"

#include <algorithm>
#include <cmath>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/stores.h"
#include "platform/system.h"
#include "runtime/log.h"
#include "runtime/text/text_field.h"
#include "services/localization/text_fit.h"

namespace whisk {
namespace {

constexpr std::string_view version = "1.73";

// The choice is kept in this store under the two keys below; under other names an earlier choice
// would not be found.
constexpr std::string_view storeName = "localization";
constexpr std::string_view codeKey = "loc";
/// Tells apart the entries that share a code: US and UK English, Argentinian Spanish and Arabic.
constexpr std::string_view flagKey = "flag";

constexpr int mostLines = 999;
/// The first size tried where a caller asks for a negative one.
constexpr int fallbackSize = 29;

// The field's format must have a size; a fraction is dropped.
int sizeOf(const TextField& field) {
    return int(*field.format().size);
}

/// Drops the records of fields that are gone, and calls `write` with each of the others.
template <class Records, class Write>
void forEachField(Records& records, Write write) {
    // With the expired records gone, lock() below yields a field, and its temporary pointer keeps
    // that field alive during the call. The call must not add or remove records of this list,
    // since the loop is walking it.
    std::erase_if(records, [](const auto& record) { return record.field.expired(); });
    for (const auto& record : records) {
        write(static_cast<TextField&>(*record.field.lock()), record);
    }
}

}  // namespace

Localization::Localization(Device& device, std::string_view table) : device_(device), table_(table) {
    log::debug("[Localization] {}, version {}", table_, version);
    // Read once, from the first language; later changes of language replace only the main texts.
    setReserveDictionary(readDocument(allLanguages().front()));
    loadCookiesOrUseOSlangOrSetDefault();
}

// An unreadable file counts as an empty document, so its texts come from the reserve.
std::string Localization::readDocument(const LocLanguage& language) const {
    const std::string path = fmt::format("strings/{}_{}.txt", table_, language.suffix);
    std::optional<std::string> document = device_.files.read(Folder::install, path);
    if (!document) {
        log::error("[Localization] cannot read {}", path);
    }
    return std::move(document).value_or("");
}

// A stored choice wins over the system's language. Since changeLang stores whatever is picked
// here, a first run on a German system saves DE, and later runs keep it even if the system's
// language changes.
void Localization::loadCookiesOrUseOSlangOrSetDefault() {
    const Store& store = device_.stores.open(storeName);
    const std::string code = store.text(codeKey).value_or("");
    changeLang(code.empty() ? matchLanguage(device_.system.info().language)
                            : matchLanguage(code, store.text(flagKey).value_or("")));
}

// Keeps the address of the entry, so it must outlive this object, as the entries of the table do.
// The language and its texts must be in place before the redraw, which uses both; listeners are
// told last and find the fields already rewritten.
void Localization::changeLang(const LocLanguage& language) {
    langNow_ = &language;
    Store& store = device_.stores.open(storeName);
    store.setText(codeKey, language.code);
    store.setText(flagKey, language.iconLabel);
    store.flush();

    parseAndFillDic(readDocument(language));
    redrawTextFieldsText();
    dispatchEvent(languageChanged);
}

void Localization::locText(TextField& field, TextKey key, const KeyStyle& style) {
    // Middle and size are measured before the new text goes in. A field of size 24 gets 25 as its
    // first size to try.
    const Record record{.middle = style.toCenter ? std::optional(std::trunc(middleOf(field))) : std::nullopt,
                        .maxLine = style.maxLine,
                        .firstSize = sizeOf(field) + 1,
                        .key = key,
                        .toCase = style.toCase};
    translate(field, remember(redrawList_, field, record));
}

void Localization::lcTxt(TextField& field, TextKey key, int maxLine, TextCase toCase) {
    locText(field, key, {.maxLine = maxLine, .toCase = toCase});
}

void Localization::writeInArea(TextField& field, const std::string& text, const AreaStyle& style) {
    const int size = style.size.value_or(sizeOf(field));
    // No size means the field's own and a negative one means 29. The text is not recorded;
    // redrawAreas reads it back from the field.
    const Record record{.middle = style.toCenter ? std::optional(middleOf(field)) : std::nullopt,
                        .maxLine = style.maxLine,
                        .firstSize = size < 0 ? fallbackSize : size};
    fit(field, text, remember(redrawListAreas_, field, record));
}

void Localization::redrawTextFieldsText() {
    forEachField(redrawList_, [this](TextField& field, const Record& record) { translate(field, record); });
    redrawAreas();
}

void Localization::redrawAreas() {
    forEachField(redrawListAreas_, [this](TextField& field, const Record& record) {
        fit(field, std::string(field.text()), record);
    });
}

/// The field's record: the one that it has, or else `record`, which it then keeps.
const Localization::Record& Localization::remember(std::vector<Record>& records, TextField& field,
                                                   Record record) {
    // The reference returned from here holds only until the next call for the same list, which may
    // move or erase records. A known field keeps its first measurements, so a size already reduced
    // by fitting does not become the new starting point.
    std::erase_if(records, [](const Record& known) { return known.field.expired(); });
    for (const Record& known : records) {
        if (known.field.lock().get() == &field) {
            return known;
        }
    }
    // A weak pointer, so the list keeps no field alive. The line limit is forced into 1 to 999, so
    // 0 becomes 1.
    record.field = field.weak_from_this();
    record.maxLine = std::clamp(record.maxLine, 1, mostLines);
    return records.emplace_back(std::move(record));
}

void Localization::translate(TextField& field, const Record& record) const {
    std::string text = getTxt(record.key).value_or("");
    if (text.empty()) {
        // A text missing from both documents shows on the screen as its key between exclamation
        // marks.
        text = fmt::format("!!!{}!!!", record.key.name);
    }
    field.setLanguage(langNow_->tag);
    fit(field, applyCase(text, record.toCase, langNow_->tag), record);
}

void Localization::fit(TextField& field, const std::string& text, const Record& record) const {
    fitText(field, text, record.maxLine, record.firstSize);
    // The correction is added to the fitted size, and each fit starts again from firstSize, so
    // corrections do not pile up: a text that fits at 30 becomes 29 in French and then 28 in
    // Swedish, not 27. Centring comes last because the size changes the width of the text.
    field.setFormat({.size = sizeOf(field) + langNow_->sizeCorrection});
    if (record.middle) {
        centreTextOn(field, *record.middle);
    }
}

}  // namespace whisk
