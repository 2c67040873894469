#pragma once
// DugoutGroup: one dugout (a component on the root of the dugout template) and its figures, filled
// in the template. BuildTeam dresses them for one team: the i-th player of the team's list dresses
// the i-th figure; players past the last figure have none.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "presentation/stadium/DugoutPlayer.h"

namespace ballpark {

class MATCH_INFO;
class TBAETeam;

class DugoutGroup : public Cloneable<DugoutGroup> {
public:
    void Awake() override { useGUILayout(false); }

    // Dresses the figures with the team's players, in its player list's order, with the team's parts
    // group and team logo number from the match settings.
    void BuildTeam(const MATCH_INFO& mInfo, TBAETeam& tTeam);
    void Initialize() {}

    std::vector<Ref<DugoutPlayer>> m_Player;
};

}  // namespace ballpark
