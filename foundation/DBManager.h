#pragma once
// The single keyed SQLite connection and all the client's SQL, reached as R27_GLOBAL::DB_MANAGER().
//
// Files, all in the persistent data folder and all keyed with the same pass phrase:
//   DataBase.db        opened by Initialize; holds the eight per-user tables
//   AccountInfo.db     the account list (GameAccountTBL), opened by OpenAccountDB
//   LocalData_<index>  one per user, opened by OpenDataBase(index); the eight per-user tables
// Exactly one of them is open at a time; every operation works on whichever is open.
//
// The pass phrase is a setting: the environment variable BALLPARK_DB_PASSPHRASE when set, else the
// key file "db.key" in the data folder, created with a random pass phrase (mode 0600) on first start.
// It is never logged. The page keys derived from it are kept in memory for the manager's life, each
// file salt derived once and the files the manager makes sharing one (engine/db/DerivedKeys.h), so
// switching between the files costs no derivation. A key file missing while databases are in the
// folder is not made again (no new pass phrase opens them): opening stops with
// engine::MissingKeyFileError, which names the key file and the databases and says how to give
// their pass phrase.
//
// Every value a statement compares or stores is bound; table and column names given by callers are
// checked against the fixed lists below (DBIdentifierError otherwise).
//
// Images are kept as the bytes the customisation system stores (PNG); a query hands them out with
// the texture size and mipmap choice of their column, for the caller to decode.
#include <array>
#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/db/Database.h"
#include "engine/db/DerivedKeys.h"
#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

class CFriendBattleData;
class MATCH_INFO;
class SD_GAME_ACCOUNT_INFO;
class UserProfileData;
struct REPLAY_FIND_DATA;
enum class GAME_ACCOUNT_TYPE : std::uint8_t;

#define ENUM_TYPE DBTBL_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/DBTBL_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The image columns of PlayerImageTBL, named as the columns.
#define ENUM_TYPE PLAYER_IMAGE_COLUMN
#define ENUM_BASE uint8_t
#define ENUM_DEF "foundation/PLAYER_IMAGE_COLUMN.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE LOCAL_SAVE_DATA_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/LOCAL_SAVE_DATA_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// A table or column name that is not one of the fixed identifiers of the local databases.
class DBIdentifierError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stored image bytes with the texture size and mipmap choice of their column.
struct DBImage {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool mipmap = false;
    std::vector<std::uint8_t> bytes;
};

// A value bound to a statement by position.
using DBValue = std::variant<std::int32_t, std::int64_t, double, std::string, std::vector<std::uint8_t>>;

// Anything with the card's team database key and unique id (PlayerCard).
template <class Card>
concept DBPlayerCard = requires(const Card& card) {
    { card.TEAM_DBKEY() } -> std::convertible_to<std::uint32_t>;
    { card.UNIQUE_ID() } -> std::convertible_to<std::uint32_t>;
};

class DBManager {
public:
    static constexpr const char* kPassPhraseEnvironment = "BALLPARK_DB_PASSPHRASE";
    static constexpr const char* kKeyFileName = "db.key";
    static constexpr const char* kAccountTableName = "GameAccountTBL";
    static constexpr int kLocalSaveSlots = 20;

    // Receives the errors that the friend and profile operations catch while they bind or read.
    // Without one they go to R27_GLOBAL::WATCH_EXCEPTION() (kind eWE_PLAY_SCENE_DETECT), or to the
    // console while there is no watcher.
    using ExceptionHandler = std::function<void(const std::exception&)>;

    DBManager() = default;
    virtual ~DBManager();
    DBManager(const DBManager&) = delete;
    DBManager& operator=(const DBManager&) = delete;

