/*
 * Runs a preview page in which one dressed player model stands on a turntable that several pages
 * may share. Initialize finds or loads the group and counts the page in, a BuildPlayer overload
 * remembers card, side and batter flag, and MakePlayer turns those and the working copies into a
 * model. The Change operations then read the working copy, which the caller edits first, pick part
 * ids from the page's lists and swap single attachment slots. An id of 0 stands for no part
 * throughout. Destroy undoes it all and gives up the page's share of the group.
 */
#include "ui/custom/TPageTeamLineUP.h"

#include <algorithm>

#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "engine/scene/Object.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/players/CustUtil.h"
#include "match/players/PlayerDressing.h"
#include "presentation/camera/CameraManager.h"
#include "tables/ItemTypes.h"
#include "tables/NMTeamItemGroupTBL.h"
#include "tables/SICostumeItemTBL.h"
#include "tables/SIItemPartsGroupTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark {

namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using CP = CHANGE_PARTS_ITEM_TYPE;

// How many pages use the preview group it sits on; the last one to let go removes the group.
class PreviewGroupUsers : public Cloneable<PreviewGroupUsers> {
public:
    // Starts at 0 when the component is added and is raised by Initialize straight afterwards, so
    // a group in use has at least 1.
    int m_Count = 0;
};

// The camera is one global object, not the page's own, and is fetched anew on each use; null
// without a camera manager, which callers must test for.
UIViewCameraManager* ViewCamera() {
    CameraManager* cameras = TINFO::CAMMANAGER();
    return cameras ? cameras->VCAMERA() : nullptr;
}

const SI_ITEM_PARTS_GROUP_INFO* PartsGroup(uint32_t groupID) {
    return groupID ? SIItemPartsGroupTBL::GetItemPartsGroupData(groupID) : nullptr;
}

// A missing group and a short one both give 0, so callers can pass the result on without checking
// the table data themselves.
uint32_t GroupEntry(const SI_ITEM_PARTS_GROUP_INFO* group, std::size_t index) {
    return group && index < group->m_PartsItem.size() ? group->m_PartsItem[index] : 0;
}

uint32_t CostumePart(uint32_t costumeItemID) {
    const SI_COSTUME_ITEM* item = SICostumeItemTBL::GetItem(costumeItemID);
    return item ? item->m_PartsID : 0;
}

// Keeps the table list's order, because the position in the result is the index that
// GetCostumeItemID takes and the Find operations return.
std::vector<uint32_t> ItemIDs(COSTUME_ITEM_TYPE type) {
    std::vector<uint32_t> ids;
    for (const SI_COSTUME_ITEM* item : SICostumeItemTBL::GetCostumeItemList(type)) ids.push_back(item->m_UID);
    return ids;
}

// The -1 that IndexOf gives for an absent id comes back from here as 0, so the two can be chained
// without a check between them.
uint32_t At(const std::vector<uint32_t>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : 0;
}

