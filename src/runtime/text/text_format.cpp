#include "runtime/text/text_format.h"

namespace whisk {
namespace {

/// Calls `combine` with each property of `result` that `other` sets, and with that of `other`.
template <class Combine>
TextFormat combined(TextFormat result, const TextFormat& other, Combine combine) {
    const auto visit = [&](auto property) {
        if (other.*property) {
            combine(result.*property, other.*property);
        }
    };
    visit(&TextFormat::size);
    visit(&TextFormat::colour);
    visit(&TextFormat::align);
    visit(&TextFormat::bold);
    visit(&TextFormat::italic);
    visit(&TextFormat::underline);
    visit(&TextFormat::font);
    return result;
}

}  // namespace

TextFormat TextFormat::with(const TextFormat& other) const {
    return combined(*this, other, [](auto& own, const auto& given) { own = given; });
}

TextFormat TextFormat::without(const TextFormat& other) const {
    return combined(*this, other, [](auto& own, const auto& /*given*/) { own.reset(); });
}

}  // namespace whisk
