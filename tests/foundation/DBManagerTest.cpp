// The connection, the schema, the pass phrase and the account list.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine/db/PassPhrase.h"
#include "engine/log/Console.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/UserProfileData.h"
#include "foundation/WatchException.h"
#include "tests/foundation/DBManagerFixture.h"

namespace ballpark::test {
namespace {

struct ColumnSpec {
    std::string name;
    std::string type;
    int notNull;
    std::string defaultValue;  // empty: no default
    int pk;
};

// Builds a run of numbered nullable INTEGER columns: Ints("f_value_", 3) gives f_value_0,
// f_value_1 and f_value_2.
std::vector<ColumnSpec> Ints(const std::string& prefix, int count) {
    std::vector<ColumnSpec> cols;
    for (int i = 0; i < count; ++i) cols.push_back({prefix + std::to_string(i), "INTEGER", 0, "", 0});
    return cols;
}

// Takes the first list by value, so the columns are appended to a copy and the caller's list is
// unchanged.
std::vector<ColumnSpec> Join(std::vector<ColumnSpec> a, const std::vector<ColumnSpec>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// notNull is 0 even for the key, because SQLite reports the flag only where NOT NULL is written in
// the declaration.
const ColumnSpec kId = {"id", "INTEGER", 0, "", 1};

// The tables as the local databases must hold them.
const std::vector<std::pair<std::string, std::vector<ColumnSpec>>>& UserTables() {
    // Keep the tables sorted by name: ExpectUserTables compares this order with a query that sorts
    // by name. The columns stand in the order of their declaration.
    static const std::vector<std::pair<std::string, std::vector<ColumnSpec>>> tables = {
        {"FriendBattlePlayerTBL",
         {{"f_UserIndex", "INTEGER", 0, "", 1},
          {"f_LeageLevel", "INTEGER", 0, "", 0},
          {"f_strName", "STRING", 0, "", 0},
          {"f_SendMail", "INTEGER", 0, "", 0},
          {"f_Index", "INTEGER", 0, "", 0}}},
        {"FriendDBTBL", Ints("f_value_", 3)},
        {"LocalSaveDataTBL", Join({kId}, Ints("f_SaveData", 20))},
        {"PlayerImageTBL",
         {kId,
          {"f_teamDBKey", "INTEGER", 0, "", 0},
          {"f_playerUID", "INTEGER", 0, "", 0},
          {"f_face", "BLOB", 0, "", 0},
          {"f_backname", "BLOB", 0, "", 0}}},
        {"ReplayTBL",
         {kId,
          {"TeamDBKey", "INTEGER", 0, "", 0},
          {"SIResult", "INTEGER", 0, "", 0},
          {"TurnResult", "INTEGER", 0, "", 0},
          {"PlayInfo", "BLOB", 0, "", 0},
          {"TBAM", "BLOB", 0, "", 0}}},
        {"SingularDBTBL", Ints("f_SaveData", 40)},
        {"TeamImageTBL",
         {kId,
          {"f_EmblemBig", "BLOB", 0, "", 0},
          {"f_EmblemSmall", "BLOB", 0, "", 0},
          {"f_UniformEmblem", "BLOB", 0, "", 0},
          {"f_CapEmblem", "", 0, "", 0}}},
        {"UserProfilTBL",
         {kId,
          {"f_UserIndex", "INTEGER", 0, "", 0},
          {"f_szUserID", "STRING", 0, "", 0},
          {"f_szProfile", "STRING", 0, "", 0}}},
    };
    return tables;
}

std::vector<ColumnSpec> AccountColumns() {
    // Unlike kId, this id is declared NOT NULL, so its flag is 1.
    std::vector<ColumnSpec> cols = {{"id", "INTEGER", 1, "", 1},
                                    {"f_userIndex", "INTEGER", 0, "", 0},
                                    {"f_name", "TEXT", 0, "", 0},
                                    {"f_uniqueKey", "TEXT", 0, "", 0}};
    // These columns default to 0. SQLite returns a default as the text of its expression, hence
    // the string "0".
    for (const char* name : {"f_lastLogined", "f_accountType", "f_point", "f_cash", "f_playTicket"}) {
        cols.push_back({name, "INTEGER", 0, "0", 0});
    }
    cols.push_back({"f_playTicketRechargeSec", "REAL", 0, "0", 0});
    for (const char* name : {"f_itemInvencount", "f_missionSlotCount", "f_playTicketAdsCount", "f_newMailCount",
                             "f_flags", "f_tutorialStep", "f_changeDevice", "f_eventPlayCount", "f_adsViewCount"}) {
        cols.push_back({name, "INTEGER", 0, "0", 0});
    }
    return cols;
}

// Checks columns in order: name, type, NOT NULL, default and key. An extra column stops the walk
// before it indexes past the list, and the last check catches missing ones. The ASSERT returns
// from this helper only, so the calling test goes on.
void ExpectColumns(engine::Database& raw, const std::string& table, const std::vector<ColumnSpec>& expected) {
    SCOPED_TRACE(table);
    engine::Statement st = raw.Prepare("PRAGMA table_info(" + table + ");");
    std::size_t i = 0;
    while (st.Step()) {
        ASSERT_LT(i, expected.size()) << "extra column " << st.GetText("name");
        const ColumnSpec& want = expected[i];
        EXPECT_EQ(st.GetText("name"), want.name);
        EXPECT_EQ(st.GetText("type"), want.type) << want.name;
        EXPECT_EQ(st.GetInt32("notnull"), want.notNull) << want.name;
        // SQLite gives NULL for a column without a default; it is mapped to the empty string that
        // ColumnSpec uses for that.
        EXPECT_EQ(st.IsNull("dflt_value") ? std::string() : st.GetText("dflt_value"), want.defaultValue) << want.name;
        EXPECT_EQ(st.GetInt32("pk"), want.pk) << want.name;
        ++i;
    }
    EXPECT_EQ(i, expected.size());
}

// Checks each table's columns and then the whole list of names, so an additional table fails as
// well as a missing one.
void ExpectUserTables(DBManagerFixture& f, engine::Database& raw) {
    std::vector<std::string> want;
    for (const auto& [name, columns] : UserTables()) {
        want.push_back(name);
        ExpectColumns(raw, name, columns);
    }
    EXPECT_EQ(f.TableNames(raw), want);
}

std::string CreateSql(engine::Database& raw, const std::string& table) {
    engine::Statement st = raw.Prepare("SELECT sql FROM sqlite_master WHERE name = ?;");
    st.BindText(1, table);
    return st.Step() ? st.GetText(0) : std::string();
}

class DBManagerTest : public DBManagerFixture {};

// --- connection and schema ---------------------------------------------------------------------

TEST_F(DBManagerTest, InitializeCreatesTheKeyedMainDatabaseWithTheEightTables) {
    db.Initialize();
    EXPECT_EQ(db.DBFile(), dir / "DataBase.db");
    EXPECT_EQ(db.AccountDBFile(), dir / "AccountInfo.db");
    EXPECT_EQ(db.OpenPath(), dir / "DataBase.db");
    EXPECT_EQ(db.InitializeCount(), 1);
    // An unencrypted SQLite file starts with a readable header, so this shows that the key was
    // applied before anything was written.
    EXPECT_FALSE(engine::IsPlainSqliteFile(db.DBFile()));

    struct stat st {};
    ASSERT_EQ(::stat((dir / "db.key").c_str(), &st), 0);
    // The mask leaves only the permission bits: the key file may be read and written by its owner
    // and by nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    engine::Database raw = OpenRaw(db.DBFile());
    ExpectUserTables(*this, raw);
    EXPECT_NE(CreateSql(raw, "ReplayTBL").find("AUTOINCREMENT"), std::string::npos);

    // Again: same manager, nothing duplicated, rows kept.
    raw.Execute("INSERT INTO FriendDBTBL VALUES (1, 2, 3);");
    db.Initialize();
    EXPECT_EQ(db.InitializeCount(), 2);
    EXPECT_TRUE(db.IsExistFriend("FriendDBTBL"));
}

TEST_F(DBManagerTest, AccountDatabaseHoldsTheAccountTable) {
    db.Initialize();
    // Opening the account database replaces the current one, so OpenPath moves from DataBase.db to
    // AccountInfo.db.
    db.OpenAccountDB();
    EXPECT_EQ(db.OpenPath(), dir / "AccountInfo.db");
    EXPECT_FALSE(engine::IsPlainSqliteFile(db.AccountDBFile()));
    engine::Database raw = OpenRaw(db.AccountDBFile());
    EXPECT_EQ(TableNames(raw), std::vector<std::string>{"GameAccountTBL"});
    ExpectColumns(raw, "GameAccountTBL", AccountColumns());
    const std::string sql = CreateSql(raw, "GameAccountTBL");
    // SQLite stores the statement without IF NOT EXISTS, so the text starts with the plain form
    // whichever way the table was created.
    EXPECT_EQ(sql.rfind("CREATE TABLE GameAccountTBL", 0), 0u) << sql;
    EXPECT_NE(sql.find("AUTOINCREMENT UNIQUE"), std::string::npos);
    // Reopening keeps the table (it is created only when missing).
    db.OpenAccountDB();
    EXPECT_TRUE(db.CheckExistTBL("GameAccountTBL"));
}

TEST_F(DBManagerTest, OpenDataBaseCreatesTheUsersFileAndKeepsItsRows) {
    db.Initialize();
    // Asking whether the file exists must not create it; OpenDataBase does that, with the index as
    // suffix, here LocalData_7.
    EXPECT_FALSE(db.IsExistGameDBFile(7));
    db.OpenDataBase(7);
    EXPECT_EQ(db.GameDBFile(), dir / "LocalData_7");
    EXPECT_TRUE(db.InitDbTbl());
    EXPECT_TRUE(db.IsExistGameDBFile(7));
    EXPECT_FALSE(engine::IsPlainSqliteFile(dir / "LocalData_7"));
    db.InsertFriend(4, 5, 6);
    {
        // The inner block closes this second connection before the manager switches databases.
        engine::Database raw = OpenRaw(dir / "LocalData_7");
        ExpectUserTables(*this, raw);
    }
    // Going to the account database and back forces a real reopening, so the row below must come
    // from the file and not from an open connection.
    db.OpenAccountDB();
    db.OpenDataBase(7);
    int values[3] = {};
    EXPECT_TRUE(db.QueryFriend([&](int a, int b, int c) { values[0] = a, values[1] = b, values[2] = c; }));
    EXPECT_EQ(values[0], 4);
    EXPECT_EQ(values[2], 6);
}

TEST_F(DBManagerTest, CreateStatementsAndTableNames) {
    // The texts are compared to the letter, including f_CapEmblem without a type and the double
    // space in the profile table, so a change in the builder shows up here.
    EXPECT_EQ(DBManager::BuildCreateTBLString(DBTBL_TYPE::eDBT_TEAM_IMAGE_INFO),
              "CREATE TABLE IF NOT EXISTS TeamImageTBL (id INTEGER PRIMARY KEY, f_EmblemBig BLOB, f_EmblemSmall BLOB, "
              "f_UniformEmblem BLOB, f_CapEmblem);");
    // The UNIQUE pair allows one image row for each player of a team.
    EXPECT_EQ(DBManager::BuildCreateTBLString(DBTBL_TYPE::eDBT_PLAYER_IMAGE_INFO),
              "CREATE TABLE IF NOT EXISTS PlayerImageTBL (id INTEGER PRIMARY KEY, f_teamDBKey INTEGER, "
              "f_playerUID INTEGER, f_face BLOB, f_backname BLOB, UNIQUE (f_teamDBKey, f_playerUID));");
    EXPECT_EQ(DBManager::BuildCreateTBLString(DBTBL_TYPE::eDBT_PROFILE_DATA),
              "CREATE TABLE IF NOT EXISTS UserProfilTBL (id INTEGER PRIMARY KEY, f_UserIndex INTEGER,  "
              "f_szUserID STRING, f_szProfile STRING);");
    EXPECT_EQ(DBManager::BuildCreateTBLString(DBTBL_TYPE::eDBT_FRIEND_DATA),
              "CREATE TABLE IF NOT EXISTS FriendDBTBL (f_value_0 INTEGER, f_value_1 INTEGER, f_value_2 INTEGER);");
    EXPECT_EQ(DBManager::BuildCreateTBLString(DBTBL_TYPE::eDBT_MAX), "");
    const char* names[] = {"TeamImageTBL",          "PlayerImageTBL", "LocalSaveDataTBL", "ReplayTBL",
                           "FriendBattlePlayerTBL", "FriendDBTBL",    "SingularDBTBL",    "UserProfilTBL"};
    // The array follows the enumeration's values 0 to 7. Values outside that range, on either
    // side, give an empty name and not an error.
    for (int t = 0; t < 8; ++t) EXPECT_EQ(DBManager::BuildTBLName(static_cast<DBTBL_TYPE>(t)), names[t]);
    EXPECT_EQ(DBManager::BuildTBLName(DBTBL_TYPE::eDBT_MAX), "");
    EXPECT_EQ(DBManager::BuildTBLName(static_cast<DBTBL_TYPE>(-1)), "");
}

TEST_F(DBManagerTest, CheckExistTBLWithoutAnOpenDatabaseIsFalse) {
    // With nothing open, both calls answer false and do not throw.
    EXPECT_FALSE(db.CheckExistTBL("TeamImageTBL"));
    EXPECT_FALSE(db.ExecuteSelectQuery("SELECT 1;"));
    db.Initialize();
    EXPECT_TRUE(db.CheckExistTBL("TeamImageTBL"));
    EXPECT_FALSE(db.CheckExistTBL("GameAccountTBL"));  // not in this file
    // After closing, the same question that was just answered with true gives false again.
    db.CloseDataBase();
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(db.CheckExistTBL("TeamImageTBL"));
}

TEST_F(DBManagerTest, NamesOutsideTheFixedListsAreRefused) {
    db.Initialize();
    // Table and column names cannot be bound as SQL parameters, so the manager compares them with
    // fixed lists. Even a table that really exists, such as sqlite_master, is refused when it is
    // not on the list.
    EXPECT_THROW(db.CheckExistTBL("sqlite_master"), DBIdentifierError);
    EXPECT_THROW(db.DeleteTBL("FriendDBTBL; DROP TABLE ReplayTBL"), DBIdentifierError);
    EXPECT_THROW(db.IsExistFriendBattle("FriendBattlePlayerTBL WHERE 1=1 --", 1), DBIdentifierError);
    EXPECT_THROW(db.IsExistFriend("x"), DBIdentifierError);
    EXPECT_THROW(db.IsExistProfil("UserProfilTBL2", 1), DBIdentifierError);
    EXPECT_THROW(db.InsertProfile("users", UserProfileData{}), DBIdentifierError);
    // The image column is an enumeration: a value outside it names no column.
    EXPECT_THROW(db.UpdatePlayerImage(1, 2, static_cast<PLAYER_IMAGE_COLUMN>(7), {}), DBIdentifierError);
    std::vector<std::uint8_t> bytes;
    EXPECT_THROW(db.QueryPlayerImage(2, static_cast<PLAYER_IMAGE_COLUMN>(2), bytes), DBIdentifierError);
    EXPECT_THROW(db.UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE::E_MAX, 1), DBIdentifierError);
    EXPECT_THROW(db.UpdateLocalSaveData(static_cast<LOCAL_SAVE_DATA_TYPE>(-1), 1), DBIdentifierError);
    db.OpenAccountDB();
    EXPECT_THROW(db.UpdateGameAccountInfo("a", "f_lastLogined = 1 --", 0), DBIdentifierError);
    // The comparison is case-sensitive, although SQLite itself would accept this spelling of the
    // column.
    EXPECT_THROW(db.UpdateGameAccountInfo("a", "F_LASTLOGINED", 0), DBIdentifierError);
    // Every table survived.
    db.Initialize();
    EXPECT_TRUE(db.CheckExistTBL("ReplayTBL"));
}

// --- pass phrase -------------------------------------------------------------------------------

TEST_F(DBManagerTest, DatabasesStayReadableOnlyWithTheirPassPhrase) {
    db.Initialize();
    db.OpenAccountDB();
    SD_GAME_ACCOUNT_INFO info;
    info.m_AccountName = "keeper";
    db.InsertGameAccountInfo2(info);
    // Closes the connection, so the bytes read next are the finished file.
    db.Destroy();
    const std::string before = TestTempDir::Read(dir / "AccountInfo.db");

    ::setenv(DBManager::kPassPhraseEnvironment, "a different pass phrase", 1);
    engine::ConsoleCapture capture;
    // A wrong pass phrase must throw, leave no connection open and not change a byte of the file.
    EXPECT_THROW(db.OpenAccountDB(), engine::DatabaseError);
    EXPECT_FALSE(db.IsOpen());
    EXPECT_EQ(TestTempDir::Read(dir / "AccountInfo.db"), before);

    ::unsetenv(DBManager::kPassPhraseEnvironment);
    // Without the variable the manager goes back to the key file in the data folder, and the
    // account stored earlier is readable again.
    db.OpenAccountDB();
    SD_GAME_ACCOUNT_INFO read;
    EXPECT_TRUE(db.QueryGameAccountInfoByLoginID(read, "keeper"));
    // The failed opening was reported by its exception alone; nothing was written to the console.
    EXPECT_EQ(capture.Count(), 0u);
}

TEST_F(DBManagerTest, PassPhraseFromTheEnvironmentKeysNewFilesAndNoKeyFileIsMade) {
    ::setenv(DBManager::kPassPhraseEnvironment, "environment pass phrase", 1);
    db.Initialize();
    db.OpenAccountDB();
    db.OpenDataBase(3);
    db.Destroy();
    // With a pass phrase in the environment, no key file may be created beside the databases.
    EXPECT_FALSE(std::filesystem::exists(dir / "db.key"));
    EXPECT_EQ(db.GetKeyString(), "environment pass phrase");
    for (const char* file : {"DataBase.db", "AccountInfo.db", "LocalData_3"}) {
        engine::Database raw;
        // Opened without the manager's help: the phrase itself must be enough to read each file
        // the manager made.
        raw.Open(dir / file);
        EXPECT_NO_THROW(raw.Key("environment pass phrase")) << file;
        EXPECT_FALSE(engine::IsPlainSqliteFile(dir / file)) << file;
    }
}

// Files an earlier build keyed with the pass phrase (each with a salt of its own) open through the
// manager's derived keys, and what the manager writes there still opens with the pass phrase alone.
TEST_F(DBManagerTest, AnEarlierBuildsDataFolderOpensAndStaysReadableByIt) {
    // The apostrophe is useful: it would end a quoted SQL string if the phrase were put into a
    // statement unescaped.
    const std::string pass = "earlier build's pass phrase";
    ::setenv(DBManager::kPassPhraseEnvironment, pass.c_str(), 1);
    // Creates the three files with the phrase alone, before the manager sees them, and leaves one
    // marker row in each.
    for (const char* file : {"DataBase.db", "AccountInfo.db", "LocalData_1"}) {
        engine::Database earlier;
        earlier.Open(dir / file);
        earlier.Key(pass);
        earlier.Execute("CREATE TABLE Earlier (a INTEGER);");
        earlier.Execute("INSERT INTO Earlier VALUES (7);");
    }
    db.Initialize();
    db.OpenAccountDB();
    SD_GAME_ACCOUNT_INFO info;
    info.m_AccountName = "carried over";
    EXPECT_TRUE(db.InsertGameAccountInfo2(info));
    // Leaves the account database and returns to it, so the second opening uses a key that was
    // derived before.
    db.OpenDataBase(1);
    db.OpenAccountDB();  // back again, with the key already derived
    SD_GAME_ACCOUNT_INFO read;
    EXPECT_TRUE(db.QueryGameAccountInfoByLoginID(read, "carried over"));
    db.Destroy();

    for (const char* file : {"DataBase.db", "AccountInfo.db", "LocalData_1"}) {
        engine::Database earlier;
        earlier.Open(dir / file);
        earlier.Key(pass);
        // The marker row must still be there, so the manager added its tables to the file instead
        // of replacing it.
        EXPECT_TRUE(earlier.Prepare("SELECT a FROM Earlier;").Step()) << file;
        // More than one table means that the manager's own tables now stand beside "Earlier".
        EXPECT_GT(TableNames(earlier).size(), 1u) << file;
    }
    engine::Database accounts;
    accounts.Open(dir / "AccountInfo.db");
    // Reads with the plain phrase a row the manager wrote, which shows compatibility in the other
    // direction too.
    accounts.Key(pass);
    engine::Statement st = accounts.Prepare("SELECT f_name FROM GameAccountTBL;");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.GetText(0), "carried over");
}

// The key file goes after the databases were made: no new key is written over the loss, the error
// says what is missing and how to give the pass phrase, and the databases open again once it is given.
TEST_F(DBManagerTest, ALostKeyFileStopsTheOpeningAndWritesNoNewKey) {
    db.Initialize();
    db.OpenAccountDB();
    db.Destroy();
    // The phrase is kept before the key file goes, as it is the only way left to open the
    // databases at the end.
    const std::string pass = db.GetKeyString();
    std::filesystem::remove(dir / "db.key");
    const std::string mainBefore = TestTempDir::Read(dir / "DataBase.db");
    const std::string accountBefore = TestTempDir::Read(dir / "AccountInfo.db");

    // All three ways of opening a database must refuse, including the one for user 2, whose file
    // does not exist yet. A new key there would leave the folder with files under different keys.
    for (const std::function<void()>& open : std::vector<std::function<void()>>{
             [&] { db.Initialize(); }, [&] { db.OpenAccountDB(); }, [&] { db.OpenDataBase(2); }}) {
        try {
            open();
            ADD_FAILURE() << "opened without its pass phrase";
        } catch (const engine::MissingKeyFileError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("the key file '" + (dir / "db.key") + "' is missing"), std::string::npos) << what;
            // The message lists the databases that can no longer be opened, in alphabetical order.
            EXPECT_NE(what.find("(AccountInfo.db, DataBase.db)"), std::string::npos) << what;
            EXPECT_NE(what.find(DBManager::kPassPhraseEnvironment), std::string::npos) << what;
        }
        EXPECT_FALSE(db.IsOpen());
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "db.key"));
    // The refusal comes before the file is created, so not even an empty LocalData_2 is left
    // behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "LocalData_2"));
    EXPECT_EQ(TestTempDir::Read(dir / "DataBase.db"), mainBefore);
    EXPECT_EQ(TestTempDir::Read(dir / "AccountInfo.db"), accountBefore);

    ::setenv(DBManager::kPassPhraseEnvironment, pass.c_str(), 1);
    db.Initialize();
    EXPECT_TRUE(db.CheckExistTBL("ReplayTBL"));
    // Opening with the phrase from the environment works and does not write the key file anew.
    EXPECT_FALSE(std::filesystem::exists(dir / "db.key"));
}

