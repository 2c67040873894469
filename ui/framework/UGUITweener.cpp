/*
 * Drives values over time: each step moves a factor between 0 and 1, eases it, passes it through
 * an optional curve and hands it to OnUpdate, where the concrete tweens write a position, scale,
 * rotation, colour or alpha. The sign of mAmountPerDelta is the direction, and mStarted tells
 * whether the delay has been set up. Only the Once style finishes; it then switches the tween off
 * and runs the callbacks, the receiver's message and the click handler, in that order. Begin
 * functions set up a tween on an object and complete it at once when the duration is not positive.
 */
#include "ui/framework/UGUITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/context/EngineContext.h"
#include "engine/enum/Enum.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

constexpr float kHalfPi = 1.5707964f;
constexpr float kTwoPi = 6.2831855f;

// Four parabolas joined where each reaches about 1. Between the joints the value dips to 0.75,
// 0.9375 and 0.984375, so each rebound is smaller than the one before, and v = 1 ends at 1.
float Bounce(float v) {
    if (v < 0.363636f) return 7.5685f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

// The first graphic of the kinds, in order, on the tween's object.
template <class... Kinds>
engine::Graphic* FirstGraphic(const Component& self) {
    engine::Graphic* found = nullptr;
    ((found = found ? found : static_cast<engine::Graphic*>(self.GetComponent<Kinds>())), ...);
    return found;
}

// Resets the running tween when the finish actions leave, also by an exception.
struct CurrentGuard {
    ~CurrentGuard() { UGUITweener::current() = nullptr; }
};

}  // namespace

// The slot belongs to the current engine context, so tweens of different contexts do not block
// each other's finish actions.
UGUITweener*& UGUITweener::current() { return engine::EngineContext::Current().Get<State>().current; }

engine::AnimationCurve UGUITweener::DefaultCurve() {
    return engine::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
}

// Written member by member because mTemp, a unique_ptr, cannot be copied; a copy starts without a
// list being run. The progress is copied as well, so the copy continues from the same factor,
// direction and remaining delay. A new field has to be added here or copies lose its value.
UGUITweener::UGUITweener(const UGUITweener& other)
    : Behaviour(other),
      method(other.method),
      style(other.style),
      animationCurve(other.animationCurve),
      ignoreTimeScale(other.ignoreTimeScale),
      delay(other.delay),
      duration(other.duration),
      steeperCurves(other.steeperCurves),
      tweenGroup(other.tweenGroup),
      onFinished(other.onFinished),
      eventReceiver(other.eventReceiver),
      callWhenFinished(other.callWhenFinished),
      mStarted(other.mStarted),
      mStartTime(other.mStartTime),
      mDelayLeft(other.mDelayLeft),
      mDelayFrame(other.mDelayFrame),
      mDuration(other.mDuration),
      mAmountPerDelta(other.mAmountPerDelta),
      mFactor(other.mFactor),
      eBType(other.eBType),
      BTEventString(other.BTEventString),
      BTEventValue(other.BTEventValue),
      Handler(other.Handler) {}

// The rate is recomputed only when duration has changed since the last call, and it keeps its
// sign, so changing the duration in mid-run does not turn the tween round. A duration of 0.2 gives
// 5 per second, and -5 when running in reverse.
float UGUITweener::amountPerDelta() {
    if (mDuration != duration) {
        mDuration = duration;
        float magnitude = duration > 0.0f ? 1.0f / duration : 1000.0f;
        mAmountPerDelta = magnitude * Mathf::Sign(mAmountPerDelta);
    }
    return mAmountPerDelta;
}

void UGUITweener::tweenFactor(float value) { mFactor = Mathf::Clamp01(value); }

UGUITweener::Direction UGUITweener::direction() {
    return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward;
}

// Goes on from the current factor instead of jumping to an end. The tween is enabled before the
// step, because a step that finishes it switches it off again.
void UGUITweener::Play(bool forward) {
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    enabled(true);
    Step();
}

void UGUITweener::PlayFromBeginning(bool forward) {
    mAmountPerDelta = std::abs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    enabled(true);
    // Clearing this makes the delay count again.
    mStarted = false;
    mFactor = forward ? 0.0f : 1.0f;
    // Sampled before the step, so the object already shows its starting value while a delay runs.
    Sample(mFactor, false);
    Step();
}

// Goes back to the end the current direction starts from, 1 for a reverse tween, and leaves the
// enabled state alone.
void UGUITweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

void UGUITweener::Toggle() {
    // Above 0 the direction is turned round, whichever it was; at 0 the tween can only go forward.
    if (mFactor > 0.0f)
        mAmountPerDelta = -amountPerDelta();
    else
        mAmountPerDelta = std::abs(amountPerDelta());
    enabled(true);
}

