#pragma once
// DefenceCommandParam: the fielding side's commands for the current pitch: the pitch kind and the
// course against left- and right-handed batters.
// It holds what the pitch builder reads.
#include "foundation/Engine.h"
#include "tables/E_DCP_BALL_TYPE.h"
#include "tables/SIDirectorDefineTBL.h"

namespace ballpark {

class DefenceCommandParam {
public:
    void Initialize() {
        m_eBallType = E_DCP_BALL_TYPE::eDBT_AUTO;
        m_eVSLBatterCourse = E_DCPTHROW_COURSE::eDC_AUTO;
        m_eVSRBatterCourse = E_DCPTHROW_COURSE::eDC_AUTO;
    }
    E_DCP_BALL_TYPE BALL_TYPE() const { return m_eBallType; }
    void BALL_TYPE(E_DCP_BALL_TYPE value) { m_eBallType = value; }
    E_DCPTHROW_COURSE VS_LBATTER_COURSE() const { return m_eVSLBatterCourse; }
    void VS_LBATTER_COURSE(E_DCPTHROW_COURSE value) { m_eVSLBatterCourse = value; }
    E_DCPTHROW_COURSE VS_RBATTER_COURSE() const { return m_eVSRBatterCourse; }
    void VS_RBATTER_COURSE(E_DCPTHROW_COURSE value) { m_eVSRBatterCourse = value; }

private:
    E_DCP_BALL_TYPE m_eBallType = E_DCP_BALL_TYPE::eDBT_AUTO;
    E_DCPTHROW_COURSE m_eVSLBatterCourse = E_DCPTHROW_COURSE::eDC_AUTO;
    E_DCPTHROW_COURSE m_eVSRBatterCourse = E_DCPTHROW_COURSE::eDC_AUTO;
};

}  // namespace ballpark
