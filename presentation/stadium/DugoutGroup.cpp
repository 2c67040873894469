#include "presentation/stadium/DugoutGroup.h"

#include "foundation/GameUtil.h"
#include "foundation/MATCH_INFO.h"
#include "match/players/TBDPlayer.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"

namespace ballpark {

void DugoutGroup::BuildTeam(const MATCH_INFO& mInfo, TBAETeam& tTeam) {
    const TEAM_TYPE eTeamType = tTeam.TEAM_TYPE();
    const std::uint32_t partsGroupID = mInfo.GetPartsGroupID(eTeamType);
    const std::uint32_t teamNo = GameUtil::GetLogoIDFromTeamUID(mInfo.GetTeamUID(eTeamType));
    const TBDTeam* team = tTeam.TEAM_DATA();
    if (!team) return;
    // Each player takes the next figure; once the figures run out the rest of the team has none.
    std::size_t figure = 0;
    for (const TBDPlayer* player : team->GetAllPlayerList()) {
        if (figure >= m_Player.size()) break;
        if (DugoutPlayer* dressed = m_Player[figure++].get())
            dressed->Initialize(tTeam, player ? player->PLAYER_CARD() : nullptr, eTeamType, partsGroupID, teamNo);
    }
}

}  // namespace ballpark
