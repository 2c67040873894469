/*
 * Keeps a client's local data in keyed SQLite files through a single connection, m_DB. Initialize
 * opens the main file, OpenAccountDB the account list and OpenDataBase one user's game file; all
 * three go through OpenKeyed, which closes the previous file, so a query reaches whichever file
 * was opened last. Values are bound to placeholders, while table names passed in as text are
 * checked against the list in Tables() before they join the SQL. The query methods that fill an
 * output return false when no row matches, and several that call back collect their rows first and
 * call out afterwards.
 */
#include "foundation/DBManager.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/db/DerivedKeys.h"
#include "engine/db/PassPhrase.h"
#include "engine/io/Application.h"
#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/text/Utf.h"
#include "foundation/CFriendBattleData.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/REPLAY_FIND_DATA.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/UserProfileData.h"
#include "foundation/WatchException.h"

namespace ballpark {

namespace {

// --- fixed identifiers --------------------------------------------------------------------------

struct TableDef {
    const char* name;
    std::vector<std::string> columns;
};

// Numbered("f_SaveData", 3) gives f_SaveData0, f_SaveData1 and f_SaveData2; a count of 0 gives an
// empty list.
std::vector<std::string> Numbered(const char* prefix, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    return names;
}

// The list is taken by value, so the insertion changes only this copy. For the local saves it
// turns 20 slot names into 21 columns with id in front.
std::vector<std::string> WithId(std::vector<std::string> rest) {
    rest.insert(rest.begin(), "id");
    return rest;
}

// The order matters: BuildTBLName uses the number of a DBTBL_TYPE as an index into this list, so a
// new entry must sit at the position of its enumerator. PurchaseTBL is not listed, so the name
// checks refuse it; EnsurePurchaseTable looks after that table instead.
const std::vector<TableDef>& Tables() {
    // Built once, on the first call, and kept until the process ends, so the references that
    // ColumnNames returns into it stay valid.
    static const std::vector<TableDef> tables = {
        {"TeamImageTBL", {"id", "f_EmblemBig", "f_EmblemSmall", "f_UniformEmblem", "f_CapEmblem"}},
        {"PlayerImageTBL", {"id", "f_teamDBKey", "f_playerUID", "f_face", "f_backname"}},
        {"LocalSaveDataTBL", WithId(Numbered("f_SaveData", 20))},
        {"ReplayTBL", {"id", "TeamDBKey", "SIResult", "TurnResult", "PlayInfo", "TBAM"}},
        {"FriendBattlePlayerTBL", {"f_UserIndex", "f_LeageLevel", "f_strName", "f_SendMail", "f_Index"}},
        {"FriendDBTBL", {"f_value_0", "f_value_1", "f_value_2"}},
        {"SingularDBTBL", Numbered("f_SaveData", 40)},
        {"UserProfilTBL", {"id", "f_UserIndex", "f_szUserID", "f_szProfile"}},
        {"GameAccountTBL",
         {"id", "f_userIndex", "f_name", "f_uniqueKey", "f_lastLogined", "f_accountType", "f_point", "f_cash",
          "f_playTicket", "f_playTicketRechargeSec", "f_itemInvencount", "f_missionSlotCount", "f_playTicketAdsCount",
          "f_newMailCount", "f_flags", "f_tutorialStep", "f_changeDevice", "f_eventPlayCount", "f_adsViewCount"}},
    };
    return tables;
}


// SQLite can't bind a table name as a parameter, so it has to be joined into the SQL text; this
// check keeps that text to known names. The match is exact: "replaytbl" is refused although SQLite
// itself ignores case.
void RequireTable(const std::string& tableName) {
    if (!DBManager::IsTableName(tableName)) {
        throw DBIdentifierError("'" + tableName + "' is not a table of the local databases");
    }
}

// An unknown table has an empty column list, so every column asked of it is refused as well.
void RequireColumn(std::string_view table, const std::string& column) {
    const std::vector<std::string>& columns = DBManager::ColumnNames(table);
    if (std::find(columns.begin(), columns.end(), column) == columns.end()) {
        throw DBIdentifierError("'" + column + "' is not a column of " + std::string(table));
    }
}

// The column's name is the enumeration's own text, checked against the table's columns.
std::string PlayerImageColumnName(PLAYER_IMAGE_COLUMN column) {
    const std::string_view name = Enum<PLAYER_IMAGE_COLUMN>::GetName(column);
    // An empty name would leave a hole in the SQL text, so it is refused here with the number of
    // the value in the message.
    if (name.empty()) {
        throw DBIdentifierError("image column " + std::to_string(static_cast<int>(column)) + " of PlayerImageTBL");
    }
    return std::string(name);
}

// Slot 4 becomes "f_SaveData4". The range check comes first because the number is joined into the
// SQL text and has to name an existing column.
std::string SlotColumn(LOCAL_SAVE_DATA_TYPE slot) {
    const auto n = static_cast<std::int32_t>(slot);
    if (n < 0 || n >= DBManager::kLocalSaveSlots) {
        throw DBIdentifierError("local save slot " + std::to_string(n) + " does not exist");
    }
    return "f_SaveData" + std::to_string(n);
}

// --- statements ---------------------------------------------------------------------------------

constexpr const char* kCreateAccountTBL =
    "CREATE TABLE GameAccountTBL (id INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT UNIQUE, f_userIndex INTEGER, "
    "f_name TEXT, f_uniqueKey TEXT, f_lastLogined INTEGER DEFAULT 0, f_accountType INTEGER DEFAULT 0, "
    "f_point INTEGER DEFAULT 0, f_cash INTEGER DEFAULT 0, f_playTicket INTEGER DEFAULT 0, "
    "f_playTicketRechargeSec REAL DEFAULT 0, f_itemInvencount INTEGER DEFAULT 0, "
    "f_missionSlotCount INTEGER DEFAULT 0, f_playTicketAdsCount INTEGER DEFAULT 0, "
    "f_newMailCount INTEGER DEFAULT 0, f_flags INTEGER DEFAULT 0, f_tutorialStep INTEGER DEFAULT 0, "
    "f_changeDevice INTEGER DEFAULT 0, f_eventPlayCount INTEGER DEFAULT 0, f_adsViewCount INTEGER DEFAULT 0);";

// These 18 names set the order of the values in InsertGameAccountInfo, which also asks for 18
// placeholders; all three must change together. ReadAccountRow reads by name and doesn't depend on
// the order. The id is left out, so SQLite assigns it.
constexpr const char* kAccountAllColumns =
    "f_userIndex, f_name, f_uniqueKey, f_lastLogined, f_accountType, f_point, f_cash, f_playTicket, "
    "f_playTicketRechargeSec, f_itemInvencount, f_missionSlotCount, f_playTicketAdsCount, f_newMailCount, "
    "f_flags, f_tutorialStep, f_changeDevice, f_eventPlayCount, f_adsViewCount";
// The first five names of the list above. A row inserted with only these takes the DEFAULT 0 of
// the other columns.
constexpr const char* kAccountKeyColumns = "f_userIndex, f_name, f_uniqueKey, f_lastLogined, f_accountType";

// Placeholders(3) gives "?, ?, ?"; a count of 0 gives an empty text.
std::string Placeholders(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += i == 0 ? "?" : ", ?";
    return text;
}

// Only the first "{0}" is replaced. The format must contain one: without it find returns npos and
// replace throws std::out_of_range.
std::string FormatCreate(const char* format, const std::string& table) {
    std::string text(format);
    const std::size_t at = text.find("{0}");
    text.replace(at, 3, table);
    return text;
}

// Each entry is a whole column definition, type included: {"a INTEGER", "b BLOB"} ends as "(a
// INTEGER, b BLOB);".
std::string CreateFromColumns(const std::string& table, const std::vector<std::string>& columns) {
    std::string text = "CREATE TABLE IF NOT EXISTS " + table + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (i > 0) text += ", ";
        text += columns[i];
    }
    return text + ");";
}

// Adds the same type to each name, so "f_value_0" becomes "f_value_0 INTEGER".
std::vector<std::string> Typed(const std::vector<std::string>& names, const char* type) {
    std::vector<std::string> out;
    for (const std::string& n : names) out.push_back(n + " " + type);
    return out;
}

// --- values -------------------------------------------------------------------------------------

// Unsigned 32-bit values are stored whole.
std::int64_t Whole(std::uint32_t value) { return static_cast<std::int64_t>(value); }

// Binds the values by position, so their order must be that of the question marks in the SQL. The
// count starts at 1 because SQLite numbers its parameters from 1.
void BindAll(engine::Statement& st, std::initializer_list<DBValue> values) {
    int index = 1;
    for (const DBValue& value : values) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The C++ type of a value picks how it is stored: the two integer types as
                // INTEGER, double as REAL, std::string as TEXT. Callers therefore spell out
                // std::int32_t{...} or Whole(...) for their bytes, flags and unsigned numbers.
                if constexpr (std::is_same_v<T, std::int32_t>) {
                    st.BindInt32(index, v);
                } else if constexpr (std::is_same_v<T, std::int64_t>) {
                    st.BindInt64(index, v);
                } else if constexpr (std::is_same_v<T, double>) {
                    st.BindDouble(index, v);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    st.BindText(index, v);
                } else {
                    st.BindBlob(index, v);
                }
            },
            value);
        ++index;
    }
}

