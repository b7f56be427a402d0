#pragma once

#include "fw/Prelude.h"
#include "platform/data/Xml.h"

namespace fw {

/// Texts by key in the current language. `trad` names a translation of `XMLManager::TRADS` ("shop", "ftu", "story",
/// "cards"); without it the default one is read. Placeholders are left for the caller to replace.
class GetTrad {
public:
    /// A missing key gives "null", and is reported as `Problem::MissingText`.
    static std::string getString(std::string_view key, std::string_view trad = {});
    /// For callers to whom a missing key means something: nothing is reported.
    static std::optional<std::string> findString(std::string_view key, std::string_view trad = {});
    /// The text with every `split` replaced by `join`.
    static std::string getStringSplitJoin(std::string_view key, std::string_view split, std::string_view join,
                                          std::string_view trad = {});

    /// The first `string` element of that name, or the absent element.
    static Xml getObject(std::string_view key, std::string_view trad = {});
    /// The children of the key's element: none, in a file of plain texts.
    static std::vector<Xml> getArray(std::string_view key, std::string_view trad = {});
    static int getInt(std::string_view key, std::string_view trad = {});
    /// 0 for a missing key, NaN for a text that is no number.
    static double getNumber(std::string_view key, std::string_view trad = {});
    static bool getBoolean(std::string_view key, std::string_view trad = {});
};

} // namespace fw
