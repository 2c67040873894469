#pragma once
// MatchBodyLookOutlet: what a match body (TBAE3DObject) and a cut-scene actor wear, as the layers
// above the players know it: the side of the player's team in the play, his part list and his team's customising data, the
// team's own emblem and the back-name pictures. The customisation system makes the client's and
// sets it while it lives (ui/custom/MatchBodyLooks.h); while none is set a body keeps its bare model.
// The setting is kept per client (engine context).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/resources/Asset.h"
#include "foundation/Engine.h"
#include "foundation/GameUtil.h"
#include "foundation/TEAM_TYPE.h"

namespace ballpark {

class CompactTeamCustomizingData;
class PlayerCard;
class TBAEPlayer;

struct MatchBodyLook {
    TEAM_TYPE teamType = TEAM_TYPE::eTM_AWAY;
    // None: the player has no part list.
    std::optional<GameUtil::PartsIDList> parts;
    const CompactTeamCustomizingData* custom = nullptr;
    // The team's own emblem, only where the team customising data says it is used.
    std::shared_ptr<Texture> uniformEmblem;
    std::shared_ptr<Texture> capEmblem;
    // With team customising data: the card's stored back-name picture, and the rendered back name of
    // his costume that stands in for it.
    std::shared_ptr<Texture> backName;
    std::shared_ptr<Texture> backNameFallback;
};

class MatchBodyLookOutlet {
public:
    virtual ~MatchBodyLookOutlet() = default;
    // The look of a fielder (bFielder) or of a batter or runner of the play the player is in; false
    // when he is in none.
    virtual bool LookOf(const TBAEPlayer& player, bool bFielder, MatchBodyLook& look) = 0;
    // The team's own emblem by its team key, for a costume display outside a match.
    virtual void TeamEmblem(std::uint32_t teamDBKey, std::shared_ptr<Texture>& uniformEmblem,
                            std::shared_ptr<Texture>& capEmblem) = 0;
    // The card's stored back-name picture; none without one (or one that does not decode).
    virtual std::shared_ptr<Texture> StoredBackName(const PlayerCard& card) = 0;
    // The back name lettered from its text, as the opponents' back names are drawn for a real-time
    // match; none when that text has not been drawn.
    virtual std::shared_ptr<Texture> LetteredBackName(const std::string& backName) = 0;

    // The client's outlet (none while none is set); setting none clears it.
    static MatchBodyLookOutlet* Current();
    static void Use(MatchBodyLookOutlet* outlet);
};

}  // namespace ballpark
