/*
 * Dresses a figure by turning a player's part ids into template names, rebuilding the template
 * meshes on the figure's bones and holding the results in equipment slots. BuildActor prepares the
 * bone finder, runs the fielder or attacker dressing, then applies height, body and face shape to
 * what was attached. The slots and the body list are the shared state: dressing fills them, and
 * the emblem, back-name and shape steps read them, so those steps must come afterwards. Missing
 * tables, rows or templates leave a part off and the rest of the dressing goes on.
 */
#include "presentation/cutscene/TPTimelineActor.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "cards/PlayerCard.h"
#include "engine/log/Console.h"
#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"
#include "engine/text/Format.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "foundation/TextureCache.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/physics/GObjectManager.h"
#include "match/players/CustUtil.h"
#include "match/players/MatchBodyLookOutlet.h"
#include "match/realtime/GameUtilParts.h"
#include "match/team/TBAETeam.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIBoneTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/SITeamColorTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;

// Null when there is no table manager, so callers test the table before each lookup.
template <class T>
const T* Table(TBL id) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

// The slots whose parts take the body shape.
bool IsBodySlot(AE slot) {
    // AttachItem uses this to decide what enters m_BodyList, the list ApplyBodyData walks. A slot
    // left out here, such as the cap or the shoes, keeps its mesh unshaped whatever the body value
    // is.
    switch (slot) {
        case AE::eAE_BODY:
        case AE::eAE_PANTS:
        case AE::eAE_UNDER_SHIRTS:
        case AE::eAE_HAND:
        case AE::eAE_CATCHER_BODY:
        case AE::eAE_GLOVE:
        case AE::eAE_GUARD_FOOT:
        case AE::eAE_GUARD_ARM:
        case AE::eAE_ARMBAND_L:
        case AE::eAE_ARMBAND_R:
        case AE::eAE_FLOGO:
        case AE::eAE_FRNUMBER:
        case AE::eAE_FLNUMBER:
        case AE::eAE_BNAME: return true;
        default: return false;
    }
}

// Passes null through, so an empty slot can be handed in directly.
engine::SkinnedMeshRenderer* SkinOf(GameObject* part) {
    return part ? part->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// A missing renderer or a negative index is skipped, which lets ApplyFaceCostumeData pass mapped
// indices and absent parts without testing them.
void SetShape(engine::SkinnedMeshRenderer* skin, int index, float weight) {
    if (skin && index >= 0) skin->SetBlendShapeWeight(index, weight);
}

}  // namespace

// ---------------------------------------------------------------- build

void TPTimelineActor::BuildActor(GameObject* baseObject, TEAM_TYPE teamType, uint32_t teamNo, uint32_t partsGroupID,
                                 TBAETeam* tTeam, SIPLAYER_ROLE ePlayerRole, const PlayerCard* tPlayerCard) {
    GAME_MODE mode = GAME_MODE::eGM_NONE;
    if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
        if (TMatch* match = matches->CURR_MATCH(); match && match->MINFO()) mode = match->MINFO()->m_eGameMode;
    // The split depends on the order of the role enum: values above eSR_RFMAN are attackers,
    // eSR_RFMAN itself is still a fielder. The part list is asked for with just two roles, so a
    // runner gets the batter's list and a catcher the pitcher's.
    const bool attacker = static_cast<int>(ePlayerRole) > static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN);
    std::optional<GameUtil::PartsIDList> list;
    const CompactTeamCustomizingData* tc = nullptr;
    GameUtilParts::GetPartsIDListAndTSCData(mode, tPlayerCard, teamType,
                                            attacker ? SIPLAYER_ROLE::eSR_BATTER : SIPLAYER_ROLE::eSR_PITCHER,
                                            partsGroupID, teamNo, list, tc);
    // If no list comes back, dressing goes on with this value-initialised one.
    PartsIDList parts{};
    if (list) parts = *list;
    BuildActor(baseObject, teamType, tTeam, ePlayerRole, tPlayerCard, parts, tc);
}

