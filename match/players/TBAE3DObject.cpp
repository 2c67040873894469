/*
 * Runs the rendered figure of one match player: takes a model from the pool, dresses it, places
 * and turns it, plays its motions and sets up its IK. The order is Initialize, then a build call
 * that binds a model through OBJECT, then the dressing, and Destroy at the end. A motion goes from
 * its type through the player's motion data to an animation row, which names the clip and leads to
 * the IK set-up applied before the clip starts. Components are looked up once when the model is
 * bound, and a figure without a model or component skips the work or answers with a neutral value.
 */
#include "match/players/TBAE3DObject.h"

#include "cards/PlayerCard.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/random/Random.h"
#include "engine/scene/Object.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/PreLoadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TextureCache.h"
#include "match/physics/BBAttachBall.h"
#include "match/physics/BBBallManager.h"
#include "match/physics/LookIKOutlet.h"
#include "match/physics/GObjectManager.h"
#include "match/physics/MatchContext.h"
#include "match/players/BatterAnimOverrider.h"
#include "match/players/BodyPlacement.h"
#include "match/players/CustUtil.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/MatchBodyLookOutlet.h"
#include "match/players/PitcherAnimOverrider.h"
#include "match/players/PlayerTables.h"
#include "match/players/TBAEPlayer.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/SIMotionIKTBL.h"

