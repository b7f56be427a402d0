/*
 * Reads the text files line by line into entries, one for each key, and writes them out again as
 * XML for one language at a time. Every entry is completed before it is stored, so the writing
 * side can count on a text in each language. Broken syntax throws and gives up the source being
 * added, while doubtful wording, missing translations and repeated keys only lead to warnings.
 */
#include "tools/bake/Texts.h"

#include "tools/bake/Element.h"
#include "tools/bake/Findings.h"
#include "tools/bake/Words.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace bake {

namespace {

// Stored in an entry beside the real languages, as the text for those that have no line of their
// own.
constexpr std::string_view EVERY_LANGUAGE = "all";

bool isOneOf(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

std::string unescape(std::string_view written, const Place& place) {
    // The two strings run in step: the place of a letter in the first is the place of its meaning
    // in the second. An "s" is at 1, which is a blank.
    constexpr std::string_view ESCAPES = "ns\\";
    constexpr std::string_view MEANINGS = "\n \\";
    std::string text;
    for (auto at = written.find('\\'); at != written.npos; at = written.find('\\')) {
        // A backslash at the very end has no letter after it and counts as a wrong escape.
        const auto escape = at + 1 < written.size() ? ESCAPES.find(written[at + 1]) : ESCAPES.npos;
        if (escape == ESCAPES.npos)
            throw SourceError(place, R"(a backslash must begin \n, \s or \\)");
        text.append(written.substr(0, at)).push_back(MEANINGS[escape]);
        written.remove_prefix(at + 2);
    }
    return text.append(written);
}

// Compares by content and number, not by order, since a translation may move its placeholders.
// "%1$s" is taken whole; in "100% sure" a blank follows the sign, so nothing is found.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    std::multiset<std::string> placeholders;
    for (auto start = text.find('%'); start != text.npos; start = text.find('%', start + 1)) {
        const auto end = text.find_first_not_of("0123456789$", start + 1);
        if (end != text.npos && (text[end] == 'd' || text[end] == '@' || text[end] == 's'))
            placeholders.insert(text.substr(start, end + 1 - start));
    }
    return placeholders;
}

/// A word that names one of the game's things otherwise than every other screen does.
struct Synonym {
    std::string_view language;
    std::string_view word;
    std::string_view gameWord;
};

// Words must be in lower case, as the text is lowered before the search. Plurals need their own
// line because only whole words match.
constexpr Synonym SYNONYMS[] = {
    {"en", "card", "rat"},   {"en", "cards", "rats"},   {"en", "cell", "square"}, {"en", "cells", "squares"},
    {"fr", "carte", "rat"},  {"fr", "cartes", "rats"},  {"es", "carta", "rata"},  {"es", "cartas", "ratas"},
    {"pt", "carta", "rato"}, {"pt", "cartas", "ratos"},
};

/// Where one of those words means something else: the map, a postcard, a conjuror's playing card, a loyalty card.
constexpr std::pair<std::string_view, std::string_view> OTHER_MEANINGS[] = {
    {"fr", "la carte"},          {"fr", "cartes postales"}, {"fr", "leurs cartes"},
    {"fr", "carte de fidélité"}, {"fr", "votre carte ?"},   {"en", "loyalty card"},
    {"en", "your card?"},        {"es", "tu carta?"},       {"pt", "sua carta?"},
};

// Bytes from 0x80 up belong to accented and other non-ASCII characters in UTF-8, so they count as
// letters and do not end a word. The cast is needed because isalpha() is undefined for negative
// values.
bool isLetter(char letter) {
    return std::isalpha(static_cast<unsigned char>(letter)) || static_cast<unsigned char>(letter) >= 0x80;
}

/// The game's word for what the text calls otherwise, or nothing.
std::optional<Synonym> synonymIn(std::string_view language, std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); });
    // Phrases with another meaning are cut out first, so the word inside them is not found below.
    for (const auto& [where, phrase] : OTHER_MEANINGS)
        if (where == language)
            text = replaceAll(text, phrase, "");
    for (const Synonym& synonym : SYNONYMS) {
        if (synonym.language != language)
            continue;
        // Only whole words count: the "card" in "discard" follows a letter and is passed over, and
        // the search goes on behind it.
        for (auto at = text.find(synonym.word); at != text.npos; at = text.find(synonym.word, at + 1)) {
            const auto end = at + synonym.word.size();
            if ((at == 0 || !isLetter(text[at - 1])) && (end == text.size() || !isLetter(text[end])))
                return synonym;
        }
    }
    return std::nullopt;
}

