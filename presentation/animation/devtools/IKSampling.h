#pragma once
// IKSampling: the IK tuning component of a test scene. Its public operations are bound to editor
// buttons: they play a clip on the figure and run its PlayerIK toward IKTarget (a running catch with
// the sampler's offsets and times, a timed enable, or a timed look-away), aim the head or the hand at
// the target, or stop. SaveFile writes the tuned values as one line in the column order of a
// motion-IK table row to "<clip name>_IK.txt" in the developer tools folder (DeveloperFiles);
// LoadFile reads them back. F5 sets the time scale to 0.1 and F6 back to 1.
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "foundation/CustomTimer.h"
#include "foundation/Engine.h"
#include "foundation/ObjectFinder.h"
#include "match/players/PlayerIK.h"
#include "tables/IKACTION_TYPE.h"

namespace ballpark {

class IKSampling : public Cloneable<IKSampling> {
public:
    static constexpr int kFieldCount = 20;

    IKSampling() = default;
    IKSampling(const IKSampling&) = default;

    void Awake() override { useGUILayout(false); }
    // Takes and initialises the object finder of the PlayerIK's figure.
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnPlay();
    void OnPlay1();
    void OnIKLookPlay();
    void IKAnimation(IKACTIVE_TYPE eType, float fTime);
    void IKAnimationLocal(IKACTIVE_TYPE eType, float fTime);
    void OnHead();
    void OnHand();
    void OnBoth();
    void StopIK();

    // The file of the play clip; the line written and read.
    std::string FilePath() const;
    std::string SaveLine() const;
    void SaveFile();
    // A line of fewer than 20 fields or with a field that is no number is skipped; the last good
    // line wins. A missing file is reported and changes nothing.
    void LoadFile();

    Ref<Transform> IKTarget;
    Ref<PlayerIK> m_PlayerIK;
    engine::AnimationClip m_PlayAnimationClip;
    engine::AnimationClip m_StopAnimationClip;
    bool m_bActiveHeadLook = false;
    bool m_bActiveHand = false;
    bool m_bLeftHand = false;
    float m_fAnimation = 1.0f;
    IKACTION_TYPE m_IKActionType = IKACTION_TYPE::eIKAT_LOOK;
    float m_fPlayMotionApplyTime = 0.3f;
    float m_fStopMotionApplyTime = 0.3f;
    float m_fIKCATCHRateTime1 = 0.9f;
    float m_fIKCATCHRateTime2 = 0.9f;
    Vector3 m_v3StartDelta;
    Vector3 m_v3EndDelta;
    CustomTimer m_AnimationTimer;
    Ref<ObjectFinder> m_ObjectFinder;
    bool m_bIKApply = false;

private:
    Animator* FigureAnimator() const;
    // Plays the clip at once and times it; head, hand and apply as given.
    void PlayTimed(bool bHead, bool bHand, bool bApply);
    std::string ClipInfo(const engine::AnimationClip& clip) const;
    // The animation id whose state name is the clip's name (a numeric name is the id); 0 for none.
    int32_t ClipAnimationID() const;
};

}  // namespace ballpark
