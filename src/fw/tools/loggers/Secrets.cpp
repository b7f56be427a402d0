/*
 * Replaces credentials by a fixed mask in values, call arguments and URLs before they are logged.
 */
#include "fw/tools/loggers/Secrets.h"

#include "fw/tools/text/UtilsString.h"
#include "platform/data/Strings.h"

#include <algorithm>

namespace fw {
namespace {

// Matches parts of names in any case, so "accessToken" is caught. "sid" must be the whole name,
// because ordinary words such as "inside" contain it.
bool namesSecret(std::string_view name) {
    const std::string lower = UtilsString::toLowerCase(name);
    const auto mentions = [&](std::string_view word) { return UtilsString::contains(lower, word); };
    return lower == "sid" || mentions("password") || mentions("token") || mentions("secret") || mentions("session");
}

} // namespace

Value maskSecrets(const Value& value) {
    Value masked = value;
    for (Value& item : masked.items())
        item = maskSecrets(item);
    // A member with a secret name is masked whole, even if it holds a record; the others are
    // searched in turn.
    for (const auto& member : value.members())
        masked.set(member.name, namesSecret(member.name) ? SECRET_MASK : maskSecrets(member.value));
    return masked;
}

std::string maskArguments(const Value::List& arguments) {
    std::vector<std::string> texts;
    for (const Value& argument : arguments) {
        const bool harmless = argument.isNumber() || argument.isBool() || argument.isNullish();
        texts.push_back(harmless ? argument.toText("null") : SECRET_MASK);
    }
    return join(texts, ", ");
}

std::string maskSession(std::string_view url) {
    constexpr std::string_view MARK = "/sid/";
    std::string masked(url);
    if (const std::size_t mark = url.find(MARK); mark != url.npos) {
        const std::size_t start = mark + MARK.size();
        masked.replace(start, std::min(url.find_first_of("/?", start), url.size()) - start, SECRET_MASK);
    }
    return masked;
}

} // namespace fw
