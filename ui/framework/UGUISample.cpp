/*
 * Starts the same emoticon fade from two buttons, differing only in the hold time, when a fader is
 * set.
 */
#include "ui/framework/UGUISample.h"

namespace ballpark {

void UGUISample::OnClickEmoticonFadeStart() {
    if (DelayActiveFade_UGUI* fader = m_UGUI.get()) fader->SetFadeInOut(0.5f, 5.0f, 0.5f);
}

void UGUISample::OnClickEmoticonFadeRevert() {
    if (DelayActiveFade_UGUI* fader = m_UGUI.get()) fader->SetFadeInOut(0.5f, 0.0f, 0.5f);
}

}  // namespace ballpark
