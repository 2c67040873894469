// Keys derived once and given in SQLCipher's raw form make the same files as the pass phrase: each
// opens, in a fresh connection, what the other wrote; the files the keys make share their salt; a
// wrong pass phrase or a plain file fails as with the pass phrase.
#include "engine/db/DerivedKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/db/Database.h"
#include "support/TestTempDir.h"

namespace engine {
namespace {

constexpr const char* kPass = "correct horse battery staple";

using ballpark::test::TestTempDir;

// The two openers differ in just the argument given to Key, so any difference between the files
// comes from the form of the key.
class DerivedKeysTest : public ::testing::Test {
protected:
    TestTempDir dir{"derived-keys"};

    static Database WithPassPhrase(const std::string& path, const std::string& pass = kPass) {
        Database db;
        db.Open(path);
        db.Key(pass);
        return db;
    }
    // Takes the keys by reference, so one object can serve several files, as the tests below rely
    // on.
    static Database WithKeys(const std::string& path, DerivedKeys& keys) {
        Database db;
        db.Open(path);
        db.Key(keys);
        return db;
    }
    // Sorted by value, so the comparisons do not depend on the order in which rows were stored.
    static std::vector<int> Rows(Database& db) {
        std::vector<int> rows;
        Statement st = db.Prepare("SELECT a FROM t ORDER BY a;");
        while (st.Step()) rows.push_back(st.GetInt32(0));
        return rows;
    }
    // SQLCipher keeps a file's salt unencrypted in its first 16 bytes, so it can be read without a
    // key.
    static std::string Salt(const std::string& path) { return TestTempDir::Read(path).substr(0, 16); }
};

TEST_F(DerivedKeysTest, EachWayOpensWhatTheOtherWrote) {
    const std::string byPass = dir / "by-pass.db";
    const std::string byKeys = dir / "by-keys.db";
    {
        Database db = WithPassPhrase(byPass);
        db.Execute("CREATE TABLE t (a INTEGER);");
        db.Execute("INSERT INTO t VALUES (1);");
    }
    {
        // The same object opens a file that already has a salt and makes a new one.
        DerivedKeys keys(kPass);
        Database db = WithKeys(byPass, keys);
        EXPECT_EQ(Rows(db), std::vector<int>({1}));
        db.Execute("INSERT INTO t VALUES (2);");
        Database made = WithKeys(byKeys, keys);
        made.Execute("CREATE TABLE t (a INTEGER);");
        made.Execute("INSERT INTO t VALUES (3);");
    }
    {
        Database db = WithPassPhrase(byPass);
        EXPECT_EQ(Rows(db), std::vector<int>({1, 2}));
        Database made = WithPassPhrase(byKeys);
        EXPECT_EQ(Rows(made), std::vector<int>({3}));
        made.Execute("INSERT INTO t VALUES (4);");
    }
    // Keys of a later start (drawn afresh) read both.
    DerivedKeys later(kPass);
    Database db = WithKeys(byKeys, later);
    // 3 was written with the derived keys and 4 with the pass phrase.
    EXPECT_EQ(Rows(db), std::vector<int>({3, 4}));
    EXPECT_FALSE(IsPlainSqliteFile(byKeys));
}

TEST_F(DerivedKeysTest, TheFilesTheKeysMakeShareTheirSalt) {
    DerivedKeys keys(kPass);
    // Same pass phrase, separate object: its salt is drawn on its own, which is why c.db differs
    // from a.db and b.db below.
    DerivedKeys others(kPass);
    for (const char* name : {"a.db", "b.db", "c.db"}) {
        Database db = WithKeys(dir / name, name[0] == 'c' ? others : keys);
        db.Execute("CREATE TABLE t (a INTEGER);");
    }
    EXPECT_EQ(Salt(dir / "a.db"), Salt(dir / "b.db"));
    EXPECT_NE(Salt(dir / "a.db"), Salt(dir / "c.db"));
    // A file the pass phrase made keeps its own salt.
    { WithPassPhrase(dir / "d.db").Execute("CREATE TABLE t (a INTEGER);"); }
    // Taken between the two connections, so a salt rewritten by the insert with derived keys would
    // show.
    const std::string salt = Salt(dir / "d.db");
    { WithKeys(dir / "d.db", keys).Execute("INSERT INTO t VALUES (1);"); }
    EXPECT_EQ(Salt(dir / "d.db"), salt);
}

TEST_F(DerivedKeysTest, AWrongPassPhraseOrAPlainFileFailsAsWithThePassPhrase) {
    const std::string path = dir / "keyed.db";
    { WithPassPhrase(path).Execute("CREATE TABLE t (a INTEGER);"); }
    const std::string before = TestTempDir::Read(path);
    DerivedKeys wrong("another pass phrase");
    try {
        // The exception has to come from Key inside the helper; reaching the next line means the
        // file was opened.
        WithKeys(path, wrong);
        FAIL() << "the wrong keys opened the file";
    } catch (const DatabaseError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("does not read with the pass phrase given"), std::string::npos) << what;
        EXPECT_EQ(what.find("another pass phrase"), std::string::npos) << what;
        // SQLCipher's raw keys are written as x'...', so this checks that no derived key slips
        // into the message.
        EXPECT_EQ(what.find("x'"), std::string::npos) << what;
    }
    EXPECT_EQ(TestTempDir::Read(path), before);

    const std::string plain = dir / "plain.db";
    {
        Database db;
        db.Open(plain);
        db.Execute("CREATE TABLE t (a INTEGER);");
    }
    DerivedKeys keys(kPass);
    // A plain file is refused when keys are given, not read as if no key were needed, and it stays
    // plain.
    EXPECT_THROW(WithKeys(plain, keys), DatabaseError);
    EXPECT_TRUE(IsPlainSqliteFile(plain));

    EXPECT_TRUE(keys.Of(kPass));
    // One letter short of the real pass phrase, so Of must compare the whole text and not a
    // prefix.
    EXPECT_FALSE(keys.Of("correct horse battery stapl"));
    // An empty pass phrase is refused on construction, before any file is involved.
    EXPECT_THROW(DerivedKeys(""), std::invalid_argument);
}

}  // namespace
}  // namespace engine