// With duplicate ids the first position wins.
int IndexOf(const std::vector<uint32_t>& list, uint32_t id) {
    const auto it = std::find(list.begin(), list.end(), id);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

// Despite its name, m_strPlayerName holds the path of the group's prefab; Initialize loads from it
// and quotes it in its error messages.
TPageTeamLineUP::TPageTeamLineUP() : m_strPlayerName(kGroupTemplate) {}

// Destroy switches the shared view camera off, so it is skipped when the page holds nothing. A
// page already destroyed by hand therefore does not darken another page's view when its object
// goes away later.
TPageTeamLineUP::~TPageTeamLineUP() {
    if (m_Root.get() || m_SelectPlayer) Destroy();
}

// ---------------------------------------------------------------- set-up and view

bool TPageTeamLineUP::Initialize() {
    // The working copies are emptied before anything can fail, so CopyCTCData and CopyPCData
    // belong after Initialize; data copied in earlier is lost.
    m_CTCData = CompactTeamCustomizingData();
    m_PCData = PlayerCostumeData();
    // A group found by name belongs to another page as well and is used as it stands; only when
    // there is none is the template loaded.
    GameObject* root = GameObject::Find(kGroupName);
    if (!root) {
        DataReadManager* facade = TINFO::data();
        root = facade ? facade->LoadUIPrefab(m_strPlayerName) : nullptr;
        if (!root) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TPageTeamLineUP: template '" + m_strPlayerName + "' cannot be loaded");
            return false;
        }
        // Gives the loaded object the name that Find looks for above, which is what lets the next
        // page share it.
        root->name(kGroupName);
    }
    Transform* backdrop = root->transform()->Find("Cube");
    Transform* turntable = root->transform()->Find("Player");
    SpinWithMouse* spin = turntable ? turntable->gameObject()->GetComponent<SpinWithMouse>() : nullptr;
    // Names the first part that is absent. Without "Player" the spin pointer is null too, so the
    // turntable is tested before it and gets the blame.
    const char* missing = !backdrop ? "Cube" : !turntable ? "Player" : !spin ? "Player's SpinWithMouse" : nullptr;
    if (missing) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "TPageTeamLineUP: template '" + m_strPlayerName + "' has no " + missing);
        // A group this page made and cannot use goes again; a shared one is left to its users.
        if (!root->GetComponent<PreviewGroupUsers>()) Object::DestroyImmediate(root);
        return false;
    }
    auto* users = root->GetComponent<PreviewGroupUsers>();
    if (!users) users = root->AddComponent<PreviewGroupUsers>();
    // Counted only after every part was found, so a failed Initialize leaves the count alone. Each
    // successful call needs one Destroy: calling it twice would count the page twice and keep the
    // group alive.
    ++users->m_Count;
    m_Root = root;
    m_BG = backdrop->gameObject();
    m_Spiner = turntable->gameObject();
    m_SpinMouseInput = spin;
    // A missing view camera is no failure: the group is ready and the page still reports success.
    if (UIViewCameraManager* view = ViewCamera()) {
        view->SetPosition(Vector3(0.0f, 1.28f, -7.36f));
        view->SetRotation(Quaternion::identity());
        view->SetActive(true);
    }
    return true;
}

void TPageTeamLineUP::Show() {
    if (UIViewCameraManager* view = ViewCamera()) view->SetActive(true);
}

// Turns the camera off for every page that shares it, not just this one.
void TPageTeamLineUP::Hide() {
    if (UIViewCameraManager* view = ViewCamera()) view->SetActive(false);
}

void TPageTeamLineUP::SetRenderTexture(RenderTexture* tex) {
    if (UIViewCameraManager* view = ViewCamera()) view->SetRenderTexture(tex);
}

void TPageTeamLineUP::SetViewRect(UIVIEW_CAMERA_RECTTYPE eType, float fRate) {
    if (UIViewCameraManager* view = ViewCamera()) view->SetViewRect(eType, fRate);
}

void TPageTeamLineUP::SetRotate(const Quaternion& rot) {
    if (GameObject* turntable = m_Spiner.get()) turntable->transform()->localRotation(rot);
}

void TPageTeamLineUP::SetInterActableMouseInput(bool bAct) {
    if (SpinWithMouse* spin = m_SpinMouseInput.get()) spin->SetInterActable(bAct);
}

// The model goes before the group because it hangs under the group's turntable. Each step copes
// with having nothing to do, so the call also suits a page whose Initialize failed.
void TPageTeamLineUP::Destroy() {
    Hide();
    EndBackNameLive();
    DestroyPlayer();
    if (GameObject* root = m_Root.get()) {
        auto* users = root->GetComponent<PreviewGroupUsers>();
        // With two pages the count is 2: the first Destroy lowers it to 1 and the group stays, the
        // second reaches 0 and removes it. A group without the counter is removed at once.
        if (!users || --users->m_Count <= 0) Object::DestroyImmediate(root);
    }
    m_Root = nullptr;
    m_Spiner = nullptr;
    m_BG = nullptr;
    m_SpinMouseInput = nullptr;
}

// Card, side, batter flag and part lists survive this, so RebuidPlayer can still make the model
// again.
void TPageTeamLineUP::DestroyPlayer() {
    if (!m_SelectPlayer) return;
    m_SelectPlayer->Destroy();
    m_SelectPlayer.reset();
}

// ---------------------------------------------------------------- working copies

void TPageTeamLineUP::BuildCustomizeGroupData() {
    m_SkinGroupUID = ItemIDs(COSTUME_ITEM_TYPE::E_SKIN);
    m_HairGroupUID = ItemIDs(COSTUME_ITEM_TYPE::E_HAIR);
    m_BreadGroupUID = ItemIDs(COSTUME_ITEM_TYPE::E_BEARD);
}

