/*
 * Dresses one dugout figure with the textures of a player's parts. Initialize gets the part list
 * for the card, looks up each part's item template in the parts table, takes the texture from that
 * template and puts it on the matching renderer slot. Every step may come up empty, and the slot
 * then keeps what it had. The team object carries the emblem textures from one figure to the next,
 * so figures of the same team share them.
 */
#include "presentation/stadium/DugoutPlayer.h"

#include <optional>

#include "cards/PlayerCard.h"
#include "engine/render/Mesh.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/GameUtilParts.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/stadium/TeamEmblemOutlet.h"
#include "tables/ItemTypes.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using P = E_DPLAYER_PARTS;
using IE = ITEM_EQUIP;

// The texture of a part id: its row's item template's; none for 0, an id without a row or a
// template without texture.
std::shared_ptr<Texture> PartTexture(const SIPlayerPartsItemTBL* table, std::uint32_t partID) {
    const SI_PARTS_ITEM_INFO* row = nullptr;
    if (partID == 0 || !table || !table->FindFromTBL(partID, row) || !row) return nullptr;
    return DugoutPlayer::ExtractTexture(row->m_strFolder);
}

}  // namespace

// Slots are handled independently, so one missing part does not stop the others. Without a card
// nothing is touched.
void DugoutPlayer::Initialize(TBAETeam& tTeam, const PlayerCard* pCard, TEAM_TYPE eTeamType, std::uint32_t partsGroupID,
                              std::uint32_t teamNo) {
    if (!pCard) return;
    const TBAEPlayInfo* play = tTeam.PLAY_INFO();
    const MATCH_INFO* matchInfo = play ? play->MATCH_INFO() : nullptr;
    // The mode comes from the team's play state; if that or its match info is missing, the part
    // list is asked for with eGM_NONE.
    const GAME_MODE mode = matchInfo ? matchInfo->m_eGameMode : GAME_MODE::eGM_NONE;
    std::optional<GameUtil::PartsIDList> parts;
    const CompactTeamCustomizingData* custom = nullptr;
    // Fills parts and custom. custom may stay null, which the emblem choice below allows for.
    GameUtilParts::GetPartsIDListAndTSCData(mode, pCard, eTeamType, SIPLAYER_ROLE::eSR_OUTER, partsGroupID, teamNo, parts,
                                            custom);
    if (!parts) return;
    // The part list is indexed by the numeric value of ITEM_EQUIP.
    auto part = [&parts](IE slot) { return (*parts)[static_cast<std::size_t>(slot)]; };
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIPlayerPartsItemTBL* table =
        tables ? tables->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM) : nullptr;
    auto texture = [&](IE slot) { return PartTexture(table, part(slot)); };

    const PlayerCostumeData& look = *pCard->COSTUME_INFO();
    const bool shirt = look.m_UnderShirts == CS_UNDER_SHIRTS::E_USED;
    const bool shortPants = look.m_PantsType != CS_PANTS::eCP_NORMAL;
    const bool home = eTeamType == TEAM_TYPE::eTM_HOME;

    // Visibility changes only once a texture is found, so a missing one leaves the template's
    // choice of top intact. With the under shirt, top B is shown and textured and top A is hidden;
    // without it, the reverse.
    if (std::shared_ptr<Texture> top = texture(home ? IE::eIE_BODY_H : IE::eIE_BODY_A)) {
        Show(P::eDPP_UNIFORM_TOP_B, shirt);
        Show(P::eDPP_UNIFORM_TOP_A, !shirt);
        SetTexture(shirt ? P::eDPP_UNIFORM_TOP_B : P::eDPP_UNIFORM_TOP_A, top);
    }
    // Every pants type other than eCP_NORMAL uses variant B. As with the top, both variants stay
    // as they are without a texture.
    if (std::shared_ptr<Texture> pants = texture(home ? IE::eIE_PANTS_H : IE::eIE_PANTS_A)) {
        Show(P::eDPP_UNIFORM_BOTTOM_A, !shortPants);
        Show(P::eDPP_UNIFORM_BOTTOM_B, shortPants);
        SetTexture(shortPants ? P::eDPP_UNIFORM_BOTTOM_B : P::eDPP_UNIFORM_BOTTOM_A, pants);
    }
    // Unlike the top and the pants, the arm is shown or hidden by the look alone, even when no
    // texture turns up.
    if (shirt) {
        Show(P::eDPP_ARM, false);
    } else {
        Show(P::eDPP_ARM, true);
        if (std::shared_ptr<Texture> arm = texture(IE::eIE_UNDER_SHIRTS)) SetTexture(P::eDPP_ARM, arm);
    }
    // One texture serves both hands; the card's defending hand decides which of the two parts
    // supplies it.
    if (std::shared_ptr<Texture> hand = texture(pCard->IS_LEFT_DEFENDER() ? IE::eIE_HAND_L : IE::eIE_HAND_R)) {
        SetTexture(P::eDPP_HAND_L, hand);
        SetTexture(P::eDPP_HAND_R, hand);
    }
    if (std::shared_ptr<Texture> cap = texture(IE::eIE_CAP)) SetTexture(P::eDPP_CAP, cap);
    if (std::shared_ptr<Texture> face = texture(IE::eIE_FACE)) SetTexture(P::eDPP_FACE, face);
    if (std::shared_ptr<Texture> shoes = texture(IE::eIE_SHOSE)) SetTexture(P::eDPP_SHOES, shoes);

    TeamEmblemOutlet* emblems = TINFO::TEAM_EMBLEM_OUTLET();
    // The team's own emblem needs the customizing data, its flag and the emblem outlet together;
    // if one is lacking, the logos come from the part list.
    if (custom && custom->m_UsedCustomizing && emblems) {
        // The uniform emblem marks the fetch as done: the first figure stores both textures on the
        // team and later ones reuse them. While it is empty, the next figure asks again.
        if (!tTeam.UF_TEXTURE()) {
            TeamEmblemSet set = emblems->GetEmblem(tTeam.GAME_INDEX(), 0);
            tTeam.UF_TEXTURE(std::move(set.uniformEmblem));
            tTeam.CAP_TEXTURE(std::move(set.capEmblem));
        }
        // An emblem that is still missing leaves the slot's present logo; there is no fallback to
        // the part list in this branch.
        if (tTeam.UF_TEXTURE()) SetTexture(P::eDPP_UNIFORM_LOGO, tTeam.UF_TEXTURE());
        if (tTeam.CAP_TEXTURE()) SetTexture(P::eDPP_CAP_LOGO, tTeam.CAP_TEXTURE());
    } else {
        if (std::shared_ptr<Texture> logo = texture(IE::eIE_FLOGO)) SetTexture(P::eDPP_UNIFORM_LOGO, logo);
        if (std::shared_ptr<Texture> capLogo = texture(IE::eIE_CAP_LOGO)) SetTexture(P::eDPP_CAP_LOGO, capLogo);
    }
}

