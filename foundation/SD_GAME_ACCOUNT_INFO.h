#pragma once
// The signed-in account's record, owned by the account manager; the local account list stores it.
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

class SD_GAME_ACCOUNT_INFO {
public:
    std::uint32_t m_UserIndex = 0;
    std::uint32_t m_TeamDBKey = 0;
    std::uint32_t m_TeamIndex = 0;
    std::uint32_t m_AceCardUID = 0;   // table id of the user's ace card
    std::uint16_t m_CountryCode = 0;
    std::string m_AccountName;
    Guid m_UniqueKey;
    std::uint8_t m_AccountType = 0;  // GAME_ACCOUNT_TYPE
    std::uint32_t m_Point = 0;
    std::uint32_t m_Ball = 0;   // trophies; the league grade follows from them
    std::uint32_t m_Cash = 0;
    std::uint16_t m_ItemInvenCnt = 0;
    std::uint8_t m_MissionSlotCnt = 0;
    std::uint8_t m_MarketReview = 0;
    std::uint8_t m_TutorialStep = 0;
    std::uint16_t m_MarketReviewRemainGames = 0;
    bool m_bLogin = false;
    bool m_bInfoRead = false;
    bool m_bChangeDevice = false;
    std::uint8_t m_AdsViewCount = 0;
    std::uint32_t m_PlayTicket = 0;
    float m_PlayTicketRechargeSec = 0.0f;
    std::uint16_t m_NewMailCount = 0;
    std::uint32_t m_Flags = 0;
    std::uint32_t m_EmblemItemID = 0;  // item table id of the emblem in use
    // The team's customisation.
    CompactTeamCustomizingData m_TCData;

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