void TPageTeamLineUP::BuildFaceGroupData(CS_SKIN_TYPE eFaceType) {
    COSTUME_ITEM_TYPE faces = COSTUME_ITEM_TYPE::E_NONE;
    switch (eFaceType) {
        case CS_SKIN_TYPE::E_YELLOW: faces = COSTUME_ITEM_TYPE::E_YELLOW_FACE; break;
        case CS_SKIN_TYPE::E_BLACK: faces = COSTUME_ITEM_TYPE::E_BLACK_FACE; break;
        case CS_SKIN_TYPE::E_WHITE: faces = COSTUME_ITEM_TYPE::E_WHITE_FACE; break;
        default: break;
    }
    // Another skin has no faces of its own: the list is left empty.
    const std::vector<uint32_t> ids = faces == COSTUME_ITEM_TYPE::E_NONE ? std::vector<uint32_t>{} : ItemIDs(faces);
    // Sizing first gives the copy exactly enough room. Going from 12 faces to 8 drops the last
    // four, and an empty result clears the list.
    if (m_FaceGroupUID.size() != ids.size()) m_FaceGroupUID.resize(ids.size());
    std::copy(ids.begin(), ids.end(), m_FaceGroupUID.begin());
}

// Answers from the lists as last built: before BuildCustomizeGroupData and BuildFaceGroupData have
// run, every index gives 0.
uint32_t TPageTeamLineUP::GetCostumeItemID(COSTUME_INVENTORY type, int index) const {
    switch (type) {
        case COSTUME_INVENTORY::eCI_SKIN: return At(m_SkinGroupUID, index);
        case COSTUME_INVENTORY::eCI_FACE: return At(m_FaceGroupUID, index);
        case COSTUME_INVENTORY::eCI_HAIR: return At(m_HairGroupUID, index);
        case COSTUME_INVENTORY::eCI_BEARD: return At(m_BreadGroupUID, index);
        default: return 0;
    }
}

// The face list holds one skin colour only, so a face belonging to another skin is reported as -1
// until BuildFaceGroupData has run for that skin.
int TPageTeamLineUP::FindFaceIndex() const { return IndexOf(m_FaceGroupUID, m_PCData.Inventory(COSTUME_INVENTORY::eCI_FACE)); }
int TPageTeamLineUP::FindHairIndex() const { return IndexOf(m_HairGroupUID, m_PCData.Inventory(COSTUME_INVENTORY::eCI_HAIR)); }
int TPageTeamLineUP::FindBreadIndex() const { return IndexOf(m_BreadGroupUID, m_PCData.Inventory(COSTUME_INVENTORY::eCI_BEARD)); }

// ---------------------------------------------------------------- building

void TPageTeamLineUP::BuildPlayer(uint32_t teamIndex, TEAM_TYPE eTeamType, const PlayerCard& Player, bool bAttack) {
    // The refresh must precede the queries, which would otherwise hand out lists from before it.
    // Both lists are copied into the page; without an item manager the page keeps those it had.
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) {
        items->RefreshTeamItemParts(teamIndex);
        m_PlayerPartsIDList = items->GetCostumePlayerPartsIDList(Player.PARTS_WEARER(), eTeamType, false);
        m_CostumePartsIDList = items->COSTUME_PARTS_LIST();
    }
    m_eTeamType = eTeamType;
    // Only the address is kept, and RebuidPlayer reads the card through it later, so the card must
    // outlive its use by the page.
    m_PlayerCard = &Player;
    m_bAttacker = bAttack;
    MakePlayer(0);
}

// The look alternatives are not queried here. Costume goes on answering from the last lobby build,
// or with 0 if there was none, in which case Wear leaves a slot as it is.
void TPageTeamLineUP::BuildPlayer(uint8_t teamNo, TEAM_TYPE eTeamType, const PlayerCard& Player, bool bAttack) {
    m_eTeamType = eTeamType;
    m_PlayerCard = &Player;
    m_bAttacker = bAttack;
    MakePlayer(teamNo);
}

// Edits made to the working copies since the last build show up in the new model, as it is dressed
// from them. Before any build there is no card and nothing happens.
void TPageTeamLineUP::RebuidPlayer() {
    if (!m_PlayerCard) return;
    DestroyPlayer();
    MakePlayer(0);
}

