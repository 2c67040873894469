/*
 * Runs the database classes against real files in a temporary folder, most of them encrypted. A
 * connection is opened on a path, given its key, and then used to execute SQL or to prepare
 * statements, which bind parameters and step through rows. Failures arrive as DatabaseError, whose
 * code and text the tests compare. Later tests add a second connection, a thread or a read-only
 * view of a folder to see how locks, wrong keys and unwritable files are reported. The fixture is
 * built anew for each test, so no connection or path is shared between tests.
 */
#include "engine/db/Database.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/ReadOnlyView.h"
#include "support/TestTempDir.h"

using engine::Database;
using engine::DatabaseError;
using engine::DbValueType;
using engine::Statement;

namespace {

// The default of OpenKeyed, so connections opened one after another in a test agree on the key.
constexpr const char* kPass = "correct horse battery staple";

class DatabaseTest : public ::testing::Test {
protected:
    ballpark::test::TestTempDir dir{"db"};
    // Must stay below dir: members are initialised in the order they are declared, and this one is
    // built from dir.
    std::string path = dir / "test.db";

    // The key is given straight after opening, before any SQL touches the file. The caller owns
    // the returned connection, and tests that need the file closed let it go out of scope.
    Database OpenKeyed(const std::string& pass = kPass) {
        Database db;
        db.Open(path);
        db.Key(pass);
        return db;
    }
};

TEST_F(DatabaseTest, BindsEveryKindAndReadsByIndexAndName) {
    Database db = OpenKeyed();
    db.Execute("CREATE TABLE t (i INTEGER, l INTEGER, d REAL, s TEXT, b BLOB, e BLOB, n INTEGER);");
    Statement ins = db.Prepare("INSERT INTO t VALUES (?, ?, ?, ?, ?, ?, ?);");
    // The bytes include 0 and 255, so a blob cut at a zero byte would not compare equal.
    const std::vector<std::uint8_t> blob = {0, 1, 2, 255};
    // Parameters count from 1, while the columns read below count from 0. 4294967295 is the
    // largest unsigned 32-bit value and does not fit a signed one. The quote and the SQL inside
    // the text show that bound text is stored as data and not run.
    ins.BindInt32(1, -7).BindInt64(2, 4294967295LL).BindDouble(3, 0.25).BindText(4, "it's; DROP TABLE t; --");
    ins.BindBlob(5, blob).BindBlob(6, {}).BindNull(7);
    ins.Execute();
    EXPECT_EQ(db.Changes(), 1);
    // SQLite gives the first row of an empty table rowid 1, since no column here is an INTEGER
    // PRIMARY KEY.
    EXPECT_EQ(db.LastInsertRowId(), 1);

    Statement sel = db.Prepare("SELECT * FROM t;");
    ASSERT_TRUE(sel.Step());
    EXPECT_EQ(sel.GetInt32(0), -7);
    EXPECT_EQ(sel.GetInt64("l"), 4294967295LL);
    // A whole unsigned 32-bit value reads back as 32 bits with the same pattern.
    EXPECT_EQ(static_cast<std::uint32_t>(sel.GetInt32("l")), 4294967295u);
    EXPECT_DOUBLE_EQ(sel.GetDouble("d"), 0.25);
    EXPECT_EQ(sel.GetText("s"), "it's; DROP TABLE t; --");
    EXPECT_EQ(sel.GetBlob("b"), blob);
    // An empty blob stays a blob (not NULL); a NULL reads as no bytes.
    EXPECT_EQ(sel.ColumnType("e"), DbValueType::Blob);
    EXPECT_TRUE(sel.GetBlob("e").empty());
    EXPECT_TRUE(sel.IsNull("n"));
    EXPECT_TRUE(sel.GetBlob("n").empty());
    EXPECT_EQ(sel.GetInt32("I"), -7);  // identifiers compare without case, as in SQL
    EXPECT_FALSE(sel.Step());
}

TEST_F(DatabaseTest, WrongKindsAndMissingColumnsThrow) {
    Database db = OpenKeyed();
    db.Execute("CREATE TABLE t (a, b, c);");
    // The columns declare no type, so SQLite keeps each value in its own kind: text, NULL and
    // real.
    db.Execute("INSERT INTO t VALUES ('x', NULL, 1.5);");
    Statement sel = db.Prepare("SELECT a, b, c FROM t;");
    EXPECT_THROW(sel.GetInt32(0), DatabaseError);  // no row yet
    ASSERT_TRUE(sel.Step());
    // The typed readers refuse a value of another kind. SQLite's own column functions would
    // convert quietly, giving 0 for 'x' and 1 for 1.5.
    EXPECT_THROW(sel.GetInt64("a"), DatabaseError);
    // NULL has no text form and throws, although GetBlob reads a NULL as no bytes.
    EXPECT_THROW(sel.GetText("b"), DatabaseError);
    EXPECT_THROW(sel.GetInt32("c"), DatabaseError);
    EXPECT_THROW(sel.GetBlob("c"), DatabaseError);
    // A real may still be read as text, so 1.5 comes back as "1.5" from the column that GetInt32
    // and GetBlob just refused.
    EXPECT_EQ(sel.GetText("c"), "1.5");
    EXPECT_THROW(sel.GetInt32("nope"), DatabaseError);
    // The three columns have indexes 0 to 2, so 3 is the first one past the end.
    EXPECT_THROW(sel.GetInt32(3), DatabaseError);
}

TEST_F(DatabaseTest, KeyedFileIsNotPlainSqliteAndNeedsItsKey) {
    {
        // The inner scope closes the connection before the file's raw bytes are read below.
        Database db = OpenKeyed();
        db.Execute("CREATE TABLE t (a INTEGER);");
        db.Execute("INSERT INTO t VALUES (42);");
    }
    EXPECT_FALSE(engine::IsPlainSqliteFile(path));
    const std::string before = ballpark::test::TestTempDir::Read(path);

    Database wrong;
    wrong.Open(path);
    try {
        // Key itself reads from the file, so a wrong pass phrase shows up here and not at the
        // first query.
        wrong.Key("another pass phrase");
        FAIL() << "a wrong key must not open the file";
    } catch (const DatabaseError& e) {
        // The message may end up in a log, so it must not repeat the pass phrase that was tried.
        EXPECT_EQ(std::string(e.what()).find("another pass phrase"), std::string::npos);
    }
    wrong.Close();
    // A failed attempt must leave the file byte for byte as it was, and the right key must still
    // open it afterwards.
    EXPECT_EQ(ballpark::test::TestTempDir::Read(path), before);

    Database db = OpenKeyed();
    Statement sel = db.Prepare("SELECT a FROM t;");
    ASSERT_TRUE(sel.Step());
    EXPECT_EQ(sel.GetInt32(0), 42);
}

TEST_F(DatabaseTest, UnkeyedFileIsPlainSqlite) {
    {
        // Without a call to Key the file is written unencrypted.
        Database db;
        db.Open(path);
        db.Execute("CREATE TABLE t (a);");
    }
    EXPECT_TRUE(engine::IsPlainSqliteFile(path));
    // A missing file answers false; it is not an error.
    EXPECT_FALSE(engine::IsPlainSqliteFile(dir / "missing.db"));
}

TEST_F(DatabaseTest, PrepareTakesOneStatementOnly) {
    Database db = OpenKeyed();
    db.Execute("CREATE TABLE t (a);");
    // The second statement makes Prepare throw. SQLite's own prepare call would compile the first
    // and leave the rest of the text to the caller, so a dropped tail would go unnoticed.
    EXPECT_THROW(db.Prepare("SELECT a FROM t; DROP TABLE t;"), DatabaseError);
    // A comment after the semicolon holds no statement, so it is accepted.
    EXPECT_NO_THROW(db.Prepare("SELECT a FROM t; -- a comment\n"));
    EXPECT_THROW(db.Prepare("SELEKT nothing"), DatabaseError);
    Statement st;
    // TryPrepare reports SQL that does not compile by returning false, and the statement stays
    // invalid; Prepare throws in the same case.
    EXPECT_FALSE(db.TryPrepare("SELECT a FROM missing;", st));
    EXPECT_FALSE(st.IsValid());
    EXPECT_TRUE(db.TryPrepare("SELECT a FROM t;", st));
    EXPECT_TRUE(st.IsValid());
    Statement s2 = db.Prepare("SELECT 1 FROM t;");  // the table survived
    EXPECT_FALSE(s2.Step());
}

TEST_F(DatabaseTest, ErrorsCarrySqliteCodes) {
    Database db = OpenKeyed();
    db.Execute("CREATE TABLE t (a INTEGER PRIMARY KEY);");
    db.Execute("INSERT INTO t VALUES (1);");
    Statement ins = db.Prepare("INSERT INTO t VALUES (?);");
    // Preparing and binding succeed even though row 1 exists; the conflict appears when the
    // statement runs.
    ins.BindInt32(1, 1);
    try {
        ins.Execute();
        FAIL() << "duplicate key must fail";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.code(), 19);  // SQLITE_CONSTRAINT
    }
    EXPECT_THROW(ins.BindInt32(5, 1), DatabaseError);  // no such parameter

