#pragma once
// The tween library of the screens: UGUITweener moves a factor from 0 to 1 (or back) over a
// duration, shapes it with an easing method and a curve, and hands the shaped value to its kind,
// which writes `from` * (1 - v) + `to` * v into a property of its object.
//
//     auto* fade = UGUITweenAlpha::Begin(go, 0.2f, 0.0f);      // from the current alpha to 0
//     tween->ResetToBeginning(); tween->PlayForward();          // a tween placed by a template
//
// Clocks and order within a frame. Tweens step in the frame loop's Update, in creation order among
// the scene's behaviours; Play, PlayFromBeginning and the start step run one step at once as well
// (so a tween that starts in a frame also steps in that frame's Update). With ignoreTimeScale (the
// default) a step reads Time::unscaledDeltaTime and Time::unscaledTime, so screens animate while
// the match's time scale is 0; otherwise Time::deltaTime and Time::time. Routines a screen waits
// on resume after Update: WaitForSeconds counts scaled time, WaitForSecondsRealtime real time.
//
// When a Once tween ends it runs its finish actions: the finished callbacks, the named message to
// the event receiver, and a press of its button id on its handler (the play manager by default),
// which chains a screen step to the end of an animation. A tween that ends while another runs its
// finish actions skips its own. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/enum/Enum.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RawImage;
class RectTransform;
class Text;
}  // namespace engine

namespace ballpark {

#define ENUM_TYPE ACTIVE_STATUS
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/ACTIVE_STATUS.def"
#include "engine/enum/EnumDefine.inc"

class UGUITweener;

// One finished callback: a function and whether it runs only once. The list compares entries by
// identity (the same shared entry), as a target-and-method pair is one entry.
struct FinishedCallback {
    std::function<void()> callback;
    bool oneShot = false;
};
using FinishedCallbackRef = std::shared_ptr<FinishedCallback>;

// A component that takes the finished message a tween sends to its event receiver's object. A
// receiver ignores the names it has no handling for.
class TweenMessageReceiver {
public:
    virtual ~TweenMessageReceiver() = default;
    virtual void OnTweenMessage(const std::string& message, UGUITweener* tween) = 0;
};

class UGUITweener : public Behaviour {
public:
#define ENUM_TYPE Method
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/UGUITweener_Method.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE Style
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/UGUITweener_Style.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE Direction
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/UGUITweener_Direction.def"
#define ENUM_NESTED 1
#include "engine/enum/EnumDefine.inc"

    // The tween whose finish actions are running in the current client, or null.
    static UGUITweener*& current();
    // The straight line from (0, 0) to (1, 1) a tween starts with.
    static engine::AnimationCurve DefaultCurve();

    Method method = Method::Linear;
    Style style = Style::Once;
    std::optional<engine::AnimationCurve> animationCurve = DefaultCurve();
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int32_t tweenGroup = 0;
    std::vector<FinishedCallbackRef> onFinished;
    Ref<GameObject> eventReceiver;
    std::string callWhenFinished;
    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDelayLeft = 0.0f;  // what is left of the delay, counted down by frame steps
    int mDelayFrame = -1;     // the frame the delay last counted down in
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;
    BTC_TYPE eBType = BTC_TYPE::eBTC_NONE;
    std::string BTEventString = "eBTC_NONE";
    int32_t BTEventValue = -1;
    Ref<BehaviourExt> Handler;

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void PlayFromBeginning(bool forward);
    void ResetToBeginning();
    void Toggle();
    void Sample(float factor, bool isFinished);

    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void tweenFactor(float value);
    Direction direction();

    void SetOnFinished(FinishedCallbackRef del);
    void AddOnFinished(FinishedCallbackRef del);
    void RemoveOnFinished(const FinishedCallbackRef& del);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The easing of a factor by a method, before the curve.
    static float Ease(Method method, bool steeperCurves, float factor);