// Needs m_PlayerCard set, which both BuildPlayer overloads do and RebuidPlayer checks. The model
// receives the addresses of the page's own m_CTCData and m_PCData, so the page must not move or go
// away while the model lives.
void TPageTeamLineUP::MakePlayer(uint8_t teamNo) {
    DestroyPlayer();
    const PlayerCard& card = *m_PlayerCard;
    m_SelectPlayer = std::make_unique<TBAEUIPlayer>();
    TBAEUIPlayer& model = *m_SelectPlayer;
    model.TCDATA(&m_CTCData);
    model.SetPlayerCard(&card);
    model.CSDATA(&m_PCData);
    model.BuildPlayerByDisplay(m_PCData, m_bAttacker);
    // The display dressing, from one query of its list (a team number's list may draw at random);
    // the create-team build keeps that list.
    const CompactTeamCustomizingData* tc = nullptr;
    // The query also fills tc, which goes with the list to the attach call. Asking a second time
    // could return another draw, and the kept list would no longer match what the model wears.
    const PartsIDList worn = model.DisplayPartsList(card, m_eTeamType, m_bAttacker, teamNo, &tc);
    if (m_bAttacker)
        model.AttachAttackerItem(card, m_PCData, m_eTeamType, worn, tc);
    else
        model.AttachDefenderItem(card, m_PCData, m_eTeamType, worn, tc);
    // For team number 0 the list copied by the lobby build stays in place, and the live changes
    // read that one.
    if (teamNo != 0) m_PlayerPartsIDList = worn;
    // Without a group the model is still built, just with no parent.
    model.SetParent(m_Spiner.get() ? m_Spiner->transform() : nullptr);
    model.SetPosition(Vector3::zero());
    model.LookAt(Vector3(0.0f, 0.0f, -1.0f));
    // Shaping follows the dressing because it has to reach the attached parts; live changes that
    // swap body parts call ApplyBodyData again for the same reason.
    model.ApplyHeight();
    model.ApplyBodyData();
    model.ApplyFaceCostumeData();
    model.BuildMotionList(m_bAttacker);
}

// ---------------------------------------------------------------- live changes

const SI_ITEM_PARTS_GROUP_INFO* TPageTeamLineUP::SkinGroup() const {
    const SI_COSTUME_ITEM* skin = SICostumeItemTBL::GetItem(m_PCData.Inventory(COSTUME_INVENTORY::eCI_SKIN));
    return skin ? PartsGroup(skin->m_PartsGroupID) : nullptr;
}

// Asks the card the model was given, so the answer is false while there is no model.
bool TPageTeamLineUP::IsLeftHitter() const {
    const PlayerCard* card = m_SelectPlayer ? m_SelectPlayer->GetPlayerCard() : nullptr;
    return card && card->IS_LEFTHITTER();
}

bool TPageTeamLineUP::IsLeftDefender() const {
    const PlayerCard* card = m_SelectPlayer ? m_SelectPlayer->GetPlayerCard() : nullptr;
    return card && card->IS_LEFT_DEFENDER();
}

// The caller must have checked that a model exists. Detaching first keeps the old part from
// staying on beside the new one.
void TPageTeamLineUP::Replace(AE eAEquip, uint32_t partID) {
    m_SelectPlayer->DetachEquip(eAEquip);
    m_SelectPlayer->AttachPart(partID, eAEquip);
}

void TPageTeamLineUP::ReplaceByFolder(AE eAEquip, uint32_t partID) {
    m_SelectPlayer->DetachEquip(eAEquip);
    auto* parts = R27_GLOBAL::TBL_MANAGER()
                      ? R27_GLOBAL::TBL_MANAGER()->GetTable<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM)
                      : nullptr;
    // The slot has already been emptied at this point, so an id of 0 or a missing table leaves it
    // bare.
    if (partID != 0 && parts) m_SelectPlayer->AttachItem(parts->GetFolder(partID), eAEquip);
}

// Taking a part off does not clear its entry in the part list, which keeps the last id worn there.
void TPageTeamLineUP::Wear(bool bWorn, CHANGE_PARTS_ITEM_TYPE eCostume, ITEM_EQUIP eEntry, ATTACH_EQUIP eAEquip) {
    if (!bWorn) {
        m_SelectPlayer->DetachEquip(eAEquip);
    } else if (const uint32_t part = Costume(eCostume)) {
        Entry(eEntry) = part;
        Replace(eAEquip, part);
    }
}

