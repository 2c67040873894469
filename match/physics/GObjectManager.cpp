/*
 * Shows, hides and places the play scene's helper objects as a pitch goes through its phases.
 * Objects under "GObjGroup" are looked up once by Initilaize and reached through GetObject, while
 * strike zone, ball marker, contact area and bat belong to the PitchTrack, fetched on each use.
 * The OnEnter and OnUpdate methods set both groups for turn preparation, throw and throw end.
 * Scene objects or a track that are not there are skipped, but an absent rule table or pitch
 * parameter object throws.
 */
#include "match/physics/GObjectManager.h"

#include "cards/PlayerCard.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/physics/AimPlayState.h"
#include "match/physics/BBPithcerThrowBall.h"
#include "match/physics/PitchTrack.h"
#include "match/physics/TBParameter.h"
#include "tables/SIInGameUITBL.h"
#include "tables/SIRuleDefineTBL.h"
#include "tables/TBLManager.h"

namespace ballpark {

namespace {

using SZ = E_SZONE_OBJECT;

// Throws instead of returning a default, so a size is never computed from made-up rule values.
float Rule(SI_RULE_DEFINE eRule) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIRuleDefineTBL* rules = tables ? tables->GetTable<SIRuleDefineTBL>(TBL::eTBL_SIRULE_DEFINE_TBL) : nullptr;
    if (!rules) throw std::logic_error("GObjectManager: the rule table is not loaded");
    return rules->GetData(eRule);
}

const TBParameter& Param() {
    const TBParameter* param = R27_GLOBAL::TB_PARAM();
    if (!param) throw std::logic_error("GObjectManager: no pitch parameter object");
    return *param;
}

}  // namespace

PitchTrack* GObjectManager::Track() { return TINFO::PITCH_TRACK(); }

bool GObjectManager::Initilaize() {
    // Clearing first drops entries from an earlier call; without the group every slot stays null
    // and later calls on them do nothing.
    m_ObjList.fill(nullptr);
    if (GameObject* group = GameObject::Find("GObjGroup")) {
        // The enum value is the slot index and its name is the child's name, so renaming an
        // enumerator or a scene object alone breaks the lookup.
        for (int i = 0; i < kCount; ++i)
            m_ObjList[static_cast<size_t>(i)] = group->transform()->Find(Enum<GOB>::ToString(static_cast<GOB>(i)));
    }
    SetActive(GOB::Mark, false);
    return true;
}

void GObjectManager::SetActive(GOB eObject, bool bShow) {
    const int i = static_cast<int>(eObject);
    if (i < 0 || i >= kCount) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "GObjectManager SetActive  " + Enum<GOB>::ToString(eObject));
        return;
    }
    // Objects already in the wanted state are left alone, which avoids a redundant activation
    // call.
    if (GameObject* obj = GetObject(eObject); obj && obj->activeSelf() != bShow) obj->SetActive(bShow);
}

GameObject* GObjectManager::GetObject(GOB eObject) const {
    const int i = static_cast<int>(eObject);
    if (i < 0 || i >= kCount) return nullptr;
    Transform* t = m_ObjList[static_cast<size_t>(i)].get();
    return t ? t->gameObject() : nullptr;
}

Vector3 GObjectManager::GetObjectPosition(GOB eObject) const {
    const GameObject* obj = GetObject(eObject);
    // The zero vector also stands for an absent object, so callers can't tell it from one at the
    // origin.
    return obj ? obj->transform()->position() : Vector3::zero();
}

void GObjectManager::SetObjectPosition(GOB eObject, const Vector3& v3Pos) {
    if (GameObject* obj = GetObject(eObject)) obj->transform()->position(v3Pos);
}

void GObjectManager::MovePicker(float x, float y) { SetObjectPosition(GOB::IKPicker, Vector3(x, y, kPickerDepth)); }

void GObjectManager::ActivePlayObject(bool bShow) {
    if (PitchTrack* track = Track()) {
        track->SetActive(SZ::StrikeZone, bShow);
        track->SetActive(SZ::PitcherBallPos, bShow);
    }
    SetActive(GOB::IKPicker, bShow);
    if (PitchTrack* track = Track()) {
        track->SetActive(SZ::BContact, bShow);
        track->SetActive(SZ::Bat, bShow);
    }
}