// The size and the mipmap flag come from the caller; nothing here compares them with the bytes.
std::unique_ptr<DBImage> MakeImage(std::vector<std::uint8_t> bytes, std::int32_t width, std::int32_t height,
                                   bool mipmap) {
    // No bytes means no image. A query can therefore find its row and return true while the
    // texture is still null.
    if (bytes.empty()) return nullptr;
    auto image = std::make_unique<DBImage>();
    image->width = width;
    image->height = height;
    image->mipmap = mipmap;
    image->bytes = std::move(bytes);
    return image;
}

// Person names in STRING columns (numeric affinity) get a letter appended, so a name of digits
// stays text; reading drops the last character again.
std::string WithSuffix(const std::string& text) { return text + "a"; }

std::string WithoutSuffix(const std::string& stored) {
    // WithSuffix stores at least the letter itself, "a" for an empty name, so an empty stored text
    // can't have come from it.
    if (stored.empty()) throw engine::DatabaseError("a stored name is empty: it lacks its suffix");
    // The usual case: "123a" gives back "123".
    if (stored.back() == 'a') return stored.substr(0, stored.size() - 1);
    // A text with another ending still loses its last character, counted in UTF-16 units because
    // one character can take several bytes in UTF-8.
    return engine::Utf16Substring(stored, 0, engine::Utf16Length(stored) - 1);
}

// The profile text is bound as a blob of its UTF-8 bytes: a STRING column would turn a text that
// looks like a number ("007", "1.50") into that number. Rows stored as text read the same way.
std::string ReadProfileText(const engine::Statement& st, int column) {
    if (st.ColumnType(column) == engine::DbValueType::Blob) {
        const std::vector<std::uint8_t> bytes = st.GetBlob(column);
        return std::string(bytes.begin(), bytes.end());
    }
    return st.GetText(column);
}