void TPageTeamLineUP::ChangeCostumeItem(COSTUME_INVENTORY type, bool bRandom) {
    if (!m_SelectPlayer) return;
    TBAEUIPlayer& model = *m_SelectPlayer;
    const PlayerCostumeData& look = m_PCData;
    switch (type) {
        case COSTUME_INVENTORY::eCI_SKIN: {
            // The face is exchanged along with the skin, so the caller must have put a face
            // matching the new skin into the working copy before this call.
            Replace(AE::eAE_FACE, CostumePart(look.Inventory(COSTUME_INVENTORY::eCI_FACE)));
            const SI_ITEM_PARTS_GROUP_INFO* skin = SkinGroup();
            // A worn under shirt hides the skin and is left on; only the bare variant has to
            // change colour.
            if (look.m_UnderShirts == CS_UNDER_SHIRTS::E_NONE) Replace(AE::eAE_UNDER_SHIRTS, GroupEntry(skin, 0));
            // A batter has a hand in each of these slots, a fielder a hand in one and the glove in
            // the other. Both are emptied here because the branches below only attach.
            model.DetachEquip(AE::eAE_HAND);
            model.DetachEquip(AE::eAE_GLOVE);
            if (m_bAttacker) {
                // The entries are crossed: a left hitter takes the eIE_BAT_R part, any other
                // hitter the eIE_BAT_L part.
                Replace(AE::eAE_BAT, Entry(IsLeftHitter() ? IE::eIE_BAT_R : IE::eIE_BAT_L));
                // A hand part from the skin-coloured range follows the skin.
                const bool skinHands = Entry(IE::eIE_HAND_L) >= kSkinHandPartsID;
                model.AttachPart(skinHands ? GroupEntry(skin, 1) : Entry(IE::eIE_HAND_L), AE::eAE_HAND);
                model.AttachPart(skinHands ? GroupEntry(skin, 2) : Entry(IE::eIE_HAND_R), AE::eAE_GLOVE);
            } else if (look.IS_LEFT_DEFENDER()) {
                // The skin supplies just the bare hand; the glove comes from the part list, so a
                // skin change does not alter it.
                model.AttachPart(GroupEntry(skin, 1), AE::eAE_HAND);
                model.AttachPart(Entry(IE::eIE_GLOVE_R), AE::eAE_GLOVE);
            } else {
                model.AttachPart(GroupEntry(skin, 2), AE::eAE_HAND);
                model.AttachPart(Entry(IE::eIE_GLOVE_L), AE::eAE_GLOVE);
            }
            // The new hands and under shirt take the body's shape too.
            model.ApplyBodyData();
            break;
        }
        case COSTUME_INVENTORY::eCI_FACE: Replace(AE::eAE_FACE, CostumePart(look.Inventory(type))); break;
        case COSTUME_INVENTORY::eCI_HAIR: Replace(AE::eAE_HAIR, CostumePart(look.Inventory(type))); break;
        case COSTUME_INVENTORY::eCI_BEARD: Replace(AE::eAE_BEARD, CostumePart(look.Inventory(type))); break;
        default: break;
    }
    // A caller changing several items at once applies the face shapes itself.
    if (!bRandom) model.ApplyFaceCostumeData();
}

void TPageTeamLineUP::ChangeUnderShirts() {
    if (!m_SelectPlayer) return;
    // The choice is written to the part list before it is attached, so that the list keeps
    // matching the slot. Anything but E_USED falls back to the skin's bare variant, or to 0 and an
    // empty slot when the skin has no group.
    Entry(IE::eIE_UNDER_SHIRTS) =
        m_PCData.m_UnderShirts == CS_UNDER_SHIRTS::E_USED ? Costume(CP::E_UNDER_SHIRTS_ON) : GroupEntry(SkinGroup(), 0);
    Replace(AE::eAE_UNDER_SHIRTS, Entry(IE::eIE_UNDER_SHIRTS));
    m_SelectPlayer->ApplyBodyData();
}

