#include "match/team/TBAETeam.h"

namespace ballpark {

int32_t TBAETeam::CalcRunnerCountExceptBatter() const {
    int32_t count = 0;
    for (RUNNER_TYPE slot : {RUNNER_TYPE::eRT_1ST_BASE, RUNNER_TYPE::eRT_2ST_BASE, RUNNER_TYPE::eRT_3ST_BASE})
        if (m_AttackRunner.IsExistRunner(slot)) ++count;
    return count;
}

}  // namespace ballpark
