/*
 * Checks the data formats against bytes written out by hand, against other tools and against
 * damaged or hostile input. Where a format is both written and read, tests mostly go through both
 * directions. A decoder returns a result that is false when it refuses the input, so a test
 * dereferences it only where it expects success. The helpers at the top turn readable text into
 * the bytes that the cases need.
 */
#include "platform/data/Amf3.h"
#include "platform/data/Base64.h"
#include "platform/data/Digest.h"
#include "platform/data/Json.h"
#include "platform/data/Lzma.h"
#include "platform/data/Remoting.h"
#include "platform/data/Strings.h"
#include "platform/data/Xml.h"
#include "platform/storage/Files.h"
#include "platform/time/Random.h"
#include "tests/support/TemporaryFolder.h"

namespace platform {
namespace {

/// Hexadecimal pairs; 'quoted' words stand for their letters.
Bytes hex(std::string_view text) {
    Bytes bytes;
    // Double spaces give empty words, which are skipped, so a case may use them to group its
    // bytes. A quoted word cannot hold a space, as the text is split first.
    for (const std::string& word : split(text, " ")) {
        if (word.starts_with('\'')) {
            bytes.insert(bytes.end(), word.begin() + 1, word.end() - 1);
        } else if (!word.empty()) {
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
        }
    }
    return bytes;
}

std::string repeated(std::string_view piece, std::size_t times) {
    return join(std::vector(times, std::string(piece)), "");
}

// The bytes are only a view, so they must come from text that outlives the case, such as a
// literal.
struct Encoded {
    Value value;
    std::string_view bytes;
};

TEST(Amf3, WritesAndReadsThePublishedBytes) {
    // The last case below writes this record twice. The second time 0A 01 refers back to the class
    // layout, while the values are sent again.
    const Value user = Value::record({{"id", 1}}, "U");
    // Integers hold seven bits a byte, with the high bit saying that more follow: 128 is 81 00. A
    // fourth byte holds eight bits, 29 in all, so 0x10000000 no longer fits and becomes a double.
    // Lengths are doubled plus one: the two bytes of "é" give 05. An even number refers to an
    // earlier entry instead, so the second "b", which is text 1, is 02. The empty text is always
    // 01 and takes no place in the table.
    for (const auto& [value, bytes] : std::vector<Encoded>{
             {Value::list({Value(), nullptr, false, true}), "09 09 01 00 01 02 03"},
             {127, "04 7F"},
             {128, "04 81 00"},
             {0x3FFF, "04 FF 7F"},
             {0x4000, "04 81 80 00"},
             {0x1FFFFF, "04 FF FF 7F"},
             {0x200000, "04 80 C0 80 00"},
             {0xFFFFFFF, "04 BF FF FF FF"},
             {-1, "04 FF FF FF FF"},
             {-0x10000000, "04 C0 80 80 00"},
             {0x10000000, "05 41 B0 00 00 00 00 00 00"},
             {1.5, "05 3F F8 00 00 00 00 00 00"},
             {"é", "06 05 C3 A9"},
             {Value::list({"", "a", "", "b", "b"}), "09 0B 01 06 01 06 03 'a' 06 01 06 03 'b' 06 02"},
             {Value::date(2), "08 01 40 00 00 00 00 00 00 00"},
             {Value::xml("<a/>"), "0B 09 '<a/>'"},
             {Value::bytes({0, 255}), "0C 05 00 FF"},
             {Value::list({7}).set("k", true), "09 03 03 'k' 03 01 04 07"},
             {Value::record({{"a", "a"}}), "0A 0B 01 03 'a' 06 00 01"},
             {Value::list({user, Value::record(), user, Value::record()}),
              "09 09 01  0A 13 03 'U' 05 'id' 04 01  0A 0B 01 01  0A 01 04 01  0A 05 01"},
         }) {
        EXPECT_EQ(encodeAmf3(value), hex(bytes)) << bytes;
        EXPECT_EQ(*decodeAmf3(hex(bytes)), value) << bytes;
    }
}

TEST(Amf3, ReadsWhatOnlyOtherWritersSend) {
    const Value inner = Value::record({{"a", "x"}});
    // In the first case the outer list is object 0 and the record object 1, so 0A 02 means the
    // record again. The byte arrays that follow must then be object 2, which 0C 04 refers to.
    for (const auto& [value, bytes] : std::vector<Encoded>{
             // After an object reference the tables must go on counting as if it had not been there.
             {Value::list({inner, inner, "y", "y", Value::bytes({1}), Value::bytes({1})}),
              "09 0D 01  0A 0B 01 03 'a' 06 03 'x' 01  0A 02  06 03 'y'  06 04  0C 03 01  0C 04"},
             {Value::record({{"s", 1}, {"d", 2}}, "C"), "0A 1B 03 'C' 03 's' 04 01 03 'd' 04 02 01"},
             {Value::xml("<a/>"), "07 09 '<a/>'"},
         }) {
        EXPECT_EQ(*decodeAmf3(hex(bytes)), value) << bytes;
    }
    // The key "5" arrives as a name beside the single dense entry, but it has to be readable as
    // index 5, with nothing at index 1.
    const Value sparse = *decodeAmf3(hex("09 03 03 '5' 04 09 01 04 07"));
    EXPECT_EQ(Value::list({sparse.at(0), sparse.at(1), sparse.at(5)}), Value::list({7, Value(), 9}));
}

/// Each list holds the one before it twice, by reference: 2^levels values from 7 bytes a level.
std::string doubling(int levels) {
    // The outer list is object 0 and the empty list object 1, so each level refers twice to the
    // object with its own number. Levels may go up to 62: beyond that the count no longer fits in
    // seven bits, and the byte would announce another one.
    std::string bytes = fmt::format("09 {:02X} 01 09 01 01", (levels + 1) * 2 + 1);
    for (int level = 1; level <= levels; ++level)
        bytes += fmt::format(" 09 05 01 09 {0:02X} 09 {0:02X}", level * 2);
    return bytes;
}

// The cases include a list and a record that contain themselves, references to entries that do not
// exist, lengths far beyond the data and 20000 nested lists. Each must end in a refusal, without a
// crash or a huge allocation.
TEST(Amf3, RefusesHostileInput) {
    // 14 levels unfold to no more memory than a big honest answer, but to hundreds of values for each byte.
    for (const std::string& bytes :
         {std::string("09 03 01 09 00"), std::string("0A 0B 01 03 'a' 0A 00 01"), std::string("06 00"),
          std::string("0A 01"), std::string("0A 07 03 'X'"), std::string("0D 01"), std::string("0C FF FF FF FF"),
          std::string("09 FF FF FF FF 01"), std::string("0A FF FF FF F3 01"), repeated("09 03 01 ", 20000) + "01",
          doubling(40), doubling(14)}) {
        // Only the start of the input is shown, as the nested case alone is 180000 characters
        // long.
        EXPECT_FALSE(decodeAmf3(hex(bytes))) << bytes.substr(0, 40);
    }
}

TEST(Amf3, ReadsLargeAnswersThatRepeatTheirNamesAndTexts) {
    Value::List cards;
    for (int card = 0; card < 3000; ++card) {
        cards.push_back(Value::record({{"uid", card},
                                       {"kind", "a kind of card that many cards share"},
                                       {"on", true},
                                       {"values", Value::list({1, 2, 3, 4})}},
                                      "OwnedCard"));
    }
    // The guard against unfolding must let this through: many records that share names and texts
    // by reference, and 50000 values of one byte each.
    const Value answer = Value::list({Value::listOf(cards), Value::listOf(Value::List(50000, true))});
    EXPECT_EQ(*decodeAmf3(encodeAmf3(answer)), answer);
}

TEST(Remoting, ACallIsAStrictArrayOfAmf3Values) {
    // The body length 0C is 12: five bytes for the array marker and count, four for "a" and three
    // for 5. The marker 11 before each value switches to AMF3.
    const Bytes call =
        hex("00 03 00 00 00 01  00 03 'S.m' 00 02 '/1' 00 00 00 0C  0A 00 00 00 02 11 06 03 'a' 11 04 05");
    EXPECT_EQ(encodeRemoting({.messages = {{"S.m", "/1", Value::list({"a", 5})}}}), call);
    EXPECT_EQ(decodeRemoting(call)->messages.at(0).body, Value::list({"a", 5}));

    // The answer uses the older object form in place of AMF3, and its lengths of FF FF FF FF are
    // placeholders that the reader must not take as sizes.
    const auto answer =
        decodeRemoting(hex("00 00 00 01 00 01 'h' 01 FF FF FF FF 05  00 01 00 0B '/1/onStatus' 00 04 'null' "
                           "FF FF FF FF 03 00 01 'n' 00 3F F8 00 00 00 00 00 00 00 01 't' 02 00 01 'x' 00 00 09"));
    ASSERT_TRUE(answer) << answer.error();
    EXPECT_TRUE(answer->headers.at(0).mustUnderstand);
    EXPECT_EQ(answer->messages.at(0).body, Value::record({{"n", 1.5}, {"t", "x"}}));
}

TEST(Remoting, SurvivesEveryTruncationAndRandomDamage) {
    const Value user =
        Value::record({{"name", "Igor"}, {"cards", Value::list({1, 2.5, Value::bytes({1, 2})})}}, "GameUser");
    // The record appears three times, so the damage below can also hit references.
    const Bytes whole = encodeRemoting({.messages = {{"S.m", "/1", Value::list({user, Value::list({user, user})})}}});
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(decodeRemoting(std::span(whole).first(size)));

    // A fixed seed repeats the same damage on each run.
    Random random(1);
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes damaged = whole;
        // The new bytes are 0 to 23, a range that takes in the type markers and short lengths seen
        // above, so the damage often changes the structure.
        for (int hit = 0; hit < 3; ++hit)
            damaged[random.below(damaged.size())] = static_cast<std::uint8_t>(random.below(24));
        refused += decodeRemoting(damaged) ? 0 : 1;
    }
    // Some damage only changes a value and still decodes, so the test asks for a good share of
    // refusals and otherwise for survival.
    EXPECT_GT(refused, 1000);
}

TEST(Lzma, AgreesWithTheXzToolAndTellsTheTrueSize) {
    const test::TemporaryFolder folder;
    const Bytes plain = toBytes(repeated("rats in the sewer ", 10000));
    const Bytes packed = compressLzma(plain);
    // Bytes 5 to 12 of the header hold the unpacked size, low byte first: 18 characters times
    // 10000 are 180000, or 0x2BF20.
    EXPECT_EQ(Bytes(packed.begin() + 5, packed.begin() + 13), hex("20 BF 02 00 00 00 00 00"));
    ASSERT_TRUE(saveFile(folder.path() / "ours.lzma", packed));
    // The tool first unpacks our file, then packs the result again, which tests the writer and the
    // reader apart from each other.
    const std::string command = fmt::format(
        "cd '{}' && xz --format=lzma -d ours.lzma && xz --format=lzma -c ours > theirs", folder.path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(*readFile(folder.path() / "ours"), plain);
    EXPECT_EQ(*decompressLzma(*readFile(folder.path() / "theirs")), plain);
    EXPECT_EQ(*decompressLzma(compressLzma({})), Bytes{});
}

TEST(Lzma, RefusesTruncatedOversizedAndLyingInput) {
    const Bytes packed = compressLzma(Bytes(200000, 7));
    for (std::size_t size = 0; size < packed.size(); ++size)
        EXPECT_FALSE(decompressLzma(std::span(packed).first(size))) << size;
    // The limit is one byte below the true size of 200000.
    EXPECT_FALSE(decompressLzma(packed, 199999));
    // Byte 4 is the high byte of the dictionary size, and byte 11 lies near the top of the
    // unpacked size.
    for (const std::size_t topByte : {4, 11}) {
        Bytes lying = packed;
        lying[topByte] = 0x7F;
        EXPECT_FALSE(decompressLzma(lying)) << "a huge dictionary or size";
    }
}

TEST(Json, KeepsOrderAndWholeNumbers) {
    const std::string text = R"({"z":[1,2.5,1700000000000,null,true,[],{}],"a":"é\n\"[","":{"k":-3}})";
    // The text must return unchanged, which also shows that 1700000000000 is neither cut to 32
    // bits nor written with an exponent.
    EXPECT_EQ(encodeJson(*decodeJson(text)), text);
    // An undefined field is left out, NaN turns into null, and a byte that is not UTF-8 becomes
    // the replacement character.
    EXPECT_EQ(encodeJson(Value::record({{"gone", Value()}, {"nan", NAN}, {"bad", "\xFF"}})),
              "{\"nan\":null,\"bad\":\"\uFFFD\"}");
    for (const std::string& bad : {std::string(), std::string("{\"a\":"), std::string("[1] 2"), std::string("1e999"),
                                   repeated("[", 100000) + repeated("]", 100000)}) {
        EXPECT_FALSE(decodeJson(bad));
    }
}

