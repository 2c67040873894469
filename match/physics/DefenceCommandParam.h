#pragma once
// DefenceCommandParam: the fielding side's command for the pitch in progress: the kind of throw
// (pitch, pitch-out, intentional walk, hit-by-pitch, pick-off), the aimed course against a left- and
// a right-handed batter, the ball kind and the defensive formation. The pitch parameters object owns
// one record. The director's command, which changes the fielding side's formation, is defined with
// the play state, in match/team/DefenceCommandParamPlay.cpp.
#include "foundation/Engine.h"
#include "match/physics/E_DCP_THROW_TYPE.h"
#include "tables/E_DCP_BALL_TYPE.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

class TBAEPlayInfo;

class DefenceCommandParam {
public:
    E_DCP_THROW_TYPE THROW_TYPE() const { return m_eThrowType; }
    void THROW_TYPE(E_DCP_THROW_TYPE value) { m_eThrowType = value; }
    E_DFORMATION FORMATION() const { return m_eFormation; }
    void FORMATION(E_DFORMATION value) { m_eFormation = value; }
    E_DCP_BALL_TYPE BALL_TYPE() const { return m_eBallType; }
    void BALL_TYPE(E_DCP_BALL_TYPE value) { m_eBallType = value; }
    E_DCPTHROW_COURSE VS_LBATTER_COURSE() const { return m_eVsLBatterThrowPos; }
    void VS_LBATTER_COURSE(E_DCPTHROW_COURSE value) { m_eVsLBatterThrowPos = value; }
    E_DCPTHROW_COURSE VS_RBATTER_COURSE() const { return m_eVsRBatterThrowPos; }
    void VS_RBATTER_COURSE(E_DCPTHROW_COURSE value) { m_eVsRBatterThrowPos = value; }

    // A normal pitch at the centre of the zone against either batter, the ball kind left to the
    // pitcher, the normal formation.
    void Initialize() {
        m_eThrowType = E_DCP_THROW_TYPE::eDTT_NORMAL;
        m_eVsLBatterThrowPos = E_DCPTHROW_COURSE::eDC_C;
        m_eVsRBatterThrowPos = E_DCPTHROW_COURSE::eDC_C;
        m_eBallType = E_DCP_BALL_TYPE::eDBT_AUTO;
        m_eFormation = E_DFORMATION::eDF_NORMAL;
    }
    void SetDCPThrowType(E_DCP_THROW_TYPE eThrowType) { m_eThrowType = eThrowType; }
    E_DCP_THROW_TYPE GetDCPThrowType() const { return m_eThrowType; }
    // A scripted scene's throw, courses, ball kind and formation; the fielding side takes the
    // formation at once.
    void ApplyByDirector(TBAEPlayInfo& tplay_info, const SIDirectorInfo& info);

private:
    E_DCP_THROW_TYPE m_eThrowType = E_DCP_THROW_TYPE::eDTT_NORMAL;
    E_DCPTHROW_COURSE m_eVsLBatterThrowPos = E_DCPTHROW_COURSE::eDC_C;
    E_DCPTHROW_COURSE m_eVsRBatterThrowPos = E_DCPTHROW_COURSE::eDC_C;
    E_DCP_BALL_TYPE m_eBallType = E_DCP_BALL_TYPE::eDBT_AUTO;
    E_DFORMATION m_eFormation = E_DFORMATION::eDF_NORMAL;
};

}  // namespace ballpark
