/*
 * Plays a clip on a figure while running its PlayerIK, and keeps the tuned numbers in a text file.
 * The play operations start the clip, store its length in m_fAnimation and switch m_AnimationTimer
 * on; Update then counts that timer and fades to the stop clip once the length has passed. The
 * head, hand and apply flags are set when a clip starts and read afterwards by IKAnimation,
 * IKAnimationLocal and Update, so the order of calls matters. SaveLine and LoadFile share one
 * column order and must change together.
 */
#include "presentation/animation/devtools/IKSampling.h"

#include <array>
#include <vector>

#include "engine/io/File.h"
#include "engine/log/Console.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Parse.h"
#include "engine/text/StringUtil.h"
#include "engine/time/Time.h"
#include "match/players/MOTION_CONVERT.h"
#include "presentation/animation/devtools/DeveloperFiles.h"
#include "presentation/animation/devtools/DeveloperKeys.h"
#include "tables/SIAnimationNameTBL.h"

namespace ballpark {

namespace {

constexpr float kStopFade = 0.05f;

}  // namespace

void IKSampling::Start() {
    PlayerIK* ik = m_PlayerIK.get();
    m_ObjectFinder = ik ? ik->GetComponent<ObjectFinder>() : nullptr;
    if (ObjectFinder* finder = m_ObjectFinder.get()) finder->Initialize();
}

Animator* IKSampling::FigureAnimator() const {
    PlayerIK* ik = m_PlayerIK.get();
    return ik ? ik->GetComponent<Animator>() : nullptr;
}

std::string IKSampling::ClipInfo(const engine::AnimationClip& clip) const {
    return "ClipInfo = " + clip.name + ", length = " + engine::ToString(clip.length);
}

void IKSampling::OnPlay() {
    PlayerIK* ik = m_PlayerIK.get();
    Animator* animator = FigureAnimator();
    if (!ik || !animator) return;
    ik->transform()->position(Vector3::zero());
    animator->Play(m_PlayAnimationClip.name);
    m_fAnimation = m_PlayAnimationClip.length;
    m_AnimationTimer.ACTIVE(true);
    m_bActiveHeadLook = m_bActiveHand = m_bIKApply = true;
    Transform* target = IKTarget.get();
    // Only the target's height is used; a missing target gives height 0.
    ik->SetIKCatchPos(Vector2(0.0f, target ? target->position().y : 0.0f));
    ik->ActiveIKCatchPos(m_v3StartDelta, m_v3EndDelta, m_fIKCATCHRateTime1, m_fIKCATCHRateTime2, m_bLeftHand);
    ik->ActiveIKAnimation(IKACTIVE_TYPE::eIKAT_ENABLE_DISABLE, m_fPlayMotionApplyTime, m_fStopMotionApplyTime);
}

// Common start of the timed plays. It must run before IKAnimation, which reads the head and hand
// flags set here, and before m_fAnimation is passed on as the IK time. An uninitialised animator
// leaves flags, length and timer as they were.
void IKSampling::PlayTimed(bool bHead, bool bHand, bool bApply) {
    Animator* animator = FigureAnimator();
    if (!animator || !animator->isInitialized()) return;
    animator->Play(m_PlayAnimationClip.name);
    // A step of zero time evaluates the state just requested, so the figure takes the clip's pose
    // before the IK is set up.
    animator->Update(0.0f);
    m_bActiveHeadLook = bHead;
    m_bActiveHand = bHand;
    m_bIKApply = bApply;
    m_fAnimation = m_PlayAnimationClip.length;
    m_AnimationTimer.ACTIVE(true);
}

// With head and hand both off, IKAnimation assigns no target and only starts the timed enable over
// the clip's length.
void IKSampling::OnPlay1() {
    PlayTimed(false, false, true);
    IKAnimation(IKACTIVE_TYPE::eIKAT_ENABLE, m_fAnimation);
    engine::Console::Log(ClipInfo(m_PlayAnimationClip));
}

void IKSampling::OnIKLookPlay() {
    PlayTimed(true, false, false);
    IKAnimation(IKACTIVE_TYPE::eIKAT_DISABLE, m_fAnimation);
    engine::Console::Log(ClipInfo(m_PlayAnimationClip));
}

// The flags choose which targets are set before the IK is started; a flag that is off skips that
// target rather than clearing it.
void IKSampling::IKAnimation(IKACTIVE_TYPE eType, float fTime) {
    PlayerIK* ik = m_PlayerIK.get();
    if (!ik) return;
    if (m_bActiveHeadLook) ik->SetPlayerLookIK(IKTarget.get());
    if (m_bActiveHand) ik->SetPlayerHandIK(IKTarget.get(), !m_bLeftHand);
    ik->ActiveIKAnimation(eType, fTime);
}

// Aims at the object named CatchPoint, found through the figure's finder, instead of IKTarget, and
// starts no IK run. With no finder or no such object a null target is handed on.
void IKSampling::IKAnimationLocal(IKACTIVE_TYPE /*eType*/, float /*fTime*/) {
    PlayerIK* ik = m_PlayerIK.get();
    ObjectFinder* finder = m_ObjectFinder.get();
    if (!ik) return;
    GameObject* point = finder ? finder->FindObject("CatchPoint") : nullptr;
    Transform* target = point ? point->transform() : nullptr;
    if (m_bActiveHeadLook) ik->SetPlayerLookIK(target);
    if (m_bActiveHand) ik->SetPlayerHandIK(target, !m_bLeftHand);
}

void IKSampling::OnHead() {
    if (PlayerIK* ik = m_PlayerIK.get()) {
        ik->SetPlayerLookIK(IKTarget.get());
        ik->ReSetAnimationWeight();
    }
}

void IKSampling::OnHand() {
    if (PlayerIK* ik = m_PlayerIK.get()) {
        ik->SetPlayerHandIK(IKTarget.get(), true);
        ik->ReSetAnimationWeight();
    }
}

void IKSampling::OnBoth() {
    if (PlayerIK* ik = m_PlayerIK.get()) {
        ik->SetPlayerLookIK(IKTarget.get());
        ik->SetPlayerHandIK(IKTarget.get(), !m_bLeftHand);
        ik->ReSetAnimationWeight();
    }
}

void IKSampling::StopIK() {
    if (PlayerIK* ik = m_PlayerIK.get()) ik->StopIK();
}

void IKSampling::Update() {
    DeveloperKeys::TimeScaleKeys(KeyCode::F5, 0.1f, KeyCode::F6);
    if (!m_AnimationTimer.ACTIVE()) return;
    m_AnimationTimer.TIME(m_AnimationTimer.TIME() + Time::deltaTime());
    if (m_AnimationTimer.TIME() <= m_fAnimation) return;
    if (Animator* animator = FigureAnimator(); animator && animator->isInitialized())
        animator->CrossFade(m_StopAnimationClip.name, kStopFade);
    // After an apply run m_fAnimation keeps the play clip's length; otherwise it takes the stop
    // clip's length. The timer goes off either way, so this end step runs once per play.
    if (m_bIKApply) {
        engine::Console::LogWarning(ClipInfo(m_PlayAnimationClip));
    } else {
        m_fAnimation = m_StopAnimationClip.length;
        engine::Console::LogWarning(ClipInfo(m_StopAnimationClip));
    }
    m_AnimationTimer.ACTIVE(false);
}

void IKSampling::OnDestroy() {
    engine::Console::Log("IKSampling OnDestory~");
    // The time scale belongs to the whole engine, so a slow-down left on by F5 would otherwise
    // outlive this component.
    Time::timeScale(1.0f);
}

// A name such as "1203" is returned as 1203 without consulting the table. Any other name is
// compared row by row, skipping null rows.
int32_t IKSampling::ClipAnimationID() const {
    const std::string& name = m_PlayAnimationClip.name;
    int32_t id = 0;
    if (engine::TryParseInt32(name, id)) return id;
    if (const SIAnimationNameTBL* table = MOTION_CONVERT::AnimationTable())
        for (const auto& [animID, row] : table->m_AnimID_TBL)
            if (row && row->AnimName == name) return animID;
    return 0;
}

// The suffix is added before the name is cleaned, so a clip called "run/a" gives "run_a_IK.txt".
// Asking for the path also creates the folder, even when loading.
std::string IKSampling::FilePath() const { return DeveloperFiles::ToolPath(m_PlayAnimationClip.name + "_IK.txt"); }

// Columns 0 to 2 are id, clip name and action type, 3 to 9 the weights, 10 and 11 the catch rates,
// 12 to 17 the two offsets, 18 and 19 the apply times. Without a PlayerIK the weights are written
// as zeros, so the later columns keep their places.
std::string IKSampling::SaveLine() const {
    const PlayerIK* ik = m_PlayerIK.get();
    const std::array<float, PlayerIK::kWeightCount> weights =
        ik ? std::array<float, PlayerIK::kWeightCount>{ik->m_fLookAtWeight,      ik->m_fLookAtBodyWeight,
                                                        ik->m_fLAtHeadWeight,     ik->m_fLookAtEyesWeight,
                                                        ik->m_fLookAtClampWeight, ik->m_fHandPositionWeight,
                                                        ik->m_fHandRotationWeight}
           : std::array<float, PlayerIK::kWeightCount>{};
    std::vector<std::string> fields = {std::to_string(ClipAnimationID()), m_PlayAnimationClip.name,
                                       std::to_string(static_cast<int>(m_IKActionType))};
    for (float w : weights) fields.push_back(engine::ToString(w));
    for (float v : {m_fIKCATCHRateTime1, m_fIKCATCHRateTime2, m_v3StartDelta.x, m_v3StartDelta.y, m_v3StartDelta.z,
                    m_v3EndDelta.x, m_v3EndDelta.y, m_v3EndDelta.z, m_fPlayMotionApplyTime, m_fStopMotionApplyTime})
        fields.push_back(engine::ToString(v));
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) line += (i ? "," : "") + fields[i];
    return line;
}