    // Never opened: Prepare throws, while TryPrepare returns false just as it does for bad SQL.
    Database closed;
    EXPECT_THROW(closed.Prepare("SELECT 1;"), DatabaseError);
    Statement st;
    EXPECT_FALSE(closed.TryPrepare("SELECT 1;", st));
}

TEST_F(DatabaseTest, TransactionRollsBackUnlessCommitted) {
    Database db = OpenKeyed();
    db.Execute("CREATE TABLE t (a);");
    {
        // The transaction starts here. The scope ends without Commit, so its destructor undoes the
        // insert of 1. It is declared after db and so is destroyed before it.
        engine::Transaction tx(db);
        db.Execute("INSERT INTO t VALUES (1);");
        EXPECT_TRUE(db.InTransaction());
    }
    EXPECT_FALSE(db.InTransaction());
    {
        engine::Transaction tx(db);
        db.Execute("INSERT INTO t VALUES (2);");
        tx.Commit();
    }
    Statement sel = db.Prepare("SELECT a FROM t;");
    ASSERT_TRUE(sel.Step());
    // Of the two inserts, the committed 2 is the one row left.
    EXPECT_EQ(sel.GetInt32(0), 2);
    EXPECT_FALSE(sel.Step());
}

TEST_F(DatabaseTest, StatementMayOutliveItsConnection) {
    // Declared outside the block so that it is still alive when the connection object is
    // destroyed.
    Statement st;
    {
        Database db = OpenKeyed();
        db.Execute("CREATE TABLE t (a);");
        st = db.Prepare("SELECT a FROM t;");
    }
    // The table is empty, so false means the query ran to its end: the statement still works
    // without its Database object. After Finalize the same call throws.
    EXPECT_FALSE(st.Step());
    st.Finalize();
    EXPECT_THROW(st.Step(), DatabaseError);
}

