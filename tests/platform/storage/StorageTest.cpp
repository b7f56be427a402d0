/*
 * Exercises everything that is kept on disk: settings, plain saves, encrypted items, databases,
 * folder locks, content paths and the signing string. Each test works in a temporary folder whose
 * "data" subfolder is set as the data folder before the test body runs. Many tests write a damaged
 * or foreign file directly and then open it through the store, to see that it is refused or set
 * aside under a ".damaged" name and not lost.
 */
#include "platform/storage/Database.h"
#include "platform/storage/EncryptedStore.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "platform/storage/Folders.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/SigningString.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr fs::perms OWNER_ONLY = fs::perms::owner_read | fs::perms::owner_write;

class Storage : public testing::Test {
protected:
    Storage() { Folders::setData(data); }

    // Must stay above `data`, whose path is built from it, since members are initialised in the
    // order they are declared.
    test::TemporaryFolder folder;
    const fs::path data = folder.path() / "data";
};

TEST_F(Storage, SettingsOutliveTheStoreAndADamagedFileIsKept) {
    // The temporary store is gone at the end of the line, so the next one can only get the date
    // from the disk.
    ASSERT_TRUE(SettingsStore("game").set("when", Value::date(5)));
    EXPECT_EQ(SettingsStore("game").data()["when"], Value::date(5));

    ASSERT_TRUE(saveFile(data / "game.settings", asBytes("\x0A\x0Bjunk")));
    SettingsStore fresh("game");
    EXPECT_EQ(fresh.data(), Value::record());
    // Saving after the damage proves that the new file doesn't overwrite the copy that was set
    // aside.
    ASSERT_TRUE(fresh.set("a", 1));
    EXPECT_EQ(*readFile(data / "game.settings.damaged"), toBytes("\x0A\x0Bjunk"));
}

// The two contents differ in both length and letter, so a mixed or shortened file equals neither
// of them.
TEST_F(Storage, AKillInTheMiddleOfASaveLeavesAWholeFile) {
    const Bytes contents[] = {Bytes(300000, 'a'), Bytes(200000, 'b')};
    ASSERT_TRUE(saveFile(data / "save", contents[0]));
    for (int round = 0; round < 15; ++round) {
        const pid_t child = fork();
        // Only the child, for which `fork` returned 0, enters this loop, and it saves without end
        // until killed. The parent fails the condition at once and goes on.
        for (int save = 0; child == 0; ++save)
            (void)saveFile(data / "save", contents[save % 2]);
        // The wait grows from 500 to 5680 microseconds over the 15 rounds, so the kill falls at
        // different points of a save.
        usleep(500 + 370 * round);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so nothing can change the file while it is read,
        // and no zombie is left.
        waitpid(child, nullptr, 0);
        const Bytes found = *readFile(data / "save");
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << found.size();
    }
}

TEST_F(Storage, EncryptedItemsAreUnreadableAndTamperProof) {
    ASSERT_TRUE(EncryptedStore::setItem("1", asBytes("secret deck")));
    ASSERT_TRUE(EncryptedStore::setItem("../../escape", {}));
    EXPECT_EQ(EncryptedStore::getItem("1"), toBytes("secret deck"));
    // An empty item is found as empty bytes, which differs from the missing result that a refused
    // item gives.
    EXPECT_EQ(EncryptedStore::getItem("../../escape"), Bytes{});
    // "data" is the one entry in the outer folder, so the item named "../../escape" was not
    // written outside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
    EXPECT_EQ(fs::status(data / "vault/key").permissions(), OWNER_ONLY);

    Bytes file = *readFile(data / "vault/1.item");
    EXPECT_THAT(std::string(asText(file)), testing::Not(HasSubstr("secret")));
    // An item is bound to its name: unchanged bytes copied from "1" must not open as "2".
    ASSERT_TRUE(saveFile(data / "vault/2.item", file));
    EXPECT_FALSE(EncryptedStore::getItem("2")) << "another account's item";
    // One flipped bit is enough for the item to be refused and its file set aside.
    file[14] ^= 1U;
    ASSERT_TRUE(saveFile(data / "vault/1.item", file));
    EXPECT_FALSE(EncryptedStore::getItem("1"));
    EXPECT_TRUE(fs::exists(data / "vault/1.item.damaged"));
}