    // --- connection and schema -------------------------------------------------------------
    // Opens DataBase.db (created when missing), keys it and creates the missing per-user tables.
    // Called on every R27_GLOBAL::Initilaize.
    void Initialize();
    // How often Initialize ran.
    int InitializeCount() const { return m_nInitializeCount; }
    void OpenAccountDB();
    void OpenDataBase(std::uint32_t userIndex);
    void CloseDataBase();
    void Destroy();
    bool CheckAndCreateTBL();
    void BuildGameDBTBL();
    // False when no database is open or the table is missing.
    bool CheckExistTBL(const std::string& tableName);
    // Prepares the statement, binds the values in order, runs one step: true when a row came.
    bool ExecuteSelectQuery(std::string_view sql, std::initializer_list<DBValue> values = {});
    bool DeleteTBL(const std::string& tableName);
    static std::string BuildTBLName(DBTBL_TYPE type);
    static std::string BuildCreateTBLString(DBTBL_TYPE type);
    bool IsExistGameDBFile(std::uint32_t userIndex) const;
    void WriteAllBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    // The pass phrase of the databases, from the setting (the key file is created when missing and
    // the folder holds no database yet).
    std::string GetKeyString();

    MATCH_INFO* CURRENT_MATCH_INFO() const { return m_CurrentMatchInfo; }
    void CURRENT_MATCH_INFO(MATCH_INFO* value) { m_CurrentMatchInfo = value; }

    bool IsOpen() const { return m_DB.IsOpen(); }
    // Path of the open database file, or empty.
    const std::string& OpenPath() const { return m_DB.path(); }
    const std::string& DBFile() const { return m_DBFile; }
    const std::string& AccountDBFile() const { return m_AccountDBFile; }
    const std::string& GameDBFile() const { return m_GameDBFile; }
    bool InitDbTbl() const { return m_bInitDbTbl; }

    void SetExceptionHandler(ExceptionHandler handler) { m_ExceptionHandler = std::move(handler); }

    // Fixed identifiers.
    static bool IsTableName(std::string_view tableName);
    // Columns of a table in declaration order (empty for an unknown table).
    static const std::vector<std::string>& ColumnNames(std::string_view tableName);

    // --- account list (AccountInfo.db) ---------------------------------------------------------
    bool QueryGameAccountInfo(SD_GAME_ACCOUNT_INFO& info);
    bool QueryGameAccountByType(SD_GAME_ACCOUNT_INFO& info, GAME_ACCOUNT_TYPE type);
    bool QueryGameAccountInfoByLoginID(SD_GAME_ACCOUNT_INFO& info, const std::string& accountName);
    bool InsertGameAccountInfo2(const SD_GAME_ACCOUNT_INFO& info);
    bool InsertGameAccountInfo(const SD_GAME_ACCOUNT_INFO& info);
    bool UpdateGameAccountInfo(const std::string& accountName, const SD_GAME_ACCOUNT_INFO& info);
    // `column` is one of GameAccountTBL's columns.
    bool UpdateGameAccountInfo(const std::string& accountName, const std::string& column, std::int32_t value);
    void UpdateAllGameaccountLogout();
    void DeleteGameAccountTBL(SD_GAME_ACCOUNT_INFO& info, GAME_ACCOUNT_TYPE type);
    // Removes the one row of that account name; the other accounts and every per-user database stay.
    bool DeleteGameAccountInfoByLoginID(const std::string& accountName);