TEST_F(DatabaseTest, ResetRunsAgainWithNewBindings) {
    Database db = OpenKeyed();
    db.Execute("CREATE TABLE t (a);");
    Statement ins = db.Prepare("INSERT INTO t VALUES (?);");
    for (int i = 0; i < 3; ++i) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset, so Reset
        // comes before the bind. On the first pass nothing has run yet and it does no harm.
        ins.Reset();
        ins.BindInt32(1, i);
        ins.Execute();
    }
    Statement sel = db.Prepare("SELECT sum(a) FROM t;");
    ASSERT_TRUE(sel.Step());
    // The loop stored 0, 1 and 2, whose sum is 3; a binding left over from an earlier pass would
    // give another sum.
    EXPECT_EQ(sel.GetInt32(0), 3);
}

// The code and text of the error that opening and keying `path` ends with, or "opened".
std::string OpenError(const std::string& path, const std::string& pass,
                      std::chrono::milliseconds busyTimeout = Database::kDefaultBusyTimeout) {
    // The connection lives inside the try block, so it is closed on success and on failure alike.
    // Code and message are joined by a space, as in "5 database ...", so one comparison checks
    // both.
    try {
        Database db;
        db.Open(path, busyTimeout);
        db.Key(pass);
        return "opened";
    } catch (const DatabaseError& e) {
        return std::to_string(e.code()) + " " + e.what();
    }
}