void TPageTeamLineUP::ChangePants() {
    if (!m_SelectPlayer) return;
    // Every pants type other than eCP_SHORT1 gets the normal cut.
    Entry(IE::eIE_PANTS_H) =
        Costume(m_PCData.m_PantsType == CS_PANTS::eCP_SHORT1 ? CP::E_PANTS_SHORT : CP::E_PANTS_NORMAL);
    Replace(AE::eAE_PANTS, Entry(IE::eIE_PANTS_H));
    m_SelectPlayer->ApplyBodyData();
}

void TPageTeamLineUP::ChangeGoggles() {
    if (!m_SelectPlayer) return;
    const CS_GOGGLES choice = m_PCData.m_GogglesType;
    // Any other goggles value leaves the slot as it is, neither attaching nor removing anything.
    if (choice == CS_GOGGLES::E_NONE || choice == CS_GOGGLES::E_EQUIP)
        Wear(choice == CS_GOGGLES::E_EQUIP, CP::E_GOGGLES, IE::eIE_GOGGLE, AE::eAE_GOGGLE);
}

// Each side is settled separately. E_LEFT puts the left band on and takes the right one off,
// E_BOTH puts both on, and a value naming neither side removes both and skips the reshaping, since
// nothing new was attached.
void TPageTeamLineUP::ChangeArmband() {
    if (!m_SelectPlayer) return;
    const CS_ARMBAND choice = m_PCData.m_ArmbandType;
    const bool left = choice == CS_ARMBAND::E_LEFT || choice == CS_ARMBAND::E_BOTH;
    const bool right = choice == CS_ARMBAND::E_RIGHT || choice == CS_ARMBAND::E_BOTH;
    Wear(left, CP::E_ARM_BAND_L, IE::eIE_ARMBAND_L, AE::eAE_ARMBAND_L);
    Wear(right, CP::E_ARM_BAND_R, IE::eIE_ARMBAND_R, AE::eAE_ARMBAND_R);
    if (left || right) m_SelectPlayer->ApplyBodyData();
}

void TPageTeamLineUP::ChangeGuards() {
    if (!m_SelectPlayer) return;
    const CS_GUARDS choice = m_PCData.m_GuardsType;
    const bool arm = choice == CS_GUARDS::eCG_ARM || choice == CS_GUARDS::eCG_ALL;
    const bool foot = choice == CS_GUARDS::eCG_FOOT || choice == CS_GUARDS::eCG_ALL;
    // A left hitter wears his guards on the right.
    const bool leftHitter = IsLeftHitter();
    // The hitter's side picks only the list entry; part and slot are the same for both. For a left
    // hitter with eCG_ARM the arm guard's id goes to eIE_GUARD_ARM_R, the part to eAE_GUARD_ARM,
    // and the foot slot is emptied.
    Wear(arm, CP::E_GUARD_ARM, leftHitter ? IE::eIE_GUARD_ARM_R : IE::eIE_GUARD_ARM_L, AE::eAE_GUARD_ARM);
    Wear(foot, CP::E_GUARD_FOOT, leftHitter ? IE::eIE_GUARD_FOOT_R : IE::eIE_GUARD_FOOT_L, AE::eAE_GUARD_FOOT);
    if (arm || foot) m_SelectPlayer->ApplyBodyData();
}

