#pragma once
// ScoreBoard3D: a stadium template's scoreboard model component; it carries a line score for each
// team (index 0 away, 1 home), both present and all zero from the start. Data only.
#include <array>

#include "cards/TeamRecordManager.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class ScoreBoard3D : public Cloneable<ScoreBoard3D, Component> {
public:
    std::array<TeamScore, 2> m_TeamScore{};
};

}  // namespace ballpark