// A first read that fails says what failed: only a file the pass phrase does not open is a matter
// of the pass phrase.
TEST_F(DatabaseTest, AFailedFirstReadSaysWhatFailed) {
    {
        Database db = OpenKeyed();
        db.Execute("CREATE TABLE t (a);");
    }
    const std::string text = dir.Write("text.db", "only text, no database\n");
    struct Case {
        const char* name;
        std::string path;
        std::string pass;
        bool locked;  // another connection holds the file's exclusive lock meanwhile
        std::string expected;
    };
    // The expected texts contain the temporary path and are therefore built at run time. A wrong
    // key and a text file share code 26, because neither yields a readable database; a lock and a
    // folder have codes of their own and do not mention the pass phrase.
    const std::vector<Case> cases = {
        {"another pass phrase", path, "another pass phrase", false,
         "26 database '" + path + "' does not read with the pass phrase given (file is encrypted or is not a database)"},
        {"not a database", text, kPass, false,
         "26 database '" + text + "' does not read with the pass phrase given (file is encrypted or is not a database)"},
        {"locked by another connection", path, kPass, true,
         "5 database '" + path + "' is locked by another connection (database is locked)"},
        {"a folder", dir.str(), kPass, false,
         "14 cannot open database '" + dir.str() + "': unable to open database file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one pass of the loop, so the lock is gone before the next case runs.
        std::optional<Database> holder;
        if (c.locked) {
            holder.emplace(OpenKeyed());
            holder->Execute("BEGIN EXCLUSIVE;");
        }
        // The short timeout bounds the wait in the locked case, where the holder does not let go
        // until OpenError has returned.
        EXPECT_EQ(OpenError(c.path, c.pass, std::chrono::milliseconds(50)), c.expected);
    }
}

TEST_F(DatabaseTest, AConnectionWaitsOutAnotherConnectionsLock) {
    Database holder = OpenKeyed();
    holder.Execute("CREATE TABLE t (a);");
    holder.Execute("BEGIN EXCLUSIVE;");
    holder.Execute("INSERT INTO t VALUES (1);");
    // The thread uses holder by reference, so it must be joined before holder goes away and before
    // another thread uses it.
    std::thread commit([&holder] {
        // The delay lets the waiter run into the lock. The default busy timeout has to outlast
        // these 200 ms, or Key would fail as in the locked case above.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        holder.Execute("COMMIT;");
    });
    Database waiter;
    waiter.Open(path);
    EXPECT_NO_THROW(waiter.Key(kPass));
    commit.join();
    Statement sel = waiter.Prepare("SELECT count(*) FROM t;");
    ASSERT_TRUE(sel.Step());
    // The row was inserted before the wait ended and committed by the thread, so the waiter counts
    // 1.
    EXPECT_EQ(sel.GetInt32(0), 1);
}

// A database in a folder that cannot be written is read-only, never a matter of the pass phrase:
// a file in either journal mode, and one that would have to be made.
TEST_F(DatabaseTest, AReadOnlyFolderIsReportedAsReadOnly) {
    const std::string folder = dir / "kept";
    std::filesystem::create_directories(folder);
    // Makes DELETE.db and WAL.db while the folder can still be written. Each connection closes at
    // the end of its pass, and the file names match the cases below.
    for (const char* mode : {"DELETE", "WAL"}) {
        Database db;
        db.Open(folder + "/" + mode + ".db");
        db.Key(kPass);
        db.Execute(std::string("PRAGMA journal_mode=") + mode + ";");
        db.Execute("CREATE TABLE t (a);");
    }
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"DELETE.db", "the file cannot be written (Read-only file system)"},
        {"WAL.db", "the file cannot be written (Read-only file system)"},
        {"missing.db", "its folder '" + folder + "' cannot be written (Read-only file system)"},
    };
    for (const auto& [name, why] : cases) {
        SCOPED_TRACE(name);
        const std::string file = folder + "/" + name;
        std::string none;
        // OpenError runs while the folder is seen as read-only, and its text is handed back. An
        // empty result means that no such view could be had; none then holds the reason, and the
        // test is skipped, not failed.
        const std::optional<std::string> seen =
            ballpark::test::InReadOnlyView(folder, [&file] { return OpenError(file, kPass); }, none);
        if (!seen) GTEST_SKIP() << none;
        EXPECT_EQ(*seen, "8 database '" + file + "' is read-only: " + why);
    }
    EXPECT_EQ(OpenError(folder + "/WAL.db", kPass), "opened") << "writable again outside the view";
}

}  // namespace
