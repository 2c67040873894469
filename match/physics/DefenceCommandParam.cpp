/*
 * Resets the command to the same values as its member initialisers, so a reused record matches a
 * new one.
 */
#include "match/physics/DefenceCommandParam.h"

namespace ballpark {

void DefenceCommandParam::Initialize() {
    m_eThrowType = E_DCP_THROW_TYPE::eDTT_NORMAL;
    m_eVsLBatterThrowPos = E_DCPTHROW_COURSE::eDC_C;
    m_eVsRBatterThrowPos = E_DCPTHROW_COURSE::eDC_C;
    m_eBallType = E_DCP_BALL_TYPE::eDBT_AUTO;
    m_eFormation = E_DFORMATION::eDF_NORMAL;
}

}  // namespace ballpark
