#pragma once
// The signed-in account's record, owned by the account manager; the local account list stores it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/guid/Guid.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/Engine.h"
#include "foundation/PLAY_SAVE_DATA.h"

namespace ballpark {

#define ENUM_TYPE GAME_ACCOUNT_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "foundation/GAME_ACCOUNT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The event bonuses, indexing m_btAddEventValue.
#define ENUM_TYPE E_ADD_EVENT_TYPE
#define ENUM_BASE uint8_t
#define ENUM_DEF "foundation/E_ADD_EVENT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// The gathering event that runs on the server.
#define ENUM_TYPE GATHERING_EVENT_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/GATHERING_EVENT_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class SD_GAME_ACCOUNT_INFO {
public:
    // Play tickets: one more each kTicketRechargeSec seconds while the user holds kTicketFull - 1 or
    // fewer.
    static constexpr std::uint32_t kTicketFull = 10;
    static constexpr float kTicketRechargeSec = 1200.0f;
    static constexpr std::uint16_t kMarketReviewGames = 50;
    static constexpr std::uint16_t kMarketReviewGamesAfterClear = 10;
    static constexpr int kAddEventCount = static_cast<int>(E_ADD_EVENT_TYPE::eAET_EMBLEM_COIN) + 1;

    std::uint32_t m_UserIndex = 0;
    std::uint32_t m_TeamDBKey = 0;   // 0 while the account has no team
    std::string m_AccountName;
    std::string m_AccountPassword;   // kept empty
    Guid m_UniqueKey;
    std::uint8_t m_AccountType = 0;  // GAME_ACCOUNT_TYPE; eGAT_MAX and above name no type
    std::uint32_t m_TeamIndex = 0;
    std::uint32_t m_AceCardUID = 0;   // table id of the user's ace card
    std::uint32_t m_EmblemItemID = 0;  // item table id of the emblem in use
    std::uint8_t m_EmblemNo = 0;
    std::uint16_t m_CountryCode = 0;
    std::uint8_t m_TeamLogo = 0;
    std::string m_TeamName;
    std::uint32_t m_Point = 0;
    std::uint32_t m_Cash = 0;
    std::uint32_t m_Ball = 0;   // trophies; the league grade follows from them
    std::uint16_t m_ItemInvenCnt = 0;
    std::uint8_t m_MissionSlotCnt = 0;
    std::uint8_t m_MarketReview = 0;
    std::uint8_t m_TutorialStep = 0;
    GATHERING_EVENT_TYPE m_CurrentEventType = GATHERING_EVENT_TYPE::E_NONE;
    std::uint16_t m_MarketReviewRemainGames = kMarketReviewGames;
    std::uint32_t m_EventPlayCountMax = 0;
    bool m_bLogin = false;
    bool m_bInfoRead = false;
    bool m_bChangeDevice = false;
    std::uint8_t m_AdsViewCount = 0;
    std::uint8_t m_PracticsCount = 0;
    std::uint16_t m_TeamLevel = 1;
    std::uint32_t m_TeamExp = 0;
    std::uint32_t m_PlayTicket = 0;
    float m_PlayTicketRechargeSec = 0.0f;
    // The team's customisation.
    CompactTeamCustomizingData m_TCData;
    std::uint16_t m_NewMailCount = 0;
    std::uint32_t m_Flags = 0;
    float m_fAddEventTIME = 0.0f;
    std::uint32_t m_nAddEventRemainSec = 0;
    std::array<std::uint8_t, kAddEventCount> m_btAddEventValue{};
    std::uint32_t m_nFreeBoxElapsedSec = 0;
    bool m_bFreeBoxCoolTimeCheck = false;

    const std::string& TEAM_NAME() const { return m_TeamName; }
    void TEAM_NAME(const std::string& value) { m_TeamName = value; }