namespace ballpark {

namespace {

// The random stream of the body's player's match (the client's without a player).
engine::RandomStream& Rng(const TBAEPlayer* player) {
    return MatchContext::RANDOM(player ? player->PLAY_CONTEXT() : nullptr);
}

using PMT = PLAYER_MOTION_TYPE;

// A cross-fade of a motion that has not finished yet lasts this fraction of the new state's length.
constexpr float kBlendIn = 0.1f;

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;

void LogError(const std::string& text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

// The enum value is the index, so the list must be laid out in the order of ITEM_EQUIP.
uint32_t Part(const GameUtil::PartsIDList& list, IE entry) { return list[static_cast<std::size_t>(entry)]; }

}  // namespace

// Every component reference is replaced along with the model, so none points into the former one;
// a null value empties them all. The IK receives m_TPlayer here and Initialize does not pass it on
// later, so Initialize has to come first. The former model is not destroyed here.
void TBAE3DObject::OBJECT(GameObject* value) {
    m_BaseObject = value;
    m_BAnimator = value ? value->GetComponent<Animator>() : nullptr;
    m_ObjectFinder = value ? value->GetComponent<ObjectFinder>() : nullptr;
    m_SmoothRotator = value ? value->GetComponent<SmoothRotator>() : nullptr;
    m_PlayerIK = value ? value->GetComponent<PlayerIK>() : nullptr;
    m_DelayActive = value ? value->GetComponent<DelayActive>() : nullptr;
    if (PlayerIK* ik = m_PlayerIK.get()) ik->SetPlayer(m_TPlayer);
    m_Dressing.SetBody(value, m_ObjectFinder.get());
}

Vector3 TBAE3DObject::GetPosition() {
    GameObject* model = m_BaseObject.get();
    return model ? model->transform()->position() : Vector3::zero();
}

bool TBAE3DObject::Initialize(TBAEPlayer* tPlayer) {
    m_TPlayer = tPlayer;
    return true;
}

// The component references and the dressing are let go while the model still exists, and the model
// goes last. A second call finds no model and just resets the fields again.
void TBAE3DObject::Destroy() {
    m_ObjectFinder = nullptr;
    m_SmoothRotator = nullptr;
    m_PlayerIK = nullptr;
    m_DelayActive = nullptr;
    m_BAnimator = nullptr;
    m_TPlayer = nullptr;
    m_eLastMotion = PMT::ePMT_NONE;
    m_eLastMotionSNameID = 0;
    m_Dressing.Clear();
    if (GameObject* model = m_BaseObject.get()) Object::DestroyImmediate(model);
    m_BaseObject = nullptr;
}

// ---------------------------------------------------------------- placement and facing

void TBAE3DObject::SetPosition(const Vector3& v3Pos) {
    if (GameObject* model = m_BaseObject.get()) model->transform()->position(BodyPlacement(v3Pos));
}

void TBAE3DObject::ApplyReposition(const Vector3& v3Pos) { SetPosition(GetReposition(v3Pos)); }

// Treats v3Pos as an offset in the figure's own frame and returns a world point. A figure at (5,
// 0, 5) turned 90 degrees about y takes the offset (0, 0, 1) to about (6, 0, 5). The local
// rotation is used, which equals the world rotation as long as the parent is not turned. Without a
// model the input comes back unchanged.
Vector3 TBAE3DObject::GetReposition(const Vector3& v3Pos) {
    GameObject* model = m_BaseObject.get();
    if (!model) return v3Pos;
    return model->transform()->position() + model->transform()->localRotation() * v3Pos;
}

Vector3 TBAE3DObject::GetRotationAngle() {
    GameObject* model = m_BaseObject.get();
    return model ? model->transform()->eulerAngles() : Vector3::zero();
}

Quaternion TBAE3DObject::GetRotation() {
    GameObject* model = m_BaseObject.get();
    return model ? model->transform()->rotation() : Quaternion::identity();
}

void TBAE3DObject::SetRotation(const Quaternion& qRotation) {
    if (GameObject* model = m_BaseObject.get()) model->transform()->rotation(qRotation);
}

Vector3 TBAE3DObject::GetForward() {
    GameObject* model = m_BaseObject.get();
    return model ? model->transform()->forward() : Vector3(0.0f, 0.0f, 1.0f);
}

bool TBAE3DObject::IsLeftDefender() const {
    const PlayerCard* card = m_TPlayer ? m_TPlayer->PLAYER_CARD() : nullptr;
    return card && card->IS_LEFT_DEFENDER();
}

void TBAE3DObject::Face(const Vector3& v3Dir) {
    GameObject* model = m_BaseObject.get();
    // The limit is on the squared length, so a direction shorter than 0.00001 counts as none. It
    // gives no heading to turn to, and the figure keeps its present facing.
    if (!model || v3Dir.sqrMagnitude() < 1e-10f) return;
    model->transform()->rotation(Quaternion::LookRotation(v3Dir));
}

void TBAE3DObject::LookAt(const Vector3& v3Pos, bool bSmooth) {
    GameObject* model = m_BaseObject.get();
    if (!model) return;
    const Vector3 own = model->transform()->position();
    // The target is brought to the figure's own height, so the turn is about the vertical axis and
    // the body does not tilt toward a high or low point.
    const Vector3 target(v3Pos.x, own.y, v3Pos.z);
    if (bSmooth) {
        if (SmoothRotator* rotator = m_SmoothRotator.get()) rotator->LookAt(target, IsLeftDefender());
        return;
    }
    // A running smooth turn has to stop before the direct facing is set, or its next step would
    // overwrite that facing with its own rotation.
    if (SmoothRotator* rotator = m_SmoothRotator.get()) rotator->SetActive(false);
    Face(target - own);
}

// Here the caller chooses the side of a large turn, where the smooth form above takes it from the
// card. The duration holds for this turn; when it finishes, the rotator goes back to its default.
void TBAE3DObject::LookAt(const Vector3& v3Pos, float fDur, bool bLeft) {
    GameObject* model = m_BaseObject.get();
    SmoothRotator* rotator = m_SmoothRotator.get();
    if (!model || !rotator) return;
    const Vector3 own = model->transform()->position();
    rotator->SetDuration(fDur);
    rotator->LookAt(Vector3(v3Pos.x, own.y, v3Pos.z), bLeft);
}

void TBAE3DObject::LookAtBack(const Vector3& v3Pos, bool bSmooth) {
    GameObject* model = m_BaseObject.get();
    if (!model) return;
    const Vector3 own = model->transform()->position();
    // Mirrors the direction through the figure to get a point one unit behind it. With the figure
    // at the origin and v3Pos at (0, 3, 5), the levelled point is (0, 0, 5) and back is (0, 0,
    // -1).
    const Vector3 back = own - (Vector3(v3Pos.x, own.y, v3Pos.z) - own).normalized();
    if (bSmooth) {
        if (SmoothRotator* rotator = m_SmoothRotator.get()) rotator->LookAt(back, IsLeftDefender());
        return;
    }
    // A running smooth turn is left going.
    Face(back - own);
}

void TBAE3DObject::SetName(const std::string& strName) {
    if (GameObject* model = m_BaseObject.get()) model->name(strName);
}

void TBAE3DObject::SetActive(bool bActive, float fDelay) {
    // The switch goes through the model's DelayActive even for a delay of 0, so a model without
    // that component keeps its state.
    if (DelayActive* delay = m_DelayActive.get()) delay->SetActive(bActive, fDelay);
}

void TBAE3DObject::ForceUpdate() {
    if (DelayActive* delay = m_DelayActive.get()) delay->ForceUpdate();
}

// ---------------------------------------------------------------- model and parts

void TBAE3DObject::TakeModel(PLDATA_TYPE eKind) {
    PreLoadManager* models = R27_GLOBAL::CACHE_MANAGER();
    // Binding goes through OBJECT so that the component references follow the new model. Without a
    // cache manager the present model stays bound; a null from the pool unbinds it.
    if (models) OBJECT(models->PopObject(eKind));
}

bool TBAE3DObject::BuildPlayerBasic(TBAEPlayer* tPlayer, PITCHER_HAND ePPHand) {
    if (!tPlayer) return true;
    // A player without a card is built as a blank card's: right-handed, over arm.
    static const PlayerCard kBlank;
    const PlayerCard* card = tPlayer->PLAYER_CARD() ? tPlayer->PLAYER_CARD() : &kBlank;
    // The branches compare role numbers, so they rely on the fielders from first base to right
    // field, and the three runners, being consecutive in SIPLAYER_ROLE. A role outside every
    // branch takes no model, and the result is true all the same.
    const int role = static_cast<int>(tPlayer->PLAYER_ROLE());
    if (role == static_cast<int>(SIPLAYER_ROLE::eSR_CATCHER)) {
        CreateCatcherBasic(*card);
    } else if (role == static_cast<int>(SIPLAYER_ROLE::eSR_PITCHER)) {
        CreatePitcherBasic(*card);
    } else if (role >= static_cast<int>(SIPLAYER_ROLE::eSR_FBMAN) && role <= static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN)) {
        TakeModel(card->IS_LEFT_DEFENDER() ? PLDATA_TYPE::ePLT_DEFENDER_L : PLDATA_TYPE::ePLT_DEFENDER_R);
    } else if (role == static_cast<int>(SIPLAYER_ROLE::eSR_BATTER)) {
        CreateBatterBasic(*card, ePPHand);
    } else if (role >= static_cast<int>(SIPLAYER_ROLE::eSR_1ST_RUNNER) &&
               role <= static_cast<int>(SIPLAYER_ROLE::eSR_3ST_RUNNER)) {
        CreateRunnerBasic(*card);
    }
    return true;
}

// No pitcher is known for a display, so a batter is built as if facing a right-handed over-arm
// one. By the rule in CreateBatterBasic a switch hitter therefore stands on the left side.
bool TBAE3DObject::BuildPlayerByDisplay(const PlayerCard& cardInfo, bool bAttacker) {
    if (bAttacker)
        CreateBatterBasic(cardInfo, PITCHER_HAND::ePH_RP_OVER);
    else
        CreatePitcherBasic(cardInfo);
    return true;
}

bool TBAE3DObject::BuildPlayerByPhoto() {
    TakeModel(PLDATA_TYPE::ePLT_DEFENDER_R);
    return true;
}

void TBAE3DObject::CreateCatcherBasic(const PlayerCard&) { TakeModel(PLDATA_TYPE::ePLT_DEFENDER_R); }

void TBAE3DObject::CreatePitcherBasic(const PlayerCard& cardInfo) {
    TakeModel(cardInfo.IS_LEFT_DEFENDER() ? PLDATA_TYPE::ePLT_DEFENDER_L : PLDATA_TYPE::ePLT_DEFENDER_R);
    // The animator is read after TakeModel, because binding the new model replaces m_BAnimator.
    // Read earlier, it would be the former model's and the pitching clips would go to the wrong
    // figure.
    Animator* animator = m_BAnimator.get();
    PlayerDressing::WithOverride<PitcherAnimOverrider>(
        PlayerDressing::PitcherOverrideName(cardInfo.GetPitcherHand()),
        [&](const PitcherAnimOverrider& overrider) { CustUtil::ReplaceAnimController(animator, overrider); });
}

// The side follows IS_LEFTHITTER alone; the switch-hitter rule of the batter is not applied, as no
// pitcher's hand is passed in.
void TBAE3DObject::CreateRunnerBasic(const PlayerCard& cardInfo) {
    TakeModel(cardInfo.IS_LEFTHITTER() ? PLDATA_TYPE::ePLT_BATTER_L : PLDATA_TYPE::ePLT_BATTER_R);
}

void TBAE3DObject::CreateBatterBasic(const PlayerCard& cardInfo, PITCHER_HAND pHand) {
    bool bLeft = cardInfo.IS_LEFTHITTER();
    if (cardInfo.IS_SWITCH_HITTER()) {
        // Against a right-handed pitcher (hands 0 to 2) from the left, against a left-hander from the right.
        const int hand = static_cast<int>(pHand);
        bLeft = hand >= static_cast<int>(PITCHER_HAND::ePH_RP_OVER) && hand <= static_cast<int>(PITCHER_HAND::ePH_RP_UNDER);
    }
    TakeModel(bLeft ? PLDATA_TYPE::ePLT_BATTER_L : PLDATA_TYPE::ePLT_BATTER_R);
    Animator* animator = m_BAnimator.get();
    // The side worked out above picks the model, the override name and the controller change
    // alike, so that all three agree. A switch hitter facing a left-hander gets the right-handed
    // set in each.
    PlayerDressing::WithOverride<BatterAnimOverrider>(
        PlayerDressing::BatterOverrideName(cardInfo.COSTUME_INFO()->m_FormType, bLeft),
        [&](const BatterAnimOverrider& overrider) { CustUtil::ReplaceBatterAnimController(animator, overrider, bLeft); });
}

// ---------------------------------------------------------------- dressing

void TBAE3DObject::BuildEquip(TBAEPlayer* tPlayer, PITCHER_HAND /*ePPHand*/) {
    const PlayerCard* card = tPlayer ? tPlayer->PLAYER_CARD() : nullptr;
    if (!m_BaseObject || !card) return;
    const int role = static_cast<int>(tPlayer->PLAYER_ROLE());
    const bool fielder = role >= static_cast<int>(SIPLAYER_ROLE::eSR_CATCHER) && role <= static_cast<int>(SIPLAYER_ROLE::eSR_RFMAN);
    // A client without the customisation system dresses no match body.
    MatchBodyLookOutlet* looks = MatchBodyLookOutlet::Current();
    if (!looks) return;
    MatchBodyLook look;
    // A look can be found and still hold no parts. Both cases end here, since Order dereferences
    // look.parts.
    if (!looks->LookOf(*tPlayer, fielder, look) || !look.parts) {
        LogError("TBAE3DObject: no look for " + card->GetPlayerName() + "; the model stays bare");
        return;
    }
    if (fielder)
        AttachDefenderItem(*card, look);
    else
        AttachAttackerItem(*card, tPlayer->PLAYER_ROLE(), look);
    // The body adjustments follow the attaching, so that they work on the dressed figure.
    // RefreshFrontNumber keeps the same order when it exchanges a number.
    ApplyHeight();
    ApplyBodyData();
    ApplyFaceCostumeData();
}

// The order holds pointers into the look and the card and owns neither, so both must outlive it.
// look.parts must be set; the two callers return early when it is not.
PlayerDressing::DressOrder TBAE3DObject::Order(const PlayerCard& cardInfo, const MatchBodyLook& look) const {
    PlayerDressing::DressOrder order;
    order.parts = &*look.parts;
    order.card = &cardInfo;
    order.teamType = look.teamType;
    order.custom = look.custom;
    order.backNo = cardInfo.COSTUME_INFO()->m_BackNo;
    // The side follows the card's batting hand, also for a switch hitter batting from the other side.
    order.bLeftHitter = cardInfo.IS_LEFTHITTER();
    order.bCatcherGear = true;
    return order;
}

void TBAE3DObject::AttachDefenderItem(const PlayerCard& cardInfo, const MatchBodyLook& look) {
    if (!look.parts) return;
    // Dressing comes first because it yields the uniform's UID, which the emblem and the back name
    // then need.
    const uint32_t uniformUID = m_Dressing.DressFielder(Order(cardInfo, look));
    DressTeamLook(cardInfo, look, uniformUID, Part(*look.parts, IE::eIE_CAP));
}

void TBAE3DObject::AttachAttackerItem(const PlayerCard& cardInfo, SIPLAYER_ROLE ePRole, const MatchBodyLook& look) {
    if (!look.parts) return;
    PlayerDressing::DressOrder order = Order(cardInfo, look);
    // Guards are for the batter at the plate; runners are dressed by the same path without them.
    order.bGuards = ePRole == SIPLAYER_ROLE::eSR_BATTER;
    const uint32_t uniformUID = m_Dressing.DressAttacker(order);
    DressTeamLook(cardInfo, look, uniformUID, Part(*look.parts, IE::eIE_HELMET));
}

// Two separate conditions apply. The emblem needs customising data that is marked as used, while
// the back name needs just the data to be present. Without any data the name picture comes from
// the shared texture cache. capPartID is the cap for a fielder and the helmet for an attacker.
void TBAE3DObject::DressTeamLook(const PlayerCard& cardInfo, const MatchBodyLook& look, uint32_t uniformUID,
                                 uint32_t capPartID) {
    if (look.custom && look.custom->m_UsedCustomizing)
        m_Dressing.ApplyEmblem(look.uniformEmblem, look.capEmblem, uniformUID, capPartID);
    if (look.custom)
        m_Dressing.ApplyBackName(look.backName, look.backNameFallback, uniformUID);
    else
        ApplyCachedBackName(cardInfo, uniformUID);
}

// Paints a name part that the dressing has already attached. Without an object manager there is no
// source for the picture and the part is removed; with one, a missing cache, part or picture
// leaves things as they are.
void TBAE3DObject::ApplyCachedBackName(const PlayerCard& cardInfo, uint32_t uniformUID) {
    GObjectManager* objects = R27_GLOBAL::PS_OBJMANAGER();
    if (!objects) {
        DetachEquip(AE::eAE_BNAME);
        return;
    }
    GameObject* cacheObject = objects->GetObject(GOB::TextureCache);
    const TextureCache* cache = cacheObject ? cacheObject->GetComponent<TextureCache>() : nullptr;
    GameObject* part = GetAttachedEquip(AE::eAE_BNAME);
    if (!cache || !part) return;
    if (std::shared_ptr<Texture2D> picture = cache->GetTexture(cardInfo.COSTUME_INFO()->m_BackName))
        CustUtil::ApplyCustomizingTexture(part, picture, PlayerDressing::UniformColor(uniformUID, DEF_COLOR::eDC_NUMBER1));
}

void TBAE3DObject::AttachCostumePlayerItem(const PlayerCard& cardInfo, const GameUtil::PartsIDList& partsIDList,
                                           TEAM_TYPE teamType) {
    // The team data must be set before this call. Without it the method returns before anything is
    // attached.
    if (!m_TCData) {
        LogError("TBAE3DObject: a costume display needs its team customising data (TCDATA)");
        return;
    }
    const CompactTeamCustomizingData& tc = *m_TCData;
    PlayerDressing::DressOrder order;
    order.parts = &partsIDList;
    order.card = &cardInfo;
    order.teamType = teamType;
    order.custom = &tc;
    order.backNo = cardInfo.COSTUME_INFO()->m_BackNo;
    const uint32_t uniformUID = m_Dressing.DressUniform(order, DEF_COLOR::eDC_NUMBER1);
    m_Dressing.AttachPart(Part(partsIDList, IE::eIE_CAP_LOGO), AE::eAE_CLOGO);
    GameObject* backName = m_Dressing.AttachPart(Part(partsIDList, IE::eIE_BNAME), AE::eAE_BNAME);
    MatchBodyLookOutlet* looks = MatchBodyLookOutlet::Current();
    if (tc.m_UsedCustomizing) {
        std::shared_ptr<Texture> uniform, cap;
        if (looks) looks->TeamEmblem(cardInfo.TEAM_DBKEY(), uniform, cap);
        m_Dressing.ApplyEmblem(uniform, cap, uniformUID, Part(partsIDList, IE::eIE_CAP));
        // With customising in use, the name part shows for the value 1 and is hidden for any
        // other. The picture below is applied in both cases, so a part shown later already has it.
        if (backName) backName->SetActive(tc.GetTCData(TEAM_CUSTOMIZING_VALUE::E_UNIFORM_BACK_NAME) == 1);
    }
    if (backName && looks)
        if (std::shared_ptr<Texture> picture = looks->StoredBackName(cardInfo))
            CustUtil::ApplyCustomizingTexture(backName, picture, PlayerDressing::UniformColor(uniformUID, DEF_COLOR::eDC_NAME));
    // A left-handed defender throws with the left hand, so the bare hand is the left one and the
    // glove sits on the right; otherwise the reverse. Either way the same two slots are filled.
    if (cardInfo.IS_LEFT_DEFENDER()) {
        m_Dressing.AttachPart(Part(partsIDList, IE::eIE_HAND_L), AE::eAE_HAND);
        m_Dressing.AttachPart(Part(partsIDList, IE::eIE_GLOVE_R), AE::eAE_GLOVE);
    } else {
        m_Dressing.AttachPart(Part(partsIDList, IE::eIE_GLOVE_L), AE::eAE_GLOVE);
        m_Dressing.AttachPart(Part(partsIDList, IE::eIE_HAND_R), AE::eAE_HAND);
    }
    // The loop covers the parts that need no further work after attaching. The logo, the name, the
    // hand and the glove are handled above because they depend on customising data or on the
    // throwing side.
    for (const auto& [entry, slot] : {std::pair{IE::eIE_CAP, AE::eAE_CAP}, std::pair{IE::eIE_FACE, AE::eAE_FACE},
                                      std::pair{IE::eIE_BEARD, AE::eAE_BEARD}, std::pair{IE::eIE_HAIR, AE::eAE_HAIR},
                                      std::pair{IE::eIE_SHOSE, AE::eAE_SHOSE}, std::pair{IE::eIE_GOGGLE, AE::eAE_GOGGLE},
                                      std::pair{IE::eIE_ARMBAND_L, AE::eAE_ARMBAND_L},
                                      std::pair{IE::eIE_ARMBAND_R, AE::eAE_ARMBAND_R}})
        m_Dressing.AttachPart(Part(partsIDList, entry), slot);
}

void TBAE3DObject::RefreshFrontNumber(FRONT_NUMBER_ATTACH_TYPE attachType, uint32_t bodyPartsID,
                                      uint32_t fNumberPartsID, uint8_t backNo) {
    // Both sides are cleared before one is attached, so a number that moves from left to right
    // does not stay on the left too. Any attach type other than E_LEFT goes to the right slot.
    DetachFrontNumbers();
    const uint32_t uniformUID = PlayerDressing::UniformUID(bodyPartsID);
    GameObject* front = m_Dressing.AttachPart(
        fNumberPartsID, attachType == FRONT_NUMBER_ATTACH_TYPE::E_LEFT ? AE::eAE_FLNUMBER : AE::eAE_FRNUMBER);
    PlayerDressing::PaintFrontNumber(front, backNo, uniformUID, DEF_COLOR::eDC_NUMBER1);
    ApplyBodyData();
}

// ---------------------------------------------------------------- level of detail

void TBAE3DObject::UpdateSceenPosition(const engine::Camera* mainCamera) {
    GameObject* model = m_BaseObject.get();
    if (!model || !mainCamera) return;
    const Vector3 feet = model->transform()->position();
    const Vector3 a = mainCamera->WorldToScreenPoint(feet);
    // Feet and a point 1.8 units above them stand for the figure's extent, so their distance on
    // screen measures how large it appears, whatever its pose.
    const Vector3 b = mainCamera->WorldToScreenPoint(feet + Vector3(0.0f, 1.8f, 0.0f));
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const auto onScreen = [&](const Vector3& p) { return p.z > 0.0f && p.x >= 0.0f && p.x <= width && p.y >= 0.0f && p.y <= height; };
    // A point counts when it is in front of the camera and inside the screen, and one of the two
    // is enough. With neither visible the parts keep their present state. The height test also
    // guards the division below.
    if (height <= 0.0f || (!onScreen(a) && !onScreen(b))) return;
    const float d = Vector3::Distance(Vector3(a.x, a.y, 0.0f), Vector3(b.x, b.y, 0.0f)) / height;
    // Compares the viewing directions of figure and camera. A figure facing the camera gives about
    // 180 degrees and one seen from behind about 0, so 80 and more, a side view included, counts
    // as the front.
    const bool bFront = Vector3::Angle(model->transform()->forward(), mainCamera->transform()->forward()) >= 80.0f;
    // d is the figure's share of the screen height. On a screen 1080 pixels high the limit is 0.13
    // * 1080 = 140.4 pixels: a figure spanning 150 gives 0.139 and is near, one spanning 140 gives
    // 0.1296 and is far.
    if (d > 0.13f)
        ActiveNearLODObject(bFront);
    else
        ActiveFarLODObject(bFront);
}

// Near the camera, the right front number and the cap logo depend on the side seen, and the other
// listed parts are switched on. This also brings back what the far state has hidden.
void TBAE3DObject::ActiveNearLODObject(bool bFront) {
    ActiveEquip(AE::eAE_FRNUMBER, bFront);
    ActiveEquip(AE::eAE_FLNUMBER, true);
    ActiveEquip(AE::eAE_BEARD, true);
    ActiveEquip(AE::eAE_HAIR, true);
    ActiveEquip(AE::eAE_CLOGO, bFront);
    ActiveEquip(AE::eAE_BNAME, true);
}

void TBAE3DObject::ActiveFarLODObject(bool bFront) {
    ActiveEquip(AE::eAE_FRNUMBER, false);
    // Far away the left front number goes as the right one does, from the front too.
    ActiveEquip(AE::eAE_FLNUMBER, false);
    ActiveEquip(AE::eAE_BEARD, false);
    // The hair stays as it is seen from the front, and goes from behind.
    if (!bFront) ActiveEquip(AE::eAE_HAIR, false);
    ActiveEquip(AE::eAE_CLOGO, bFront);
    // Far away the back name is shown from behind only, unlike the near state, which keeps it on
    // from both sides.
    ActiveEquip(AE::eAE_BNAME, !bFront);
}

// The child first takes the node's world position and rotation and is then hung under it, so it
// starts on the node and follows it as the skeleton moves. A name that is not found leaves the
// child where it is.
void TBAE3DObject::AttachObject(const std::string& eFObject, GameObject* child) {
    ObjectFinder* finder = m_ObjectFinder.get();
    GameObject* node = finder ? finder->FindObject(eFObject) : nullptr;
    if (!node || !child) return;
    child->transform()->position(node->transform()->position());
    child->transform()->rotation(node->transform()->rotation());
    child->transform()->SetParent(node->transform());
}

void TBAE3DObject::ActiveEquip(ATTACH_EQUIP eAEquip, bool bActive) {
    GameObject* part = GetAttachedEquip(eAEquip);
    // The level-of-detail calls ask for the same state again and again, so the part is switched
    // only on a real change.
    if (part && part->activeSelf() != bActive) part->SetActive(bActive);
}

void TBAE3DObject::DetachCustomizingItems() {
    for (ATTACH_EQUIP slot : {ATTACH_EQUIP::eAE_FACE, ATTACH_EQUIP::eAE_HAIR, ATTACH_EQUIP::eAE_BEARD})
        m_Dressing.DetachEquip(slot);
}

void TBAE3DObject::DetachFrontNumbers() {
    m_Dressing.DetachEquip(ATTACH_EQUIP::eAE_FLNUMBER);
    m_Dressing.DetachEquip(ATTACH_EQUIP::eAE_FRNUMBER);
}

// Costume data set on this object goes before the card's. With neither, the result is null and the
// three Apply methods below skip their step.
const PlayerCostumeData* TBAE3DObject::Costume() const {
    if (m_CSData) return m_CSData;
    const PlayerCard* card = m_TPlayer ? m_TPlayer->PLAYER_CARD() : nullptr;
    return card ? card->COSTUME_INFO() : nullptr;
}

void TBAE3DObject::ApplyHeight() {
    if (const PlayerCostumeData* costume = Costume()) m_Dressing.ApplyHeight(*costume);
}

void TBAE3DObject::ApplyBodyData() {
    if (const PlayerCostumeData* costume = Costume()) m_Dressing.ApplyBodyData(*costume);
}

void TBAE3DObject::ApplyFaceCostumeData() {
    if (const PlayerCostumeData* costume = Costume()) m_Dressing.ApplyFaceCostumeData(*costume);
}

std::string TBAE3DObject::GetDummyName(DUMMY_TYPE eDType, bool bLeft) {
    switch (eDType) {
        case DUMMY_TYPE::eDT_THROW: return bLeft ? "LThrow" : "RThrow";
        // A left-hander throws with the left hand and catches with the right.
        case DUMMY_TYPE::eDT_CATCH: return bLeft ? "RCatch" : "LCatch";
        default: return "NO_NAME";
    }
}

// Zero is the answer for an unknown kind, a missing finder and a missing node alike, so a caller
// cannot tell a failed lookup from a node at the origin.
Vector3 TBAE3DObject::GetDummyPosition(DUMMY_TYPE eDType, bool bLeft) {
    const char* node = nullptr;
    switch (eDType) {
        case DUMMY_TYPE::eDT_THROW: node = bLeft ? "LThrow" : "RThrow"; break;
        case DUMMY_TYPE::eDT_CATCH: node = bLeft ? "RCatch" : "LCatch"; break;
        case DUMMY_TYPE::eDT_FOOTSTEP: node = "Bip001 Pelvis"; break;
        case DUMMY_TYPE::eDT_SHADOW: node = "PShadow"; break;
        default: return Vector3::zero();
    }
    ObjectFinder* finder = m_ObjectFinder.get();
    GameObject* found = finder ? finder->FindObject(node) : nullptr;
    return found ? found->transform()->position() : Vector3::zero();
}

void TBAE3DObject::SetDummyPosition(DUMMY_TYPE eDType, const Vector3& v3Pos) {
    // Only the shadow node can be placed from here; a request for any other kind is ignored.
    if (eDType != DUMMY_TYPE::eDT_SHADOW) return;
    ObjectFinder* finder = m_ObjectFinder.get();
    if (GameObject* shadow = finder ? finder->FindObject("PShadow") : nullptr) shadow->transform()->position(v3Pos);
}

// ---------------------------------------------------------------- motions

const SIAnimationNameData* TBAE3DObject::AnimationRow(PLAYER_MOTION_TYPE ePMotionType, int32_t& animID) const {
    animID = m_TPlayer ? m_TPlayer->GetMotionData(ePMotionType) : 0;
    const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable();
    const SIAnimationNameData* row = nullptr;
    if (!table || !table->FindFromAnimIDTBL(animID, row)) return nullptr;
    return row;
}

void TBAE3DObject::PlayAnimationAll(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate, bool bFroce,
                                    bool bRandPos) {
    if (ePMotionType == PMT::ePMT_NONE) return;
    // Recorded before the active check, so a hidden figure still remembers the motion last asked
    // for although nothing is played on it.
    m_eLastMotion = ePMotionType;
    GameObject* model = m_BaseObject.get();
    if (!model || !model->activeInHierarchy()) return;
    int32_t animID = 0;
    const SIAnimationNameData* row = AnimationRow(ePMotionType, animID);
    // These three motions are played by state name, the others by the row's name id. The by-name
    // path is entered even without a row, to set the speed; the other path needs one.
    if (ePMotionType == PMT::ePMT_B_HIT_BLEND || ePMotionType == PMT::ePMT_B_SWING_BLEND ||
        ePMotionType == PMT::ePMT_DC_RUN_BLEND) {
        PlayWithName(ePMotionType, animID, fSpeedRate, bFroce, bRandPos, row);
    } else if (row) {
        // A start rate of 0 or less means the row's own. With StartRate 0.25 in the row, passing 0
        // starts at 0.25 and passing 0.5 starts at 0.5.
        PlayWithID(ePMotionType, fSpeedRate, fStartRate > 0.0f ? fStartRate : row->StartRate, bFroce, bRandPos, *row);
    }
    // An update by zero time evaluates the animator at once, so the new pose is there in this
    // frame without the clip moving on.
    ForceAnimationUpdate(0.0f);
}

void TBAE3DObject::PlayWithID(PLAYER_MOTION_TYPE ePMotionType, float fSpeedRate, float fStartRate, bool bFroce,
                              bool bRandPos, const SIAnimationNameData& data) {
    Animator* animator = m_BAnimator.get();
    if (!animator) return;
    // Read before the new state is requested, as it must describe the motion still showing. A
    // value of 1 or more means that motion has run through.
    const float T = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    ApplyIKData(data.AnimID, data);
    animator->speed(fSpeedRate);
    // A forced start with a random position begins anywhere from the start rate to the end, so
    // figures given the same motion need not move in step.
    if (bFroce && bRandPos) {
        animator->Play(data.NameID, -1, Rng(m_TPlayer).Range(fStartRate, 1.0f));
    } else if (bFroce) {
        // A fade of no length restarts the state at the start rate, also when it is playing.
        animator->CrossFade(data.NameID, 0.0f, -1, fStartRate);
    } else if (T < 1.0f) {
        // An unfinished motion is blended out. At T = 0.4 the new state fades in over 0.1 and
        // fStartRate is not used; at T = 1.2 the branch below starts the state directly at that
        // rate.
        animator->CrossFade(data.NameID, kBlendIn);
    } else {
        animator->Play(data.NameID, -1, bRandPos ? Rng(m_TPlayer).Range(fStartRate, 1.0f) : fStartRate);
    }
    m_eLastMotion = ePMotionType;
    m_eLastMotionSNameID = data.NameID;
}

// The by-name counterpart of PlayWithID. It takes no start rate, so a random position is drawn
// from the whole clip, 0 to 1, and it leaves m_eLastMotionSNameID at the last motion played by id.
void TBAE3DObject::PlayWithName(PLAYER_MOTION_TYPE ePMotionType, int32_t animID, float fSpeedRate, bool bFroce,
                                bool bRandPos, const SIAnimationNameData* data) {
    Animator* animator = m_BAnimator.get();
    if (!animator) return;
    const float T = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    if (data) ApplyIKData(animID, *data);
    m_eLastMotion = ePMotionType;
    animator->speed(fSpeedRate);
    // The state is named like the clip id, as the animation name table writes that name; a motion
    // without a row has no name to play.
    if (!data) return;
    const std::string& name = data->AnimName;
    // The random position counts when the motion is forced or the former one has finished; a fade
    // from an unfinished motion ignores it.
    if (!bFroce && T < 1.0f)
        animator->CrossFade(name, kBlendIn);
    else if (bRandPos)
        animator->Play(name, -1, Rng(m_TPlayer).Range(0.0f, 1.0f));
    else
        animator->Play(name);
}

// Fades whatever is playing, finished or not, over the caller's length. The animator's speed is
// not set, so the rate of the last play call stays in force, and neither the model nor its active
// state is checked.
void TBAE3DObject::CrossFade(PLAYER_MOTION_TYPE ePMotionType, float fCrossDelta, float fStartRate) {
    if (ePMotionType == PMT::ePMT_NONE) return;
    int32_t animID = 0;
    const SIAnimationNameData* row = AnimationRow(ePMotionType, animID);
    if (!row) return;
    ApplyIKData(animID, *row);
    m_eLastMotion = ePMotionType;
    m_eLastMotionSNameID = row->NameID;
    if (Animator* animator = m_BAnimator.get())
        animator->CrossFade(row->NameID, fCrossDelta, -1, fStartRate > 0.0f ? fStartRate : row->StartRate);
}

void TBAE3DObject::LastSample(PLAYER_MOTION_TYPE ePMType) { LastSample(m_BAnimator.get(), ePMType); }

// The row comes from this body's own player even when another animator is passed in. The
// last-motion fields and the IK are left alone, as this shows a pose and starts no motion.
void TBAE3DObject::LastSample(Animator* animtor, PLAYER_MOTION_TYPE ePMType) {
    int32_t animID = 0;
    const SIAnimationNameData* row = AnimationRow(ePMType, animID);
    // A motion without a row has no last pose to show.
    if (!animtor || !row) return;
    // Position 1 is the end of the clip, and the zero-time update then puts that pose on the
    // skeleton at once.
    animtor->Play(row->NameID, -1, 1.0f);
    animtor->Update(0.0f);
}

void TBAE3DObject::PlayAnimation(const std::string& strMotion) {
    if (Animator* animator = m_BAnimator.get()) animator->Play(strMotion);
}

void TBAE3DObject::PlayLegacyAnimation(const std::string& animName) {
    if (Animator* animator = m_BAnimator.get()) animator->Play(Animator::StringToHash(animName));
}

void TBAE3DObject::AnimatorParam(const std::string& szParam, bool bValue) {
    Animator* animator = m_BAnimator.get();
    // A value set before the animator is initialised is dropped and not kept for later, so the
    // caller has to set it again. The float form does the same.
    if (animator && animator->isInitialized()) animator->SetBool(szParam, bValue);
}

void TBAE3DObject::AnimatorParam(const std::string& szParam, float fValue) {
    Animator* animator = m_BAnimator.get();
    if (animator && animator->isInitialized()) animator->SetFloat(szParam, fValue);
}

void TBAE3DObject::ForceAnimationUpdate(float fDelta) {
    if (Animator* animator = m_BAnimator.get()) animator->Update(fDelta);
}

// ---------------------------------------------------------------- IK

void TBAE3DObject::ApplyIKData(int32_t animID, const SIAnimationNameData& data) {
    PlayerIK* ik = m_PlayerIK.get();
    // The weights go in before any blend starts, because ActiveIKAnimation restarts the blended
    // weights from the configured ones. A motion without an IK row returns here, and the IK set up
    // by the earlier motion goes on.
    const SIMotionIKData* row = PlayerTables::SetMotionIKWeights(animID, ik);
    if (!row) return;
    switch (row->eIKActionType) {
        case IKACTION_TYPE::eIKAT_LOOK: ApplyLookIK(data); break;
        case IKACTION_TYPE::eIKAT_LOOK_HAND_RECV: ApplyLookHandRecvIK(data); break;
        // Three steps of timing meet here: the catch point runs on its own two times, while the
        // weights rise over PlayMotionApplyTime and fall over StopMotionApplyTime.
        case IKACTION_TYPE::eIKAT_RUN_CATCH:
            // The glove hand reaches along the catch path.
            ik->ActiveIKCatchPos(row->v3StartDelta, row->v3EndDelta, row->IKCATCHRateTime1, row->IKCATCHRateTime2,
                                 !IsLeftDefender());
            ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_ENABLE_DISABLE, row->PlayMotionApplyTime,
                                  row->StopMotionApplyTime);
            break;
        // For this type the copied weights are all that changes; targets and blend stay as they
        // are.
        case IKACTION_TYPE::eIKAT_HAND_PARAM: break;
        // Ends the look at once and takes the role out of the look outlet. The next case instead
        // lets the weights fall over StopMotionApplyTime and leaves the registration alone.
        case IKACTION_TYPE::eIKAT_DISABLE:
            UnRegistLookIK();
            ik->StopIK();
            break;
        case IKACTION_TYPE::eIKAT_DISABLE_ANIM:
            ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, row->StopMotionApplyTime);
            break;
        default: break;
    }
}