// Unlike ActivePlayObject, this leaves the contact area and bat as they are, and it recentres the
// ball marker even when hiding it.
void GObjectManager::ActivePitcherObject(bool bShow) {
    if (PitchTrack* track = Track()) {
        track->SetActive(SZ::StrikeZone, bShow);
        track->SetActive(SZ::PitcherBallPos, bShow);
    }
    SetActive(GOB::IKPicker, bShow);
    if (PitchTrack* track = Track()) track->SetObjectPosition(SZ::PitcherBallPos, Vector3(0.0f, 0.75f, 0.0f));
}

void GObjectManager::OnEnterBatterApp() { ActivePlayObject(false); }

void GObjectManager::OnEnterTurnPrepare(const AimPlayState& play) {
    // Done before the track check, so the picker is placed even without a track.
    MovePicker(0.0f, 0.7f);
    PitchTrack* track = Track();
    if (!track) return;
    track->ApplyContactColorByRelease(-1);
    track->SetActive(SZ::StrikeZone, true);
    track->SetActive(SZ::PitcherBallPos, false);
    // The batting side gets the contact area, the bat and, if the match level allows it, the
    // opposing pitcher's track data; the fielding side gets none of these.
    if (play.IsMyTeamAttack()) {
        if (SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_PITCH_TRACK, play.MatchLevel()))
            track->BuildTrackData(play.DefenseTeamType(), true);
        track->SetActive(SZ::BContact, true);
        track->SetActive(SZ::Bat, true);
        const PlayerCard* batter = play.CurrentBatterCard();
        // Without a batter card the right-handed bat is shown.
        track->SetActive(batter && batter->IS_LEFTHITTER() ? SZ::Bat_Left : SZ::Bat_Right, true);
    } else {
        track->ClearTrackDrawList();
        track->SetActive(SZ::BContact, false);
        track->SetActive(SZ::Bat, false);
    }
    track->SetObjectPosition(SZ::PitcherBallPos, Vector3(0.0f, 0.75f, 0.0f));
}

float GObjectManager::ContactSize(float contactRate, float releaseScale, BATTER_SWING_MODE eSwingMode) {
    const float minSize = Rule(SI_RULE_DEFINE::eSRD_CONTACT_MIN);
    const float maxSize = Rule(SI_RULE_DEFINE::eSRD_CONTACT_MAX);
    // Interpolates linearly between the two rule sizes without clamping. With sizes 1 and 3, rate
    // 0.5, release scale 1.2 and mode scale 0.5, the base is 2 and the result 2 * 0.6 = 1.2.
    const float baseSize = minSize + (maxSize - minSize) * contactRate;
    float modeScale = 1.0f;
    switch (eSwingMode) {
        case BATTER_SWING_MODE::eBST_PREDICT_SWING: modeScale = Rule(SI_RULE_DEFINE::eSRD_PREDICT_MODE_CONTACT_SCALE); break;
        case BATTER_SWING_MODE::eBST_BUNT_SWING: modeScale = Rule(SI_RULE_DEFINE::eSRD_BUNT_MODE_CONTACT_SCALE); break;
        // The sudden bunt multiplies its own scale onto the normal bunt scale, so changing the
        // bunt rule changes both modes.
        case BATTER_SWING_MODE::eBST_BUNT_SUDDEN_SWING:
            modeScale = Rule(SI_RULE_DEFINE::eSRD_BUNT_MODE_CONTACT_SCALE) *
                        Rule(SI_RULE_DEFINE::eSRD_SUDDEN_BUNT_MODE_CONTACT_SCALE);
            break;
        case BATTER_SWING_MODE::eBST_BUNT_RETURN_SWING:
            modeScale = Rule(SI_RULE_DEFINE::eSRD_BUNT_RETURN_MODE_CONTACT_SCALE);
            break;
        default: break;
    }
    return baseSize * (releaseScale * modeScale);
}

