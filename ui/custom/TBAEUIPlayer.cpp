/*
 * Builds a 3D player model for the UI screens from a pooled body, dresses it and plays its
 * motions. TBAEUIPlayer takes the body, hands it to m_Dressing for parts, emblem and names, and
 * caches the Animator that the play methods use. BuildMotionList must run before a motion is
 * played or timed, since both look the clip up in m_MotionList. TBAEUIPlayerMotionAI queues timed
 * steps and calls back into the player to enter each one; OnUpdate moves it on by fixed time.
 * Destroy strips the body and returns it to the pool of the kind it was taken from.
 */
#include "ui/custom/TBAEUIPlayer.h"

#include <algorithm>

#include "cards/PlayerCard.h"
#include "engine/random/Random.h"
#include "engine/scene/Object.h"
#include "foundation/CompactTeamCustomizingData.h"
#include "foundation/DataReadManager.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/BodyPlacement.h"
#include "match/players/CustUtil.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/PitcherAnimOverrider.h"
#include "tables/NMPlayerBaseTBL.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIPlayerPartsItemTBL.h"
#include "tables/SITeamColorTBL.h"
#include "tables/SIUniformTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/CustomizeSystem.h"

namespace ballpark {

namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using PMT = PLAYER_MOTION_TYPE;

// Null when the table manager does not exist, so users of the pointer must be ready for a missing
// table.
template <class T>
const T* Table(TBL id) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<T>(id) : nullptr;
}

// The entry is used directly as the index, so it must be a real slot of the list; no range check
// is made here.
uint32_t Part(const TBAEUIPlayer::PartsIDList& list, IE entry) { return list[static_cast<std::size_t>(entry)]; }

// Transition length given to both CrossFade calls below.
constexpr float kBlendIn = 0.1f;

}  // namespace

// ---------------------------------------------------------------- motion script

std::optional<TBAEUIPlayerMotionAI::Step> TBAEUIPlayerMotionAI::PopStatus() {
    // An empty result is how NextTBAStatus learns that the queue has run out.
    if (m_StatusList.empty()) return std::nullopt;
    Step step = m_StatusList.front();
    m_StatusList.pop_front();
    return step;
}

// Drops the waiting steps and the running one together. OnExitStatus is not called for the running
// step, unlike a normal change through NextTBAStatus.
void TBAEUIPlayerMotionAI::ClearStatus() {
    m_StatusList.clear();
    m_TBAStatus.reset();
}

// fTime is a duration in seconds, not a clock time. It waits in m_fTargetTime until NextTBAStatus
// turns it into an end time, so a step can be queued long before it starts.
void TBAEUIPlayerMotionAI::PlayerMotionStatus(PLAYER_MOTION_TYPE ePMotion, float fTime) {
    Step step;
    step.m_eStatus = TBA_STATUS::eTBA_PLAYER_MOTION;
    step.m_fTargetTime = fTime;
    step.m_eMotion = ePMotion;
    PushStatus(step);
}

// Queues a move between motions. No time is set here, so the step keeps the default times of Step;
// the move itself happens on entry.
void TBAEUIPlayerMotionAI::PlayerSetPosition(const Vector3& v3Pos) {
    Step step;
    step.m_eStatus = TBA_STATUS::eTBA_SET_POSITION;
    step.m_v3Pos = v3Pos;
    PushStatus(step);
}

// Replaces whatever script was running and starts the new one at once. The hit and swing lengths
// are read now, while queuing, so the motion list must already be built for this batter; a later
// rebuild does not change the queued times.
void TBAEUIPlayerMotionAI::BatterMotionAI(bool /*isLeft*/, int formType) {
    ClearStatus();
    m_bUseMotionAI = true;
    PlayerMotionStatus(PMT::ePMT_B_WAIT, 1.5f);
    // The ready pose is held for a time that depends on the batting form: form 0 gives 0.6, form 1
    // gives 0.733, any other form 1.0.
    PlayerMotionStatus(PMT::ePMT_B_READY, formType == 0 ? 0.6f : formType == 1 ? 0.733f : 1.0f);
    // Without a player, or without a table row for the clip, the length is 0 and the step gives
    // way at the next OnUpdate.
    const float hit = m_tPlayer ? m_tPlayer->GetMotionTime(PMT::ePMT_B_HIT) : 0.0f;
    const float swing = m_tPlayer ? m_tPlayer->GetMotionTime(PMT::ePMT_B_PRACTICESWING_01) : 0.0f;
    PlayerMotionStatus(PMT::ePMT_B_HIT, hit);
    PlayerMotionStatus(PMT::ePMT_B_PRACTICESWING_01, swing);
    PlayerMotionStatus(PMT::ePMT_B_WAIT, 1.0f);
    NextTBAStatus();
}