void TPTimelineActor::BuildActor(GameObject* baseObject, TEAM_TYPE teamType, TBAETeam* tTeam, SIPLAYER_ROLE ePlayerRole,
                                 const PlayerCard* tPlayerCard, const PartsIDList& partsIDList,
                                 const CompactTeamCustomizingData* tcData) {
    // Both references are reset before the null test, so a call with no figure leaves the actor
    // pointing at nothing from an earlier build.
    m_BaseObject = baseObject;
    m_ObjectFinder = nullptr;
    if (!baseObject) return;
    ObjectFinder* finder = baseObject->GetComponent<ObjectFinder>();
    if (!finder) finder = baseObject->AddComponent<ObjectFinder>();
    // Runs for a finder that was already there as well, and before any dressing, because BuildPart
    // looks up its bones by name through it.
    finder->Initialize();
    m_ObjectFinder = finder;
    // Without a card the figure stays undressed, but its finder is ready and AttachItem can be
    // called.
    if (!tPlayerCard) return;

    // Holds plain pointers to the caller's card, team and lists, so it must not outlive this call.
    Dressing d{teamType, tTeam, ePlayerRole, tPlayerCard, &partsIDList, tcData};
    if (static_cast<int>(ePlayerRole) > static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN))
        BuildAttacker(d);
    else
        BuildDefender(d);
    // Shaping has to follow dressing: the body step walks m_BodyList and the face step reads the
    // face, beard and hair slots, all filled by the build above. The card must have costume data,
    // which is dereferenced without a test here and in DressBody.
    const PlayerCostumeData& costume = *tPlayerCard->COSTUME_INFO();
    ApplyHeight(costume.GetHeight());
    ApplyBodyData(costume.GetBodyData(CS_BODY::eCB_FAT));
    ApplyFaceCostumeData(costume);
}

uint32_t TPTimelineActor::PartID(const Dressing& d, IE eIEquip) const {
    // The enum's number is the position in the part list, so the order of ITEM_EQUIP and the
    // list's layout must agree.
    return (*d.parts)[static_cast<std::size_t>(eIEquip)];
}

// Goes from list entry to part id, to table row, to the template name in m_strFolder. If the id is
// skipped or has no row, the slot keeps what it held. Without bNonZero an id of 0 is looked up
// like any other.
GameObject* TPTimelineActor::Attach(const Dressing& d, IE eIEquip, AE eAEquip, bool bNonZero) {
    const uint32_t id = PartID(d, eIEquip);
    if (bNonZero && id == 0) return nullptr;
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* row = nullptr;
    if (!parts || !parts->FindFromTBL(id, row) || !row) return nullptr;
    return AttachItem(row->m_strFolder, eAEquip);
}

// Gives 0 when the table or the row is missing; UniformColor then looks up 0 as a uniform id.
uint32_t TPTimelineActor::UniformUIDOf(const Dressing& d, IE eIEquip) const {
    const SIPlayerPartsItemTBL* parts = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    const SI_PARTS_ITEM_INFO* row = nullptr;
    return parts && parts->FindFromTBL(PartID(d, eIEquip), row) && row ? row->m_UID : 0;
}

// Two lookups: the uniform's row gives a colour id for the requested kind, and the colour table
// turns that id into a colour. A missing uniform row leads to colour id 0, which is still looked
// up; white is returned here just when the colour table itself is missing.
Color TPTimelineActor::UniformColor(uint32_t uniformUID, DEF_COLOR eColor) const {
    const SIUniformTBL* uniforms = Table<SIUniformTBL>(TBL::eTBL_UNIFORM_TBL);
    const SITeamColorTBL* colors = Table<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR);
    const SI_UNIFORM_INFO* row = nullptr;
    const uint32_t colorID = uniforms && uniforms->FindFromTBL(uniformUID, row) && row ? row->GetColor(eColor) : 0;
    return colors ? colors->GetColor(colorID) : Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// Has to be the first dressing step, since it stores d.uniformUID, from which ApplyEmblem and