// Finds what the player should look at. False means that he holds the ball himself, his IK has
// been stopped here and the caller must not start it again. True may come with a null target, when
// there is no ball manager or no ball object.
bool TBAE3DObject::LookTarget(Transform*& target) {
    target = nullptr;
    BBBallManager* balls = MatchContext::BALLS(m_TPlayer ? m_TPlayer->PLAY_CONTEXT() : nullptr);
    if (!balls) return true;
    BObject* current = balls->GetBallObject();
    BBAttachBall* attached = balls->ATTACH_BALL();
    // A ball attached to somebody else is followed through the attached ball's own transform, a
    // free one through its base object.
    if (attached && current == static_cast<BObject*>(attached)) {
        // A player does not look at the ball in his own hand.
        if (attached->AttachedPlayer() == m_TPlayer) {
            UnRegistLookIK();
            if (PlayerIK* ik = m_PlayerIK.get()) ik->StopIK();
            return false;
        }
        target = attached->transform();
        return true;
    }
    GameObject* ball = current ? current->GetBaseObject() : nullptr;
    target = ball ? ball->transform() : nullptr;
    return true;
}

void TBAE3DObject::ApplyLookIK(const SIAnimationNameData& data) {
    PlayerIK* ik = m_PlayerIK.get();
    Transform* target = nullptr;
    if (!ik || !LookTarget(target)) return;
    // The target is set before the blend starts. A null target turns the head look off, since the
    // head looks just when there is one. The KEEP mode holds until stopped, so the clip's length
    // does not end the look.
    ik->SetPlayerLookIK(target);
    ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_KEEP, data.Length);
    RegistLookIK();
}

