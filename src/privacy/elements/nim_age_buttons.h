// The script's kinds "agebtns9" and "agebtns20": two ways to enter an age.
#pragma once

#include "privacy/elements/nim_ef.h"

namespace whisk {

class AgeEntry : public NimEf {
protected:
    AgeEntry(const ElementContext& context, std::string_view symbol);

    /// Gives the artwork's button of that name its caption and its action; false when there is none.
    bool wire(const std::string& name, const std::string& caption, Callback action);
    const std::string& entry() const { return entry_; }
    void setEntry(std::string entry);

private:
    virtual std::string shown(const std::string& entry) const { return entry; }

    Clip& mc_;
    std::string entry_;
    int correctValue_ = 0;
    int yearUser_ = -1;  ///< the entered age, despite its name
};

/// A keypad of ten digits.
class NimAge9Btn : public AgeEntry {
public:
    explicit NimAge9Btn(const ElementContext& context);

private:
    void enter(const std::string& digit);
    void backspace();
};

/// One button for each age.
class NimAge20Btn : public AgeEntry {
public:
    explicit NimAge20Btn(const ElementContext& context);

private:
    std::string shown(const std::string& entry) const final;
};

}  // namespace whisk