TEST_F(Storage, ADatabaseBindsValuesAndReplacesAFileThatIsNone) {
    ASSERT_TRUE(saveFile(data / "a.db", Bytes(4096, 'x')));
    Database database = *Database::open(data / "a.db");
    EXPECT_TRUE(fs::exists(data / "a.db.damaged"));

    ASSERT_TRUE(database.execute("CREATE TABLE t (a, b, c, d)"));
    // The values cover a quote that would end an SQL literal, a number too big for 32 bits, raw
    // bytes and null. They are bound to the placeholders and so come back as they went in.
    const Value::List row{"'); DROP TABLE t; --", 1700000000000, Value::bytes({0, 1}), nullptr};
    ASSERT_TRUE(database.execute("INSERT INTO t VALUES (?, ?, ?, ?)", row));
    EXPECT_EQ(database.execute("SELECT * FROM t")->at(0),
              Value::record({{"a", row[0]}, {"b", row[1]}, {"c", row[2]}, {"d", row[3]}}));
    EXPECT_THAT(database.execute("SELECT * FROM absent").error(), HasSubstr("absent"));
}

/// A file of a few dozen pages: a table and its index.
void fillDatabase(const fs::path& file) {
    Database database = *Database::open(file);
    ASSERT_TRUE(database.execute("CREATE TABLE t (id INTEGER PRIMARY KEY, digest TEXT UNIQUE, body TEXT)"));
    // One transaction around the 400 inserts spares a commit for each row.
    ASSERT_TRUE(database.execute("BEGIN"));
    for (int row = 0; row < 400; ++row)
        ASSERT_TRUE(database.execute("INSERT INTO t (digest, body) VALUES (?, ?)",
                                     {fmt::format("{:040}", row * 7919), std::string(200, 'a' + row % 26)}));
    ASSERT_TRUE(database.execute("COMMIT"));
}

// The three kinds of damage hit the start, the length and the inside of the file. The last garbles
// 64 bytes, 32 on either side of the middle, which reading the header alone would not reveal.
TEST_F(Storage, ADatabaseIsCheckedWholeWhenItOpens) {
    struct Damage {
        const char* way;
        std::function<void(Bytes&)> apply;
    };
    const Damage damages[] = {
        {"header garbled", [](Bytes& file) { std::fill_n(file.begin(), 16, 0x5A); }},
        {"cut in half", [](Bytes& file) { file.resize(file.size() / 2); }},
        {"garbled in the middle", [](Bytes& file) { std::fill_n(file.begin() + file.size() / 2 - 32, 64, 0xA5); }},
    };
    for (const Damage& damage : damages) {
        const fs::path file = data / "checked.db";
        // Clears the ".damaged" copy of the round before, so each round checks its own.
        fs::remove_all(data);
        fillDatabase(file);
        Bytes content = *readFile(file);
        damage.apply(content);
        ASSERT_TRUE(saveFile(file, content));

        // `Refuse` has to come first: it leaves the file in place, whereas the default opening
        // below moves it away and starts an empty database.
        EXPECT_THROW(Database::open(file, Database::OnDamage::Refuse), DamagedFile) << damage.way;
        EXPECT_EQ(*readFile(file), content) << damage.way << ": kept as it was";
        Database fresh = *Database::open(file);
        EXPECT_EQ(*readFile(data / "checked.db.damaged"), content) << damage.way;
        EXPECT_EQ(fresh.execute("SELECT count(*) AS n FROM sqlite_schema")->at(0)["n"], 0) << damage.way;
    }
    // SQLite itself takes an empty file for a new database, but under `Refuse` it counts as
    // damaged, since a file that exists should hold something.
    ASSERT_TRUE(saveFile(data / "emptied.db", {}));
    EXPECT_THROW(Database::open(data / "emptied.db", Database::OnDamage::Refuse), DamagedFile);
    EXPECT_TRUE(Database::open(data / "emptied.db"));
}