// Wait, throw, follow-through, then wait again. As in the batter script, clip lengths are read
// while queuing, so the motion list must be built beforehand.
void TBAEUIPlayerMotionAI::PitcherMotionAI() {
    ClearStatus();
    m_bUseMotionAI = true;
    PlayerMotionStatus(PMT::ePMT_P_WAIT_1, 1.5f);
    PlayerMotionStatus(PMT::ePMT_P_THROW_1, m_tPlayer ? m_tPlayer->GetMotionTime(PMT::ePMT_P_THROW_1) : 0.0f);
    PlayerMotionStatus(PMT::ePMT_P_THROW_END, m_tPlayer ? m_tPlayer->GetMotionTime(PMT::ePMT_P_THROW_END) : 0.0f);
    // Puts the body back at the world origin after the throw, before the closing wait starts.
    PlayerSetPosition(Vector3::zero());
    PlayerMotionStatus(PMT::ePMT_P_WAIT_1, 1.5f);
    NextTBAStatus();
}

// Leaves the running step, takes the next from the queue and starts it. When the queue is empty
// m_TBAStatus stays empty, and OnUpdate does nothing until a script is started again.
void TBAEUIPlayerMotionAI::NextTBAStatus() {
    if (m_TBAStatus) OnExitStatus(*m_TBAStatus);
    m_TBAStatus = PopStatus();
    if (!m_TBAStatus) return;
    // The stored target holds the step's duration until it starts.
    const float duration = m_TBAStatus->m_fTargetTime - m_TBAStatus->m_fStartTime;
    // The duration has to be taken before this line overwrites the start time. A step queued with
    // start 0 and target 1.5 that begins at fixed time 10 gets start 10 and target 11.5.
    m_TBAStatus->m_fStartTime = R27_GLOBAL::FIXED_TIME();
    m_TBAStatus->m_fTargetTime = m_TBAStatus->m_fStartTime + duration;
    OnEnterStatus(*m_TBAStatus);
}

// Motions are forced and start without a random offset, so each step cuts in at once even if the
// previous clip is still playing. Without a player the step still takes its time but shows
// nothing.
void TBAEUIPlayerMotionAI::OnEnterStatus(const Step& tStatus) {
    if (!m_tPlayer) return;
    if (tStatus.m_eStatus == TBA_STATUS::eTBA_SET_POSITION) m_tPlayer->SetPosition(tStatus.m_v3Pos);
    if (tStatus.m_eStatus == TBA_STATUS::eTBA_PLAYER_MOTION) m_tPlayer->PlayAnimationAll(tStatus.m_eMotion, 1.0f, true, false);
}

void TBAEUIPlayerMotionAI::OnUpdate() {
    if (!m_TBAStatus || static_cast<int>(m_TBAStatus->m_eStatus) <= static_cast<int>(TBA_STATUS::eTBA_CLEARED)) return;
    if (R27_GLOBAL::FIXED_TIME() >= m_TBAStatus->m_fTargetTime) NextTBAStatus();
}

// ---------------------------------------------------------------- model

TBAEUIPlayer::TBAEUIPlayer() {
    // The script keeps this player as its target for clip lengths, moves and playback.
    m_MotionAI.Initialize(this);
    // The tables are looked up once, at construction; without a table manager at that moment these
    // pointers are null.
    m_PlayerBaseTBL = Table<NMPlayerBaseTBL>(TBL::eTBL_NMPLAYER_BASE_TBL);
    m_PartsItemTBL = Table<SIPlayerPartsItemTBL>(TBL::ETBL_SIPLAYER_PARTSITEM);
    m_TeamColorTBL = Table<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR);
    m_TeamUniformTBL = Table<SIUniformTBL>(TBL::eTBL_UNIFORM_TBL);
}