void DugoutPlayer::SetTexture(E_DPLAYER_PARTS eParts, std::shared_ptr<Texture> tex) {
    Renderer* renderer = Slot(eParts);
    std::shared_ptr<Material> material = renderer ? renderer->sharedMaterial() : nullptr;
    if (!material) return;
    // The renderer gets a material of its own: the one it shares with its template and the other
    // figures keeps its texture.
    auto own = std::make_shared<Material>(*material);
    // A null texture would be set as it is and clear the picture, so Initialize tests each one
    // before calling.
    own->mainTexture(std::move(tex));
    renderer->sharedMaterial(std::move(own));
}

// Switches the renderer's whole game object, not just the renderer; an empty slot is skipped.
void DugoutPlayer::Show(E_DPLAYER_PARTS eParts, bool bShow) const {
    if (Renderer* renderer = Slot(eParts)) renderer->gameObject()->SetActive(bShow);
}

// The returned pointer shares ownership of the texture, so it stays valid after the template is
// let go here.
std::shared_ptr<Texture> DugoutPlayer::ExtractTexture(const std::string& name) {
    DataReadManager* data = TINFO::data();
    const std::shared_ptr<engine::TemplateAsset> item = data ? data->ItemTemplate(name) : nullptr;
    if (!item) return nullptr;
    const auto* skin = item->root()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    std::shared_ptr<Material> material = skin ? skin->sharedMaterial() : nullptr;
    return material ? material->mainTexture() : nullptr;
}

}  // namespace ballpark