// Copies the bytes unchanged, zero bytes included. The purchase columns use it too, for writing
// and for finding an order.
std::vector<std::uint8_t> ProfileBytes(const std::string& text) {
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

constexpr const char* kMainDBFileName = "DataBase.db";
constexpr const char* kAccountDBFileName = "AccountInfo.db";
// DatabaseFiles recognises the users' files by this prefix. With another prefix, existing files
// would no longer count when PassPhrase decides whether a new key may be made.
constexpr const char* kGameDBFilePrefix = "LocalData_";

// User 42 gets "LocalData_42" in the folder. Opening, testing and deleting a game file all build
// the path here, so they agree on it.
std::string GameDBPath(const std::string& folder, std::uint32_t userIndex) {
    return folder + "/" + kGameDBFilePrefix + std::to_string(userIndex);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Connection and schema

DBManager::~DBManager() { Destroy(); }

// Compares whole names with case, and needs no open database.
bool DBManager::IsTableName(std::string_view tableName) {
    for (const TableDef& t : Tables()) {
        if (tableName == t.name) return true;
    }
    return false;
}

// An unknown table gives a shared empty list instead of an error; RequireColumn relies on this to
// refuse its columns.
const std::vector<std::string>& DBManager::ColumnNames(std::string_view tableName) {
    static const std::vector<std::string> none;
    for (const TableDef& t : Tables()) {
        if (tableName == t.name) return t.columns;
    }
    return none;
}

// Sets the paths of the main and the account file, but opens only the main one. The account file
// waits for OpenAccountDB, which then takes over the connection.
void DBManager::Initialize() {
    ++m_nInitializeCount;
    const std::string folder = Application::persistentDataPath();
    m_DBFile = Path::Combine(folder, kMainDBFileName);
    m_AccountDBFile = Path::Combine(folder, kAccountDBFileName);
    OpenKeyed(m_DBFile);
    CheckAndCreateTBL();
}

// Replaces the current connection with the given file. Statements prepared afterwards run against
// this file, so callers must open the right one before they query.
void DBManager::OpenKeyed(const std::string& path) {
    m_DB.Close();
    const std::string folder = Path::GetDirectoryName(path);
    // The folder has to exist before PassPhrase runs, because a first start may write the key file
    // into it.
    if (!folder.empty()) Directory::CreateDirectory(folder);
    std::string pass = PassPhrase(folder);
    // Whatever fails inside, the pass phrase is wiped and the connection closed before the
    // exception goes on, so the IsOpen checks elsewhere don't take a half-opened file for a ready
    // one.
    try {
        // The keys of the pass phrase stay for the manager's life: each file salt is derived once
        // (the files this manager makes share one), not on every open.
        if (!m_Keys || !m_Keys->Of(pass)) m_Keys = std::make_unique<engine::DerivedKeys>(pass);
        m_DB.Open(path);
        m_DB.Key(*m_Keys);
        // A write-ahead log with normal synchronisation: a commit appends to the log without a disk
        // sync of its own, so storing a plate appearance costs no sync; a killed process loses at
        // most the transaction being written, never a committed one.
        m_DB.Execute("PRAGMA journal_mode=WAL;");
        m_DB.Execute("PRAGMA synchronous=NORMAL;");
    } catch (...) {
        OPENSSL_cleanse(pass.data(), pass.size());
        m_DB.Close();
        throw;
    }
    // OPENSSL_cleanse is used because a compiler may drop a plain memset on a string that is about
    // to be destroyed.
    OPENSSL_cleanse(pass.data(), pass.size());
}

// Goes through the same lookup as OpenKeyed, so it can throw MissingKeyFileError too, and in a
// folder without databases it is allowed to make the key file.
std::string DBManager::GetKeyString() { return PassPhrase(Application::persistentDataPath()); }

std::vector<std::string> DBManager::DatabaseFiles(const std::string& folder) {
    std::vector<std::string> names;
    // A folder that doesn't exist yet counts as holding no databases, which lets a first start
    // create its key.
    if (!Directory::Exists(folder)) return names;
    for (const std::string& file : Directory::GetFiles(folder)) {
        const std::string name = Path::GetFileName(file);
        // rfind with position 0 tests only the start of the name: "LocalData_42" matches,
        // "old_LocalData_42" does not. Side files such as "LocalData_42-wal" match as well.
        if (name == kMainDBFileName || name == kAccountDBFileName || name.rfind(kGameDBFilePrefix, 0) == 0)
            names.push_back(name);
    }
    return names;
}

std::string DBManager::PassPhrase(const std::string& folder) {
    const std::string keyFile = Path::Combine(folder, kKeyFileName);
    const std::vector<std::string> databases = DatabaseFiles(folder);
    // Databases made before are keyed with the pass phrase they were made with: a new key would
    // open none of them, and writing it would hide the loss from every later start.
    const engine::MissingKeyFile missing =
        databases.empty() ? engine::MissingKeyFile::Create : engine::MissingKeyFile::Refuse;
    try {
        return LoadOrCreatePassPhrase(keyFile, kPassPhraseEnvironment, nullptr, missing);
    } catch (const engine::MissingKeyFileError&) {
        // The same exception type is thrown again, so a caller that catches it still does, but the
        // text now names the folder and the databases found, for example "DataBase.db,
        // LocalData_42".
        std::string names;
        for (const std::string& name : databases) names += (names.empty() ? "" : ", ") + name;
        throw engine::MissingKeyFileError(
            "the key file '" + keyFile + "' is missing, but the databases in '" + folder + "' (" + names +
            ") were made with a pass phrase it held: start with that pass phrase in " + kPassPhraseEnvironment +
            ", or put the key file back. No new key file is written, and the databases are left as they are");
    }
}

void DBManager::OpenAccountDB() {
    // Lets the account list be opened without an earlier Initialize; a path already set is kept.
    if (m_AccountDBFile.empty()) m_AccountDBFile = Path::Combine(Application::persistentDataPath(), kAccountDBFileName);
    OpenKeyed(m_AccountDBFile);
    // The account statement has no IF NOT EXISTS, so running it on an existing table would fail;
    // the check must come first.
    if (!CheckExistTBL(kAccountTableName)) m_DB.Execute(kCreateAccountTBL);
}

// Switches the connection to one user's own file and makes its missing tables. The main or account
// file open until now is closed.
void DBManager::OpenDataBase(std::uint32_t userIndex) {
    m_DB.Close();
    m_GameDBFile = GameDBPath(Application::persistentDataPath(), userIndex);
    OpenKeyed(m_GameDBFile);
    BuildGameDBTBL();
    // Reached only when the file opened and its tables were made; an exception before this leaves
    // the flag as it was.
    m_bInitDbTbl = true;
}

void DBManager::CloseDataBase() { m_DB.Close(); }

void DBManager::Destroy() { m_DB.Close(); }

// Makes the tables that are missing and keeps existing ones with their rows. It runs for the main
// file and for each game file, so both kinds hold the same set of tables. The result is true on
// each return; failures leave as exceptions.
bool DBManager::CheckAndCreateTBL() {
    for (std::int32_t t = 0; t < static_cast<std::int32_t>(DBTBL_TYPE::eDBT_MAX); ++t) {
        const auto type = static_cast<DBTBL_TYPE>(t);
        if (!CheckExistTBL(BuildTBLName(type))) {
            m_DB.Execute(BuildCreateTBLString(type));
        } else if (type == DBTBL_TYPE::eDBT_PLAYER_IMAGE_INFO) {
            // A player table from before the key was unique: the newest row of each player stays.
            m_DB.Execute(
                "DELETE FROM PlayerImageTBL WHERE id NOT IN "
                "(SELECT MAX(id) FROM PlayerImageTBL GROUP BY f_teamDBKey, f_playerUID);");
            // The index can be made only after the DELETE above, because SQLite refuses a unique
            // index over duplicate keys. If rows 3 and 7 belong to the same player, row 7 stays.
            // UpdatePlayerImage needs this uniqueness for its INSERT OR IGNORE.
            m_DB.Execute(
                "CREATE UNIQUE INDEX IF NOT EXISTS PlayerImageKey ON PlayerImageTBL (f_teamDBKey, f_playerUID);");
        }
    }
    return true;
}

void DBManager::BuildGameDBTBL() { CheckAndCreateTBL(); }

// Tells whether a table exists by preparing a SELECT on it, which fails when the table is missing.
// The statement is never stepped, so an empty table counts as existing. A closed database gives
// false, but an unknown name throws.
bool DBManager::CheckExistTBL(const std::string& tableName) {
    RequireTable(tableName);
    if (!m_DB.IsOpen()) return false;
    engine::Statement st;
    return m_DB.TryPrepare("SELECT 1 FROM " + tableName + ";", st);
}

// True when the query yields at least one row; the row itself is not handed out. A closed database
// gives false, the same answer as no row. The SQL text is taken as given, without the name checks.
bool DBManager::ExecuteSelectQuery(std::string_view sql, std::initializer_list<DBValue> values) {
    if (!m_DB.IsOpen()) return false;
    engine::Statement st = m_DB.Prepare(sql);
    BindAll(st, values);
    return st.Step();
}

// Removes the rows only; the table and its columns stay, so inserts work straight afterwards.
bool DBManager::DeleteTBL(const std::string& tableName) {
    RequireTable(tableName);
    Run("DELETE FROM " + tableName + ";", {});
    return true;
}

// A value outside the enumeration's range gives an empty text. The number is used directly as an
// index into Tables().
std::string DBManager::BuildTBLName(DBTBL_TYPE type) {
    const auto t = static_cast<std::int32_t>(type);
    if (t < 0 || t >= static_cast<std::int32_t>(DBTBL_TYPE::eDBT_MAX)) return std::string();
    return Tables()[static_cast<std::size_t>(t)].name;
}

// The columns here must keep the names listed in Tables(). Because of IF NOT EXISTS, a changed
// definition reaches new files only; a table that already exists keeps its old columns unless
// something alters it, as EnsurePurchaseTable does for purchases.
std::string DBManager::BuildCreateTBLString(DBTBL_TYPE type) {
    const std::string name = BuildTBLName(type);
    switch (type) {
        case DBTBL_TYPE::eDBT_TEAM_IMAGE_INFO:
            return FormatCreate(
                "CREATE TABLE IF NOT EXISTS {0} (id INTEGER PRIMARY KEY, f_EmblemBig BLOB, f_EmblemSmall BLOB, "
                "f_UniformEmblem BLOB, f_CapEmblem);",
                name);
        case DBTBL_TYPE::eDBT_PLAYER_IMAGE_INFO:
            // New tables carry the unique key from the start; older ones receive it through the
            // index made in CheckAndCreateTBL.
            return FormatCreate(
                "CREATE TABLE IF NOT EXISTS {0} (id INTEGER PRIMARY KEY, f_teamDBKey INTEGER, f_playerUID INTEGER, "
                "f_face BLOB, f_backname BLOB, UNIQUE (f_teamDBKey, f_playerUID));",
                name);
        case DBTBL_TYPE::eDBT_LOCAL_SAVE_DATA: {
            // The 20 slots must match the list in Tables() and kLocalSaveSlots, since the save
            // methods build their column names from slot numbers.
            std::vector<std::string> columns = Typed(Numbered("f_SaveData", 20), "INTEGER");
            columns.insert(columns.begin(), "id INTEGER PRIMARY KEY");
            return CreateFromColumns(name, columns);
        }
        case DBTBL_TYPE::eDBT_REPLAY_DATA:
            // AUTOINCREMENT keeps the ids of deleted replays from being used again, so an old id
            // can't come to mean a newer replay.
            return CreateFromColumns(name, {"id INTEGER PRIMARY KEY AUTOINCREMENT", "TeamDBKey INTEGER",
                                            "SIResult INTEGER", "TurnResult INTEGER", "PlayInfo BLOB", "TBAM BLOB"});
        case DBTBL_TYPE::eDBT_FRIEND_BATTLE_PLAYER_DATA:
            // The primary key allows one row for each player, which is why InsertFriendBattle
            // looks for a row before it inserts. STRING has numeric affinity in SQLite, so
            // f_strName is stored with a suffix.
            return CreateFromColumns(name, {"f_UserIndex INTEGER PRIMARY KEY", "f_LeageLevel INTEGER",
                                            "f_strName STRING", "f_SendMail INTEGER", "f_Index INTEGER"});
        case DBTBL_TYPE::eDBT_FRIEND_DATA:
            // There is no key column, so nothing in the table itself limits it to one row;
            // QueryFriend and UpdateFriend treat it as a single record.
            return CreateFromColumns(name, Typed(Numbered("f_value_", 3), "INTEGER"));
        case DBTBL_TYPE::eDBT_SINGULAR_DATA:
            return CreateFromColumns(name, Typed(Numbered("f_SaveData", 40), "INTEGER"));
        case DBTBL_TYPE::eDBT_PROFILE_DATA:
            return FormatCreate(
                "CREATE TABLE IF NOT EXISTS {0} (id INTEGER PRIMARY KEY, f_UserIndex INTEGER,  f_szUserID STRING, "
                "f_szProfile STRING);",
                name);
        default:
            return std::string();
    }
}

// Looks only at the disk: the file is not opened, and the current connection stays as it is.
bool DBManager::IsExistGameDBFile(std::uint32_t userIndex) const {
    return File::Exists(GameDBPath(Application::persistentDataPath(), userIndex));
}

void DBManager::WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    File::WriteAllBytes(path, bytes);
}

engine::Statement DBManager::Prepare(std::string_view sql) { return m_DB.Prepare(sql); }

// For statements whose rows, if any, are not wanted. The values go to the question marks in order.
void DBManager::Run(std::string_view sql, std::initializer_list<DBValue> values) {
    engine::Statement st = Prepare(sql);
    BindAll(st, values);
    st.Execute();
}

// Steps once and stops, so one matching row is enough and the others are not fetched.
bool DBManager::Exists(std::string_view sql, std::initializer_list<DBValue> values) {
    engine::Statement st = Prepare(sql);
    BindAll(st, values);
    return st.Step();
}

// Hands the error to exactly one receiver: the handler set on this manager, else the client's
// exception watcher, else the console. It doesn't rethrow, so QueryFriend can carry on after a
// failed read.
void DBManager::ReportException(const std::exception& ex) {
    if (m_ExceptionHandler) {
        m_ExceptionHandler(ex);
    } else if (WatchException* watcher = R27_GLOBAL::WATCH_EXCEPTION()) {
        watcher->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, ex);
    } else {
        Console::LogError(std::string("local database: ") + ex.what());
    }
}

