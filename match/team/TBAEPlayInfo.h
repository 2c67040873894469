#pragma once
// The play state of a match.
// (Least form: the match info and the two sides; the team play work fills this class in place.)
#include <array>
#include <string>

#include "foundation/Engine.h"
#include "match/framework/MATCH_INFO.h"
#include "match/team/TBDTeam.h"
#include "match/team/TEAM_TYPE.h"

namespace ballpark {

class TBAEPlayInfo {
public:
    TBAEPlayInfo() = default;
    virtual ~TBAEPlayInfo() = default;

    void Initialize(bool bUseEngineCalc) { m_bUseEngineCalc = bUseEngineCalc; }
    // Stores the match info (borrowed) and copies the two team names.
    void SetMatchInfo(const MATCH_INFO* matchInfo);
    // Builds the side's match team from its data (borrowed).
    void CreateTeam(TEAM_TYPE eTeamType, const TBDTeam* team);

    bool USE_ENGINE_CALC() const { return m_bUseEngineCalc; }
    const MATCH_INFO* MINFO() const { return m_MatchInfo; }
    const TBDTeam* GetTeamData(TEAM_TYPE eTeamType) const;
    const std::string& GetTeamName(TEAM_TYPE eTeamType) const;

private:
    bool m_bUseEngineCalc = false;
    const MATCH_INFO* m_MatchInfo = nullptr;
    std::array<std::string, 2> m_TeamName;
    std::array<const TBDTeam*, 2> m_TeamData{};
};

}  // namespace ballpark