void TPageTeamLineUP::ChangeParts(const SI_ITEM& itemData, const PlayerCard& cardInfo) {
    if (!m_SelectPlayer) return;
    TBAEUIPlayer& model = *m_SelectPlayer;
    // For a team set the same number is a key of the team item group table instead, so that branch
    // makes its own lookup and ignores this group.
    const SI_ITEM_PARTS_GROUP_INFO* group = PartsGroup(itemData.m_PartsGroupID);
    if (itemData.m_Type == ITEM_TYPE::E_EMBLEM) {
        ReplaceByFolder(AE::eAE_FLOGO, GroupEntry(group, 0));
        ReplaceByFolder(AE::eAE_CLOGO, GroupEntry(group, 1));
        return;
    }
    if (itemData.m_Type == ITEM_TYPE::E_EQUIPTEAM) {
        const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
        const auto* sets = tables ? tables->GetTable<NMTeamItemGroupTBL>(TBL::eTBL_NMTEAMITEM_GROUP_TBL) : nullptr;
        const NM_TEAM_ITEM_GROUP* set = nullptr;
        // Checked before any slot is touched, so an unknown set leaves the model dressed as it
        // was.
        if (!sets || !sets->FindFromTBL(itemData.m_PartsGroupID, set) || !set) {
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TPageTeamLineUP: no team item group " + std::to_string(itemData.m_PartsGroupID));
            return;
        }
        // The set's items are of two kinds: 0 and 1 are ids of parts groups, whose entries are
        // picked below, while 2 and 5 are used directly as part ids.
        const SI_ITEM_PARTS_GROUP_INFO* top = PartsGroup(set->m_Items[0]);
        const SI_ITEM_PARTS_GROUP_INFO* pants = PartsGroup(set->m_Items[1]);
        const PlayerCostumeData& costume = *cardInfo.COSTUME_INFO();
        const uint32_t uniformPart = GroupEntry(top, 0);
        // The under shirt selects the top's variant, but the colours go by entry 0 in either case:
        // with E_USED the body wears entry 1 while numbers and name are coloured by entry 0.
        ReplaceByFolder(AE::eAE_BODY, GroupEntry(top, costume.m_UnderShirts == CS_UNDER_SHIRTS::E_USED ? 1 : 0));
        // The body's numbers by the top's uniform colours; its body shape comes with them.
        model.RefreshBackNumber(costume.m_BackNo, uniformPart);
        CustomizeSystem* cust = TINFO::CUST_SYSTEM();
        const std::shared_ptr<Texture> name =
            cust ? cust->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, cardInfo) : nullptr;
        // The name is redrawn only if the model has a part in that slot and an image was obtained;
        // otherwise the slot keeps its picture.
        if (GameObject* part = model.GetAttachedEquip(AE::eAE_BNAME); part && name)
            CustUtil::ApplyCustomizingTexture(
                part, name, PlayerDressing::UniformColor(PlayerDressing::UniformUID(uniformPart), DEF_COLOR::eDC_NAME));
        ReplaceByFolder(AE::eAE_PANTS, GroupEntry(pants, 0));
        ReplaceByFolder(AE::eAE_CAP, set->m_Items[2]);
        ReplaceByFolder(AE::eAE_SHOSE, set->m_Items[5]);
        // Repeated at the end because the pants were attached after the body had been shaped.
        model.ApplyBodyData();
        return;
    }
    if (itemData.m_Type != ITEM_TYPE::E_EQUIPPLAYER) return;
    // Entry 1 is the left-handed variant and entry 0 the other. A group with a single entry gives
    // a left hitter 0, which empties the slot.
    if (itemData.m_EquipType == EQUIP_ITEM_TYPE::E_BAT) ReplaceByFolder(AE::eAE_BAT, GroupEntry(group, IsLeftHitter() ? 1 : 0));
    if (itemData.m_EquipType == EQUIP_ITEM_TYPE::E_GLOVE)
        ReplaceByFolder(AE::eAE_GLOVE, GroupEntry(group, IsLeftDefender() ? 1 : 0));
}

void TPageTeamLineUP::SetFaceValue(CS_FACE_VALUE eType, float fValue) {
    const auto index = static_cast<std::size_t>(eType);
    // A negative value becomes a huge one in the cast to unsigned, so this single comparison
    // rejects both ends of the range.
    if (index >= PlayerCostumeData::kFaceValueCount) {
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "TPageTeamLineUP: no face value " + std::to_string(static_cast<int>(eType)));
        return;
    }
    // Stored even without a model, so the next build picks the value up.
    m_PCData.SetFaceData(eType, fValue);
    if (m_SelectPlayer) m_SelectPlayer->ApplyFaceCostumeData();
}

void TPageTeamLineUP::RefreshBackName(const PlayerCard& playerCard) {
    if (m_SelectPlayer) m_SelectPlayer->RefreshBackName(Entry(IE::eIE_BODY_H), playerCard);
}

// The number goes to the model alone; the working copy's m_BackNo is not changed.
void TPageTeamLineUP::RefreshBackNumber(int backNo) {
    if (m_SelectPlayer) m_SelectPlayer->RefreshBackNumber(backNo, Entry(IE::eIE_BODY_H));
}

void TPageTeamLineUP::AttachBackNameTexture(const std::shared_ptr<Texture>& tex) {
    if (m_SelectPlayer) m_SelectPlayer->AttachBackNameTexture(tex);
}