    // Every field back to zero or empty, but ten games before the store-review prompt and team level 1.
    void Clear() {
        *this = SD_GAME_ACCOUNT_INFO();
        m_MarketReviewRemainGames = kMarketReviewGamesAfterClear;
    }
    bool IsMarketViewOpen() const { return m_MarketReview == 0 && m_MarketReviewRemainGames == 0; }

    // The event bonus values (exp, point, emblem coin) for that many seconds from the unscaled time now.
    void SetAddEventValue(std::uint8_t exp, std::uint8_t point, std::uint8_t emblemCoin, std::uint32_t seconds,
                          float now) {
        m_btAddEventValue[Index(E_ADD_EVENT_TYPE::eAET_PLAYER_EXP)] = exp;
        m_btAddEventValue[Index(E_ADD_EVENT_TYPE::eAET_POINT)] = point;
        m_btAddEventValue[Index(E_ADD_EVENT_TYPE::eAET_EMBLEM_COIN)] = emblemCoin;
        m_nAddEventRemainSec = seconds;
        m_fAddEventTIME = now;
    }
    // 0 without a bonus or once its period has passed (the values are cleared then); otherwise the
    // whole period as set.
    std::uint32_t CheckAndGetRemainAddEventSec(float now) {
        if (m_nAddEventRemainSec == 0) return 0;
        if (now - m_fAddEventTIME >= static_cast<float>(m_nAddEventRemainSec)) {
            SetAddEventValue(0, 0, 0, 0, now);
            return 0;
        }
        return m_nAddEventRemainSec;
    }
    // The bonus of that type; 0 for a value outside the three.
    std::uint8_t GetAddEventValue(E_ADD_EVENT_TYPE type) const {
        return Index(type) < m_btAddEventValue.size() ? m_btAddEventValue[Index(type)] : 0;
    }
    static constexpr std::size_t Index(E_ADD_EVENT_TYPE type) { return static_cast<std::size_t>(type); }

    // Adds elapsed seconds towards the next ticket; at 1200 the count restarts from 0 and, below the
    // full ten, one ticket is added.
    void DecreaseTicketSec(float elapsedSec) {
        m_PlayTicketRechargeSec += elapsedSec;
        if (m_PlayTicketRechargeSec < kTicketRechargeSec) return;
        m_PlayTicketRechargeSec = 0.0f;
        if (m_PlayTicket < kTicketFull) ++m_PlayTicket;
    }
    bool IsFullTicket() const { return m_PlayTicket >= kTicketFull; }
    // A level up refills the tickets to ten when they are below.
    void SetTeamLevelExp(std::uint16_t level, std::uint32_t exp) {
        if (level > m_TeamLevel && m_PlayTicket < kTicketFull) {
            m_PlayTicket = kTicketFull;
            m_PlayTicketRechargeSec = 0.0f;
        }
        m_TeamLevel = level;
        m_TeamExp = exp;
    }
    void AddEventCount(std::int32_t) {}

    // The play-mode saves of the last game-state snapshot, in the server's order.
    std::vector<PLAY_SAVE_DATA> m_SaveDataList;
    void RemoveSaveDataAll() { m_SaveDataList.clear(); }
    void AddSaveData(const PLAY_SAVE_DATA& data) { m_SaveDataList.push_back(data); }
    // The first save whose game mode equals the mode's low byte, or none (valid until the list changes).
    const PLAY_SAVE_DATA* GetSaveData(std::int32_t mode) const {
        for (const PLAY_SAVE_DATA& data : m_SaveDataList)
            if (data.m_GameMode == static_cast<std::uint8_t>(mode)) return &data;
        return nullptr;
    }
    // Removes that first save.
    void RemoveSaveData(std::int32_t mode) {
        for (auto it = m_SaveDataList.begin(); it != m_SaveDataList.end(); ++it) {
            if (it->m_GameMode == static_cast<std::uint8_t>(mode)) {
                m_SaveDataList.erase(it);
                return;
            }
        }
    }
};

}  // namespace ballpark