// Swaps the body and everything cached from it in one go, so that no component pointer outlives
// the body it came from. Null clears them all. The dressing comes last because it needs the
// ObjectFinder just fetched.
void TBAEUIPlayer::OBJECT(GameObject* value) {
    m_BaseObject = value;
    m_BAnimator = value ? value->GetComponent<Animator>() : nullptr;
    m_ObjectFinder = value ? value->GetComponent<ObjectFinder>() : nullptr;
    m_SmoothRotator = value ? value->GetComponent<SmoothRotator>() : nullptr;
    m_DelayActive = value ? value->GetComponent<DelayActive>() : nullptr;
    m_Dressing.SetBody(value, m_ObjectFinder.get());
}

// Takes a body from the pool of the given kind and records the kind, which Destroy needs to return
// it to the same pool. If none is available an error is logged and the player is left with no
// body, which the placement and play methods tolerate. A body held before is not returned here;
// Destroy does that.
void TBAEUIPlayer::TakeBody(PLDATA_TYPE eKind) {
    PreLoadManager* pool = R27_GLOBAL::CACHE_MANAGER();
    GameObject* body = pool ? pool->PopObject(eKind) : nullptr;
    if (!body) LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "TBAEUIPlayer: no body of kind " + Enum<PLDATA_TYPE>::ToString(eKind));
    m_eBodyKind = eKind;
    OBJECT(body);
}

// The display has no opposing pitcher, so a fixed pitcher hand stands in for choosing a switch
// hitter's side. The result is true whether or not the pool had a body.
bool TBAEUIPlayer::BuildPlayerByDisplay(const PlayerCostumeData& csData, bool bAttacker) {
    if (bAttacker)
        CreateBatterBasic(csData, PITCHER_HAND::ePH_RP_OVER);
    else
        CreatePitcherBasic(csData);
    return true;
}

// Uses the right-handed fielder body for any player and installs no animation override.
bool TBAEUIPlayer::BuildPlayerByFace() {
    TakeBody(PLDATA_TYPE::ePLT_DEFENDER_R);
    return true;
}

void TBAEUIPlayer::CreateBatterBasic(const PlayerCostumeData& csData, PITCHER_HAND pHand) {
    bool bLeft = csData.IS_LEFTHITTER();
    // A switch hitter's side follows the pitcher's hand: values 0 to 2 put him on the left, all
    // others on the right. Other batters keep the side from their costume data.
    if (csData.IS_SWITCH_HITTER()) bLeft = static_cast<int>(pHand) >= 0 && static_cast<int>(pHand) <= 2;
    TakeBody(bLeft ? PLDATA_TYPE::ePLT_BATTER_L : PLDATA_TYPE::ePLT_BATTER_R);
    // Fetched after TakeBody, which replaces m_BAnimator; an earlier fetch would give the previous
    // body's animator.
    Animator* animator = m_BAnimator.get();
    PlayerDressing::WithOverride<BatterAnimOverrider>(PlayerDressing::BatterOverrideName(csData.m_FormType, bLeft),
                                                      [&](const BatterAnimOverrider& overrider) {
        CustUtil::ReplaceBatterAnimController(animator, overrider, bLeft);
    });
}

void TBAEUIPlayer::CreatePitcherBasic(const PlayerCostumeData& csData) {
    // The override follows the pitching hand and form, while the body kind follows
    // IS_LEFT_DEFENDER; the two are read separately from the costume data.
    const std::string name = PlayerDressing::PitcherOverrideName(csData.GetPitcherHand());
    TakeBody(csData.IS_LEFT_DEFENDER() ? PLDATA_TYPE::ePLT_DEFENDER_L : PLDATA_TYPE::ePLT_DEFENDER_R);
    Animator* animator = m_BAnimator.get();
    PlayerDressing::WithOverride<PitcherAnimOverrider>(
        name, [&](const PitcherAnimOverrider& overrider) { CustUtil::ReplaceAnimController(animator, overrider); });
}