// ApplyBackName later take their colours. The caller chooses the front number's colour:
// eDC_NUMBER1 for fielders, eDC_NUMBER3 for attackers.
void TPTimelineActor::DressBody(Dressing& d, DEF_COLOR eFrontColor) {
    const bool home = d.teamType == TEAM_TYPE::eTM_HOME;
    GameObject* body = Attach(d, home ? IE::eIE_BODY_H : IE::eIE_BODY_A, AE::eAE_BODY);
    d.uniformUID = UniformUIDOf(d, home ? IE::eIE_BODY_H : IE::eIE_BODY_A);
    GameObject* front = nullptr;
    // A front number needs customising data that places it left or right. Any other value, or no
    // data, leaves front null and the number is not applied below.
    if (d.tc) {
        const auto place = static_cast<FRONT_NUMBER_ATTACH_TYPE>(d.tc->GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_FRONT_NUM));
        if (place == FRONT_NUMBER_ATTACH_TYPE::E_LEFT) front = Attach(d, IE::eIE_FLNUMBER, AE::eAE_FLNUMBER);
        if (place == FRONT_NUMBER_ATTACH_TYPE::E_RIGHT) front = Attach(d, IE::eIE_FRNUMBER, AE::eAE_FRNUMBER);
    }
    std::string left, right;
    CustUtil::BuildBackNumber(d.card->COSTUME_INFO()->m_BackNo, left, right);
    // With left "1" and right "7" the four names are "BNumber/S1", "BNumber/S7", "BNumber/1" and
    // "BNumber/7". The front number uses the last two.
    CustUtil::ApplyBackNumber(body, "BNumber/S" + left, "BNumber/S" + right, "BNumber/" + left, "BNumber/" + right,
                              UniformColor(d.uniformUID, DEF_COLOR::eDC_NUMBER2),
                              UniformColor(d.uniformUID, DEF_COLOR::eDC_NUMBER1));
    if (front) CustUtil::ApplyFrontNumber(front, "BNumber/" + left, "BNumber/" + right, UniformColor(d.uniformUID, eFrontColor));
    Attach(d, IE::eIE_FLOGO, AE::eAE_FLOGO);
    Attach(d, home ? IE::eIE_PANTS_H : IE::eIE_PANTS_A, AE::eAE_PANTS);
    Attach(d, IE::eIE_UNDER_SHIRTS, AE::eAE_UNDER_SHIRTS, true);
}

// Side choices change the item, not the slot: a left-handed fielder's glove comes from eIE_GLOVE_R
// but still sits in eAE_GLOVE, so later lookups by slot need not know the hand.
void TPTimelineActor::BuildDefender(Dressing& d) {
    DressBody(d, DEF_COLOR::eDC_NUMBER1);
    const DEF_POSITION position = d.card->DEFENSE_POSITION();
    // The catcher's helmet takes the cap slot and no cap logo is attached, so on a freshly dressed
    // figure ApplyEmblem finds no logo in eAE_CLOGO and colours the uniform logo alone.
    if (position == DEF_POSITION::ePDP_CATCHER) {
        Attach(d, IE::eIE_CATCHER_GLOVE, AE::eAE_GLOVE);
        Attach(d, IE::eIE_CATCHER_BODY, AE::eAE_CATCHER_BODY);
        Attach(d, IE::eIE_CATCHER_HELMET, AE::eAE_CAP);
        Attach(d, IE::eIE_HAND_R, AE::eAE_HAND);
    } else {
        if (d.card->IS_LEFT_DEFENDER()) {
            Attach(d, IE::eIE_HAND_L, AE::eAE_HAND);
            Attach(d, IE::eIE_GLOVE_R, AE::eAE_GLOVE);
        } else {
            Attach(d, IE::eIE_GLOVE_L, AE::eAE_GLOVE);
            Attach(d, IE::eIE_HAND_R, AE::eAE_HAND);
        }
        Attach(d, IE::eIE_CAP, AE::eAE_CAP);
        Attach(d, IE::eIE_CAP_LOGO, AE::eAE_CLOGO);
    }
    // Pitchers get no armbands, even if their part list names some.
    if (position != DEF_POSITION::ePDP_PITCHER) {
        Attach(d, IE::eIE_ARMBAND_R, AE::eAE_ARMBAND_R, true);
        Attach(d, IE::eIE_ARMBAND_L, AE::eAE_ARMBAND_L, true);
    }
    Attach(d, IE::eIE_FACE, AE::eAE_FACE);
    Attach(d, IE::eIE_BEARD, AE::eAE_BEARD, true);
    Attach(d, IE::eIE_HAIR, AE::eAE_HAIR);
    Attach(d, IE::eIE_SHOSE, AE::eAE_SHOSE);
    Attach(d, IE::eIE_GOGGLE, AE::eAE_GOGGLE, true);
    Attach(d, IE::eIE_BNAME, AE::eAE_BNAME);
    // Both calls fetch their parts from the slots, so they must follow the attachments above.
    ApplyEmblem(d, true);
    ApplyBackName(d);
}