void TBAE3DObject::ApplyLookHandRecvIK(const SIAnimationNameData& data) {
    PlayerIK* ik = m_PlayerIK.get();
    Transform* target = nullptr;
    if (!ik || !LookTarget(target)) return;
    ik->SetPlayerLookIK(target);
    // The glove hand reaches for the ball.
    ik->SetPlayerHandIK(target, !IsLeftDefender());
    ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_KEEP, data.Length);
    RegistLookIK();
}

void TBAE3DObject::RegistLookIK() {
    LookIKOutlet* look = R27_GLOBAL::LOOK_IK();
    // The outlet is addressed by role, so registering needs a player, and UnRegistLookIK clears
    // the entry by the role the player has at that moment.
    if (look && m_TPlayer) look->RegistLookIK(m_TPlayer->PLAYER_ROLE(), m_PlayerIK.get());
}

void TBAE3DObject::UnRegistLookIK() {
    LookIKOutlet* look = R27_GLOBAL::LOOK_IK();
    if (look && m_TPlayer) look->UnRegistLookIK(m_TPlayer->PLAYER_ROLE());
}

void TBAE3DObject::SetIKCatchPos(const Vector2& v2Pos) {
    if (PlayerIK* ik = m_PlayerIK.get()) ik->SetIKCatchPos(v2Pos);
}

