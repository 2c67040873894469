#pragma once
// Scripts of the developers' UI sample scenes. SampleTeamCreate fills its team chooser with 20
// cells ("Cell 0" to "Cell 19"); PointerSample makes one SampleClass (3, 4) that both its members
// refer to; UIAnimationSample plays "BallType_In" or
// "BallType_Out" on its animator for the first- and second-base pick-off buttons; ObjectDist writes
// the distance of its two targets to the console when it is enabled.
//
// The samples built on SampleBehaviour register as the registry's play manager when created, so the
// scene's button binders reach them; every handler they do not name does nothing.
// UIFadingSampleScene (first-stage start-up) sets its group's alpha to 0.5 on the line-up batter
// button; SampleAccount (first-stage start-up) opens the account database on the create-account
// button; ScreenBatSample only registers. ScrollViewSampling centres its list on the first item on
// F1 and on the second (the far end) on F2. ShareTest opens the share sheet with "111" every frame
// the primary pointer button is held.
//
// SampleEvent makes its scene's SAMPLE holder (the component on the object "SAMPLE") point at it
// when it is created, and, as a sample on SampleBehaviour, takes the sample binders' (BTClick3)
// reports; a report of type 2 with a number turns the toggle of the object "PToggle" off for touches.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "data/NativeShare.h"
#include "foundation/SampleBehaviour.h"
#include "foundation/Engine.h"

namespace ballpark {

class TeamScrollView;
class InfiniteHorizontalScroll;

class SampleTeamCreate : public Cloneable<SampleTeamCreate> {
public:
    static constexpr int kCells = 20;

    Ref<TeamScrollView> scrollView;

    void Start() override;
};

class SampleClass {
public:
    int member1 = 1;
    int member2 = 2;
};

class PointerSample : public Cloneable<PointerSample> {
public:
    std::shared_ptr<SampleClass> Member1;
    std::shared_ptr<SampleClass> Member2;

    void Start() override;
};

class UIAnimationSample : public Cloneable<UIAnimationSample, SampleBehaviour> {
public:
    Ref<engine::Animator> m_Main;

    // Registers as the registry's and the scene's play manager.
    void Awake() override;
    using SampleBehaviour::OnClick;
    void OnClick(int32_t iButton) override;
};

class UIFadingSampleScene : public Cloneable<UIFadingSampleScene, SampleBehaviour> {
public:
    Ref<engine::CanvasGroup> m_CanvasGroup;

    void Awake() override;
    using SampleBehaviour::OnClick;
    void OnClick(int32_t iButton) override;
};

class SampleAccount : public Cloneable<SampleAccount, SampleBehaviour> {
public:
    void Awake() override;
    using SampleBehaviour::OnClick;
    void OnClick(int32_t iButton) override;
};

class ScreenBatSample : public Cloneable<ScreenBatSample, SampleBehaviour> {};

class SampleEvent;

// The sample scene's pointer to its event sample, held by the scene rather than by the process.
class SAMPLE : public Cloneable<SAMPLE> {
public:
    static constexpr const char* kObjectName = "SAMPLE";

    SampleEvent* MAIN() const { return m_MAIN.get(); }
    void MAIN(SampleEvent* value) { m_MAIN = value; }

private:
    Ref<SampleEvent> m_MAIN;
};

class SampleEvent : public Cloneable<SampleEvent, SampleBehaviour> {
public:
    static constexpr const char* kToggleName = "PToggle";

    Ref<GameObject> pToggle;

    void Awake() override;
    void Start() override;
    using SampleBehaviour::OnValueChange;
    void OnValueChange(int32_t iType, int32_t iValue) override;
};

class ScrollViewSampling : public Cloneable<ScrollViewSampling> {
public:
    Ref<InfiniteHorizontalScroll> m_ScrollView;

    void Update() override;
};

class ShareTest : public Cloneable<ShareTest> {
public:
    static constexpr const char* kShareText = "111";

    void Start() override;
    void Update() override;
    NativeShare* Share() { return m_Share.get(); }

private:
    std::shared_ptr<NativeShare> m_Share;
};

class ObjectDist : public Cloneable<ObjectDist> {
public:
    Ref<GameObject> m_Target1;
    Ref<GameObject> m_Target2;

    void OnEnable() override;
};

}  // namespace ballpark