// ---------------------------------------------------------------- dressing

void TBAEUIPlayer::BuildEquipByDisplay(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                       TEAM_TYPE teamType, bool bAttacker, uint8_t teamNo) {
    // These overloads take the team number: they work out the parts list first, then pass it to
    // the overloads that do the dressing.
    if (bAttacker)
        AttachAttackerItem(cardInfo, csData, teamType, teamNo);
    else
        AttachDefenderItem(cardInfo, csData, teamType, teamNo);
}

// Chooses the outfit and, through tc, the customising record that goes with it. For a card with
// unique ID 5 and team number 3, a batter gets the user's own outfit and record, while a pitcher
// gets team 3's table outfit and a null record. With team number 0 the pitcher also gets the
// user's own. A null record later makes ApplyEmblem do nothing.
TBAEUIPlayer::PartsIDList TBAEUIPlayer::DisplayPartsList(const PlayerCard& cardInfo, TEAM_TYPE teamType, bool bAttacker,
                                                         uint8_t teamNo, const CompactTeamCustomizingData** tc) const {
    // Cleared first, so that every return that does not set it leaves null. The caller may also
    // pass no tc at all.
    if (tc) *tc = nullptr;
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (!items) return PartsIDList{};
    const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO();
    // Points into the account information and is not a copy, so it must not be kept longer than
    // the account.
    const CompactTeamCustomizingData* own = account ? &account->m_TCData : nullptr;
    const SIPLAYER_ROLE role = bAttacker ? SIPLAYER_ROLE::eSR_BATTER : SIPLAYER_ROLE::eSR_PITCHER;
    // The user's own card wears the user's outfit; a card nobody owns wears the team number's
    // outfit, with or without a team key. A fielder of the create-team table wears its team's too.
    if (cardInfo.UNIQUE_ID() != 0 && bAttacker) {
        if (tc) *tc = own;
        return items->GetPlayerPartsIDList2(cardInfo.PARTS_WEARER(), teamType, role);
    }
    if (cardInfo.UNIQUE_ID() != 0 && teamNo == 0) {
        if (tc) *tc = own;
        return items->GetPlayerPartsIDListForDisplay(cardInfo.PARTS_WEARER(), teamType, role);
    }
    return items->GetPlayerPartsIDListByTBL(cardInfo.PARTS_WEARER(), teamType, role, teamNo);
}

void TBAEUIPlayer::AttachAttackerItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                      TEAM_TYPE teamType, uint8_t teamNo) {
    // DisplayPartsList would return a default list without the item manager; stopping here leaves
    // the current dress as it is.
    if (!R27_GLOBAL::ITEM_MANAGER()) return;
    const CompactTeamCustomizingData* tc = nullptr;
    const PartsIDList list = DisplayPartsList(cardInfo, teamType, true, teamNo, &tc);
    AttachAttackerItem(cardInfo, csData, teamType, list, tc);
}

void TBAEUIPlayer::AttachDefenderItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                      TEAM_TYPE teamType, uint8_t teamNo) {
    if (!R27_GLOBAL::ITEM_MANAGER()) return;
    const CompactTeamCustomizingData* tc = nullptr;
    const PartsIDList list = DisplayPartsList(cardInfo, teamType, false, teamNo, &tc);
    AttachDefenderItem(cardInfo, csData, teamType, list, tc);
}

// Needs a customised team and a stored emblem; if either is missing the dressed parts stay as they
// are. It runs after dressing, because uniformUID is the result of dressing. capPartID is the
// helmet for a batter and the cap for a fielder.
void TBAEUIPlayer::ApplyEmblem(const PlayerCard& cardInfo, const CompactTeamCustomizingData* tc, uint32_t uniformUID,
                               uint32_t capPartID) {
    CustomizeSystem* cust = TINFO::CUST_SYSTEM();
    if (!tc || !tc->m_UsedCustomizing || !cust) return;
    if (EmblemTexture* emblem = cust->GetEmblem(cardInfo.TEAM_DBKEY(), 0))
        m_Dressing.ApplyEmblem(emblem->m_EmblemUniform, emblem->m_EmblemCap, uniformUID, capPartID);
}