void IKSampling::SaveFile() {
    const std::string path = FilePath();
    engine::File::WriteAllText(path, SaveLine());
    engine::Console::LogWarning(path + " Save Complete!!");
}

void IKSampling::LoadFile() {
    const std::string path = FilePath();
    if (!engine::File::Exists(path)) {
        engine::Console::LogWarning(path + " not found");
        return;
    }
    for (const std::string& line : engine::SplitLines(engine::File::ReadAllText(path))) {
        const std::vector<std::string> fields = engine::Split(line, ',');
        if (static_cast<int>(fields.size()) < kFieldCount) continue;
        int32_t action = 0;
        std::array<float, kFieldCount> values{};
        // All numbers are parsed before a member is touched, so a line that fails at field 15
        // changes nothing. Fields 0 and 1 are not read back, and values 0 to 2 stay unused at
        // zero.
        bool ok = engine::TryParseInt32(fields[2], action);
        for (int i = 3; ok && i < kFieldCount; ++i) ok = engine::TryParseFloat(fields[i], values[i]);
        if (!ok) continue;
        m_IKActionType = static_cast<IKACTION_TYPE>(action);
        // Without a PlayerIK the weights are dropped, but the sampler's own values below are still
        // taken.
        if (PlayerIK* ik = m_PlayerIK.get()) {
            ik->m_fLookAtWeight = values[3];
            ik->m_fLookAtBodyWeight = values[4];
            ik->m_fLAtHeadWeight = values[5];
            ik->m_fLookAtEyesWeight = values[6];
            ik->m_fLookAtClampWeight = values[7];
            ik->m_fHandPositionWeight = values[8];
            ik->m_fHandRotationWeight = values[9];
        }
        m_fIKCATCHRateTime1 = values[10];
        m_fIKCATCHRateTime2 = values[11];
        m_v3StartDelta = Vector3(values[12], values[13], values[14]);
        m_v3EndDelta = Vector3(values[15], values[16], values[17]);
        m_fPlayMotionApplyTime = values[18];
        m_fStopMotionApplyTime = values[19];
    }
    engine::Console::LogWarning(path + " Load Complete!!");
}

}  // namespace ballpark
