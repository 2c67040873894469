// The defence command's member that changes the play state: the director's throw, courses, ball
// kind and formation, which the fielding side takes at once.
#include "match/physics/DefenceCommandParam.h"

#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

void DefenceCommandParam::ApplyByDirector(TBAEPlayInfo& tplay_info, const SIDirectorInfo& info) {
    using DT = E_DPITCHER_THROW_TYPE;
    switch (info.m_ePThrowType) {
        case DT::eDPT_AUTO:
        case DT::eDST_STRIKE:
        case DT::eDST_BALL: m_eThrowType = E_DCP_THROW_TYPE::eDTT_NORMAL; break;
        case DT::eDST_DEADBALL: m_eThrowType = E_DCP_THROW_TYPE::eDDT_HIT_BY_PITCH; break;
        case DT::eDST_ITN4BALL: m_eThrowType = E_DCP_THROW_TYPE::eDDT_ITN_4BALL; break;
        case DT::eDST_POUT: m_eThrowType = E_DCP_THROW_TYPE::eDDT_PITCH_OUT; break;
        case DT::eDST_PICKOFF_1B: m_eThrowType = E_DCP_THROW_TYPE::eDTT_PICKOFF_1B; break;
        case DT::eDST_PICKOFF_2B: m_eThrowType = E_DCP_THROW_TYPE::eDTT_PICKOFF_2B; break;
        case DT::eDST_PICKOFF_3B: m_eThrowType = E_DCP_THROW_TYPE::eDTT_PICKOFF_3B; break;
        default: break;  // above 8: the throw type stays
    }
    m_eVsLBatterThrowPos = info.m_eLThrowCourse;
    m_eVsRBatterThrowPos = info.m_eRThrowCourse;
    m_eBallType = info.m_eBallType;
    m_eFormation = static_cast<uint32_t>(info.m_eFormation) == 0 ? E_DFORMATION::eDF_NORMAL : info.m_eFormation;
    if (TBAETeam* defense = tplay_info.DEFENSE_TEAM())
        defense->ChangeFormation(static_cast<uint32_t>(m_eFormation), tplay_info.ATTACK_TEAM(), true);
}

}  // namespace ballpark
