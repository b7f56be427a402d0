// The game's words: every key of every feature's text file, in the four languages.
#pragma once

#include "tools/bake/SourceError.h"

#include <array>
#include <map>
#include <vector>

namespace bake {

class Findings;

class Texts {
public:
    static constexpr std::array<std::string_view, 4> LANGUAGES{"en", "fr", "es", "pt"};
    // Those of a language's archive. The loading tips are needed before it is read, and have a file of their own.
    static constexpr std::array<std::string_view, 5> TABLES{"strings", "shop", "ftu", "story", "cards"};
    static constexpr std::string_view TIPS = "tips";

    void add(std::string_view source, const std::string& fileName, Findings& findings);

    bool has(std::string_view table, const std::string& key) const;

    std::string tableXml(std::string_view table, std::string_view language) const;
    std::string tipsXml() const;

private:
    struct Entry {
        std::string table;
        std::string key;
        Place place;
        std::map<std::string, std::string, std::less<>> byLanguage = {};
    };

    static std::vector<Entry> parse(std::string_view source, const std::string& fileName);
    static void complete(Entry& entry, Findings& findings);
    std::string stringsXml(std::string_view root, std::string_view table, std::string_view language) const;

    std::map<std::pair<std::string, std::string>, Entry> _entries; // by table and key
};

} // namespace bake