// Having no customising system counts the same as having no stored image: a null texture goes to
// the dressing.
void TBAEUIPlayer::ApplyStoredBackName(const PlayerCard& cardInfo, uint32_t uniformUID) {
    CustomizeSystem* cust = TINFO::CUST_SYSTEM();
    // Without a stored image the part stays bare: the lobby has no rendered fallback.
    m_Dressing.ApplyBackName(cust ? cust->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, cardInfo) : nullptr,
                             nullptr, uniformUID);
}

// The order holds pointers to the caller's list, card and record, so it must be used while they
// live; both callers pass it straight into the dressing call. The back number comes from the
// card's own costume info, which must exist, while the hitting side comes from csData.
PlayerDressing::DressOrder TBAEUIPlayer::Order(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                               TEAM_TYPE teamType, const PartsIDList& list,
                                               const CompactTeamCustomizingData* tc) {
    PlayerDressing::DressOrder order;
    order.parts = &list;
    order.card = &cardInfo;
    order.teamType = teamType;
    order.custom = tc;
    order.backNo = cardInfo.COSTUME_INFO()->m_BackNo;
    order.bLeftHitter = csData.IS_LEFTHITTER();
    return order;
}

void TBAEUIPlayer::AttachAttackerItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                      TEAM_TYPE teamType, const PartsIDList& list,
                                      const CompactTeamCustomizingData* tc) {
    // Dressing goes first: it attaches the parts and yields the uniform ID that the emblem and the
    // back name are matched to.
    const uint32_t uniformUID = m_Dressing.DressAttacker(Order(cardInfo, csData, teamType, list, tc));
    ApplyEmblem(cardInfo, tc, uniformUID, Part(list, IE::eIE_HELMET));
    ApplyStoredBackName(cardInfo, uniformUID);
}

void TBAEUIPlayer::AttachDefenderItem(const PlayerCard& cardInfo, const PlayerCostumeData& csData,
                                      TEAM_TYPE teamType, const PartsIDList& list,
                                      const CompactTeamCustomizingData* tc) {
    // The same sequence as for the batter, but with the fielder's dressing and the cap, not the
    // helmet, carrying the emblem.
    const uint32_t uniformUID = m_Dressing.DressFielder(Order(cardInfo, csData, teamType, list, tc));
    ApplyEmblem(cardInfo, tc, uniformUID, Part(list, IE::eIE_CAP));
    ApplyStoredBackName(cardInfo, uniformUID);
}

// Without an item manager or a card nothing is attached, and the result is still true.
bool TBAEUIPlayer::AttachFaceItem() {
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    if (items && m_PlayerCard) AttachFaceItem(items->GetPlayerPartsIDListByPhoto(m_PlayerCard->PARTS_WEARER()));
    return true;
}

// Dresses only what a face picture uses: body, cap, cap logo, face, beard and hair. It attaches
// part by part and does not go through a DressOrder, so no emblem or back name step follows.
void TBAEUIPlayer::AttachFaceItem(const PartsIDList& list) {
    m_Dressing.AttachPart(Part(list, IE::eIE_BODY_H), AE::eAE_BODY);
    m_Dressing.AttachPart(Part(list, IE::eIE_CAP), AE::eAE_CAP);
    m_Dressing.AttachPart(Part(list, IE::eIE_CAP_LOGO), AE::eAE_CLOGO);
    m_Dressing.AttachPart(Part(list, IE::eIE_FACE), AE::eAE_FACE);
    m_Dressing.AttachPart(Part(list, IE::eIE_BEARD), AE::eAE_BEARD);
    m_Dressing.AttachPart(Part(list, IE::eIE_HAIR), AE::eAE_HAIR);
}

// Takes off just the three slots for face, hair and beard; body, cap and logo stay on.
void TBAEUIPlayer::DetachCustomizingItems() {
    for (AE slot : {AE::eAE_FACE, AE::eAE_HAIR, AE::eAE_BEARD}) m_Dressing.DetachEquip(slot);
}