// Serves the batter and the runner. The helmet and its logo go into the cap slots, where
// ApplyEmblem finds them just as it finds a fielder's cap logo.
void TPTimelineActor::BuildAttacker(Dressing& d) {
    DressBody(d, DEF_COLOR::eDC_NUMBER3);
    Attach(d, IE::eIE_HAND_L, AE::eAE_HAND);
    // The right hand goes into the glove slot because the left one already fills eAE_HAND; putting
    // both there would make RegistEquip destroy the first.
    Attach(d, IE::eIE_HAND_R, AE::eAE_GLOVE, true);
    Attach(d, IE::eIE_FACE, AE::eAE_FACE);
    Attach(d, IE::eIE_BEARD, AE::eAE_BEARD, true);
    Attach(d, IE::eIE_HAIR, AE::eAE_HAIR);
    Attach(d, IE::eIE_SHOSE, AE::eAE_SHOSE);
    Attach(d, IE::eIE_HELMET, AE::eAE_CAP);
    Attach(d, IE::eIE_HELMET_LOGO, AE::eAE_CLOGO);
    const bool left = d.card->IS_LEFTHITTER();
    const bool batter = d.role == SIPLAYER_ROLE::eSR_BATTER;
    // The bat's suffix is opposite to the batting side: a left-handed hitter takes eIE_BAT_R,
    // others eIE_BAT_L. A runner gets a bat too, but not the guards below.
    Attach(d, left ? IE::eIE_BAT_R : IE::eIE_BAT_L, AE::eAE_BAT);
    if (batter) {
        Attach(d, left ? IE::eIE_GUARD_ARM_R : IE::eIE_GUARD_ARM_L, AE::eAE_GUARD_ARM, true);
        Attach(d, left ? IE::eIE_GUARD_FOOT_R : IE::eIE_GUARD_FOOT_L, AE::eAE_GUARD_FOOT, true);
    }
    Attach(d, IE::eIE_GOGGLE, AE::eAE_GOGGLE, true);
    Attach(d, IE::eIE_ARMBAND_R, AE::eAE_ARMBAND_R, true);
    Attach(d, IE::eIE_ARMBAND_L, AE::eAE_ARMBAND_L, true);
    Attach(d, IE::eIE_BNAME, AE::eAE_BNAME);
    ApplyEmblem(d, false);
    ApplyBackName(d);
}

