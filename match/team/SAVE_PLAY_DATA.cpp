/*
 * Turns a replay snapshot into one row of a list of saved situations. UpdateData copies the counts
 * by index, then resolves card ids to names through the attacking team alone, since batter and
 * runners all belong to it. A name that cannot be resolved is left untouched, so a row used a
 * second time needs Initialize before UpdateData, or names of the earlier situation remain.
 */
#include "match/team/SAVE_PLAY_DATA.h"

#include <stdexcept>

#include "match/team/TBAEPlayInfoSave.h"
#include "match/team/TBDGameInfo.h"

namespace ballpark {

void SAVE_PLAY_DATA::Initialize() {
    m_UID = 0;
    m_Result = 0;
    m_Value = 0;
    m_Inning = 0;
    m_Out = 0;
    m_Strike = 0;
    m_Ball = 0;
    m_BatterName.clear();
    m_Runner1B_Name.clear();
    m_Runner2B_Name.clear();
    m_Runner3B_Name.clear();
}

namespace {

// The name of the team's card with that id; false when there is no such card or it has no base row.
bool CardName(const TBDTeam* team, int32_t cardID, std::string& name) {
    if (!team) return false;
    const PlayerCard* card = team->FindPlayerCard(static_cast<uint32_t>(cardID));
    if (!card || !card->BASE_INFO()) return false;
    name = card->BASE_INFO()->m_Name;
    return true;
}

}  // namespace

// m_Result and m_Value are not written here; they keep what Initialize or the caller put there.
void SAVE_PLAY_DATA::UpdateData(int32_t uid, const TBDGameInfo& gInfo, const TBAEPlayInfoSave& saveInfo) {
    m_UID = uid;
    m_Inning = saveInfo.GetBaseInfoData(SD_BASE_INFO_TYPE::E_CUR_INNING);
    m_Out = saveInfo.GetBaseInfoData(SD_BASE_INFO_TYPE::E_OUT_COUNT);
    m_Strike = saveInfo.GetBaseInfoData(SD_BASE_INFO_TYPE::E_STRIKE_COUNT);
    m_Ball = saveInfo.GetBaseInfoData(SD_BASE_INFO_TYPE::E_BALL_COUNT);

    const TBDTeam* attack =
        gInfo.GetTeam(static_cast<TEAM_TYPE>(saveInfo.GetBaseInfoData(SD_BASE_INFO_TYPE::E_ATTACK_TEAM)));
    CardName(attack, saveInfo.GetBaseInfoData(SD_BASE_INFO_TYPE::E_RUNNER0), m_BatterName);

    struct Runner {
        SD_BASE_INFO_TYPE index;
        std::string* name;
    };
    const Runner runners[] = {{SD_BASE_INFO_TYPE::E_RUNNER1, &m_Runner1B_Name},
                              {SD_BASE_INFO_TYPE::E_RUNNER2, &m_Runner2B_Name},
                              {SD_BASE_INFO_TYPE::E_RUNNER3, &m_Runner3B_Name}};
    for (const Runner& runner : runners) {
        int32_t cardID = saveInfo.GetBaseInfoData(runner.index);
        // An id of 0 or less skips the lookup, so an empty base keeps the text already in its
        // field.
        if (cardID > 0) CardName(attack, cardID, *runner.name);
    }
}

SAVE_PLAY_DATA* SAVE_PLAYDATA_LIST::GetData(int Index) const {
    // The range test runs on the signed value: an Index of -1 cast to size_t first would become a
    // huge position.
    if (Index < 0 || Index >= COUNT()) throw std::out_of_range("SAVE_PLAYDATA_LIST index " + std::to_string(Index));
    return m_PlayList[static_cast<size_t>(Index)];
}

}  // namespace ballpark
