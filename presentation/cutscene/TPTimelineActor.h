#pragma once
// TPTimelineActor: one bare figure of a cut-scene template dressed as a real match player: uniform,
// gear, face, hair and beard parts from the player's part list, the back and front numbers, the team
// emblem and the back name, then his height, body shape and face shape. Fielders (every role up to
// the catcher-to-right-fielder roles) take the defender dressing, the batter and the runner the
// attacker dressing.
//
// A part is a template of the player parts table whose skinned meshes are rebuilt on the figure: a
// new object per mesh, bound to the figure's own bones in the bone table's order for that mesh. A
// mesh the bone table does not list yields no part (logged); a bone the figure lacks leaves its slot
// empty (logged). Attaching into a slot that holds a part destroys the old part first.
//
// The team emblem and the back-name pictures come from the customisation system (the client's
// MatchBodyLookOutlet), as the match bodies' do: a fielding team's emblem is fetched once and kept on
// the team, a batter's or runner's each time. Without that system, or for a team without an emblem,
// the logo parts take their colour alone and the back name stays bare.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "foundation/Engine.h"
#include "foundation/GameUtil.h"
#include "foundation/ObjectFinder.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "foundation/TEAM_TYPE.h"
#include "match/players/ATTACH_EQUIP.h"
#include "tables/ItemTypes.h"
#include "tables/SIUniformTBL.h"

namespace ballpark {

class CompactTeamCustomizingData;
class PlayerCard;
class PlayerCostumeData;
class TBAETeam;

class TPTimelineActor {
public:
    using PartsIDList = GameUtil::PartsIDList;
    static constexpr int kEquipSlots = static_cast<int>(ATTACH_EQUIP::eAE_MAX);

    TPTimelineActor() = default;
    TPTimelineActor(const TPTimelineActor&) = delete;
    TPTimelineActor& operator=(const TPTimelineActor&) = delete;

    // Dresses the figure as the card's player: the part list and team customising data are asked for
    // by the game mode of the current match (none outside one).
    void BuildActor(GameObject* baseObject, TEAM_TYPE teamType, uint32_t teamNo, uint32_t partsGroupID, TBAETeam* tTeam,
                    SIPLAYER_ROLE ePlayerRole, const PlayerCard* tPlayerCard);
    // The same with the part list and the customising data (none for absent) given.
    void BuildActor(GameObject* baseObject, TEAM_TYPE teamType, TBAETeam* tTeam, SIPLAYER_ROLE ePlayerRole,
                    const PlayerCard* tPlayerCard, const PartsIDList& partsIDList,
                    const CompactTeamCustomizingData* tcData);

    // The template's meshes rebuilt on the figure and kept in the slot; the last part built, or none.
    GameObject* AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip);
    void DetachEquip(ATTACH_EQUIP eAEquip);
    void RegistEquip(ATTACH_EQUIP eAEquip, GameObject* part);
    GameObject* GetAttachedEquip(ATTACH_EQUIP eAEquip) const;

    // Scale lerp(0.93, 1.09, height); body value (0..2.55) to blend shape 1 of every body-list part;
    // the ten face values to the face, beard and hair shapes.
    void ApplyHeight(float fHeight);
    void ApplyBodyData(float fBody);
    void ApplyFaceCostumeData(const PlayerCostumeData& costume);

    // Slots and body list emptied, the figure destroyed.
    void Destroy();

    GameObject* BASE_OBJECT() const { return m_BaseObject.get(); }
    // The attached parts that take the body shape, in attach order (destroyed ones read as none).
    std::vector<GameObject*> BODY_LIST() const;

private:
    struct Dressing {
        TEAM_TYPE teamType;
        TBAETeam* team;
        SIPLAYER_ROLE role;
        const PlayerCard* card;
        const PartsIDList* parts;
        const CompactTeamCustomizingData* tc;
        uint32_t uniformUID = 0;  // the body part's row id, which picks the uniform colours
    };

    uint32_t PartID(const Dressing& d, ITEM_EQUIP eIEquip) const;
    // The part of that list entry into the slot; with bNonZero an id of 0 is skipped.
    GameObject* Attach(const Dressing& d, ITEM_EQUIP eIEquip, ATTACH_EQUIP eAEquip, bool bNonZero = false);
    Color UniformColor(uint32_t uniformUID, DEF_COLOR eColor) const;
    uint32_t UniformUIDOf(const Dressing& d, ITEM_EQUIP eIEquip) const;
    void DressBody(Dressing& d, DEF_COLOR eFrontColor);
    void BuildDefender(Dressing& d);
    void BuildAttacker(Dressing& d);
    void ApplyEmblem(const Dressing& d, bool bDefender);
    void ApplyBackName(const Dressing& d);
    GameObject* BuildPart(const engine::SkinnedMeshRenderer& source);

    Ref<GameObject> m_BaseObject;
    Ref<ObjectFinder> m_ObjectFinder;
    std::array<Ref<GameObject>, kEquipSlots> m_EQUIP;
    std::vector<Ref<GameObject>> m_BodyList;
};

}  // namespace ballpark
