/*
 * Looks up texts by key in a translation's XML and converts them to strings, numbers, booleans or
 * lists. The getters all reach the XML through `getObject`, and `getString` alone reports a
 * missing key.
 */
#include "fw/tools/text/GetTrad.h"

#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/text/UtilsString.h"
#include "platform/Report.h"
#include "platform/data/Strings.h"

#include <limits>

namespace fw {
namespace {

Xml translation(std::string_view trad) {
    if (trad.empty())
        return XMLManager::TRAD;
    const auto found = XMLManager::TRADS.find(std::string(trad));
    // An unknown name gives an empty `Xml`; it does not fall back to the default translation.
    return found == XMLManager::TRADS.end() ? Xml() : found->second;
}

} // namespace

std::string GetTrad::getString(std::string_view key, std::string_view trad) {
    // An element with an empty text still counts as found, so it gives an empty string and no
    // report.
    if (auto text = findString(key, trad))
        return std::move(*text);
    report(Problem::MissingText, std::string(key) + (trad.empty() ? "" : " in " + std::string(trad)));
    return "null";
}

std::optional<std::string> GetTrad::findString(std::string_view key, std::string_view trad) {
    if (const Xml element = getObject(key, trad))
        return element.text();
    return std::nullopt;
}

std::string GetTrad::getStringSplitJoin(std::string_view key, std::string_view split, std::string_view join,
                                        std::string_view trad) {
    // A missing key is not treated apart: the "null" that `getString` returns goes through the
    // replacement too.
    return replaceAll(getString(key, trad), split, join);
}

Xml GetTrad::getObject(std::string_view key, std::string_view trad) {
    return translation(trad).childWith("string", "name", key);
}

std::vector<Xml> GetTrad::getArray(std::string_view key, std::string_view trad) {
    return getObject(key, trad).children();
}

int GetTrad::getInt(std::string_view key, std::string_view trad) {
    return truncateToInt(getNumber(key, trad));
}

double GetTrad::getNumber(std::string_view key, std::string_view trad) {
    const Xml element = getObject(key, trad);
    // Callers must test for NaN with `std::isnan`, as it compares unequal even to itself.
    return element ? element.numberText(std::numeric_limits<double>::quiet_NaN()) : 0;
}

bool GetTrad::getBoolean(std::string_view key, std::string_view trad) {
    // Lowering the case lets "TRUE" and "True" pass; other words, such as "yes", are false.
    const std::string text = UtilsString::toLowerCase(getObject(key, trad).text());
    return text == "true" || text == "1";
}

} // namespace fw