float UGUITweener::Ease(Method method, bool steeperCurves, float f) {
    float v = Mathf::Clamp01(f);
    switch (method) {
        case Method::Linear:
            return v;
        case Method::EaseIn:
            // At 0.5 this gives 1 - sin(45 degrees) = 0.293, and the steeper form squares it to
            // 0.086.
            v = 1.0f - std::sin(kHalfPi * (1.0f - v));
            return steeperCurves ? v * v : v;
        case Method::EaseOut:
            v = std::sin(kHalfPi * v);
            if (steeperCurves) {
                v = 1.0f - v;
                v = 1.0f - v * v;
            }
            return v;
        case Method::EaseInOut:
            // At 0.25 this gives 0.25 - 1 / 6.283 = 0.091. The steeper form below maps it to w =
            // -0.818 and pushes it away from the middle, to about 0.017; 0.5 stays 0.5.
            v = v - std::sin(v * kTwoPi) / kTwoPi;
            if (steeperCurves) {
                float w = v * 2.0f - 1.0f;
                float s = Mathf::Sign(w);
                w = 1.0f - std::abs(w);
                w = 1.0f - w * w;
                v = s * w * 0.5f + 0.5f;
            }
            return v;
        case Method::BounceIn:
            // The rebounds come towards the end here; the mirrored case below has them at the
            // start.
            return Bounce(v);
        case Method::BounceOut:
            return 1.0f - Bounce(1.0f - v);
    }
    return v;
}

// Does not touch mFactor, so a value can be shown without moving the tween. The curve receives the
// eased value, not the raw factor.
void UGUITweener::Sample(float factor, bool isFinished) {
    float v = Ease(method, steeperCurves, factor);
    if (animationCurve) v = animationCurve->Evaluate(v);
    OnUpdate(v, isFinished);
}

void UGUITweener::SetOnFinished(FinishedCallbackRef del) {
    // The list is emptied first, so an empty reference simply removes all callbacks.
    onFinished.clear();
    if (del) onFinished.push_back(std::move(del));
}

void UGUITweener::AddOnFinished(FinishedCallbackRef del) {
    // A callback already in the list is not added twice.
    if (!del || std::find(onFinished.begin(), onFinished.end(), del) != onFinished.end()) return;
    onFinished.push_back(std::move(del));
}

void UGUITweener::RemoveOnFinished(const FinishedCallbackRef& del) {
    onFinished.erase(std::remove(onFinished.begin(), onFinished.end(), del), onFinished.end());
    // The list being run keeps its length: the entry is emptied, so it neither runs nor comes back.
    if (mTemp) std::replace(mTemp->begin(), mTemp->end(), del, FinishedCallbackRef());
}

void UGUITweener::Start() {
    if (!BTEventString.empty()) {
        try {
            eBType = ParseControlId(BTEventString);
        } catch (const UnknownControlError& e) {
            // The id stays as it is; a template that names no control fails when it is read.
            LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string(e.what()) + " on " + name());
        }
    }
    // A handler set beforehand is kept; the fallback is taken only when the tween names a control.
    if (!Handler && eBType != BTC_TYPE::eBTC_NONE) Handler = TINFO::PMANAGER();
    Step();
}

void UGUITweener::Update() { Step(); }

// The factor is kept, but the next step after a disable sets the delay up again.
void UGUITweener::OnDisable() { mStarted = false; }

