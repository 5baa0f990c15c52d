/*
 * Creates the element object for a kind named in a popup script, by a lookup in a constant table.
 */
#include "privacy/elements/element_kinds.h"

#include <array>

#include "privacy/elements/nim_age_buttons.h"
#include "privacy/elements/nim_button.h"
#include "privacy/elements/nim_parents_task.h"
#include "privacy/elements/nim_picture.h"
#include "privacy/elements/nim_scroll.h"
#include "privacy/elements/nim_text.h"

namespace whisk {

namespace {

// Returns the base pointer for whichever class, so that all instances share the one signature that
// Kind::make needs.
template <class Element>
std::shared_ptr<NimEf> make(const ElementContext& context) {
    return std::make_shared<Element>(context);
}

struct Kind {
    std::string_view name;
    std::shared_ptr<NimEf> (*make)(const ElementContext&);
};

// The size must match the number of rows: a spare row would have an empty name and a null
// function, and CtrlEU passes an empty kind for a name without a prefix.
constexpr std::array<Kind, 9> kinds{{
    {.name = "ctrl", .make = make<NimEf>},
    {.name = "pic", .make = make<NimPicture>},
    {.name = "vec", .make = make<NimVector>},
    {.name = "txt", .make = make<NimText>},
    {.name = "btn", .make = make<NimButton>},
    {.name = "scroll", .make = make<NimScroll>},
    {.name = "prtask", .make = make<NimParentsTask>},
    {.name = "agebtns9", .make = make<NimAge9Btn>},
    {.name = "agebtns20", .make = make<NimAge20Btn>},
}};

}  // namespace

std::shared_ptr<NimEf> makeElmClass(std::string_view kind, const ElementContext& context) {
    for (const Kind& known : kinds) {
        if (known.name == kind) {
            return known.make(context);
        }
    }
    return nullptr;
}

}  // namespace whisk
