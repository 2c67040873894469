// TBAETeam: the animation flag of computer-controlled fielders.
#include "match/players/TBAEObject.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAETeam.h"

namespace ballpark {

void TBAETeam::ApplyAIAnimatorParam(bool bAI) {
    for (const auto& fielder : m_DefenderLineupList)
        if (TBAEObject* body = fielder ? fielder->POBJECT() : nullptr) body->AnimatorParam("AIPlayer", bAI);
}

}  // namespace ballpark