TEST_F(DBManagerTest, PassPhraseNeverReachesTheConsoleOrAnError) {
    engine::ConsoleCapture capture;
    db.Initialize();
    const std::string pass = db.GetKeyString();
    ASSERT_FALSE(pass.empty());
    db.SetExceptionHandler({});  // errors go to the console
    db.OpenDataBase(1);
    engine::Database raw = OpenRaw(dir / "LocalData_1");
    // SQLite keeps the text 'x' in the INTEGER column because it cannot be converted. Reading the
    // row then provokes the error that the manager logs.
    raw.Execute("INSERT INTO FriendBattlePlayerTBL VALUES (1, 'x', '', 0, 0);");
    db.QueryFriendBattle([](const CFriendBattleData&) {});
    // Makes sure that something was logged; with an empty console the loop below would pass
    // without checking anything.
    EXPECT_GT(capture.Count(), 0u);
    for (const engine::LogLine& line : capture.lines()) EXPECT_EQ(line.text.find(pass), std::string::npos);
    db.Destroy();
    ::setenv(DBManager::kPassPhraseEnvironment, "wrong-wrong-wrong", 1);
    try {
        db.OpenDataBase(1);
        FAIL();
    } catch (const std::exception& e) {
        // Neither the right phrase nor the wrong one may appear in the error text.
        EXPECT_EQ(std::string(e.what()).find(pass), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find("wrong-wrong-wrong"), std::string::npos);
    }
}