    // The start step: the button id from BTEventString (a name that is no BTC_TYPE is logged as an
    // error naming it and leaves eBType as it is), the play manager as handler when a button is
    // named, then one step.
    void Start() override;
    // The per-frame step.
    void Update() override;
    void Awake() override { useGUILayout(false); }
    void OnDisable() override;

protected:
    UGUITweener() = default;
    UGUITweener(const UGUITweener& other);

    // Writes the shaped value into the object.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    // The base of every kind's Begin: finds a T of group 0 on the object or adds one, then starts it
    // afresh (see the .cpp). Null when no T can be added.
    template <class T>
    static T* Begin(GameObject* go, float duration);

private:
    struct State {
        UGUITweener* current = nullptr;
    };
    void Step();
    void RunFinishActions();

    std::unique_ptr<std::vector<FinishedCallbackRef>> mTemp;
};

template <class T>
T* UGUITweener::Begin(GameObject* go, float duration) {
    if (go == nullptr) return nullptr;
    T* comp = go->GetComponent<T>();
    if (comp != nullptr && comp->tweenGroup != 0) {
        comp = nullptr;
        for (T* candidate : go->GetComponents<T>()) {
            if (candidate->tweenGroup == 0) {
                comp = candidate;
                break;
            }
        }
    }
    if (comp == nullptr) {
        comp = go->AddComponent<T>();
        if (comp == nullptr) return nullptr;
    }
    comp->mStarted = false;
    comp->duration = duration;
    comp->mFactor = 0.0f;
    comp->mAmountPerDelta = std::abs(comp->amountPerDelta());
    comp->style = Style::Once;
    comp->animationCurve = DefaultCurve();
    comp->eventReceiver = nullptr;
    comp->callWhenFinished.clear();
    comp->enabled(true);
    return comp;
}

// Finishes a Begin of a kind: a duration of 0 or less applies the end value at once and stops.
void FinishInstantBegin(UGUITweener& tween, float duration);

// The common part of the kinds: `from` and `to` of the value type V, the current value through
// Derived's value(), and the kind's Begin (from the current value to the target).
template <class Derived, class V>
class UGUIValueTweener : public Cloneable<Derived, UGUITweener> {
public:
    V from;
    V to;

    static Derived* Begin(GameObject* go, float duration, const V& target) {
        Derived* comp = UGUITweener::Begin<Derived>(go, duration);
        if (comp == nullptr) return nullptr;
        comp->from = comp->value();
        comp->to = target;
        FinishInstantBegin(*comp, duration);
        return comp;
    }
    void SetStartToCurrentValue() override { from = self().value(); }
    void SetEndToCurrentValue() override { to = self().value(); }
    void SetCurrentValueToStart() { self().value(from); }
    void SetCurrentValueToEnd() { self().value(to); }

protected:
    UGUIValueTweener(const V& start, const V& end) : from(start), to(end) {}
    UGUIValueTweener(const UGUIValueTweener&) = default;
    // from * (1 - v) + to * v.
    void OnUpdate(float factor, bool /*isFinished*/) override { self().value(from * (1.0f - factor) + to * factor); }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

// The object's position: local, or world with worldSpace.
class UGUITweenPosition : public UGUIValueTweener<UGUITweenPosition, Vector3> {
public:
    UGUITweenPosition() : UGUIValueTweener(Vector3::zero(), Vector3::zero()) {}
    bool worldSpace = false;