    // --- team images ---------------------------------------------------------------------------
    bool IsExistTeamImage(std::uint32_t teamKey);
    bool InsertTeamImage(std::uint32_t teamKey, std::span<const std::uint8_t> big, std::span<const std::uint8_t> small,
                         std::span<const std::uint8_t> uniform, std::span<const std::uint8_t> cap);
    // True when the team's row exists; the image only when its column holds bytes.
    bool QueryBigEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture);
    bool QuerySmallEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture);
    bool QueryUniformEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture);
    bool QueryCapEmblemImage(std::uint32_t teamKey, std::unique_ptr<DBImage>& texture);

    // --- player images (a player is its card's team key and unique id) --------------------------
    bool IsExistPlayerImage(std::uint32_t teamDBKey, std::uint32_t uniqueID);
    bool InsertPlayerImage(std::uint32_t teamDBKey, std::uint32_t uniqueID, std::span<const std::uint8_t> face,
                           std::span<const std::uint8_t> backname);
    // Writes one image column of the player's row (made when missing, with nothing in the other
    // column); InsertPlayerImage writes both.
    bool UpdatePlayerImage(std::uint32_t teamDBKey, std::uint32_t uniqueID, PLAYER_IMAGE_COLUMN column,
                           std::span<const std::uint8_t> image);
    bool QueryPlayerFaceImage(std::uint32_t teamDBKey, std::uint32_t uniqueID, std::unique_ptr<DBImage>& texture);
    bool QueryPlayerBacknameImage(std::uint32_t teamDBKey, std::uint32_t uniqueID, std::unique_ptr<DBImage>& texture);
    bool QueryPlayerImage(std::uint32_t uniqueID, PLAYER_IMAGE_COLUMN column, std::vector<std::uint8_t>& bytes);

    template <DBPlayerCard Card>
    bool IsExistPlayerImage(const Card& card) {
        return IsExistPlayerImage(card.TEAM_DBKEY(), card.UNIQUE_ID());
    }
    template <DBPlayerCard Card>
    bool InsertPlayerImage(const Card& card, std::span<const std::uint8_t> face, std::span<const std::uint8_t> backname) {
        return InsertPlayerImage(card.TEAM_DBKEY(), card.UNIQUE_ID(), face, backname);
    }
    template <DBPlayerCard Card>
    bool UpdatePlayerImage(const Card& card, PLAYER_IMAGE_COLUMN column, std::span<const std::uint8_t> image) {
        return UpdatePlayerImage(card.TEAM_DBKEY(), card.UNIQUE_ID(), column, image);
    }
    template <DBPlayerCard Card>
    bool QueryPlayerFaceImage(const Card& card, std::unique_ptr<DBImage>& texture) {
        return QueryPlayerFaceImage(card.TEAM_DBKEY(), card.UNIQUE_ID(), texture);
    }
    template <DBPlayerCard Card>
    bool QueryPlayerBacknameImage(const Card& card, std::unique_ptr<DBImage>& texture) {
        return QueryPlayerBacknameImage(card.TEAM_DBKEY(), card.UNIQUE_ID(), texture);
    }

    // --- local saves (LocalSaveDataTBL, row id 1) ----------------------------------------------
    // The league values: the league info manager's top league level and its feature-open values of
    // bunt, defence shift, steal, lead and pick-off, in this order.
    using LeagueFeatureValues = std::array<std::int32_t, 5>;
    bool InsertDefaultLocalSaveData(std::uint8_t maxLegueLevel, const LeagueFeatureValues& features);
    bool QueryLocalSaveData(std::array<std::int32_t, kLocalSaveSlots>& saveData);
    bool UpdateLocalSaveData(LOCAL_SAVE_DATA_TYPE slot, std::int32_t value);
    // Slot 13: table id of the home uniform item, 0 when none.
    void UpdateLocalSaveForUniformID(std::uint32_t uniformTblID);
    void UpdateLocalSaveForLeagueInfo(std::uint8_t maxLegueLevel, const LeagueFeatureValues& features);
    void UpdateLocalSaveForLeagueInfo_For_TeamLevel(std::uint8_t maxLegueLevel);
    void UpdateLocalSaveForLeagueLevelVar(std::int32_t leagueLevelVar);
    void UpdateSendMailCount(std::int32_t sendMailDay, std::int32_t sendMailCnt);

    // --- replays -------------------------------------------------------------------------------
    void InsertReplayData(std::uint32_t teamKey, std::int32_t siResult, std::int32_t turnResult,
                          std::span<const std::uint8_t> playInfo, std::span<const std::uint8_t> tbam);
    void ClearAllReplayData();
    // Fills the caller's entries from the team's rows in the order they were stored (ascending id,
    // whatever plan the database picks); stops when either runs out.
    bool QueryAllReplayData(std::uint32_t teamKey, std::span<REPLAY_FIND_DATA> list);
    bool QueryReplayData(std::int32_t id, std::int32_t& siResult, std::int32_t& turnResult,
                         std::vector<std::uint8_t>& playInfo, std::vector<std::uint8_t>& tbam);

    // --- friend battle players -----------------------------------------------------------------
    bool IsExistFriendBattle(const std::string& table, std::int32_t teamKey);
    bool InsertFriendBattle(const CFriendBattleData& data);
    bool UpdateFriendBattle(std::int32_t teamKey, std::int32_t leagueLevel, std::int32_t sendMail);
    bool DeleteFriendBattle(std::int32_t teamKey);
    // Every row becomes a record handed to `addBattlePlayer` (the friend manager's AddBattlePlayer),
    // then `sortBattlePlayers` runs (its SetBattlePlayerSort). The rows are read in full before the
    // first record is handed over, so the receiver may write to the table.
    bool QueryFriendBattle(const std::function<void(const CFriendBattleData&)>& addBattlePlayer,
                           const std::function<void()>& sortBattlePlayers = {});

    // --- friend counters -----------------------------------------------------------------------
    bool InsertFriend(std::int32_t value0, std::int32_t value1, std::int32_t value2);
    bool UpdateFriend(std::int32_t value0, std::int32_t value1, std::int32_t value2);
    bool DeleteFriendTable();
    bool IsExistFriend(const std::string& table);
    // Hands the stored counters to `loadFriendInfo` (the friend manager's LoadDB_FriendInfo).
    bool QueryFriend(const std::function<void(std::int32_t, std::int32_t, std::int32_t)>& loadFriendInfo);

    // --- user profiles -------------------------------------------------------------------------
    bool InsertProfile(const UserProfileData& data);
    void InsertProfile(const std::string& table, const UserProfileData& data);
    bool UpdateProfile(const UserProfileData& data);
    bool DeleteProfile(std::int32_t userIndex);
    bool IsExistProfil(const std::string& table, std::int32_t userIndex);
    // Every row becomes a record handed to `addProfile` (the user profile manager's Add).
    bool QueryProfile(const std::function<void(const UserProfileData&)>& addProfile);

    // --- store purchases waiting for the server's acknowledgement ---------------------------------
    // One row per order id (PurchaseTBL, created on first use); the texts are stored as their bytes,
    // with the shop row the purchase was made from (0: not known) and that row's product kind (-1: not
    // known). A table of an earlier version gains the two columns, its rows reading as not known. A
    // second insert of the same order id replaces the row; a purchase without order id is not stored.
    struct StoredPurchase {
        std::string orderId, productId, price, productName;
        std::uint32_t shopId = 0;
        std::int32_t kind = -1;
    };
    void InsertPurchase(const std::string& orderId, const std::string& productId, const std::string& price,
                        const std::string& productName, std::uint32_t shopId = 0, std::int32_t kind = -1);
    void DeletePurchase(const std::string& orderId);
    // Every row, oldest first, as its stored bytes (order id, product id, price, product name); the
    // receiver checks them.
    void QueryPurchase(const std::function<void(const std::string&, const std::string&, const std::string&,
                                                const std::string&)>& addPurchase);
    // Every row, oldest first, whole. A shop id or kind that is not an integer of its range reads as
    // not known.
    void QueryPurchaseRows(const std::function<void(const StoredPurchase&)>& addPurchase);

