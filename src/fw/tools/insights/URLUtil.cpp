/*
 * Reads the query pairs of a link and builds a UTM query from them. A list or record has its texts
 * tried one by one through extractUTM, which gets its decoded pairs from extractVars. Where no
 * source is found the caller's default comes back, and that is also how the search over several
 * texts recognises a miss.
 */
#include "fw/tools/insights/URLUtil.h"

#include "platform/data/Strings.h"

#include <charconv>

namespace fw {
namespace {

/// A "+" stays a "+".
std::optional<std::string> decodeComponent(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        std::uint8_t byte = 0;
        // Exactly two hex digits must be consumed: "%41" gives "A", while "%4" and "%4G" void the
        // text.
        if (digits.size() < 2 || std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr != digits.data() + 2)
            return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    // Checked on the whole text, since one character may span several escapes, as in "%C3%A9".
    return isValidUtf8(decoded) ? std::optional(decoded) : std::nullopt;
}

std::string utmQuery(const std::string& source, const std::string& medium, const std::string& campaign) {
    return "utm_source=" + source + "&utm_medium=" + medium + (campaign.empty() ? "" : "&utm_campaign=" + campaign);
}

} // namespace

std::map<std::string, std::string> URLUtil::extractVars(std::string_view url) {
    const std::size_t mark = url.find('?');
    std::map<std::string, std::string> pairs;
    // Text without a "?" is read as a query itself: "a=1&b" gives a = 1 and skips b. A repeated
    // key keeps its last value.
    for (const std::string& part : split(mark == url.npos ? url : url.substr(mark + 1), "&")) {
        const std::size_t equals = part.find('=');
        if (equals == part.npos)
            continue;
        const auto value = decodeComponent(part.substr(equals + 1));
        if (!value)
            return {};
        pairs[part.substr(0, equals)] = *value;
    }
    return pairs;
}

std::string URLUtil::extractUTM(std::string_view url, std::string_view defaultUTM) {
    auto pairs = extractVars(url);
    // A link wrapped in target_url replaces the outer pairs entirely. Reading a missing key adds
    // an empty entry, so missing and empty count the same.
    if (!pairs["target_url"].empty())
        pairs = extractVars(pairs["target_url"]);

    // "fb_source=feed" without a ref gives
    // "utm_source=facebook&utm_medium=feed&utm_campaign=feed".
    if (const std::string& medium = pairs["fb_source"]; !medium.empty())
        return utmQuery("facebook", medium, pairs["ref"].empty() ? medium : pairs["ref"]);
    if (pairs["utm_source"].empty() || pairs["utm_medium"].empty())
        return std::string(defaultUTM);
    return utmQuery(pairs["utm_source"], pairs["utm_medium"], pairs["utm_campaign"]);
}

std::string URLUtil::extractUTMFromObject(const Value& o, std::string_view defaultUTM) {
    Value::List candidates = o.items();
    for (const auto& member : o.members())
        candidates.push_back(member.value);
    if (o.isText())
        candidates.push_back(o);

    for (const Value& candidate : candidates) {
        if (!candidate.isText())
            continue;
        // A text that yields the default itself counts as a miss, and the search goes on.
        if (std::string utm = extractUTM(candidate.toText(), defaultUTM); utm != defaultUTM)
            return utm;
    }
    return std::string(defaultUTM);
}

} // namespace fw