void TPTimelineActor::ApplyEmblem(const Dressing& d, bool bDefender) {
    // Unless customising is in use, the logo parts keep the materials their template gave them.
    if (!d.tc || !d.tc->m_UsedCustomizing) return;
    MatchBodyLookOutlet* looks = MatchBodyLookOutlet::Current();
    const uint32_t teamKey = d.card->TEAM_DBKEY();
    std::shared_ptr<Texture> uniform, cap;
    if (bDefender && d.team) {
        // A fielding team's emblem is fetched once and kept on the team for its later fielders.
        if (!d.team->UF_TEXTURE() && looks) {
            looks->TeamEmblem(teamKey, uniform, cap);
            // The uniform picture alone marks the fetch as done. If the outlet supplies none, the
            // test above holds again for the next fielder and the outlet is asked once more.
            d.team->UF_TEXTURE(uniform);
            d.team->CAP_TEXTURE(cap);
        }
        uniform = d.team->UF_TEXTURE();
        cap = d.team->CAP_TEXTURE();
    } else if (looks) {
        // Also taken by a fielder who was given no team object, since there is nowhere to keep the
        // pictures.
        looks->TeamEmblem(teamKey, uniform, cap);
    }
    // Without the customisation system's emblem the logo parts take their colour alone.
    if (GameObject* logo = GetAttachedEquip(AE::eAE_FLOGO))
        CustUtil::ApplyCustomizingTexture(logo, uniform, UniformColor(d.uniformUID, DEF_COLOR::eDC_NUMBER1));
    // The cap logo's colour comes from the row of the cap or helmet it sits on, not from the
    // body's uniformUID, so the two logos can differ in colour.
    const IE capPart = bDefender ? IE::eIE_CAP : IE::eIE_HELMET;
    if (GameObject* capLogo = GetAttachedEquip(AE::eAE_CLOGO))
        CustUtil::ApplyCustomizingTexture(capLogo, cap, UniformColor(UniformUIDOf(d, capPart), DEF_COLOR::eDC_NUMBER1));
}

// With customising data the picture comes from the outlet and is tinted with eDC_NAME; without it,
// the picture comes from the shared texture cache and is tinted with eDC_NUMBER1.
void TPTimelineActor::ApplyBackName(const Dressing& d) {
    GameObject* backName = GetAttachedEquip(AE::eAE_BNAME);
    if (d.tc) {
        if (!backName) return;
        backName->SetActive(true);
        // The card's own back-name picture, or else his costume's back name as lettered for the
        // match; with neither the part stays bare.
        MatchBodyLookOutlet* looks = MatchBodyLookOutlet::Current();
        std::shared_ptr<Texture> picture = looks ? looks->StoredBackName(*d.card) : nullptr;
        // Lettering is the fallback, asked for when the card has no stored picture.
        if (!picture && looks) picture = looks->LetteredBackName(d.card->COSTUME_INFO()->m_BackName);
        if (picture) CustUtil::ApplyCustomizingTexture(backName, picture, UniformColor(d.uniformUID, DEF_COLOR::eDC_NAME));
        return;
    }
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    // Without an object manager the texture cache cannot be reached, so the name part is removed.
    // If the manager exists but the cache does not, the part stays as attached.
    if (!objects) {
        DetachEquip(AE::eAE_BNAME);
        return;
    }
    GameObject* holder = objects->GetObject(GOB::TextureCache);
    const TextureCache* cache = holder ? holder->GetComponent<TextureCache>() : nullptr;
    if (!cache) return;
    if (backName)
        CustUtil::ApplyCustomizingTexture(backName, cache->GetTexture(d.card->COSTUME_INFO()->m_BackName),
                                          UniformColor(d.uniformUID, DEF_COLOR::eDC_NUMBER1));
}

// ---------------------------------------------------------------- parts

GameObject* TPTimelineActor::AttachItem(const std::string& prefabName, ATTACH_EQUIP eAEquip) {
    // Needs the template reader and a figure set by BuildActor. These early exits, like a failed
    // template load, return before RegistEquip and so leave the slot's present part in place.
    DataReadManager* reader = TINFO::data();
    GameObject* figure = m_BaseObject.get();
    if (!reader || !figure) return nullptr;
    // The parts are built from the template's renderers: the template itself is never copied.
    std::shared_ptr<engine::TemplateAsset> item;
    try {
        item = reader->ItemTemplate(prefabName);
    } catch (const std::exception& e) {
        engine::Console::LogError(" AttachItem Error!! Prefab = " + prefabName);
        engine::Console::LogError(" Exception e = " + std::string(e.what()));
        return nullptr;
    }
    if (!item) return nullptr;
    GameObject* last = nullptr;
    for (const engine::SkinnedMeshRenderer* skin : item->root()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        const std::shared_ptr<Mesh> mesh = skin->sharedMesh();
        const std::string meshName = mesh ? mesh->name() : std::string();
        // The guard is per mesh: one that throws is logged and the loop goes on with the others.
        try {
            if (GameObject* part = BuildPart(*skin)) last = part;
        } catch (const std::exception& e) {
            engine::Console::LogError(" 메시를 로딩하면서 문제가 발생하였습니다.. 메시네임 = " + meshName);
            engine::Console::LogError(" Exception e =" + std::string(e.what()));
        }
    }
    // Reached even when nothing was built. A null part then clears the slot and destroys what it
    // held, so the old part does not survive a template that yielded no mesh.
    RegistEquip(eAEquip, last);
    // Entries are appended and stay in the list after their part is destroyed; they then read as
    // null, which ApplyBodyData passes over.
    if (last && IsBodySlot(eAEquip)) m_BodyList.emplace_back(last);
    return last;
}