// ---------------------------------------------------------------------------------------------
// Account list

void DBManager::ReadAccountRow(const engine::Statement& st, SD_GAME_ACCOUNT_INFO& info, bool full) {
    const auto index = static_cast<std::uint32_t>(st.GetInt32("f_userIndex"));
    // The same column fills a different field by the kind of read: m_UserIndex for a full row,
    // m_TeamDBKey for the five key columns. DeleteGameAccountTBL takes the number of the game file
    // from m_TeamDBKey.
    if (full) {
        info.m_UserIndex = index;
    } else {
        info.m_TeamDBKey = index;
    }
    info.m_AccountName = st.GetText("f_name");
    info.m_UniqueKey = Guid::Parse(st.GetText("f_uniqueKey"));
    // Despite its name the column holds a flag: the inserts write 1 for logged in and 0 for not.
    info.m_bLogin = st.GetInt32("f_lastLogined") > 0;
    info.m_AccountType = static_cast<std::uint8_t>(st.GetInt32("f_accountType"));
    // The short queries select only five columns, so the names below would not be in their result.
    if (!full) return;
    info.m_Point = static_cast<std::uint32_t>(st.GetInt32("f_point"));
    info.m_Cash = static_cast<std::uint32_t>(st.GetInt32("f_cash"));
    info.m_PlayTicket = static_cast<std::uint32_t>(st.GetInt32("f_playTicket"));
    info.m_PlayTicketRechargeSec = static_cast<float>(st.GetDouble("f_playTicketRechargeSec"));
    info.m_ItemInvenCnt = static_cast<std::uint16_t>(st.GetInt32("f_itemInvencount"));
    info.m_MissionSlotCnt = static_cast<std::uint8_t>(st.GetInt32("f_missionSlotCount"));
    // The column name and the field differ here, and again for f_eventPlayCount and
    // m_MarketReviewRemainGames below. InsertGameAccountInfo writes the same pairs, so a change
    // must be made on both sides.
    info.m_MarketReview = static_cast<std::uint8_t>(st.GetInt32("f_playTicketAdsCount"));
    info.m_NewMailCount = static_cast<std::uint16_t>(st.GetInt32("f_newMailCount"));
    info.m_Flags = static_cast<std::uint32_t>(st.GetInt32("f_flags"));
    info.m_TutorialStep = static_cast<std::uint8_t>(st.GetInt32("f_tutorialStep"));
    info.m_bChangeDevice = st.GetInt32("f_changeDevice") != 0;
    info.m_MarketReviewRemainGames = static_cast<std::uint16_t>(st.GetInt32("f_eventPlayCount"));
    info.m_AdsViewCount = static_cast<std::uint8_t>(st.GetInt32("f_adsViewCount"));
}

// Loads the whole row of the account marked as logged in.
bool DBManager::QueryGameAccountInfo(SD_GAME_ACCOUNT_INFO& info) {
    // A record that was already read is left alone, so false can mean "already loaded" as well as
    // "nobody is logged in".
    if (info.m_bInfoRead) return false;
    engine::Statement st =
        Prepare(std::string("SELECT ") + kAccountAllColumns + " FROM GameAccountTBL WHERE f_lastLogined = ?;");
    st.BindInt32(1, 1);
    if (!st.Step()) return false;
    SD_GAME_ACCOUNT_INFO read = info;  // the record changes only when the whole row reads
    ReadAccountRow(st, read, true);
    read.m_bInfoRead = true;
    info = std::move(read);
    return true;
}

bool DBManager::QueryGameAccountByType(SD_GAME_ACCOUNT_INFO& info, [[maybe_unused]] GAME_ACCOUNT_TYPE type) {
    // The guest row is the one looked for, whatever the type asked.
    engine::Statement st =
        Prepare(std::string("SELECT ") + kAccountKeyColumns + " FROM GameAccountTBL WHERE f_accountType = ?;");
    st.BindInt32(1, static_cast<std::int32_t>(GAME_ACCOUNT_TYPE::eGAT_GUEST));
    if (!st.Step()) return false;
    // Starting from a copy keeps the fields that the five key columns don't cover, and an
    // exception while reading leaves info unchanged.
    SD_GAME_ACCOUNT_INFO read = info;
    ReadAccountRow(st, read, false);
    read.m_bInfoRead = true;
    info = std::move(read);
    return true;
}

// Fills the key fields only; points, tickets and the other counters keep what info held. Names are
// not unique in the table, so with several matches the first row SQLite returns is used.
bool DBManager::QueryGameAccountInfoByLoginID(SD_GAME_ACCOUNT_INFO& info, const std::string& accountName) {
    engine::Statement st =
        Prepare(std::string("SELECT ") + kAccountKeyColumns + " FROM GameAccountTBL WHERE f_name = ?;");
    st.BindText(1, accountName);
    if (!st.Step()) return false;
    SD_GAME_ACCOUNT_INFO read = info;
    ReadAccountRow(st, read, false);
    read.m_bInfoRead = true;
    info = std::move(read);
    return true;
}

// Adds a row with the five key columns and doesn't look for an existing account of that name. The
// value order follows kAccountKeyColumns.
bool DBManager::InsertGameAccountInfo2(const SD_GAME_ACCOUNT_INFO& info) {
    Run(std::string("INSERT INTO GameAccountTBL (") + kAccountKeyColumns + ") VALUES (" + Placeholders(5) + ");",
        {Whole(info.m_UserIndex), info.m_AccountName, info.m_UniqueKey.ToString(), std::int32_t{info.m_bLogin ? 1 : 0},
         std::int32_t{info.m_AccountType}});
    return true;
}

// Adds a complete row. The values must stay in the order of kAccountAllColumns, because they are
// bound by position and a swap of two integers would go unnoticed.
bool DBManager::InsertGameAccountInfo(const SD_GAME_ACCOUNT_INFO& info) {
    Run(std::string("INSERT INTO GameAccountTBL (") + kAccountAllColumns + ") VALUES (" + Placeholders(18) + ");",
        {Whole(info.m_UserIndex), info.m_AccountName, info.m_UniqueKey.ToString(), std::int32_t{info.m_bLogin ? 1 : 0},
         std::int32_t{info.m_AccountType}, Whole(info.m_Point), Whole(info.m_Cash), Whole(info.m_PlayTicket),
         static_cast<double>(info.m_PlayTicketRechargeSec), std::int32_t{info.m_ItemInvenCnt},
         std::int32_t{info.m_MissionSlotCnt}, std::int32_t{info.m_MarketReview}, std::int32_t{info.m_NewMailCount},
         Whole(info.m_Flags), std::int32_t{info.m_TutorialStep}, std::int32_t{info.m_bChangeDevice ? 1 : 0},
         std::int32_t{info.m_MarketReviewRemainGames}, std::int32_t{info.m_AdsViewCount}});
    return true;
}