// Attaches a new front number and paints it in the uniform colour of the given body part. Any type
// other than E_LEFT goes to the right-hand slot. The digits come from the costume set on the
// model, so without m_CSData the part is attached but not painted.
void TBAEUIPlayer::RefreshFrontNumber(FRONT_NUMBER_ATTACH_TYPE attachType, uint32_t bodyPartsID,
                                      uint32_t fNumberPartsID) {
    const uint32_t uniformUID = PlayerDressing::UniformUID(bodyPartsID);
    GameObject* front = m_Dressing.AttachPart(
        fNumberPartsID, attachType == FRONT_NUMBER_ATTACH_TYPE::E_LEFT ? AE::eAE_FLNUMBER : AE::eAE_FRNUMBER);
    if (front && m_CSData) {
        std::string left, right;
        CustUtil::BuildBackNumber(m_CSData->m_BackNo, left, right);
        CustUtil::ApplyFrontNumber(front, "BNumber/" + left, "BNumber/" + right,
                                   PlayerDressing::UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER1));
    }
    // Comes last so that the body shape is applied with the new part already in place.
    ApplyBodyData();
}

// Repaints the number on the body already worn. A negative number means none: it is painted as 0
// with alpha 0, so nothing shows, whereas 0 itself is a real number and is drawn in the uniform's
// colours.
void TBAEUIPlayer::RefreshBackNumber(int backNo, uint32_t bodyPartsID) {
    const uint32_t uniformUID = PlayerDressing::UniformUID(bodyPartsID);
    const Color clear(1.0f, 1.0f, 1.0f, 0.0f);
    if (backNo < 0)
        PlayerDressing::PaintBackNumber(GetAttachedEquip(AE::eAE_BODY), 0, clear, clear);
    else
        PlayerDressing::PaintBackNumber(GetAttachedEquip(AE::eAE_BODY), backNo,
                                        PlayerDressing::UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER2),
                                        PlayerDressing::UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER1));
    ApplyBodyData();
}

// With no stored image the back name part is removed. With one, the part is repainted in the
// uniform's name colour only if it is attached; this method never attaches it, so after a removal
// the player must be dressed again before a name can show.
void TBAEUIPlayer::RefreshBackName(uint32_t partID, const PlayerCard& playerCard) {
    const uint32_t uniformUID = PlayerDressing::UniformUID(partID);
    CustomizeSystem* cust = TINFO::CUST_SYSTEM();
    const std::shared_ptr<Texture> image = cust ? cust->GetPlayerImageData(CUST_PERSONAL_IMAGE_TYPE::E_BACKNAME, playerCard) : nullptr;
    if (!image) {
        DetachEquip(AE::eAE_BNAME);
        return;
    }
    if (GameObject* part = GetAttachedEquip(AE::eAE_BNAME))
        CustUtil::ApplyCustomizingTexture(part, image, PlayerDressing::UniformColor(uniformUID, DEF_COLOR::eDC_NAME));
}

void TBAEUIPlayer::AttachBackNameTexture(const std::shared_ptr<Texture>& tex) {
    // Does nothing while no back name part is worn.
    if (GameObject* part = GetAttachedEquip(AE::eAE_BNAME)) CustUtil::AttachBacknameTexture(part, tex);
}

// ---------------------------------------------------------------- shape and placement

const PlayerCostumeData* TBAEUIPlayer::Costume() const {
    // A costume set on the model wins over the card's own, which lets a screen show unsaved
    // changes. Null when there is neither, and the shape methods then leave the body alone.
    if (m_CSData) return m_CSData;
    return m_PlayerCard ? m_PlayerCard->COSTUME_INFO() : nullptr;
}

void TBAEUIPlayer::ApplyFaceCostumeData() {
    // The face takes only the costume set on the model.
    if (m_CSData) m_Dressing.ApplyFaceCostumeData(*m_CSData);
}

void TBAEUIPlayer::ApplyBodyData() {
    if (const PlayerCostumeData* costume = Costume()) m_Dressing.ApplyBodyData(*costume);
}

void TBAEUIPlayer::ApplyHeight() {
    if (const PlayerCostumeData* costume = Costume()) m_Dressing.ApplyHeight(*costume);
}