void GObjectManager::ApplyBattercontact(bool /*bMyTeamAttack*/, const PlayerCard& batter, BATTER_SWING_MODE eSwingMode,
                                        bool bReAlign) {
    const float rate = batter.GetPhysicsStatRate(NMPLAYER_STAT::E_CONTACT);
    // The size is worked out before the track is checked, so absent tables or parameters throw
    // even when there is nothing to resize.
    const float release = TBParameter::CalcContactScaleByPitcherRelease(Param().PITCH_RELEASE());
    const float size = ContactSize(rate, release, eSwingMode);
    PitchTrack* track = Track();
    if (!track) return;
    // In predict mode the contact area keeps its place, such as one set by
    // SetBatterPredictPosition; only its size changes.
    if (eSwingMode != BATTER_SWING_MODE::eBST_PREDICT_SWING && bReAlign)
        track->SetObjectPosition(SZ::BContact, Vector3(0.0f, 0.75f, 0.0f));
    track->SetObjectScale(SZ::BContact_Size, size);
}

void GObjectManager::SetBatterPredictPosition(float x, float y) {
    if (PitchTrack* track = Track()) track->SetObjectPosition(SZ::BContact, Vector3(x, y, 0.0f));
}

void GObjectManager::OnEnterThrow(const AimPlayState& play, bool bMyTeamAttack) {
    const TBParameter& param = Param();
    const Vector3& fin = param.FIN_POS();
    if (PitchTrack* track = Track()) {
        track->SetActive(SZ::PitcherBallPos, true);
        if (bMyTeamAttack) {
            track->ApplyContactColorByRelease(static_cast<int32_t>(param.PITCH_RELEASE()));
            track->SetActive(SZ::AimControl,
                             SIInGameUITBL::UIDefine(INGAME_UI_DEFINE::eIUD_AIM_GUARD, play.MatchLevel()));
            track->SetAimDirection(true);
        }
        // Depth is read back so that the marker moves in x and y only.
        const float z = track->GetObjectPosition(SZ::PitcherBallPos).z;
        track->SetObjectPosition(SZ::PitcherBallPos, Vector3(fin.x, fin.y, z));
    }
    // Puts the picker on the final position at once; OnUpdateThrow then replaces this with the
    // interpolated point.
    MovePicker(fin.x, fin.y);
}

void GObjectManager::OnUpdateThrow(const BBPithcerThrowBall& ball) {
    const TBParameter& param = Param();
    // The ball's path rate is converted first, so the picker's movement follows the release and
    // not the raw flight progress.
    const float rate = param.CalcPitchRateFromRelease(ball.GetPitchRate());
    const Vector2& aim = param.PITCH_POS();
    const Vector3& fin = param.FIN_POS();
    // Moves in a straight line from the aimed point at rate 0 to the final point at rate 1. From x
    // = 0.2 to 0.6, a rate of 0.25 gives 0.3. Depth stays at kPickerDepth.
    MovePicker(aim.x + (fin.x - aim.x) * rate, aim.y + (fin.y - aim.y) * rate);
}

void GObjectManager::OnEnter4BallThrowEnd() {
    if (PitchTrack* track = Track()) {
        track->SetActive(SZ::StrikeZone, false);
        track->SetActive(SZ::PitcherBallPos, false);
    }
}

void GObjectManager::OnEnterThrowEnd(bool bMyTeamAttack) {
    PitchTrack* track = Track();
    // Returns before Param, so without a track this phase needs no pitch parameter object.
    if (!track) return;
    if (bMyTeamAttack) track->SetActive(SZ::AimControl, false);
    const Vector3& fin = Param().FIN_POS();
    const float z = track->GetObjectPosition(SZ::PitcherBallPos).z;
    // Sets the marker to the final pitch position again, keeping its depth, and the next line
    // makes it visible whichever side bats.
    track->SetObjectPosition(SZ::PitcherBallPos, Vector3(fin.x, fin.y, z));
    track->SetActive(SZ::PitcherBallPos, true);
}

}  // namespace ballpark
