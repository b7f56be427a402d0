/*
 * Checks name handling with tables of examples: fitName() gives the cleaned form of a name or
 * nothing when it is refused, and nameKey() gives the key by which names are compared.
 */
#include "server/store/Names.h"

#include <gtest/gtest.h>

#include <optional>

namespace server {
namespace {

TEST(Names, OnlyANameThatShowsWhatItIsIsFit) {
    // An e followed by a combining acute accent, which has to come out as the single composed
    // character.
    const std::string nfd = "Jose\u0301";
    // Scripts may change between words but not within one, and 24 characters pass where 25 do not.
    // The entry with a null inside gives its length, 7, because the plain literal would end at
    // "Ann" and be accepted.
    const std::vector<std::pair<std::string, std::optional<std::string>>> names{
        {"Ann Lee", "Ann Lee"},
        {"  Ann   Lee ", "Ann Lee"},
        {nfd, "Jos\u00e9"},
        {"\u00c9mile Zola", "\u00c9mile Zola"},
        {"\u0410\u043d\u043d\u0430 \u041b\u0438", "\u0410\u043d\u043d\u0430 \u041b\u0438"},       // all Cyrillic
        {"\u039d\u03af\u03ba\u03b7", "\u039d\u03af\u03ba\u03b7"},                                 // all Greek
        {"Ann \u0418\u0432\u0430\u043d\u043e\u0432", "Ann \u0418\u0432\u0430\u043d\u043e\u0432"}, // a word of each
        {"\u674e\u5c0f\u9f99", "\u674e\u5c0f\u9f99"},
        {"\u0928\u093f\u0916\u093f\u0932", "\u0928\u093f\u0916\u093f\u0932"}, // its vowel signs are marks
        {"O'Brien-Smith 2", "O'Brien-Smith 2"},
        {std::string(24, 'x'), std::string(24, 'x')},
        {std::string(25, 'x'), std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"\u0410lice Smith", std::nullopt}, // a Cyrillic A
        {"Alic\u03b5", std::nullopt},       // a Greek epsilon
        {"Alice\u200b Smith", std::nullopt},
        {"Alice Smith\u202e", std::nullopt},
        {"Ali\u00adce", std::nullopt},      // a soft hyphen
        {"Alice\u00a0Smith", std::nullopt}, // a space that does not break
        {"Alice\u3000Smith", std::nullopt},
        {"Alice\u2028", std::nullopt},
        {"Ann\tLee", std::nullopt},
        {"Ann\u3164", std::nullopt}, // a filler that counts as a letter
        {"Ann\ufe0f", std::nullopt}, // a variation selector
        {"Ann\ue000", std::nullopt}, // private
        {"\u2800", std::nullopt},
        {"\u0301\u0301", std::nullopt}, // marks on nothing
        {"\u200b\u200b\u200b", std::nullopt},
        {std::string("Ann\0Lee", 7), std::nullopt},
        {"Ann\xff", std::nullopt},
    };
    for (const auto& [name, fit] : names)
        EXPECT_EQ(fitName(name), fit) << name;
    // Twenty-four is a length accepted above, so these must be refused for being invisible and not
    // for their number.
    std::string zeroWidth;
    for (int count = 0; count < 24; ++count)
        zeroWidth += "\u200b";
    EXPECT_EQ(fitName(zeroWidth), std::nullopt);
}

TEST(Names, NamesThatReadAlikeHaveOneKey) {
    // The pair with "STRASSE" needs folding that turns one letter into two, which lowering
    // character by character would miss.
    const std::vector<std::pair<std::string, std::string>> alike{
        {"Jos\u00e9", "Jose\u0301"},   {"\u00c9mile", "\u00e9mile"},
        {"\u00c9MILE", "e\u0301mile"}, {"Ann Lee", "ann  LEE"},
        {"Stra\u00dfe", "STRASSE"},    {"\u0391\u03b8\u03b7\u03bd\u03ac", "\u03b1\u03b8\u03b7\u03bd\u03ac"},
    };
    for (const auto& [first, second] : alike)
        EXPECT_EQ(nameKey(first), nameKey(second)) << first << " / " << second;
    // Accents, the space between words and the script still count: the last pair looks the same,
    // but one name begins with a Cyrillic letter and the other with a Latin one.
    const std::vector<std::pair<std::string, std::string>> apart{
        {"Jos\u00e9", "Jose"},
        {"Ann Lee", "AnnLee"},
        {"\u0410nn", "Ann"},
    };
    for (const auto& [first, second] : apart)
        EXPECT_NE(nameKey(first), nameKey(second)) << first << " / " << second;
}

} // namespace
} // namespace server