    Vector3 value() const;
    void value(const Vector3& v);
    using UGUIValueTweener::Begin;
    static UGUITweenPosition* Begin(GameObject* go, float duration, const Vector3& pos, bool worldSpace);
};

// The anchored position of the object's rect transform (nothing without one).
class UGUITweenRTPosition : public UGUIValueTweener<UGUITweenRTPosition, Vector2> {
public:
    UGUITweenRTPosition() : UGUIValueTweener(Vector2::zero(), Vector2::zero()) {}
    Vector2 value();
    void value(const Vector2& v);

private:
    Ref<engine::RectTransform> mRect;
};

// The object's local scale.
class UGUITweenScale : public UGUIValueTweener<UGUITweenScale, Vector3> {
public:
    UGUITweenScale() : UGUIValueTweener(Vector3::one(), Vector3::one()) {}
    Vector3 value() const;
    void value(const Vector3& v);
};

// Local scale x and y (z kept).
class UGUITweenRTScale : public UGUIValueTweener<UGUITweenRTScale, Vector2> {
public:
    UGUITweenRTScale() : UGUIValueTweener(Vector2::one(), Vector2::one()) {}
    Vector2 value() const;
    void value(const Vector2& v);
};

// Local Euler angles in degrees, interpolated component by component without wrapping.
class UGUITweenRTRotation : public UGUIValueTweener<UGUITweenRTRotation, Vector3> {
public:
    UGUITweenRTRotation() : UGUIValueTweener(Vector3::one(), Vector3::one()) {}
    Vector3 value() const;
    void value(const Vector3& v);
};

// The colour of the object's text, else of its image, interpolated per channel with the value
// clamped to 0..1; without either it reads black and writes nothing.
class UGUITweenColor : public UGUIValueTweener<UGUITweenColor, Color> {
public:
    UGUITweenColor() : UGUIValueTweener(Color::white(), Color::white()) {}
    Color value();
    void value(const Color& c);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Ref<engine::Graphic> mGraphic;
};

// The alpha of the object's text, else its image, else its raw image; without any it reads 1 and
// writes nothing.
class UGUITweenAlpha : public UGUIValueTweener<UGUITweenAlpha, float> {
public:
    UGUITweenAlpha() : UGUIValueTweener(0.0f, 1.0f) {}
    float value();
    void value(float alpha);

private:
    Ref<engine::Graphic> mGraphic;
};

// The alpha of the object's canvas group (nothing without one; it reads 1). When the tween ends
// the alpha is `to`, whichever way it ran.
class UGUITweenCanvasGroupAlpha : public UGUIValueTweener<UGUITweenCanvasGroupAlpha, float> {
public:
    UGUITweenCanvasGroupAlpha() : UGUIValueTweener(0.0f, 1.0f) {}
    float value();
    void value(float alpha);
    // To the colour's alpha.
    static UGUITweenCanvasGroupAlpha* Begin(GameObject* go, float duration, const Color& target);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Ref<engine::CanvasGroup> mGroup;
};

// The canvas-group alpha tween that also shows and hides its object: ActiveStatus eAS_ACTIVE shows
// it at once; a tween that ends with eAS_DEACTIVE hides it. Widgets show with duration 1 (0 for at
// once) played forward from the beginning, and hide with eAS_DEACTIVE played backward.
class UGUITweenCanvasGroupAlphaActive : public UGUIValueTweener<UGUITweenCanvasGroupAlphaActive, float> {
public:
    UGUITweenCanvasGroupAlphaActive() : UGUIValueTweener(0.0f, 1.0f) {}
    ACTIVE_STATUS m_eStatus = ACTIVE_STATUS::eAS_NONE;

    ACTIVE_STATUS ActiveStatus() const { return m_eStatus; }
    void ActiveStatus(ACTIVE_STATUS status);
    float value();
    void value(float alpha);
    static UGUITweenCanvasGroupAlphaActive* Begin(GameObject* go, float duration, const Color& target);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    Ref<engine::CanvasGroup> mGroup;
};

// A number only (cValue); nothing outside the tween reads it.
class UGUITweenEventActive : public UGUIValueTweener<UGUITweenEventActive, float> {
public:
    UGUITweenEventActive() : UGUIValueTweener(0.0f, 1.0f) {}
    float cValue = 0.0f;
    float value() const { return cValue; }
    void value(float v) { cValue = v; }
};

}  // namespace ballpark