// Relies on AttachItem having checked that the figure exists, as m_BaseObject is used below
// without a test. The bone table is keyed by mesh name, so that name must match its row exactly.
GameObject* TPTimelineActor::BuildPart(const engine::SkinnedMeshRenderer& source) {
    const std::shared_ptr<Mesh> mesh = source.sharedMesh();
    const std::string meshName = mesh ? mesh->name() : std::string();
    const SIBoneTBL* bones = Table<SIBoneTBL>(TBL::eTBL_BONE_TBL);
    const MeshBoneData* boneData = nullptr;
    if (!bones || !bones->FindFromTBL(meshName, boneData) || !boneData) {
        // Without its bones the mesh cannot follow the figure: it is left off.
        engine::Console::LogError("Can not Find Mesh BoneData!! Mesh = " + meshName);
        return nullptr;
    }
    GameObject* figure = m_BaseObject.get();
    const ObjectFinder* finder = m_ObjectFinder.get();
    std::vector<Transform*> boneList;
    for (const std::string& name : boneData->m_BoneList) {
        GameObject* bone = finder ? finder->FindObject(name) : nullptr;
        if (!bone) engine::Console::LogError(Format("Can not Find BoneDta!! Name = {0}", name));
        // A missing bone still takes a place, because skin weights refer to bones by position.
        // With bones A, B, C and no B on the figure the list is A, null, C, and C stays at index
        // 2; dropping B would bind C's vertices wrongly.
        boneList.push_back(bone ? bone->transform() : nullptr);
    }
    GameObject* part = GameObject::Create(meshName);
    part->transform()->SetParent(figure->transform(), false);
    part->layer(source.gameObject()->layer());
    auto* skin = part->AddComponent<engine::SkinnedMeshRenderer>();
    skin->bones(boneList);
    skin->shadowCastingMode(source.shadowCastingMode());
    skin->receiveShadows(source.receiveShadows());
    skin->lightProbeUsage(source.lightProbeUsage());
    skin->reflectionProbeUsage(source.reflectionProbeUsage());
    // Set to true for every rebuilt part, unlike the lighting settings around it, which are copied
    // from the source.
    skin->updateWhenOffscreen(true);
    // This is the template's own mesh object, shared by the parts built from it. Shape differences
    // between players therefore go through renderer weights and not through edits of the mesh.
    skin->sharedMesh(mesh);
    skin->sharedMaterials(source.sharedMaterials());
    return part;
}

// An empty slot or one out of range is no error. The part's entry in m_BodyList is not removed; it
// reads as null from then on.
void TPTimelineActor::DetachEquip(ATTACH_EQUIP eAEquip) {
    const int slot = static_cast<int>(eAEquip);
    if (slot < 0 || slot >= kEquipSlots) return;
    if (GameObject* part = m_EQUIP[static_cast<std::size_t>(slot)].get()) DestroyImmediate(part);
    m_EQUIP[static_cast<std::size_t>(slot)] = nullptr;
}