TEST_F(DBManagerTest, CaughtErrorsGoToTheRegistrysWatcher) {
    engine::ConsoleCapture capture;
    R27_GLOBAL::Initilaize();
    DBManager* manager = R27_GLOBAL::DB_MANAGER();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->OpenPath(), dir / "DataBase.db");
    manager->OpenDataBase(2);
    {
        engine::Database raw = OpenRaw(dir / "LocalData_2");
        // Text in an INTEGER column again, this time so that reading the friend row fails inside
        // the manager.
        raw.Execute("INSERT INTO FriendDBTBL VALUES ('broken', 0, 0);");
    }
    EXPECT_FALSE(R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException());
    // The call still returns true: the error is caught within the query and handed to the watcher,
    // which had none a moment before.
    EXPECT_TRUE(manager->QueryFriend([](int, int, int) {}));
    EXPECT_TRUE(R27_GLOBAL::WATCH_EXCEPTION()->CheckHasException());
    manager->Destroy();
    R27_GLOBAL::Initilaize();  // a fresh watcher for whoever comes next
    manager->Destroy();
}

// --- account list ------------------------------------------------------------------------------

class DBManagerAccountTest : public DBManagerFixture {
protected:
    // Initialize comes first, then the account database is opened, so each test starts with an
    // empty GameAccountTBL.
    void SetUp() override {
        DBManagerFixture::SetUp();
        db.Initialize();
        db.OpenAccountDB();
    }
    // Every call makes a new unique key, so two accounts differ in it even when all arguments are
    // equal.
    static SD_GAME_ACCOUNT_INFO Account(std::uint32_t index, const std::string& name, std::uint8_t type, bool login) {
        SD_GAME_ACCOUNT_INFO info;
        info.m_UserIndex = index;
        info.m_AccountName = name;
        info.m_UniqueKey = Guid::NewGuid();
        info.m_AccountType = type;
        info.m_bLogin = login;
        return info;
    }
};