// accountName finds the row and info holds the new values, so this can rename an account. The
// login flag and the counters are not touched, and the result is true even when no row matched.
bool DBManager::UpdateGameAccountInfo(const std::string& accountName, const SD_GAME_ACCOUNT_INFO& info) {
    Run("UPDATE GameAccountTBL SET f_name = ?, f_uniqueKey = ?, f_accountType = ? WHERE f_name = ?;",
        {info.m_AccountName, info.m_UniqueKey.ToString(), std::int32_t{info.m_AccountType}, accountName});
    return true;
}

bool DBManager::UpdateGameAccountInfo(const std::string& accountName, const std::string& column, std::int32_t value) {
    // The column name is joined into the SQL, so it must be one of the account table's columns;
    // otherwise this throws before anything is written.
    RequireColumn(kAccountTableName, column);
    Run("UPDATE GameAccountTBL SET " + column + " = ? WHERE f_name = ?;", {value, accountName});
    return true;
}

// Clears the flag on each row, after which QueryGameAccountInfo finds nobody until an account is
// marked again.
void DBManager::UpdateAllGameaccountLogout() { Run("UPDATE GameAccountTBL SET f_lastLogined = ?;", {std::int32_t{0}}); }

void DBManager::DeleteGameAccountTBL(SD_GAME_ACCOUNT_INFO& info, GAME_ACCOUNT_TYPE type) {
    // The row must be read before the table is emptied, since it holds the number of the game
    // file. The && matters too: m_TeamDBKey is filled by the query on its left. With no such row,
    // no file is deleted, but the rows still go.
    if (QueryGameAccountByType(info, type) && IsExistGameDBFile(info.m_TeamDBKey)) {
        File::Delete(GameDBPath(Application::persistentDataPath(), info.m_TeamDBKey));
    }
    DeleteTBL(kAccountTableName);
}

// Deletes each row with that name; true is returned even if there was none.
bool DBManager::DeleteGameAccountInfoByLoginID(const std::string& accountName) {
    Run("DELETE FROM GameAccountTBL WHERE f_name = ?;", {accountName});
    return true;
}

// ---------------------------------------------------------------------------------------------
// Team images

bool DBManager::IsExistTeamImage(std::uint32_t teamKey) {
    // The unsigned key is bound as a 64-bit value, so 3000000000 stays positive instead of
    // wrapping to a negative number. Reads and writes must both do this to meet the same row.
    return Exists("SELECT 1 FROM TeamImageTBL WHERE id = ?;", {Whole(teamKey)});
}

bool DBManager::InsertTeamImage(std::uint32_t teamKey, std::span<const std::uint8_t> big,
                                std::span<const std::uint8_t> small, std::span<const std::uint8_t> uniform,
                                std::span<const std::uint8_t> cap) {
    // The team key is the primary key, so a second plain insert would fail. Both branches write
    // all four images: a caller that changes one must pass the other three again.
    if (IsExistTeamImage(teamKey)) {
        engine::Statement st = Prepare(
            "UPDATE TeamImageTBL SET f_EmblemBig = ?, f_EmblemSmall = ?, f_UniformEmblem = ?, f_CapEmblem = ? "
            "WHERE id = ?;");
        // The key comes last here, after the four images, but first in the INSERT below; the
        // positions follow each statement's question marks.
        st.BindBlob(1, big).BindBlob(2, small).BindBlob(3, uniform).BindBlob(4, cap).BindInt64(5, Whole(teamKey));
        st.Execute();
    } else {
        engine::Statement st = Prepare(
            "INSERT INTO TeamImageTBL (id, f_EmblemBig, f_EmblemSmall, f_UniformEmblem, f_CapEmblem) "
            "VALUES (?, ?, ?, ?, ?);");
        st.BindInt64(1, Whole(teamKey)).BindBlob(2, big).BindBlob(3, small).BindBlob(4, uniform).BindBlob(5, cap);
        st.Execute();
    }
    return true;
}

// The column is joined into the SQL unchecked, so it has to be a fixed name, as in the four
// methods below. The texture is emptied first, so it is null whenever this returns false; true
// with a null texture means the row exists but holds no bytes for that image.
bool DBManager::QueryTeamImage(const char* column, std::int32_t width, std::int32_t height, bool mipmap,
                               std::uint32_t teamKey, std::unique_ptr<DBImage>& texture) {
    texture.reset();
    engine::Statement st = Prepare(std::string("SELECT ") + column + " FROM TeamImageTBL WHERE id = ?;");
    st.BindInt64(1, Whole(teamKey));
    if (!st.Step()) return false;
    texture = MakeImage(st.GetBlob(0), width, height, mipmap);
    return true;
}

bool DBManager::QueryBigEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture) {
    // The size is fixed by the kind of image, not stored with it. Whoever saves the bytes must use
    // these same dimensions.
    return QueryTeamImage("f_EmblemBig", 256, 256, false, teamKey, texture);
}

bool DBManager::QuerySmallEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture) {
    return QueryTeamImage("f_EmblemSmall", 32, 32, false, teamKey, texture);
}

bool DBManager::QueryUniformEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture) {
    return QueryTeamImage("f_UniformEmblem", 256, 128, true, teamKey, texture);
}

bool DBManager::QueryCapEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture) {
    return QueryTeamImage("f_CapEmblem", 128, 128, true, teamKey, texture);
}

// ---------------------------------------------------------------------------------------------
// Player images

bool DBManager::IsExistPlayerImage(std::uint32_t teamDBKey, std::uint32_t uniqueID) {
    return Exists("SELECT 1 FROM PlayerImageTBL WHERE f_teamDBKey = ? AND f_playerUID = ?;",
                  {Whole(teamDBKey), Whole(uniqueID)});
}

bool DBManager::InsertPlayerImage(std::uint32_t teamDBKey, std::uint32_t uniqueID, std::span<const std::uint8_t> face,
                                  std::span<const std::uint8_t> backname) {
    // Both images are written in one transaction, so a failure on the second also undoes the
    // first, and the row itself if it was new.
    m_DB.BeginTransaction();
    try {
        UpdatePlayerImage(teamDBKey, uniqueID, PLAYER_IMAGE_COLUMN::f_face, face);
        UpdatePlayerImage(teamDBKey, uniqueID, PLAYER_IMAGE_COLUMN::f_backname, backname);
    } catch (...) {
        // Rolled back before the exception goes on, so the connection isn't left inside an open
        // transaction.
        m_DB.Rollback();
        throw;
    }
    m_DB.Commit();
    return true;
}

bool DBManager::UpdatePlayerImage(std::uint32_t teamDBKey, std::uint32_t uniqueID, PLAYER_IMAGE_COLUMN column,
                                  std::span<const std::uint8_t> image) {
    // Resolved before any statement runs, so a bad column throws without leaving an empty row
    // behind.
    const std::string name = PlayerImageColumnName(column);
    // The key is unique: the row is made when missing, then only the named column is written, so a
    // new row holds no image in the other column.
    engine::Statement insert =
        Prepare("INSERT OR IGNORE INTO PlayerImageTBL (f_teamDBKey, f_playerUID) VALUES (?, ?);");
    insert.BindInt64(1, Whole(teamDBKey)).BindInt64(2, Whole(uniqueID));
    // For an unknown player this makes a row with both images NULL; for a known one the unique key
    // turns it into a no-op. Either way the UPDATE below has exactly one row to write.
    insert.Execute();
    engine::Statement st =
        Prepare("UPDATE PlayerImageTBL SET " + name + " = ? WHERE f_teamDBKey = ? AND f_playerUID = ?;");
    st.BindBlob(1, image).BindInt64(2, Whole(teamDBKey)).BindInt64(3, Whole(uniqueID));
    st.Execute();
    return true;
}

// False means the player has no row. A row made by storing only the back name also counts as
// found, so callers must test the texture as well as the result.
bool DBManager::QueryPlayerFaceImage(std::uint32_t teamDBKey, std::uint32_t uniqueID,
                                     std::unique_ptr<DBImage>& texture) {
    texture.reset();
    engine::Statement st = Prepare("SELECT f_face FROM PlayerImageTBL WHERE f_teamDBKey = ? AND f_playerUID = ?;");
    st.BindInt64(1, Whole(teamDBKey)).BindInt64(2, Whole(uniqueID));
    if (!st.Step()) return false;
    texture = MakeImage(st.GetBlob(0), 256, 256, false);
    return true;
}