// Reparents the body and resets its local position and scale, so it sits at the new parent's
// origin at normal size. Local rotation is not reset here.
void TBAEUIPlayer::SetParent(Transform* tr) {
    GameObject* body = m_BaseObject.get();
    if (!body) return;
    body->transform()->SetParent(tr, false);
    body->transform()->localPosition(Vector3::zero());
    body->transform()->localScale(Vector3::one());
}

void TBAEUIPlayer::SetPosition(const Vector3& v3Pos) {
    if (GameObject* body = m_BaseObject.get()) body->transform()->position(v3Pos);
}

// Passes the point through BodyPlacement first, where SetPosition uses it unchanged.
void TBAEUIPlayer::SetPositionForce(const Vector3& v3Pos) { SetPosition(BodyPlacement(v3Pos)); }

void TBAEUIPlayer::LookAt(const Vector3& v3Pos) {
    GameObject* body = m_BaseObject.get();
    if (!body) return;
    const Vector3 own = body->transform()->position();
    // The height difference is dropped so that the body turns but never tilts: from (0, 1, 0)
    // towards (3, 5, 4) the direction is (3, 0, 4).
    const Vector3 dir(v3Pos.x - own.x, 0.0f, v3Pos.z - own.z);
    // A point straight above, below or on the body gives no direction to face, so the rotation is
    // kept. The limit is on the squared length, which means a distance of about 0.00001.
    if (dir.sqrMagnitude() > 1e-10f) body->transform()->rotation(Quaternion::LookRotation(dir));
}

// ---------------------------------------------------------------- motions

void TBAEUIPlayer::BuildMotionList(bool bAttack) {
    // The side comes from the card, not from m_CSData, and a missing card counts as right-handed.
    // Set the card before calling, and build the list again when the card or role changes.
    // Fielders have one set of motions for both hands.
    const bool left = m_PlayerCard && m_PlayerCard->IS_LEFTHITTER();
    for (int i = 0; i < kMotionCount; ++i) {
        const auto type = static_cast<PMT>(i);
        m_MotionList[static_cast<std::size_t>(i)] =
            bAttack ? (left ? MOTION_CONVERT::ATTACKER_L_MOTION(type) : MOTION_CONVERT::ATTACKER_R_MOTION(type))
                    : MOTION_CONVERT::DEFENDER_MOTION(type);
    }
}

// An index outside the list logs an error and gives 0, which callers then look up like any other
// clip ID.
int32_t TBAEUIPlayer::GetMotionData(PLAYER_MOTION_TYPE ePMType) const {
    const int index = static_cast<int>(ePMType);
    if (index < 0 || index >= kMotionCount) {
        const std::string name = Enum<PMT>::IsDefined(ePMType) ? Enum<PMT>::ToString(ePMType) : std::to_string(index);
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "GetMotionData 오류 ePMType = " + name + ", e= index out of range");
        return 0;
    }
    return m_MotionList[static_cast<std::size_t>(index)];
}

float TBAEUIPlayer::GetMotionTime(PLAYER_MOTION_TYPE ePMType) const {
    const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    if (!table || !table->FindFromAnimIDTBL(GetMotionData(ePMType), row) || !row) return 0.0f;
    // Only the part after the start point counts: a clip of length 2.0 with StartRate 0.25 lasts
    // 1.5.
    return row->Length * (1.0f - row->StartRate);
}

// Turns a motion type into a clip through the motion list, then into an animator state through the
// animation name table. When the clip has no row nothing is played, so the current motion goes on
// and m_eLastMotion is unchanged.
void TBAEUIPlayer::PlayAnimationAll(PLAYER_MOTION_TYPE ePMotionType, float fRate, bool bFroce, bool bRandPos) {
    if (ePMotionType == PMT::ePMT_NONE) return;
    const int32_t clip = GetMotionData(ePMotionType);
    const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    const bool found = table && table->FindFromAnimIDTBL(clip, row) && row;
    // These three are blend states and are played by name; the other motions use the row's NameID.
    // A blend without a usable name ends here and does not fall back to the ID.
    if (ePMotionType == PMT::ePMT_B_HIT_BLEND || ePMotionType == PMT::ePMT_B_SWING_BLEND ||
        ePMotionType == PMT::ePMT_DC_RUN_BLEND) {
        // The blend state is named like the clip, as the animation name table writes that name.
        if (found && !row->AnimName.empty()) PlayWithName(ePMotionType, row->AnimName, fRate, bFroce, bRandPos);
        return;
    }
    if (found) PlayWithID(ePMotionType, row->NameID, fRate, bFroce, bRandPos);
}