TEST_F(DBManagerAccountTest, FullRecordRoundTripsWithUnsignedValuesWhole) {
    // 4000000000 lies above 2147483647, the largest signed 32-bit value. This field, the points,
    // the cash and the flags would come back changed if they passed through a signed 32-bit column
    // read.
    SD_GAME_ACCOUNT_INFO in = Account(4000000000u, "full", 1, true);
    in.m_Point = 4294967295u;
    in.m_Cash = 2147483648u;
    in.m_PlayTicket = 7;
    // 12.5 is exact in binary, so it passes through the REAL column and back to float unchanged
    // and can be compared with EQ.
    in.m_PlayTicketRechargeSec = 12.5f;
    in.m_ItemInvenCnt = 65535;
    in.m_MissionSlotCnt = 3;
    in.m_MarketReview = 4;
    in.m_NewMailCount = 9;
    in.m_Flags = 0x80000001u;
    in.m_TutorialStep = 6;
    in.m_bChangeDevice = true;
    in.m_MarketReviewRemainGames = 300;
    in.m_AdsViewCount = 2;
    EXPECT_TRUE(db.InsertGameAccountInfo(in));

    SD_GAME_ACCOUNT_INFO out;
    ASSERT_TRUE(db.QueryGameAccountInfo(out));
    EXPECT_TRUE(out.m_bInfoRead);
    EXPECT_EQ(out.m_UserIndex, in.m_UserIndex);
    // This query does not fill the team key; the searches by type and by login name do.
    EXPECT_EQ(out.m_TeamDBKey, 0u);
    EXPECT_EQ(out.m_AccountName, "full");
    EXPECT_EQ(out.m_UniqueKey, in.m_UniqueKey);
    EXPECT_TRUE(out.m_bLogin);
    EXPECT_EQ(out.m_AccountType, 1);
    EXPECT_EQ(out.m_Point, 4294967295u);
    EXPECT_EQ(out.m_Cash, 2147483648u);
    EXPECT_EQ(out.m_PlayTicket, 7u);
    EXPECT_EQ(out.m_PlayTicketRechargeSec, 12.5f);
    EXPECT_EQ(out.m_ItemInvenCnt, 65535);
    EXPECT_EQ(out.m_MissionSlotCnt, 3);
    EXPECT_EQ(out.m_MarketReview, 4);
    EXPECT_EQ(out.m_NewMailCount, 9);
    EXPECT_EQ(out.m_Flags, 0x80000001u);
    EXPECT_EQ(out.m_TutorialStep, 6);
    EXPECT_TRUE(out.m_bChangeDevice);
    EXPECT_EQ(out.m_MarketReviewRemainGames, 300);
    EXPECT_EQ(out.m_AdsViewCount, 2);

    // Looks at the stored row itself. Reading and writing through the manager alone would not
    // notice two columns swapped in both directions.
    engine::Database raw = OpenRaw(db.AccountDBFile());
    engine::Statement st = raw.Prepare(
        "SELECT f_point, f_userIndex, f_uniqueKey, f_playTicketAdsCount, f_eventPlayCount FROM GameAccountTBL;");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.GetInt64(0), 4294967295LL);
    EXPECT_EQ(st.GetInt64(1), 4000000000LL);
    EXPECT_EQ(st.GetText(2), in.m_UniqueKey.ToString());
    // A key in text form has 32 hex digits and 4 hyphens.
    EXPECT_EQ(st.GetText(2).size(), 36u);
    EXPECT_EQ(st.GetInt32(3), 4);    // holds the market-review value
    EXPECT_EQ(st.GetInt32(4), 300);  // holds the games left before the market review
}

