// The play state copied for a calculation: the match director simulates a pitch on such a copy and
// leaves the match's own play state as it was.
#include <stdexcept>

#include "foundation/R27_GLOBAL.h"
#include "match/players/TBAECache.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

// Rebuilds both sides of an empty play state from another one, then copies the attacking side,
// match info, inning, and strike, ball and out counts. Foul, pitch and pick-off counts are not
// carried over. Each team comes from the object pool, or from the heap when no pool exists.
void TBAEPlayInfo::CopyFromPlayInfo(const TBAEPlayInfo& src) {
    if (&src == this) throw std::invalid_argument("TBAEPlayInfo::CopyFromPlayInfo: a play state cannot copy itself");
    TBAECache* pool = R27_GLOBAL::TBAE_CACHE();
    for (std::size_t side = 0; side < m_TeamList.size(); ++side) {
        // A slot must be empty even when the source has no team for that side.
        if (m_TeamList[side]) throw std::logic_error("TBAEPlayInfo::CopyFromPlayInfo: the play state is not emptied");
        const TBAETeam* from = src.m_TeamList[side].get();
        if (!from) continue;
        std::unique_ptr<TBAETeam> team =
            pool ? pool->PopTBAECacheAs<TBAETeam>(TBAE_CACHE_TYPE::eCT_TBA_TEAM) : std::make_unique<TBAETeam>();
        if (!team) throw std::runtime_error("TBAEPlayInfo::CopyFromPlayInfo: the object pool gave no team");
        team->Copy(*from, m_bUseTBEEngine);
        PlaceTeam(side, std::move(team));
    }
    m_CurrentAttckTeam = src.m_CurrentAttckTeam;
    m_CurrentMatchInfo = src.m_CurrentMatchInfo;
    m_CurrentInning = src.m_CurrentInning;
    for (BALL_COUNT_TYPE type : {BALL_COUNT_TYPE::E_STRIKE, BALL_COUNT_TYPE::E_BALL, BALL_COUNT_TYPE::E_OUT})
        Count(type) = src.Count(type);
    // Points at this state's own team of the same type, never into src, whose teams have a
    // separate lifetime.
    m_MyTeam = nullptr;
    if (src.m_MyTeam)
        for (const auto& team : m_TeamList)
            if (team && team->TEAM_TYPE() == src.m_MyTeam->TEAM_TYPE()) m_MyTeam = team.get();
}

}  // namespace ballpark
