/*
 * Fades an image in, holds it and fades it out, then switches its object off. SetFadeInOut sets
 * the three times and the first state, and Update advances the timer and moves through fade in,
 * keep and fade out to none. Alpha is the part of the colour that changes.
 */
#include "ui/framework/DelayActiveFade_UGUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "foundation/R27_GLOBAL.h"

namespace ballpark {

namespace {

// The share of a span that has passed, 0 to 1; a span of 0 or less has passed at once.
float Passed(float t, float span) { return span > 0.0f ? std::min(t / span, 1.0f) : 1.0f; }

}  // namespace

engine::Image* DelayActiveFade_UGUI::TargetImage() {
    // Looked up on first use, so ApplyColor also works before Start has run.
    if (!m_Image) m_Image = GetComponent<engine::Image>();
    return m_Image.get();
}

void DelayActiveFade_UGUI::Start() { TargetImage(); }

void DelayActiveFade_UGUI::SetFadeInOut(float fadeIn, float keep, float fadeOut) {
    m_fFadeInTime = fadeIn;
    m_fKeepTime = keep;
    m_fFadeOutTime = fadeOut;
    m_Timer.ACTIVE(true);
    m_eState = E_STATE::eST_FADE_IN;
    // A hidden object starts at alpha 0, so that it does not flash at its old alpha. One that is
    // already showing skips the fade in and goes straight to the keep state.
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
        ApplyColor(true, 0.0f);
    } else {
        m_eState = E_STATE::eST_KEEP;
    }
}

void DelayActiveFade_UGUI::SetActive(bool bActive) {
    if (gameObject()->activeSelf() != bActive) gameObject()->SetActive(bActive);
}

void DelayActiveFade_UGUI::ApplyColor(bool bFadeIn, float value) {
    engine::Image* image = TargetImage();
    if (image == nullptr) return;
    Color c = image->color();
    // With a share of 0.25, fading in gives alpha 0.25 and fading out gives 0.75.
    c.a = bFadeIn ? value : 1.0f - value;
    image->color(c);
}

void DelayActiveFade_UGUI::Update() {
    if (!m_Timer.ACTIVE()) return;
    m_Timer.TIME(m_Timer.TIME() + R27_GLOBAL::UPDATE_TIME());
    const float t = m_Timer.TIME();
    switch (m_eState) {
        case E_STATE::eST_FADE_IN:
            // With a fade in of 0.5 seconds, a time of 0.25 gives alpha 0.5. The first time past
            // the span sets alpha 1 exactly, whatever the frame length.
            if (t <= m_fFadeInTime) {
                ApplyColor(true, Passed(t, m_fFadeInTime));
            } else {
                m_Timer.ACTIVE(true);
                m_fFadeInTime = 0.0f;
                m_eState = E_STATE::eST_KEEP;
                ApplyColor(true, 1.0f);
            }
            break;
        case E_STATE::eST_KEEP:
            // This frame just changes the state; the first fade out step comes with the next
            // Update.
            if (t > m_fKeepTime) {
                m_Timer.ACTIVE(true);
                m_fKeepTime = 0.0f;
                m_eState = E_STATE::eST_FADE_OUT;
            }
            break;
        case E_STATE::eST_FADE_OUT:
            if (t <= m_fFadeOutTime) {
                ApplyColor(false, Passed(t, m_fFadeOutTime));
            } else {
                // Stopping the timer makes later updates return at once, until SetFadeInOut starts
                // it again.
                m_Timer.ACTIVE(false);
                m_Timer.ResetTimer();
                m_fFadeOutTime = 0.0f;
                m_eState = E_STATE::eST_NONE;
                ApplyColor(true, 0.0f);
                // With the object off, the next SetFadeInOut begins with a full fade in.
                SetActive(false);
            }
            break;
        case E_STATE::eST_NONE:
            break;
    }
}

}  // namespace ballpark
