// Gathers one picture, the pictures that it uses and the definitions that they refer to into one piece of
// SVG.
#pragma once

#include <map>
#include <set>
#include <string>

#include "runtime/artwork/sheets.h"

namespace whisk {

class Sheets::Composer {
public:
    explicit Composer(Sheets& sheets) : sheets_(sheets) {}

    std::string compose(std::string_view name, const Parameters& parameters);

private:
    struct Defined {
        std::string id;
        Rect box;
    };

    /// One picture being written. Its ids get a prefix, since one sheet may come in with several colours.
    struct Draft {
        std::string prefix;
        std::string text;
        std::set<std::string> ids;
        std::map<std::string, const Element*> references;  ///< each id asked for, and by whom
    };

    Defined define(std::string_view name, const Parameters& parameters);
    void write(Expanded element, Draft& draft);
    void writeChildren(const Element& parent, const SharedEnvironment& environment, Draft& draft);
    void writeDefinitions(const Source& source, Draft& draft);
    /// The name of the picture that a <use> asks for; empty when it refers to a plain element.
    std::string pictureUsedBy(const Expanded& use) const;
    void writeUse(const std::string& picture, Expanded use, Draft& draft);
    static void writeAttribute(const Element& element, const std::string& name, std::string value,
                               Draft& draft);

    Sheets& sheets_;
    std::map<std::pair<std::string, Parameters>, Defined> defined_;
    std::string definitions_;
    int drafts_ = 0;
    int depth_ = 0;
};

}  // namespace whisk