TEST(Value, ConvertsWhateverCameIn) {
    for (const Value& no : {Value(), Value(nullptr), Value(false), Value(0), Value(NAN), Value("")})
        EXPECT_FALSE(no.truthy()) << no;
    // The text "0" is true, unlike the number, and so are an empty list and an empty record.
    for (const Value& yes : {Value("0"), Value(-1), Value::list(), Value::record()})
        EXPECT_TRUE(yes.truthy()) << yes;
    EXPECT_EQ(Value(" 0x1F ").toInt(), 31);
    // A number followed by other text does not count as a number, so the given default is
    // returned.
    EXPECT_EQ(Value("12 rats").toInt(-1), -1);
    EXPECT_EQ(Value(1e300).toInt(), INT32_MAX);
    // Looking into something that is not there gives an empty value, so a chain of lookups needs
    // no checks between.
    EXPECT_EQ(Value(3)["no"].at(2)["such"].toText("member"), "member");

    Value nested = Value::record({{"inner", Value::list({"kept"})}});
    // The new value lives inside the old one, so it must be secured before the old content is
    // released.
    nested = nested["inner"];
    EXPECT_EQ(nested, Value::list({"kept"}));
}

TEST(Xml, ReadsAbsentThingsAsEmptyAndCanBeChanged) {
    Xml root = *Xml::parse(
        "<?xml version='1.0'?><r e='' n='0xFF'><!-- c --> a &amp; <![CDATA[<b> ]]><k id='1'><k id='2'/></k></r>");
    // Ordinary text loses the space around it, while the CDATA part keeps its trailing space.
    EXPECT_EQ(root.text(), "a &<b> ");
    EXPECT_TRUE(root.hasAttribute("e") && !root.hasAttribute("f"));
    EXPECT_EQ(root.intAttribute("n"), 255);
    // Changes to an absent element go nowhere, and reading from it gives the default.
    EXPECT_EQ(root.child("no").child("such").setText("x").intAttribute("id", 7), 7);
    EXPECT_EQ(root.descendants("k").size(), 2U);

    // A deep copy: the changes below must not reach it, as the last check on it shows.
    const Xml before = root.copy();
    const Xml removed = root.childWith("k", "id", "1");
    root.removeChild(removed);
    // The removed element stays readable through its own handle, so its child can be copied back
    // into the root.
    root.setText("t").removeAttribute("e").setAttribute("n", 2.0).appendCopy(removed.child("k"));
    EXPECT_EQ(root.toString(), R"(<r n="2">t<k id="2"/></r>)");
    EXPECT_EQ(before.child("k").intAttribute("id"), 1);

    for (const std::string& bad :
         {std::string(), std::string("<a><b></a>"), repeated("<a>", 50000) + repeated("</a>", 50000)}) {
        EXPECT_FALSE(Xml::parse(bad));
    }
}

TEST(Encodings, MatchTheirStandards) {
    EXPECT_EQ(sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    // The inputs of 0 to 3 bytes cover no padding, two signs and one sign.
    for (const auto& [plain, text] :
         std::map<std::string, std::string>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(encodeBase64(asBytes(plain)), text);
        EXPECT_EQ(*decodeBase64(text + "\n"), toBytes(plain));
    }
    for (const char* bad : {"Zg=", "Z=g=", "Z!g=", "===="})
        EXPECT_FALSE(decodeBase64(bad)) << bad;
    EXPECT_TRUE(isValidUtf8("aé€🐀"));
    // In order: a cut sequence, an overlong slash, a surrogate, a stray continuation byte and a
    // code point above U+10FFFF.
    for (const char* bad : {"\xC3", "\xC0\xAF", "\xED\xA0\x80", "\x80", "\xF4\x90\x80\x80"})
        EXPECT_FALSE(isValidUtf8(bad));
    // The limit counts characters and not bytes: these three take 1 + 2 + 3 = 6 bytes.
    EXPECT_EQ(utf8Prefix("aé€🐀", 3), "aé€");
}

} // namespace
} // namespace platform
