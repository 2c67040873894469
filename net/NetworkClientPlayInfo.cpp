// The play-information notice that follows the base-information answer of every sign-in.
#include <array>
#include <exception>

#include "cards/PlayerCardManager.h"
#include "data/FriendManager.h"
#include "data/ItemManager.h"
#include "data/LeagueInfoManager.h"
#include "engine/time/Time.h"
#include "foundation/DBManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "foundation/WatchException.h"
#include "net/GamePlayInfo.h"
#include "net/NetworkClient.h"
#include "net/NetworkUI.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "net/UserProfileManager.h"
#include "tables/INGAME_UI_DEFINE.h"

namespace ballpark {

namespace {

// Applies the server's snapshot to the game's managers, merges the values saved on the device, and
// then picks the UI event that fits the current screen. The order matters: the snapshot goes in
// first, the save row second, and the friend, profile and item steps work on that state. This
// array fixes which switch goes to which position of the default row.
constexpr std::array<INGAME_UI_DEFINE, 5> kSavedSwitches = {
    INGAME_UI_DEFINE::eIUD_BUNT, INGAME_UI_DEFINE::eIUD_DEENSE_SHIFT, INGAME_UI_DEFINE::eIUD_STEAL_BASE,
    INGAME_UI_DEFINE::eIUD_LEAD, INGAME_UI_DEFINE::eIUD_PICKOFF};

std::size_t Slot(LOCAL_SAVE_DATA_TYPE type) { return static_cast<std::size_t>(type); }

// The device's own values kept beside the snapshot; the save row as read (zeros without one).
std::array<std::int32_t, DBManager::kLocalSaveSlots> RestoreLocalSaveData(DBManager& db) {
    // A missing row and a fresh device look the same to the caller: every slot is zero.
    std::array<std::int32_t, DBManager::kLocalSaveSlots> save{};
    LeagueInfoManager* leagueInfo = TINFO::league_info();
    if (!db.QueryLocalSaveData(save)) {
        DBManager::LeagueFeatureValues features{};
        std::uint8_t top = 0;
        if (leagueInfo) {
            top = leagueInfo->MaxLegueLevel();
            for (std::size_t i = 0; i < kSavedSwitches.size(); ++i)
                features[i] = leagueInfo->GetSaveValue(kSavedSwitches[i]) ? 1 : 0;
        }
        // The defaults are written to the database but not copied into save, so the zeros are
        // still what is returned.
        db.InsertDefaultLocalSaveData(top, features);
        return save;
    }
    // The league values are taken from the row on the first load alone; a later notice leaves
    // those in memory as they are.
    if (leagueInfo && leagueInfo->IsFirstLoad()) {
        if (TAccountManager* account = TINFO::ACCOUNT())
            account->SetLeagueLevelVar(save[Slot(LOCAL_SAVE_DATA_TYPE::LEAGUE_LEVEL_VAR)]);
        leagueInfo->LoadLocalSaveData(save);
    }
    // The mail counter is set from the row each time one exists, whether or not this is the first
    // league load.
    if (FriendManager* friends = TINFO::friend_())
        friends->InitSendMailCount(save[Slot(LOCAL_SAVE_DATA_TYPE::E_SEND_MESSAGE_DAY)],
                                   save[Slot(LOCAL_SAVE_DATA_TYPE::E_SEND_MESSAGE_CNT)]);
    return save;
}

}  // namespace

void NetworkClient::NOTIFY_GAME_PLAYINFO() {
    try {
        PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
        // Without the card manager the notice is given up before a byte is read or anything is
        // applied.
        if (!cards) {
            if (WatchException* watcher = R27_GLOBAL::WATCH_EXCEPTION())
                watcher->SetClientLogError_For_Debug("NOTIFY_GAME_PLAYINFO", "R27_GLOBAL.PLAYERCARD_MANAGER == null");
            return;
        }
        const GamePlayInfo snapshot = GamePlayInfo::Read(*READER());
        snapshot.Apply(engine::Time::unscaledTime());

        DBManager* db = R27_GLOBAL::DB_MANAGER();
        if (!db) throw std::logic_error("N_GAME_PLAYINFO: no database manager");
        const auto save = RestoreLocalSaveData(*db);

        TAccountManager* account = TINFO::ACCOUNT();
        ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
        FriendManager* friends = TINFO::friend_();
        if (friends) friends->LoadDB();
        if (UserProfileManager* profiles = TINFO::profile()) profiles->LoadDB();
        // The team index comes from the account, so this must stay after the snapshot has been
        // applied.
        if (items && account) items->InitTeamItemParts(account->ACCOUNT_INFO().m_TeamIndex);
        if (friends) friends->InitLastFriendNo();
        REQ_FRIEND_SELECT_LIST(0);

        // Three screens have a follow-up event; on any other screen the data is updated and no
        // event is pushed.
        if (IsCurrentUI(TPUI_GROUP::eTG_LOGO)) {
            // Without an item manager the id is 0. That equals the zero slot of a missing save
            // row, so the photo check alone then decides. If the ids differ, the photo check is
            // skipped and the photos are made again.
            const std::uint32_t uniform = items ? items->GetEquipItemTblID(ITEM_EQUIP_SLOT::E_UNIFORM, TEAM_TYPE::eTM_HOME) : 0;
            const bool photosReady = uniform == static_cast<std::uint32_t>(save[Slot(LOCAL_SAVE_DATA_TYPE::E_EMPTY14)]) &&
                                     cards->CheckAllPlayerPhoto();
            PushUIEvent(photosReady ? UI_EVENT::eUE_LOGO_2_MAIN : UI_EVENT::eUE_MAKE_PHOTO_FOR_LOGO_START);
        } else if (IsCurrentUI(TPUI_GROUP::eTG_CREATE_TEAM)) {
            PushUIEvent(UI_EVENT::eUE_TEAM_CREATE_MAKE_IMAGE_START);
        } else if (IsCurrentUI(TPUI_GROUP::eTG_QRB9_TUT_INGAME)) {
            PushUIEvent(UI_EVENT::eUE_TUTPITCHER_GAME_COMPLETE);
        }
    } catch (...) {
        // A watcher takes the exception over and the method returns normally; without one the
        // exception reaches the caller.
        if (WatchException* watcher = R27_GLOBAL::WATCH_EXCEPTION())
            watcher->SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::current_exception());
        else
            throw;
    }
}

}  // namespace ballpark