TEST_F(DBManagerAccountTest, ShortInsertLeavesTheDefaults) {
    // The short insert writes only some of the columns; the others must take the defaults from the
    // CREATE statement.
    db.InsertGameAccountInfo2(Account(5, "guest", 0, false));
    engine::Database raw = OpenRaw(db.AccountDBFile());
    engine::Statement st = raw.Prepare("SELECT * FROM GameAccountTBL;");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.GetInt32("id"), 1);
    EXPECT_EQ(st.GetInt32("f_lastLogined"), 0);
    // The column is REAL, so SQLite stores its default 0 as a floating-point value.
    EXPECT_EQ(st.ColumnType("f_playTicketRechargeSec"), engine::DbValueType::Real);
    // Starts at column 5, f_accountType, which is 0 because the account was made with type 0. From
    // there on the columns hold their defaults.
    for (int i = 5; i < st.ColumnCount(); ++i) EXPECT_EQ(st.GetDouble(i), 0.0) << st.ColumnName(i);
}

TEST_F(DBManagerAccountTest, QueryGameAccountInfoReadsTheFirstSignedInRowOnce) {
    SD_GAME_ACCOUNT_INFO none;
    // With an empty table the answer is false and the record stays marked as unread.
    EXPECT_FALSE(db.QueryGameAccountInfo(none));
    EXPECT_FALSE(none.m_bInfoRead);

    // The signed-out row is stored first, so a query that merely took the first row would return
    // "out" and not "first".
    db.InsertGameAccountInfo2(Account(1, "out", 0, false));
    db.InsertGameAccountInfo2(Account(2, "first", 1, true));
    db.InsertGameAccountInfo2(Account(3, "second", 2, true));
    SD_GAME_ACCOUNT_INFO info;
    ASSERT_TRUE(db.QueryGameAccountInfo(info));
    EXPECT_EQ(info.m_AccountName, "first");
    EXPECT_EQ(info.m_UserIndex, 2u);

    // Already read: false at once, without touching the database (none is open here).
    db.CloseDataBase();
    info.m_AccountName = "kept";
    EXPECT_FALSE(db.QueryGameAccountInfo(info));
    EXPECT_EQ(info.m_AccountName, "kept");

    db.OpenAccountDB();
    db.UpdateAllGameaccountLogout();
    // A fresh record is needed here: `info` is already marked as read and would give false
    // whatever the table held.
    SD_GAME_ACCOUNT_INFO after;
    EXPECT_FALSE(db.QueryGameAccountInfo(after));
}