// Writes the IK's fields directly, so the head follows bHead and not the presence of a target. The
// blended weights jump to the configured ones, and no timed blend is started.
void TBAE3DObject::SetPlayerLookIK(Transform* HeadLookObj, bool bHead) {
    PlayerIK* ik = m_PlayerIK.get();
    if (!ik) return;
    ik->m_LookTarget = HeadLookObj;
    ik->m_bActiveHeadLookIK = bHead;
    ik->m_eHeadIKType = IK_TYPE::eIKT_TRANSFORM;
    ik->ReSetAnimationWeight();
}

// Turning one hand on turns the other off, so a single hand reaches at a time. The kind is set to
// a node here and to a point in the form below, and it decides which of the two stored targets the
// IK uses.
void TBAE3DObject::SetPlayerHandIK(Transform* HandObj, bool bLeft) {
    PlayerIK* ik = m_PlayerIK.get();
    if (!ik) return;
    ik->m_HandTarget = HandObj;
    ik->m_eHandIKType = IK_TYPE::eIKT_TRANSFORM;
    ik->m_bActiveLeftHandIK = bLeft;
    ik->m_bActiveRightHandIK = !bLeft;
    ik->ReSetAnimationWeight();
}

void TBAE3DObject::SetPlayerHandIK(const Vector3& v3HandPos, bool bLeft) {
    PlayerIK* ik = m_PlayerIK.get();
    if (!ik) return;
    ik->m_v3IKHandPos = v3HandPos;
    // Without this the IK would go on reaching for the node of an earlier call, as m_HandTarget is
    // not cleared.
    ik->m_eHandIKType = IK_TYPE::eIKT_POSITION;
    ik->m_bActiveLeftHandIK = bLeft;
    ik->m_bActiveRightHandIK = !bLeft;
    ik->ReSetAnimationWeight();
}

void TBAE3DObject::StopIK() {
    if (PlayerIK* ik = m_PlayerIK.get()) ik->StopIK();
}

// fDelay is the length of the blend phase, not a wait before it begins.
void TBAE3DObject::ActiveIKAnimation(IKACTIVE_TYPE eType, float fDelay) {
    if (PlayerIK* ik = m_PlayerIK.get()) ik->ActiveIKAnimation(eType, fDelay);
}

}  // namespace ballpark