private:
    void OpenKeyed(const std::string& path);
    // The names of the local database files in the folder (none when it does not exist).
    static std::vector<std::string> DatabaseFiles(const std::string& folder);
    static std::string PassPhrase(const std::string& folder);
    engine::Statement Prepare(std::string_view sql);
    // Creates the purchase table, or adds the columns an earlier version of it lacks.
    void EnsurePurchaseTable();
    void Run(std::string_view sql, std::initializer_list<DBValue> values);
    bool Exists(std::string_view sql, std::initializer_list<DBValue> values);
    bool QueryTeamImage(const char* column, std::int32_t width, std::int32_t height, bool mipmap,
                        std::uint32_t teamKey, std::unique_ptr<DBImage>& texture);
    void ReadAccountRow(const engine::Statement& st, SD_GAME_ACCOUNT_INFO& info, bool full);
    void ReportException(const std::exception& ex);
    // Runs `work`, handing any error it throws to the exception handler.
    template <class Work>
    void Guarded(Work&& work) {
        try {
            work();
        } catch (const std::exception& ex) {
            ReportException(ex);
        }
    }

    engine::Database m_DB;
    // The page keys of the pass phrase, in memory only, made at the first open.
    std::unique_ptr<engine::DerivedKeys> m_Keys;
    std::string m_DBFile;
    std::string m_AccountDBFile;
    std::string m_GameDBFile;
    MATCH_INFO* m_CurrentMatchInfo = nullptr;
    bool m_bInitDbTbl = false;

    int m_nInitializeCount = 0;
    ExceptionHandler m_ExceptionHandler;
};

}  // namespace ballpark
