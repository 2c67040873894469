#pragma once
// TBAETeam: one team in a match: its side, its runs and its runners.
// (Least form: what the card skills read; the team play work fills this class in place.)
#include <cstdint>

#include "foundation/Engine.h"
#include "match/players/TBAECacheObject.h"
#include "match/team/TBAEBasePlayerManager.h"
#include "match/team/TBAERunnerManager.h"
#include "match/team/TEAM_TYPE.h"

namespace ballpark {

class TBAEPlayer;

class TBAETeam : public TBAECacheObject {
public:
    TBAETeam() = default;
    explicit TBAETeam(TEAM_TYPE eTeamType) : m_eTeamType(eTeamType) {}
    ~TBAETeam() override = default;

    bool CheckNull() override { return true; }
    int GetObjectType() override { return 0; }
    Vector3 GetPosition() override { return Vector3::zero(); }
    GameObject* GetBaseObject() override { return nullptr; }

    int32_t TOTAL_SCORE() const { return m_TotalScore; }
    void TOTAL_SCORE(int32_t value) { m_TotalScore = value; }
    TBAERunnerManager* ATTACK_RUNNER() { return &m_AttackRunner; }
    const TBAERunnerManager* ATTACK_RUNNER() const { return &m_AttackRunner; }
    // The current pitcher and batter of the side (not owned); set by the play state.
    TBAEPlayer* CURR_PITCHER() const { return m_CurrPitcher; }
    void CURR_PITCHER(TBAEPlayer* value) { m_CurrPitcher = value; }
    TBAEPlayer* CURR_BATTER() const { return m_CurrBatter; }
    void CURR_BATTER(TBAEPlayer* value) { m_CurrBatter = value; }

    // The point where the side's catch player takes the batted ball; set by the team play.
    const Vector3& CatchPosition() const { return m_v3CatchPosition; }
    void CatchPosition(const Vector3& value) { m_v3CatchPosition = value; }

    // The side's base cover men and relay man.
    TBAEBasePlayerManager* BASE_MANAGER() { return &m_BaseManager; }
    const TBAEBasePlayerManager* BASE_MANAGER() const { return &m_BaseManager; }
    // The fielder registered as relay man, or none.
    TBAEPlayer* GetRelayPlayer() const { return m_BaseManager.RELEAY_PLAYER(); }

    // Runners on base, the batter not counted.
    int32_t CalcRunnerCountExceptBatter() const;

private:
    TEAM_TYPE m_eTeamType = TEAM_TYPE::eTM_AWAY;
    int32_t m_TotalScore = 0;
    TBAERunnerManager m_AttackRunner;
    TBAEBasePlayerManager m_BaseManager;
    TBAEPlayer* m_CurrPitcher = nullptr;
    TBAEPlayer* m_CurrBatter = nullptr;
    Vector3 m_v3CatchPosition = Vector3::zero();
};

}  // namespace ballpark