// Character data keeps the blanks at a text's ends, which the game's reader would otherwise drop.
std::string stringXml(const std::string& key, const std::string& text) {
    // The key is escaped by writing it as the run of a nameless element. A "]]>" in the text would
    // end the character data early, so it is split over two sections.
    return "<string name=\"" + Element{.name = {}, .run = key}.toXml() + "\"><![CDATA[" +
           replaceAll(text, "]]>", "]]]]><![CDATA[>") + "]]></string>";
}

} // namespace

void Texts::add(std::string_view source, const std::string& fileName, Findings& findings) {
    for (Entry& entry : parse(source, fileName)) {
        complete(entry, findings);
        // The first entry for a table and key stays; a later one is dropped with a warning. The
        // same key in another table is no duplicate.
        const auto [kept, added] = _entries.emplace(std::pair(entry.table, entry.key), entry);
        if (!added)
            findings.warn(entry.place, entry.key + " is already at " + kept->second.place.toString());
    }
}

bool Texts::has(std::string_view table, const std::string& key) const {
    return _entries.contains({std::string(table), key});
}

std::string Texts::tableXml(std::string_view table, std::string_view language) const {
    return stringsXml("resources", table, language);
}

std::string Texts::tipsXml() const {
    std::string xml = "<trad>";
    for (const std::string_view language : LANGUAGES)
        xml += stringsXml(language, TIPS, language);
    return xml + "</trad>";
}

std::vector<Texts::Entry> Texts::parse(std::string_view source, const std::string& fileName) {
    std::vector<Entry> entries;
    std::string table(TABLES.front());
    Place place{fileName};
    for (const std::string& raw : split(source, "\n")) {
        // Counted before any line is skipped, so that places match the file, starting at 1.
        ++place.line;
        const std::string line(trimmed(raw));
        // Without a colon this is the whole line, which is how a missing language is noticed
        // below.
        const std::string language = line.substr(0, line.find(':'));
        if (!isValidUtf8(line))
            throw SourceError(place, "this is not UTF-8");
        if (line.empty() || line.starts_with('#'))
            continue;
        if (line.starts_with('[') && line.ends_with(']')) {
            table = line.substr(1, line.size() - 2);
            if (!isOneOf(TABLES, table) && table != TIPS)
                throw SourceError(place, "there is no table \"" + table + "\"");
        } else if (raw.front() == line.front()) {
            // Trimming left the first character in place, so the line is not indented and is a
            // key.
            entries.push_back({table, line, place});
        } else if (entries.empty() || language == line ||
                   (!isOneOf(LANGUAGES, language) && language != EVERY_LANGUAGE)) {
            throw SourceError(place, "an indented line follows a key, and begins with en:, fr:, es:, pt: or all:");
        } else {
            // Trimmed before the escapes are read, so a blank written as \s at either end
            // survives.
            const std::string text = unescape(trimmed(line.substr(language.size() + 1)), place);
            if (!entries.back().byLanguage.emplace(language, text).second)
                throw SourceError(place, entries.back().key + " has two lines \"" + language + ":\"");
        }
    }
    return entries;
}

void Texts::complete(Entry& entry, Findings& findings) {
    auto& texts = entry.byLanguage;
    if (texts.empty())
        throw SourceError(entry.place, "the key \"" + entry.key + "\" has no text");
    const auto shared = texts.find(EVERY_LANGUAGE);
    // Without an "all" line the first language in alphabetical order steps in: with only pt and es
    // given, en and fr get the Spanish text and a warning each.
    const std::string fallback = (shared != texts.end() ? shared : texts.begin())->second;
    for (const std::string_view language : LANGUAGES) {
        const auto [text, wasMissing] = texts.emplace(language, fallback);
        if (wasMissing && shared == texts.end())
            findings.warn(entry.place, entry.key + " has no \"" + text->first + "\" text");
        // English is first in LANGUAGES, so the first round has made sure of its text before it is
        // looked up here.
        if (placeholdersOf(text->second) != placeholdersOf(texts.find(LANGUAGES.front())->second))
            findings.warn(entry.place, entry.key + " has other placeholders in \"" + text->first + "\" than in \"en\"");
        if (const auto synonym = synonymIn(language, text->second))
            findings.warn(entry.place, entry.key + " says \"" + std::string(synonym->word) + "\" in \"" + text->first +
                                           "\" where the game says \"" + std::string(synonym->gameWord) + "\"");
    }
}

// `language` must be one of LANGUAGES, since the lookup is not checked. Entries come out sorted by
// key, so the order in which files were added does not change the result.
std::string Texts::stringsXml(std::string_view root, std::string_view table, std::string_view language) const {
    std::string xml = "<" + std::string(root) + ">";
    for (const auto& [id, entry] : _entries)
        if (entry.table == table)
            xml += stringXml(entry.key, entry.byLanguage.find(language)->second);
    return xml + "</" + std::string(root) + ">";
}

} // namespace bake
