#pragma once
// DugoutPlayer: one figure of a dugout (a component of the figure in the dugout template), dressed as
// one player of a team: the textures of his part list go on the figure's twelve renderers, one per
// E_DPLAYER_PARTS slot, filled in the template; the uniform top and the pants show the variant the
// player's look wears and hide the other.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "presentation/stadium/E_DPLAYER_PARTS.h"

namespace ballpark {

class PlayerCard;
class TBAETeam;

class DugoutPlayer : public Cloneable<DugoutPlayer> {
public:
    static constexpr int kRendererCount = static_cast<int>(E_DPLAYER_PARTS::eDPP_MAX);

    void Awake() override { useGUILayout(false); }

    // Dresses the figure as the card's player of that team, in the match's game mode (the team's
    // play state's). Without a part list the figure keeps its template look; a part without a row in
    // the parts item table, or whose item template gives no texture, keeps that slot's look. A team
    // that uses its own emblem fetches its emblem textures once and keeps them on the team.
    void Initialize(TBAETeam& tTeam, const PlayerCard* pCard, TEAM_TYPE eTeamType, std::uint32_t partsGroupID,
                    std::uint32_t teamNo);
    // The texture becomes the main texture of the first material of that slot's renderer, on a copy
    // of that material the renderer then owns (the figures of a dugout share their template's
    // materials); a slot without renderer or material is left as it is.
    void SetTexture(E_DPLAYER_PARTS eParts, std::shared_ptr<Texture> tex);
    // The main texture of the first material of the first skinned mesh renderer of the item template
    // (looked up through the data reader's item kind; the copy is destroyed at once); none when the
    // template or its renderer is missing.
    static std::shared_ptr<Texture> ExtractTexture(const std::string& name);

    std::array<Ref<Renderer>, kRendererCount> m_Renderer;

private:
    Renderer* Slot(E_DPLAYER_PARTS eParts) const { return m_Renderer[static_cast<std::size_t>(eParts)].get(); }
    void Show(E_DPLAYER_PARTS eParts, bool bShow) const;
};

}  // namespace ballpark