void UGUITweener::Step() {
    // With ignoreTimeScale the tween goes on while the game's time scale is 0.
    float delta = ignoreTimeScale ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    float now = ignoreTimeScale ? engine::Time::unscaledTime() : engine::Time::time();
    if (!mStarted) {
        mStarted = true;
        mStartTime = now + delay;
        mDelayLeft = delay;
        mDelayFrame = engine::Time::frameCount();
        // Without a delay the first step goes on below and advances the factor at once.
        if (delay > 0.0f) return;
    }
    // The delay counts down by the frames' own steps, once a frame, not by comparing clock
    // readings: a comparison of two large float times rounds either way, and a start one frame
    // later would make the same frames fade differently from run to run.
    else if (mDelayLeft > 0.0f) {
        // Play and Update may both step within one frame, and the delay must shrink only once for
        // it.
        if (engine::Time::frameCount() == mDelayFrame) return;
        mDelayFrame = engine::Time::frameCount();
        mDelayLeft -= delta;
        if (mDelayLeft > 1e-5f) return;
        mDelayLeft = 0.0f;
    }

    // With a duration of 0.5 and a frame of 0.1 s the factor moves by 2 * 0.1 = 0.2.
    mFactor += amountPerDelta() * delta;
    // A tween of no duration is at its end on its first step, also when the frame time is 0.
    if (duration == 0.0f && style == Style::Once) mFactor = mAmountPerDelta > 0.0f ? 1.0f : 0.0f;
    if (style == Style::Loop) {
        // Only the whole part is removed, so the overshoot carries into the next round: 1.3
        // becomes 0.3.
        if (mFactor > 1.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        if (mFactor > 1.0f) {
            // The overshoot is reflected as the direction flips: 1.3 becomes 0.7 and then falls,
            // and below, -0.2 becomes 0.2 and then rises.
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    // The repeating styles leave here, so they never report a finish.
    if (style != Style::Once) {
        Sample(mFactor, false);
        return;
    }
    // The comparisons are strict: a factor of exactly 1 is still sampled as unfinished, and the
    // step that passes it finishes the tween.
    if (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f) {
        mFactor = Mathf::Clamp01(mFactor);
        Sample(mFactor, true);
        // Switched off before the finish actions run, so a callback that plays the tween again
        // leaves it enabled.
        if (duration == 0.0f || (mFactor == 1.0f && mAmountPerDelta > 0.0f) ||
            (mFactor == 0.0f && mAmountPerDelta < 0.0f))
            enabled(false);
        RunFinishActions();
    } else {
        Sample(mFactor, false);
    }
}

void UGUITweener::RunFinishActions() {
    // Finish actions do not nest: a tween that finishes inside another's actions in the same
    // context returns here without running its own.
    if (current() != nullptr) return;
    current() = this;
    CurrentGuard guard;
    // A callback may destroy the tween's object; the tween stays readable until the frame ends.
    mTemp = std::make_unique<std::vector<FinishedCallbackRef>>(std::move(onFinished));
    // A moved-from vector has no guaranteed content. From here on, callbacks added during the run
    // gather in this list and wait for the next finish.
    onFinished.clear();
    for (std::size_t i = 0; i < mTemp->size(); ++i) {
        // Copied out of the list, because the callback may remove itself and so empty its entry
        // while it runs.
        FinishedCallbackRef del = (*mTemp)[i];
        if (del && del->callback) del->callback();
    }
    // One-shot callbacks drop out here. The others return through AddOnFinished, which skips any
    // that were registered again during the run.
    for (const FinishedCallbackRef& del : *mTemp)
        if (del && !del->oneShot) AddOnFinished(del);
    mTemp.reset();

    if (GameObject* receiver = eventReceiver.get(); receiver != nullptr && !callWhenFinished.empty()) {
        // Every component on the receiver that implements TweenMessageReceiver gets the message,
        // not just the first.
        for (Component* c : receiver->GetComponents<Component>())
            if (auto* r = dynamic_cast<TweenMessageReceiver*>(c)) r->OnTweenMessage(callWhenFinished, this);
    }
    if (BehaviourExt* handler = Handler.get()) handler->OnClick(static_cast<int32_t>(eBType));
}

// Shows the final value without waiting for a frame. It samples directly instead of stepping, so
// no finish actions run.
void FinishInstantBegin(UGUITweener& tween, float duration) {
    if (duration > 0.0f) return;
    tween.Sample(1.0f, true);
    tween.enabled(false);
}

// Position.

Vector3 UGUITweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void UGUITweenPosition::value(const Vector3& v) {
    if (worldSpace)
        transform()->position(v);
    else
        transform()->localPosition(v);
}

UGUITweenPosition* UGUITweenPosition::Begin(GameObject* go, float duration, const Vector3& pos, bool worldSpace) {
    auto* comp = UGUITweener::Begin<UGUITweenPosition>(go, duration);
    if (comp == nullptr) return nullptr;
    // Must be set before value() is read, since it chooses between world and local position; from
    // then starts where the object is now.
    comp->worldSpace = worldSpace;
    comp->from = comp->value();
    comp->to = pos;
    FinishInstantBegin(*comp, duration);
    return comp;
}

Vector2 UGUITweenRTPosition::value() {
    // Found on first use and kept; while the object has no rectangle, reads give zero and writes
    // do nothing.
    if (!mRect) mRect = GetComponent<engine::RectTransform>();
    return mRect ? mRect->anchoredPosition() : Vector2::zero();
}

void UGUITweenRTPosition::value(const Vector2& v) {
    if (!mRect) mRect = GetComponent<engine::RectTransform>();
    if (mRect) mRect->anchoredPosition(v);
}

// Scale and rotation.

Vector3 UGUITweenScale::value() const { return transform()->localScale(); }
void UGUITweenScale::value(const Vector3& v) { transform()->localScale(v); }

Vector2 UGUITweenRTScale::value() const {
    Vector3 s = transform()->localScale();
    return {s.x, s.y};
}

void UGUITweenRTScale::value(const Vector2& v) {
    Vector3 s = transform()->localScale();
    // The depth scale is carried over, as the tween holds only x and y.
    transform()->localScale({v.x, v.y, s.z});
}

Vector3 UGUITweenRTRotation::value() const { return transform()->localEulerAngles(); }
void UGUITweenRTRotation::value(const Vector3& v) { transform()->localEulerAngles(v); }

// Colour and alpha: the graphic is found once (text first).

Color UGUITweenColor::value() {
    if (!mGraphic) mGraphic = FirstGraphic<engine::Text, engine::Image>(*this);
    return mGraphic ? mGraphic->color() : Color::black();
}

void UGUITweenColor::value(const Color& c) {
    if (!mGraphic) mGraphic = FirstGraphic<engine::Text, engine::Image>(*this);
    if (mGraphic) mGraphic->color(c);
}

void UGUITweenColor::OnUpdate(float factor, bool) { value(Color::Lerp(from, to, factor)); }

float UGUITweenAlpha::value() {
    if (!mGraphic) mGraphic = FirstGraphic<engine::Text, engine::Image, engine::RawImage>(*this);
    return mGraphic ? mGraphic->color().a : 1.0f;
}

void UGUITweenAlpha::value(float alpha) {
    if (!mGraphic) mGraphic = FirstGraphic<engine::Text, engine::Image, engine::RawImage>(*this);
    if (engine::Graphic* g = mGraphic.get()) {
        // The colour is read afresh at each write, so a tint changed meanwhile survives and only
        // the alpha is replaced.
        Color c = g->color();
        c.a = alpha;
        g->color(c);
    }
}

// Canvas groups.

namespace {

float GroupAlpha(Ref<engine::CanvasGroup>& group, const Component& self) {
    // The lookup repeats while no group is found, so one added later is picked up; until then the
    // alpha reads as 1.
    if (!group) group = self.GetComponent<engine::CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

void GroupAlpha(Ref<engine::CanvasGroup>& group, const Component& self, float alpha) {
    if (!group) group = self.GetComponent<engine::CanvasGroup>();
    if (group) group->alpha(alpha);
}

template <class T>
T* BeginGroupAlpha(GameObject* go, float duration, const Color& target) {
    // Only the alpha of the target colour is used.
    return UGUIValueTweener<T, float>::Begin(go, duration, target.a);
}

}  // namespace

float UGUITweenCanvasGroupAlpha::value() { return GroupAlpha(mGroup, *this); }
void UGUITweenCanvasGroupAlpha::value(float alpha) { GroupAlpha(mGroup, *this, alpha); }

void UGUITweenCanvasGroupAlpha::OnUpdate(float factor, bool isFinished) {
    value(isFinished ? to : from * (1.0f - factor) + to * factor);
}

UGUITweenCanvasGroupAlpha* UGUITweenCanvasGroupAlpha::Begin(GameObject* go, float duration, const Color& target) {
    return BeginGroupAlpha<UGUITweenCanvasGroupAlpha>(go, duration, target);
}

void UGUITweenCanvasGroupAlphaActive::ActiveStatus(ACTIVE_STATUS status) {
    m_eStatus = status;
    // Showing happens at once, because an inactive object gets no updates to fade with; hiding
    // waits for the finishing step.
    if (status == ACTIVE_STATUS::eAS_ACTIVE && !gameObject()->activeSelf()) gameObject()->SetActive(true);
}

float UGUITweenCanvasGroupAlphaActive::value() { return GroupAlpha(mGroup, *this); }
void UGUITweenCanvasGroupAlphaActive::value(float alpha) { GroupAlpha(mGroup, *this, alpha); }

void UGUITweenCanvasGroupAlphaActive::OnUpdate(float factor, bool isFinished) {
    // The finishing step writes to in either direction. A reverse fade that hides therefore leaves
    // the group at that alpha for its next showing, and the object goes inactive in the same call.
    value(isFinished ? to : from * (1.0f - factor) + to * factor);
    if (isFinished && m_eStatus == ACTIVE_STATUS::eAS_DEACTIVE) gameObject()->SetActive(false);
}

UGUITweenCanvasGroupAlphaActive* UGUITweenCanvasGroupAlphaActive::Begin(GameObject* go, float duration, const Color& target) {
    return BeginGroupAlpha<UGUITweenCanvasGroupAlphaActive>(go, duration, target);
}

}  // namespace ballpark
