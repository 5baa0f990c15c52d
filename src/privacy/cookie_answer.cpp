/*
 * Parses the consent server's JSON reply into a CookieAnswer. Malformed text does not throw: parse
 * is told to return a discarded value, which fails the object test and gives nullopt.
 */
#include "privacy/cookie_answer.h"

#include <nlohmann/json.hpp>

namespace whisk {

namespace {

using Json = nlohmann::json;

std::string textAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : "";
}

// Follows loose truth rules: null, false, 0, 0.0 and the empty string are false, as is a missing
// key. A non-empty string is true whatever it says, so "0" and "false" both count as true.
bool truthAt(const Json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return false;
    }
    if (found->is_string()) {
        return !found->get_ref<const std::string&>().empty();
    }
    return !found->is_null() && *found != false && *found != 0;
}

}  // namespace

std::optional<CookieAnswer> readCookieAnswer(std::string_view json) {
    const Json answer = Json::parse(json, nullptr, false);
    if (!answer.is_object()) {
        return std::nullopt;
    }
    return CookieAnswer{.showBar = truthAt(answer, "ans"),
                        .texts = {.message = textAt(answer, "text_msg"),
                                  .learnMore = textAt(answer, "learn_more_msg"),
                                  .learnMoreLink = textAt(answer, "learn_more_link"),
                                  .btnOkText = textAt(answer, "okay_button_msg")}};
}

}  // namespace whisk