// Suits being called for each typed change: repeating the texture and camera steps does no harm,
// and only the text differs.
void TPageTeamLineUP::EditBackNameLive(const std::string& text) {
    CustomizeSystem* customize = TINFO::CUST_SYSTEM();
    if (!customize) return;
    AttachBackNameTexture(customize->GetBackNameCameraLiveTexture());
    customize->SetActiveBacknameCamera(true);
    // Set only once the customisation system was found and its camera switched on, so
    // EndBackNameLive never switches off a camera this page did not turn on.
    m_bBackNameLive = true;
    customize->SetBacknameText(text);
}

void TPageTeamLineUP::EndBackNameLive() {
    if (!m_bBackNameLive) return;
    m_bBackNameLive = false;
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) customize->SetActiveBacknameCamera(false);
}

// Works from the list passed in, not the page's own, and both sides are cleared first so that a
// number moving from left to right does not remain on both.
void TPageTeamLineUP::RefreshFrontNumber(TEAM_TYPE eTType, FRONT_NUMBER_ATTACH_TYPE eType, const PartsIDList& partsIDList) {
    if (!m_SelectPlayer) return;
    TBAEUIPlayer& model = *m_SelectPlayer;
    model.DetachEquip(AE::eAE_FRNUMBER);
    model.DetachEquip(AE::eAE_FLNUMBER);
    const auto entry = [&](IE e) { return partsIDList[static_cast<std::size_t>(e)]; };
    const uint32_t body = entry(eTType == TEAM_TYPE::eTM_HOME ? IE::eIE_BODY_H : IE::eIE_BODY_A);
    // A side whose entry is 0 matches no branch: choosing E_LEFT with an empty eIE_FLNUMBER leaves
    // the shirt without a front number. E_NONE attaches nothing and just reshapes the body.
    if (eType == FRONT_NUMBER_ATTACH_TYPE::E_RIGHT && entry(IE::eIE_FRNUMBER))
        model.RefreshFrontNumber(FRONT_NUMBER_ATTACH_TYPE::E_RIGHT, body, entry(IE::eIE_FRNUMBER));
    else if (eType == FRONT_NUMBER_ATTACH_TYPE::E_LEFT && entry(IE::eIE_FLNUMBER))
        model.RefreshFrontNumber(FRONT_NUMBER_ATTACH_TYPE::E_LEFT, body, entry(IE::eIE_FLNUMBER));
    else if (eType == FRONT_NUMBER_ATTACH_TYPE::E_NONE)
        model.ApplyBodyData();
}

// Hides or shows the part without detaching it, so it keeps its slot and can be shown again.
void TPageTeamLineUP::SetAvtiveAttachObject(ATTACH_EQUIP eAEquip, bool bActive) {
    GameObject* part = m_SelectPlayer ? m_SelectPlayer->GetAttachedEquip(eAEquip) : nullptr;
    if (part) part->SetActive(bActive);
}

void TPageTeamLineUP::SetEquipTexture(ATTACH_EQUIP eAEquip, const std::shared_ptr<Texture>& tex) {
    GameObject* part = m_SelectPlayer ? m_SelectPlayer->GetAttachedEquip(eAEquip) : nullptr;
    if (!part) {
        // Values outside the enum have no name, so they are logged as plain numbers.
        const std::string slot = Enum<AE>::IsDefined(eAEquip) ? Enum<AE>::ToString(eAEquip) : std::to_string(static_cast<int>(eAEquip));
        LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_YELLOW, "SetEquipTexture CannotFound Object !! ATTACH_EQUIP = " + slot);
        return;
    }
    CustUtil::ApplyCustomizingTexture(part, tex);
}

// A build prepares the motions but starts none, so the caller has to play one after every build or
// rebuild.
void TPageTeamLineUP::PlayAnimation(PLAYER_MOTION_TYPE eMotionType) {
    if (m_SelectPlayer) m_SelectPlayer->PlayAnimation(eMotionType);
}

// A build has already done this step; it is offered separately for edits made to the working copy
// afterwards.
void TPageTeamLineUP::ApplyHeight() {
    if (m_SelectPlayer) m_SelectPlayer->ApplyHeight();
}

void TPageTeamLineUP::ApplyBodyData() {
    if (m_SelectPlayer) m_SelectPlayer->ApplyBodyData();
}

}  // namespace ballpark