// Registering the part already held keeps it, and null empties the slot. The body list is not
// touched here, so a part registered directly, without AttachItem, takes no body shape.
void TPTimelineActor::RegistEquip(ATTACH_EQUIP eAEquip, GameObject* part) {
    const int slot = static_cast<int>(eAEquip);
    if (slot < 0 || slot >= kEquipSlots) return;
    Ref<GameObject>& held = m_EQUIP[static_cast<std::size_t>(slot)];
    // A part replaced in its slot would stay on the figure with no slot to remove it by.
    if (GameObject* old = held.get(); old && old != part) DestroyImmediate(old);
    held = part;
}

// Null stands for an empty slot, a destroyed part and a value outside the slot range alike.
GameObject* TPTimelineActor::GetAttachedEquip(ATTACH_EQUIP eAEquip) const {
    const int slot = static_cast<int>(eAEquip);
    return slot >= 0 && slot < kEquipSlots ? m_EQUIP[static_cast<std::size_t>(slot)].get() : nullptr;
}

// Null entries are kept, so the result is as long as the body list and callers must test each
// pointer.
std::vector<GameObject*> TPTimelineActor::BODY_LIST() const {
    std::vector<GameObject*> list;
    for (const Ref<GameObject>& part : m_BodyList) list.push_back(part.get());
    return list;
}

// ---------------------------------------------------------------- shape

void TPTimelineActor::ApplyHeight(float fHeight) {
    // A height of 0.5 gives 0.93 + 0.5 x 0.16 = 1.01. The scale is set on the figure, so the parts
    // parented under it grow with it.
    const float s = Mathf::Lerp(0.93f, 1.09f, fHeight);
    if (GameObject* figure = m_BaseObject.get()) figure->transform()->localScale(Vector3(s, s, s));
}

void TPTimelineActor::ApplyBodyData(float fBody) {
    // Blend shape weights count in percent: a body value of 0.5 becomes weight 50, and 1.2 becomes
    // 120.
    const float v = 100.0f * fBody;
    for (const Ref<GameObject>& part : m_BodyList) {
        engine::SkinnedMeshRenderer* skin = SkinOf(part.get());
        const std::shared_ptr<Mesh> mesh = skin ? skin->sharedMesh() : nullptr;
        // Passes over destroyed parts, parts without a mesh and meshes without blend shapes.
        if (!mesh || mesh->blendShapeCount() < 1) continue;
        skin->SetBlendShapeWeight(0, 0.0f);
        skin->SetBlendShapeWeight(1, v);
    }
}

void TPTimelineActor::ApplyFaceCostumeData(const PlayerCostumeData& costume) {
    engine::SkinnedMeshRenderer* face = SkinOf(GetAttachedEquip(AE::eAE_FACE));
    engine::SkinnedMeshRenderer* beard = SkinOf(GetAttachedEquip(AE::eAE_BEARD));
    engine::SkinnedMeshRenderer* hair = SkinOf(GetAttachedEquip(AE::eAE_HAIR));
    // The face takes the value's number directly as its shape index, while beard and hair go
    // through their own index mappings. This keeps all three in step, so that a beard follows the
    // jaw it covers; an absent part is null and SetShape ignores it.
    for (int i = 0; i < static_cast<int>(PlayerCostumeData::kFaceValueCount); ++i) {
        const float value = costume.GetFaceData(static_cast<CS_FACE_VALUE>(i));
        SetShape(face, i, value);
        SetShape(beard, CustUtil::Conver2BreadIndex(i), value);
        SetShape(hair, CustUtil::Conver2HairIndex(i), value);
    }
}

// References are dropped before the figure goes. BuildPart parents the parts under the figure, so
// no slot is destroyed on its own. The body list keeps its length with null entries, and a second
// call finds no figure and destroys nothing.
void TPTimelineActor::Destroy() {
    m_ObjectFinder = nullptr;
    for (Ref<GameObject>& slot : m_EQUIP) slot = nullptr;
    for (Ref<GameObject>& part : m_BodyList) part = nullptr;
    if (GameObject* figure = m_BaseObject.get()) DestroyImmediate(figure);
    m_BaseObject = nullptr;
}

}  // namespace ballpark