bool DBManager::QueryPlayerBacknameImage(std::uint32_t teamDBKey, std::uint32_t uniqueID,
                                         std::unique_ptr<DBImage>& texture) {
    texture.reset();
    // A missing table or a closed database gives false here, while the face query prepares its
    // statement without this check.
    if (!CheckExistTBL("PlayerImageTBL")) return false;
    engine::Statement st;
    if (!m_DB.TryPrepare("SELECT f_backname FROM PlayerImageTBL WHERE f_teamDBKey = ? AND f_playerUID = ?;", st)) {
        return false;
    }
    st.BindInt64(1, Whole(teamDBKey)).BindInt64(2, Whole(uniqueID));
    if (!st.Step()) return false;
    texture = MakeImage(st.GetBlob(0), 128, 64, false);
    return true;
}

// Searches by the player's id without a team key and takes the first row SQLite returns. The raw
// bytes are handed out, so true may come with an empty vector.
bool DBManager::QueryPlayerImage(std::uint32_t uniqueID, PLAYER_IMAGE_COLUMN column, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    engine::Statement st = Prepare("SELECT " + PlayerImageColumnName(column) + " FROM PlayerImageTBL WHERE f_playerUID = ?;");
    st.BindInt64(1, Whole(uniqueID));
    if (!st.Step()) return false;
    bytes = st.GetBlob(0);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Local saves

bool DBManager::InsertDefaultLocalSaveData(std::uint8_t maxLegueLevel, const LeagueFeatureValues& features) {
    // Builds the column list from the slot numbers, "f_SaveData0, f_SaveData1, ...", so it follows
    // kLocalSaveSlots. The update methods address id 1, which SQLite gives to the first row of an
    // empty table; this is therefore meant for an empty table.
    std::string columns;
    for (int i = 0; i < kLocalSaveSlots; ++i) columns += (i == 0 ? "f_SaveData" : ", f_SaveData") + std::to_string(i);
    engine::Statement st = Prepare("INSERT INTO LocalSaveDataTBL (" + columns + ") VALUES (" +
                                   Placeholders(kLocalSaveSlots) + ");");
    // The position in the list is the slot number: slot 4 is the league level and slots 5 to 9 are
    // the features, the same slots that UpdateLocalSaveForLeagueInfo rewrites. Slots 10 to 12
    // start at 0, and slots 13 to 19 at -1.
    const std::int32_t values[kLocalSaveSlots] = {3,  2,  3,  4,  maxLegueLevel, features[0], features[1],
                                                  features[2], features[3], features[4], 0, 0, 0,
                                                  -1, -1, -1, -1, -1, -1, -1};
    for (int i = 0; i < kLocalSaveSlots; ++i) st.BindInt32(i + 1, values[i]);
    st.Execute();
    return true;
}

bool DBManager::QueryLocalSaveData(std::array<std::int32_t, kLocalSaveSlots>& saveData) {
    // Without a row the caller gets all zeros and false, not the defaults of a new save.
    saveData.fill(0);
    engine::Statement st = Prepare("SELECT * FROM LocalSaveDataTBL;");
    bool found = false;
    while (st.Step()) {
        found = true;
        for (int i = 0; i < kLocalSaveSlots; ++i) {
            // Reads by name, so the id column that SELECT * also brings is skipped. If there were
            // several rows, the last one read would remain.
            saveData[static_cast<std::size_t>(i)] = st.GetInt32("f_SaveData" + std::to_string(i));
        }
    }
    return found;
}

bool DBManager::UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE slot, std::int32_t value) {
    // The slot is checked and joined into the SQL, while the value is bound. If the row with id 1
    // is missing nothing changes, yet the result is true.
    Run("UPDATE LocalSaveDataTBL SET " + SlotColumn(slot) + " = ? WHERE id = ?;", {value, std::int32_t{1}});
    return true;
}

void DBManager::UpdateLocalSaveForUniformID(std::uint32_t uniformTblID) {
    // Slot 13 starts at -1 in the default row, a value that an unsigned id bound here can't
    // produce.
    Run("UPDATE LocalSaveDataTBL SET f_SaveData13 = ? WHERE id = ?;", {Whole(uniformTblID), std::int32_t{1}});
}

void DBManager::UpdateLocalSaveForLeagueInfo(std::uint8_t maxLegueLevel, const LeagueFeatureValues& features) {
    // The level and its five features change in one statement, so a reader never sees a new level
    // with old features.
    Run("UPDATE LocalSaveDataTBL SET f_SaveData4 = ?, f_SaveData5 = ?, f_SaveData6 = ?, f_SaveData7 = ?, "
        "f_SaveData8 = ?, f_SaveData9 = ? WHERE id = ?;",
        {std::int32_t{maxLegueLevel}, features[0], features[1], features[2], features[3], features[4],
         std::int32_t{1}});
}

void DBManager::UpdateLocalSaveForLeagueInfo_For_TeamLevel(std::uint8_t maxLegueLevel) {
    // Changes slot 4 alone and leaves the feature values in slots 5 to 9.
    Run("UPDATE LocalSaveDataTBL SET f_SaveData4 = ? WHERE id = ?;", {std::int32_t{maxLegueLevel}, std::int32_t{1}});
}

void DBManager::UpdateLocalSaveForLeagueLevelVar(std::int32_t leagueLevelVar) {
    Run("UPDATE LocalSaveDataTBL SET f_SaveData10 = ? WHERE id = ?;", {leagueLevelVar, std::int32_t{1}});
}

void DBManager::UpdateSendMailCount(std::int32_t sendMailDay, std::int32_t sendMailCnt) {
    // The day in slot 11 and the count in slot 12 are written together, so a count isn't left
    // beside another day.
    Run("UPDATE LocalSaveDataTBL SET f_SaveData11 = ?, f_SaveData12 = ? WHERE id = ?;",
        {sendMailDay, sendMailCnt, std::int32_t{1}});
}

// ---------------------------------------------------------------------------------------------
// Replays

void DBManager::InsertReplayData(std::uint32_t teamKey, std::int32_t siResult, std::int32_t turnResult,
                                 std::span<const std::uint8_t> playInfo, std::span<const std::uint8_t> tbam) {
    // Each call adds a row with an id of its own; an earlier replay of the team is not replaced.
    engine::Statement st = Prepare(
        "INSERT INTO ReplayTBL (TeamDBKey, SIResult, TurnResult, PlayInfo, TBAM) VALUES (?, ?, ?, ?, ?);");
    st.BindInt64(1, Whole(teamKey)).BindInt32(2, siResult).BindInt32(3, turnResult);
    st.BindBlob(4, playInfo).BindBlob(5, tbam);
    st.Execute();
}

// Removes the replays of all teams. New rows continue the id count: after ids 1 to 5 the next
// replay gets 6.
void DBManager::ClearAllReplayData() { Run("DELETE FROM ReplayTBL;", {}); }

// Fills the list from the lowest id upwards and stops when it is full: with room for 3 and 5
// replays stored, the 3 oldest are returned. Entries beyond the rows found keep their old
// contents, and no count is returned, so the caller should reset the list first.
bool DBManager::QueryAllReplayData(std::uint32_t teamKey, std::span<REPLAY_FIND_DATA> list) {
    engine::Statement st = Prepare("SELECT id, SIResult, TurnResult FROM ReplayTBL WHERE TeamDBKey = ? ORDER BY id;");
    st.BindInt64(1, Whole(teamKey));
    std::size_t k = 0;
    bool found = false;
    while (k < list.size() && st.Step()) {
        found = true;
        list[k].ID = st.GetInt32("id");
        list[k].SIResult = st.GetInt32("SIResult");
        list[k].TurnResult = st.GetInt32("TurnResult");
        ++k;
    }
    // With an empty list the loop never steps, so one step here still answers whether the team has
    // a replay.
    if (list.empty()) found = st.Step();
    return found;
}