TEST_F(Storage, SavesAreTheirOwnersAlone) {
    const fs::perms ownerFolder = fs::perms::owner_all;
    {
        // The lock and the database live in this inner block, so both are released before the same
        // folder and file are opened again further down.
        const auto lock = FolderLock::acquire(data / "inner");
        Database database = *Database::open(data / "server/server.db");
        ASSERT_TRUE(database.execute("CREATE TABLE t (a)"));
        for (const char* name : {"server/server.db", "server/server.db-wal", "server/server.db-shm"})
            EXPECT_EQ(fs::status(data / name).permissions(), OWNER_ONLY) << name;
        // The empty name stands for the data folder itself.
        for (const char* name : {"", "inner", "server"})
            EXPECT_EQ(fs::status(data / name).permissions(), ownerFolder) << name;
    }
    // Those of an earlier version were open to all; a killed server leaves its journal.
    ASSERT_TRUE(saveFile(data / "server/server.db-wal", {}));
    ASSERT_TRUE(saveFile(data / "server/server.db-shm", {}));
    for (const char* name : {"server/server.db", "server/server.db-wal", "server/server.db-shm"})
        fs::permissions(data / name, fs::perms::others_read | fs::perms::group_read, fs::perm_options::add);
    fs::permissions(data / "inner", fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    // Acquiring the lock and opening the database must each narrow the rights of what already
    // exists, not just of what they create.
    const auto lock = FolderLock::acquire(data / "inner");
    Database database = *Database::open(data / "server/server.db");
    for (const char* name : {"server/server.db", "server/server.db-wal", "server/server.db-shm"})
        EXPECT_EQ(fs::status(data / name).permissions(), OWNER_ONLY) << name;
    EXPECT_EQ(fs::status(data / "inner").permissions(), ownerFolder);
}

TEST_F(Storage, OneProgramAtATimeHoldsAFolder) {
    {
        // The second attempt fails although it comes from the same process, so the lock belongs to
        // its holder and not to the process. Leaving the block frees it for the next one.
        const auto first = FolderLock::acquire(data);
        ASSERT_TRUE(first);
        EXPECT_THAT(FolderLock::acquire(data).error(), HasSubstr("already running"));
    }
    EXPECT_TRUE(FolderLock::acquire(data));
}

TEST_F(Storage, NoUrlLeadsOutOfTheContentFolder) {
    Folders::setContent("/game");
    // The query is cut off before the path is judged, so the ".." inside it does no harm, and a
    // leading slash means the content folder.
    EXPECT_EQ(*Folders::contentFile("/sounds/./a.mp3?version=../1"), "/game/sounds/a.mp3");
    // "sounds/../../secret" starts inside but climbs two levels after going down one, so it ends
    // outside. An empty URL names no file.
    for (const char* url : {"../secret", "sounds/../../secret", ""})
        EXPECT_FALSE(Folders::contentFile(url)) << url;
}

TEST_F(Storage, TheSigningStringIsMadeOnceUnlessItIsGiven) {
    setenv("XDG_CONFIG_HOME", folder.path().c_str(), 1);
    // A string given in the environment goes before the stored one, so it has to be absent for one
    // to be made.
    unsetenv("WHISKORA_SIGNING_STRING");
    const std::string made = *loadSigningString();
    EXPECT_EQ(made.size(), 256U);
    EXPECT_EQ(*loadSigningString(), made);
    EXPECT_EQ(fs::status(folder.path() / "whiskora/signing-string").permissions(), OWNER_ONLY);
    setenv("WHISKORA_SIGNING_STRING", "given", 1);
    EXPECT_EQ(*loadSigningString(), "given");
}

} // namespace
} // namespace platform