void TBAEUIPlayer::PlayWithName(PLAYER_MOTION_TYPE ePMotionType, const std::string& name, float fRate, bool bFroce,
                                bool bRandPos) {
    Animator* animator = m_BAnimator.get();
    if (!animator) return;
    // normalizedTime counts whole passes: 0.4 is within the first pass, 1.3 is in the second. It
    // is read before the new state starts, since it describes the old one.
    const float T = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    m_eLastMotion = ePMotionType;
    animator->speed(fRate);
    // An unforced change during the first pass blends in and ignores bRandPos. Otherwise the state
    // starts at once, at a random point if bRandPos is set. Unforced at 0.4 it blends; unforced at
    // 1.3, or forced at 0.4, it cuts.
    if (!bFroce && T < 1.0f)
        animator->CrossFade(name, kBlendIn);
    else if (bRandPos)
        animator->Play(name, -1, engine::Random::Range(0.0f, 1.0f));
    else
        animator->Play(name);
}

// Makes the same choice between blending and cutting as PlayWithName, and also records the ID in
// m_eLastMotionSNameID, which PlayWithName leaves untouched.
void TBAEUIPlayer::PlayWithID(PLAYER_MOTION_TYPE ePMotionType, int32_t nameID, float fRate, bool bFroce,
                              bool bRandPos) {
    Animator* animator = m_BAnimator.get();
    if (!animator) return;
    const float T = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    m_eLastMotion = ePMotionType;
    m_eLastMotionSNameID = nameID;
    animator->speed(fRate);
    if (!bFroce && T < 1.0f)
        animator->CrossFade(nameID, kBlendIn);
    else if (bRandPos)
        animator->Play(nameID, -1, engine::Random::Range(0.0f, 1.0f));
    else
        animator->Play(nameID);
}

void TBAEUIPlayer::BatterMotionAI() {
    // Without a costume the script runs for form 0, so the ready pose lasts 0.6.
    const PlayerCostumeData* costume = Costume();
    m_MotionAI.BatterMotionAI(costume && costume->IS_LEFTHITTER(), costume ? costume->m_FormType : 0);
}

void TBAEUIPlayer::PitcherMotionAI() { m_MotionAI.PitcherMotionAI(); }

// ---------------------------------------------------------------- end

void TBAEUIPlayer::Destroy() {
    m_ObjectFinder = nullptr;
    m_SmoothRotator = nullptr;
    m_DelayActive = nullptr;
    m_BAnimator = nullptr;
    m_eLastMotion = PMT::ePMT_NONE;
    m_eLastMotionSNameID = 0;
    // Stops the script, so a later OnUpdate has no step to advance on a body that is gone.
    m_MotionAI.ClearStatus();
    // A pooled body goes back bare.
    for (int slot = 0; slot < kEquipSlots; ++slot) m_Dressing.DetachEquip(static_cast<AE>(slot));
    m_Dressing.Clear();
    // Kept in a local because the member is cleared before the body is handed back.
    GameObject* body = m_BaseObject.get();
    m_BaseObject = nullptr;
    m_Dressing.SetBody(nullptr, nullptr);
    // Ends here when there was no body, so calling Destroy twice returns the body just once.
    if (!body) return;
    // The parts go with the body; the body itself goes back to the pool it came from.
    PreLoadManager* pool = R27_GLOBAL::CACHE_MANAGER();
    // Without a pool, or with ePLT_MAX as the kind, there is nowhere to return the body, so it is
    // destroyed at once.
    if (pool && m_eBodyKind != PLDATA_TYPE::ePLT_MAX)
        pool->PushObject(m_eBodyKind, body);
    else
        Object::DestroyImmediate(body);
}

}  // namespace ballpark