bool DBManager::QueryReplayData(std::int32_t id, std::int32_t& siResult, std::int32_t& turnResult,
                                std::vector<std::uint8_t>& playInfo, std::vector<std::uint8_t>& tbam) {
    // When no row matches, the caller is left with -1, 0 and two empty vectors.
    siResult = -1;
    turnResult = 0;
    playInfo.clear();
    tbam.clear();
    engine::Statement st = Prepare("SELECT SIResult, TurnResult, PlayInfo, TBAM FROM ReplayTBL WHERE id = ?;");
    st.BindInt32(1, id);
    if (!st.Step()) return false;
    // All four columns are read into locals first, so an exception halfway leaves the reset values
    // and not a mix of two states.
    const std::int32_t si = st.GetInt32("SIResult");
    const std::int32_t turn = st.GetInt32("TurnResult");
    std::vector<std::uint8_t> info = st.GetBlob("PlayInfo");
    std::vector<std::uint8_t> statuses = st.GetBlob("TBAM");
    siResult = si;
    turnResult = turn;
    playInfo = std::move(info);
    tbam = std::move(statuses);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Friend battle players

bool DBManager::IsExistFriendBattle(const std::string& table, std::int32_t teamKey) {
    // The table name is joined into the SQL and so must be known. The number searched for is the
    // TeamDBKey that InsertFriendBattle stores in f_UserIndex.
    RequireTable(table);
    engine::Statement st = Prepare("SELECT 1 FROM " + table + " WHERE f_UserIndex = ?;");
    Guarded([&] { st.BindInt32(1, teamKey); });
    return st.Step();
}

bool DBManager::InsertFriendBattle(const CFriendBattleData& data) {
    // A player met before is updated instead: the level and the mail flag change, while the stored
    // name and index stay as they were.
    if (IsExistFriendBattle("FriendBattlePlayerTBL", data.TeamDBKey)) {
        return UpdateFriendBattle(data.TeamDBKey, data.LeageLevel, data.nSendMail);
    }
    engine::Statement st = Prepare(
        "INSERT INTO FriendBattlePlayerTBL (f_UserIndex, f_LeageLevel, f_strName, f_SendMail, f_Index) "
        "VALUES (?, ?, ?, ?, ?);");
    Guarded([&] {
        // The suffix keeps a name like "007" as the text "007a"; without it, numeric affinity
        // would store the number 7.
        st.BindInt32(1, data.TeamDBKey).BindInt32(2, data.LeageLevel).BindText(3, WithSuffix(data.strName));
        st.BindInt32(4, data.nSendMail).BindInt32(5, data.nIdx);
    });
    st.Execute();
    return true;
}

// Touches the row of that player only, and returns true even if there is none.
bool DBManager::UpdateFriendBattle(std::int32_t teamKey, std::int32_t leagueLevel, std::int32_t sendMail) {
    engine::Statement st =
        Prepare("UPDATE FriendBattlePlayerTBL SET f_LeageLevel = ?, f_SendMail = ? WHERE f_UserIndex = ?;");
    Guarded([&] { st.BindInt32(1, leagueLevel).BindInt32(2, sendMail).BindInt32(3, teamKey); });
    st.Execute();
    return true;
}

bool DBManager::DeleteFriendBattle(std::int32_t teamKey) {
    engine::Statement st = Prepare("DELETE FROM FriendBattlePlayerTBL WHERE f_UserIndex = ?;");
    Guarded([&] { st.BindInt32(1, teamKey); });
    st.Execute();
    return true;
}

bool DBManager::QueryFriendBattle(const std::function<void(const CFriendBattleData&)>& addBattlePlayer,
                                  const std::function<void()>& sortBattlePlayers) {
    // The rows are collected and the statement is ended before the callbacks run, so a callback
    // may use the database itself without a read still open.
    std::vector<CFriendBattleData> rows;
    {
        engine::Statement st = Prepare(
            "SELECT f_UserIndex, f_LeageLevel, f_strName, f_SendMail, f_Index FROM FriendBattlePlayerTBL;");
        while (st.Step()) {
            CFriendBattleData data;
            Guarded([&] {
                data.TeamDBKey = st.GetInt32("f_UserIndex");
                data.LeageLevel = st.GetInt32("f_LeageLevel");
                data.strName = WithoutSuffix(st.GetText("f_strName"));
                // Only the low byte is kept: 1 stays 1, and 257 would also read as 1.
                data.nSendMail = st.GetInt32("f_SendMail") & 0xFF;
                data.nIdx = st.GetInt32("f_Index");
            });
            rows.push_back(std::move(data));
        }
    }
    for (const CFriendBattleData& data : rows) {
        if (addBattlePlayer) addBattlePlayer(data);
    }
    // Runs even when no player was found, so the receiver must cope with an empty list.
    if (sortBattlePlayers) sortBattlePlayers();
    return !rows.empty();
}

// ---------------------------------------------------------------------------------------------
// Friend counters

bool DBManager::InsertFriend(std::int32_t value0, std::int32_t value1, std::int32_t value2) {
    // Always adds a row. QueryFriend empties the table first so that a single one remains.
    engine::Statement st = Prepare("INSERT INTO FriendDBTBL (f_value_0, f_value_1, f_value_2) VALUES (?, ?, ?);");
    Guarded([&] { st.BindInt32(1, value0).BindInt32(2, value1).BindInt32(3, value2); });
    st.Execute();
    return true;
}

bool DBManager::UpdateFriend(std::int32_t value0, std::int32_t value1, std::int32_t value2) {
    // There is no WHERE, so each row is written; with an empty table nothing is stored.
    engine::Statement st = Prepare("UPDATE FriendDBTBL SET f_value_0 = ?, f_value_1 = ?, f_value_2 = ?;");
    Guarded([&] { st.BindInt32(1, value0).BindInt32(2, value1).BindInt32(3, value2); });
    st.Execute();
    return true;
}

bool DBManager::DeleteFriendTable() {
    Run("DELETE FROM FriendDBTBL;", {});
    return true;
}

bool DBManager::IsExistFriend(const std::string& table) {
    RequireTable(table);
    // Asks whether the table holds any row at all, not a particular friend.
    return Exists("SELECT 1 FROM " + table + ";", {});
}

bool DBManager::QueryFriend(const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& loadFriendInfo) {
    std::int32_t values[3] = {0, 0, 0};
    bool hasRow = false;
    bool readFailed = false;
    {
        engine::Statement st = Prepare("SELECT f_value_0, f_value_1, f_value_2 FROM FriendDBTBL;");
        hasRow = st.Step();
        if (hasRow) {
            try {
                values[0] = st.GetInt32("f_value_0");
                values[1] = st.GetInt32("f_value_1");
                values[2] = st.GetInt32("f_value_2");
            } catch (const std::exception& ex) {
                ReportException(ex);
                readFailed = true;
            }
        }
    }
    // A missing or unreadable record is replaced by a single row of zeros. The callback isn't
    // called in either case; the result is false when there was no row and true when a read
    // failed.
    if (!hasRow || readFailed) {
        // Deleting and inserting are committed together, so the table isn't left empty between the
        // two.
        engine::Transaction transaction(m_DB);
        DeleteFriendTable();
        InsertFriend(0, 0, 0);
        transaction.Commit();
        return readFailed;
    }
    if (loadFriendInfo) loadFriendInfo(values[0], values[1], values[2]);
    return true;
}

// ---------------------------------------------------------------------------------------------
// User profiles

bool DBManager::InsertProfile(const UserProfileData& data) {
    InsertProfile("UserProfilTBL", data);
    return true;
}

// A plain insert: f_UserIndex is not unique in this table, so a second call for the same user adds
// a second row. IsExistProfil tells whether to insert or to update.
void DBManager::InsertProfile(const std::string& table, const UserProfileData& data) {
    RequireTable(table);
    engine::Statement st = Prepare("INSERT INTO " + table + " (f_UserIndex, f_szUserID, f_szProfile) VALUES (?, ?, ?);");
    Guarded([&] {
        // Both columns are STRING, but they keep digits as text in different ways: the user id
        // gets the suffix, the profile is bound as bytes.
        st.BindInt32(1, data.m_nUserIndex).BindText(2, WithSuffix(data.m_szUserID));
        st.BindBlob(3, ProfileBytes(data.m_szProfile));
    });
    st.Execute();
}

bool DBManager::UpdateProfile(const UserProfileData& data) {
    // Writes each row of that user and adds none; true is returned even when nothing matched.
    engine::Statement st = Prepare("UPDATE UserProfilTBL SET f_szUserID = ?, f_szProfile = ? WHERE f_UserIndex = ?;");
    Guarded([&] {
        st.BindText(1, WithSuffix(data.m_szUserID)).BindBlob(2, ProfileBytes(data.m_szProfile));
        st.BindInt32(3, data.m_nUserIndex);
    });
    st.Execute();
    return true;
}

bool DBManager::DeleteProfile(std::int32_t userIndex) {
    engine::Statement st = Prepare("DELETE FROM UserProfilTBL WHERE f_UserIndex = ?;");
    Guarded([&] { st.BindInt32(1, userIndex); });
    st.Execute();
    return true;
}

bool DBManager::IsExistProfil(const std::string& table, std::int32_t userIndex) {
    // Unlike the other profile reads this takes the table's name from the caller, so the name is
    // checked before it joins the SQL.
    RequireTable(table);
    engine::Statement st = Prepare("SELECT 1 FROM " + table + " WHERE f_UserIndex = ?;");
    Guarded([&] { st.BindInt32(1, userIndex); });
    return st.Step();
}

bool DBManager::QueryProfile(const std::function<void(const UserProfileData&)>& addProfile) {
    std::vector<UserProfileData> rows;
    {
        engine::Statement st = Prepare("SELECT f_UserIndex, f_szUserID, f_szProfile FROM UserProfilTBL;");
        while (st.Step()) {
            UserProfileData data;
            Guarded([&] {
                // Columns are read by position, since ReadProfileText needs a number to ask for
                // the stored type; the numbers follow the SELECT above.
                data.m_nUserIndex = st.GetInt32(0);
                data.m_szUserID = WithoutSuffix(st.GetText(1));
                data.m_szProfile = ReadProfileText(st, 2);
            });
            rows.push_back(std::move(data));
        }
    }
    // As with the friend battle players, the callbacks run only after the statement has ended.
    for (const UserProfileData& data : rows) {
        if (addProfile) addProfile(data);
    }
    return !rows.empty();
}

// ---------------------------------------------------------------------------------------------
// Store purchases

namespace {

// The unique order id is what makes INSERT OR REPLACE in InsertPurchase replace an earlier record
// of the same order.
constexpr const char* kCreatePurchase =
    "CREATE TABLE IF NOT EXISTS PurchaseTBL (id INTEGER PRIMARY KEY AUTOINCREMENT, f_orderId BLOB UNIQUE, "
    "f_productId BLOB, f_price BLOB, f_productName BLOB, f_shopId INTEGER, f_kind INTEGER);";

std::string ReadBytesText(const engine::Statement& st, int column) {
    // A NULL column reads as an empty text; anything else is read as bytes or as text, whichever
    // was stored.
    if (st.ColumnType(column) == engine::DbValueType::Null) return std::string();
    return ReadProfileText(st, column);
}

// An integer column within [low, high], or the fallback for anything else (null, text, out of range).
std::int64_t ReadRangedInt(const engine::Statement& st, int column, std::int64_t low, std::int64_t high,
                           std::int64_t fallback) {
    // SQLite lets a column hold any type and would turn text into a number when asked, so the
    // stored type is tested first. For the range 0 to 4294967295 with fallback 0, a stored 5 gives
    // 5, while -3 or NULL gives 0.
    if (st.ColumnType(column) != engine::DbValueType::Integer) return fallback;
    const std::int64_t value = st.GetInt64(column);
    return value < low || value > high ? fallback : value;
}

}  // namespace

// Called before each purchase operation, because CheckAndCreateTBL doesn't make this table. It
// works on whichever file is open.
void DBManager::EnsurePurchaseTable() {
    Run(kCreatePurchase, {});
    bool hasShopId = false;
    bool hasKind = false;
    {
        // IF NOT EXISTS leaves an older table as it is, so its columns are listed here and the two
        // that may be missing are added one by one. The block ends the statement before the table
        // is altered.
        engine::Statement st = Prepare("PRAGMA table_info(PurchaseTBL);");
        const int name = st.ColumnIndex("name");
        while (st.Step()) {
            const std::string column = st.GetText(name);
            hasShopId = hasShopId || column == "f_shopId";
            hasKind = hasKind || column == "f_kind";
        }
    }
    // Rows that were there before get NULL in an added column, which QueryPurchaseRows reads as
    // shop 0 and kind -1.
    if (!hasShopId) Run("ALTER TABLE PurchaseTBL ADD COLUMN f_shopId INTEGER;", {});
    if (!hasKind) Run("ALTER TABLE PurchaseTBL ADD COLUMN f_kind INTEGER;", {});
}

void DBManager::InsertPurchase(const std::string& orderId, const std::string& productId, const std::string& price,
                               const std::string& productName, std::uint32_t shopId, std::int32_t kind) {
    if (orderId.empty()) return;  // nothing could acknowledge it
    EnsurePurchaseTable();
    // Storing the same order again deletes the old row and inserts a new one with a higher id, so
    // that purchase moves to the end of the order in which QueryPurchaseRows returns them.
    engine::Statement st = Prepare(
        "INSERT OR REPLACE INTO PurchaseTBL (f_orderId, f_productId, f_price, f_productName, f_shopId, f_kind) "
        "VALUES (?, ?, ?, ?, ?, ?);");
    Guarded([&] {
        st.BindBlob(1, ProfileBytes(orderId)).BindBlob(2, ProfileBytes(productId));
        st.BindBlob(3, ProfileBytes(price)).BindBlob(4, ProfileBytes(productName));
        st.BindInt64(5, static_cast<std::int64_t>(shopId)).BindInt64(6, kind);
    });
    st.Execute();
}

void DBManager::DeletePurchase(const std::string& orderId) {
    EnsurePurchaseTable();
    engine::Statement st = Prepare("DELETE FROM PurchaseTBL WHERE f_orderId = ?;");
    // Bound as bytes, as in the insert: SQLite never treats a text and a blob as equal, so a text
    // value would match no row.
    Guarded([&] { st.BindBlob(1, ProfileBytes(orderId)); });
    st.Execute();
}

// Passes the purchases on by rising id. They are collected first, so addPurchase may delete the
// one it was given.
void DBManager::QueryPurchaseRows(const std::function<void(const StoredPurchase&)>& addPurchase) {
    EnsurePurchaseTable();
    std::vector<StoredPurchase> rows;
    {
        engine::Statement st = Prepare(
            "SELECT f_orderId, f_productId, f_price, f_productName, f_shopId, f_kind FROM PurchaseTBL ORDER BY id;");
        while (st.Step()) {
            StoredPurchase row;
            Guarded([&] {
                row.orderId = ReadBytesText(st, 0);
                row.productId = ReadBytesText(st, 1);
                row.price = ReadBytesText(st, 2);
                row.productName = ReadBytesText(st, 3);
                // The range is checked on 64 bits before the cast, so an out-of-range number
                // becomes 0 instead of a wrapped shop id.
                row.shopId = static_cast<std::uint32_t>(ReadRangedInt(st, 4, 0, UINT32_MAX, 0));
                // -1 stands for a kind that is missing or outside the range, and it is also
                // accepted as a stored value.
                row.kind = static_cast<std::int32_t>(ReadRangedInt(st, 5, -1, INT32_MAX, -1));
            });
            rows.push_back(std::move(row));
        }
    }
    for (const StoredPurchase& row : rows)
        if (addPurchase) addPurchase(row);
}

void DBManager::QueryPurchase(const std::function<void(const std::string&, const std::string&, const std::string&,
                                                       const std::string&)>& addPurchase) {
    // Reuses the full query and drops the shop id and the kind, so order and fallbacks are the
    // same in both.
    QueryPurchaseRows([&](const StoredPurchase& row) {
        if (addPurchase) addPurchase(row.orderId, row.productId, row.price, row.productName);
    });
}

}  // namespace ballpark