TEST_F(DBManagerAccountTest, ByTypeAlwaysFindsTheGuestRow) {
    db.InsertGameAccountInfo2(Account(10, "google", 1, true));
    SD_GAME_ACCOUNT_INFO info;
    // A Google row exists, yet asking for that type finds nothing. The type argument does not
    // choose the row; the search looks for the guest's, type 0.
    EXPECT_FALSE(db.QueryGameAccountByType(info, GAME_ACCOUNT_TYPE::eGAT_GOOGLE));
    db.InsertGameAccountInfo2(Account(11, "guest", 0, false));
    ASSERT_TRUE(db.QueryGameAccountByType(info, GAME_ACCOUNT_TYPE::eGAT_FACEBOOK));
    EXPECT_EQ(info.m_AccountName, "guest");
    EXPECT_EQ(info.m_TeamDBKey, 11u);  // the by-type read fills the team key
    // The index 11 went into the team key, and the user index keeps its initial 0.
    EXPECT_EQ(info.m_UserIndex, 0u);
    EXPECT_EQ(info.m_AccountType, 0);
    EXPECT_FALSE(info.m_bLogin);
    EXPECT_TRUE(info.m_bInfoRead);
}

TEST_F(DBManagerAccountTest, NamesWithQuotesAreStoredFoundAndUpdated) {
    // Quotes, a closing quote followed by SQL, and non-ASCII text. Each name must be treated as a
    // value and come back unchanged.
    const std::string names[] = {"O'Brien", "it''s \"quoted\"", "x' OR '1'='1", "'; DROP TABLE GameAccountTBL; --",
                                 "이름"};
    std::uint32_t index = 100;
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        SD_GAME_ACCOUNT_INFO in = Account(++index, name, 1, false);
        db.InsertGameAccountInfo2(in);
        SD_GAME_ACCOUNT_INFO found;
        ASSERT_TRUE(db.QueryGameAccountInfoByLoginID(found, name));
        EXPECT_EQ(found.m_AccountName, name);
        EXPECT_EQ(found.m_TeamDBKey, index);
        EXPECT_EQ(found.m_UniqueKey, in.m_UniqueKey);

        // Must change the row of this very name only, with the name bound as a value.
        db.UpdateGameAccountInfo(name, "f_lastLogined", 1);
        SD_GAME_ACCOUNT_INFO again;
        ASSERT_TRUE(db.QueryGameAccountInfoByLoginID(again, name));
        EXPECT_TRUE(again.m_bLogin);

        // Copies the record and changes name, key and type. The update then finds the row by its
        // old name and writes the new one, so the old name must no longer match.
        SD_GAME_ACCOUNT_INFO renamed = in;
        renamed.m_AccountName = name + "'2";
        renamed.m_UniqueKey = Guid::NewGuid();
        renamed.m_AccountType = 2;
        db.UpdateGameAccountInfo(name, renamed);
        SD_GAME_ACCOUNT_INFO gone;
        EXPECT_FALSE(db.QueryGameAccountInfoByLoginID(gone, name));
        ASSERT_TRUE(db.QueryGameAccountInfoByLoginID(found, renamed.m_AccountName));
        EXPECT_EQ(found.m_UniqueKey, renamed.m_UniqueKey);
        EXPECT_EQ(found.m_AccountType, 2);
    }
    EXPECT_TRUE(db.CheckExistTBL("GameAccountTBL"));
    SD_GAME_ACCOUNT_INFO missing;
    // "O" is only the beginning of "O'Brien": the search wants the whole name, not a part.
    EXPECT_FALSE(db.QueryGameAccountInfoByLoginID(missing, "O"));
    EXPECT_FALSE(missing.m_bInfoRead);
}

