/*
 * Chooses which uniform parts and team customizing data a player's card is shown with, by game
 * mode and by whose card it is. The item manager builds the parts list, while the customizing data
 * is only pointed to.
 */
#include "match/realtime/GameUtilParts.h"

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"

namespace ballpark {

void GameUtilParts::GetPartsIDListAndTSCData(GAME_MODE eGameMode, const PlayerCard* cardInfo, TEAM_TYPE teamType,
                                             SIPLAYER_ROLE eRole, std::uint32_t partsGroupID, std::uint32_t teamNo,
                                             std::optional<GameUtil::PartsIDList>& partsIDList,
                                             const CompactTeamCustomizingData*& TCSDate) {
    // Both outputs are cleared first, so every early return leaves them empty instead of holding
    // the last player's values.
    partsIDList.reset();
    TCSDate = nullptr;
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!cardInfo || !items) return;

    const GAME_MODE mode = eGameMode;
    const PartsWearer wearer = cardInfo->PARTS_WEARER();
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();

    if (mode == GAME_MODE::eGM_QRB9_RTPLAY || mode == GAME_MODE::eGM_QRB9_RTPLAY_AI) {
        // A matching team key marks the user's own card; any other card, or a missing account, is
        // dressed from the opponent's team info. Without a real-time manager both outputs stay
        // empty.
        if (account && cardInfo->TEAM_DBKEY() == account->m_TeamDBKey) {
            TCSDate = &account->m_TCData;
            partsIDList = items->GetPlayerPartsIDList2(wearer, teamType, eRole);
        } else if (RTPlayManager* rtPlay = TINFO::RTPLAY()) {
            const SD_USER_TEAM_BASE_INFO& team = rtPlay->VsTeamGetTeamBaseInfo();
            partsIDList = items->GetPartsIDListByUser(&team, wearer, teamType, eRole);
            TCSDate = &team.m_TCData;
        }
        return;
    }
    // The batting tutorial skips the card checks and goes straight to the table lookup at the end.
    if (mode != GAME_MODE::eGM_TUT_BATTER) {
        if (cardInfo->UNIQUE_ID() != 0) {
            // A given parts group overrides the user's own parts and leaves TCSDate null.
            if (partsGroupID != 0) {
                partsIDList = items->GetPlayerPartsIDListByTblID(wearer, teamType, eRole, partsGroupID, teamNo, true);
            } else {
                if (account) TCSDate = &account->m_TCData;
                partsIDList = items->GetPlayerPartsIDList2(wearer, teamType, eRole);
            }
            return;
        }
        // A card with no unique id but with a team key gets nothing; with both 0 it falls through
        // to the table parts.
        if (cardInfo->TEAM_DBKEY() != 0) return;
    }
    partsIDList = items->GetPlayerPartsIDListByTBL(wearer, teamType, eRole, teamNo);
}

}  // namespace ballpark
