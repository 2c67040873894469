#pragma once
// TeamEmblemOutlet: where the dugouts fetch a team's own emblem textures (a uniform emblem and a cap
// emblem) for a team that uses its customised emblem, and the stadium score board its big and small
// emblems. The team customisation implements it and the
// registry hands it out (TINFO::TEAM_EMBLEM_OUTLET(); none while no emblem maker exists, and then
// the figures keep the logos of their part lists).
#include <cstdint>
#include <memory>

#include "engine/resources/Asset.h"
#include "foundation/Engine.h"

namespace ballpark {

struct TeamEmblemSet {
    std::shared_ptr<Texture> uniformEmblem;
    std::shared_ptr<Texture> capEmblem;
    std::shared_ptr<Texture> bigEmblem;
    std::shared_ptr<Texture> smallEmblem;
};

class TeamEmblemOutlet {
public:
    virtual ~TeamEmblemOutlet() = default;
    // The emblem set of the team at a game index, by emblem number.
    virtual TeamEmblemSet GetEmblem(std::uint32_t gameIndex, std::int32_t emblemNo) = 0;
};

}  // namespace ballpark