TEST_F(DBManagerAccountTest, BrokenUniqueKeyIsAnErrorAndTheRecordIsUntouched) {
    engine::Database raw = OpenRaw(db.AccountDBFile());
    // The raw connection gets round the manager's insert, so a key that is no valid Guid can reach
    // the table.
    raw.Execute("INSERT INTO GameAccountTBL (f_userIndex, f_name, f_uniqueKey, f_lastLogined) VALUES (1, 'b', 'junk', 1);");
    SD_GAME_ACCOUNT_INFO info;
    info.m_AccountName = "before";
    EXPECT_THROW(db.QueryGameAccountInfo(info), GuidFormatError);
    // The key must be parsed before any field is assigned, otherwise the name would already have
    // changed to "b" when the error was thrown.
    EXPECT_EQ(info.m_AccountName, "before");
    EXPECT_FALSE(info.m_bInfoRead);
}

TEST_F(DBManagerAccountTest, DeleteGameAccountTBLRemovesTheGuestsFileAndEveryRow) {
    // The guest's own database exists; another user's file is left alone.
    db.OpenDataBase(21);
    db.OpenDataBase(22);
    db.OpenAccountDB();
    db.InsertGameAccountInfo2(Account(22, "member", 1, true));
    db.InsertGameAccountInfo2(Account(21, "guest", 0, false));
    SD_GAME_ACCOUNT_INFO info;
    db.DeleteGameAccountTBL(info, GAME_ACCOUNT_TYPE::eGAT_GUEST);
    // The record is filled from the guest row, and its team key 21 names the file to delete. The
    // rows go for every account, the member's included.
    EXPECT_EQ(info.m_TeamDBKey, 21u);
    EXPECT_FALSE(db.IsExistGameDBFile(21));
    EXPECT_TRUE(db.IsExistGameDBFile(22));
    EXPECT_FALSE(db.ExecuteSelectQuery("SELECT 1 FROM GameAccountTBL;"));

    // No guest row: no file is deleted, the table is still emptied.
    db.InsertGameAccountInfo2(Account(22, "member", 1, true));
    SD_GAME_ACCOUNT_INFO none;
    // The record stays unread, so there is no index to build a file name from.
    db.DeleteGameAccountTBL(none, GAME_ACCOUNT_TYPE::eGAT_GUEST);
    EXPECT_FALSE(none.m_bInfoRead);
    EXPECT_TRUE(db.IsExistGameDBFile(22));
    EXPECT_FALSE(db.ExecuteSelectQuery("SELECT 1 FROM GameAccountTBL;"));
}

TEST_F(DBManagerAccountTest, ExecuteSelectQueryBindsItsValues) {
    db.InsertGameAccountInfo2(Account(9, "it's", 0, true));
    // The placeholders are filled in order, and a value may be text or a 64-bit integer. The quote
    // in the name needs no escaping because it never becomes part of the SQL.
    EXPECT_TRUE(db.ExecuteSelectQuery("SELECT 1 FROM GameAccountTBL WHERE f_name = ? AND f_userIndex = ?;",
                                      {std::string("it's"), std::int64_t{9}}));
    EXPECT_FALSE(db.ExecuteSelectQuery("SELECT 1 FROM GameAccountTBL WHERE f_name = ?;", {std::string("it")}));
    // A query that finds no row is false, but one that cannot be prepared, here for a table that
    // does not exist, throws.
    EXPECT_THROW(db.ExecuteSelectQuery("SELECT 1 FROM Nowhere;"), engine::DatabaseError);
}

}  // namespace
}  // namespace ballpark::test
