/*
 * Turns the matching animation's events into effect sounds. OnAnimationEvent picks a handler by
 * the event's function name, the handler parses the string parameter into a cue, and PlayCue sends
 * the cue's clip to the sound outlet. No state is kept between events.
 */
#include "ui/lobby/TPU_VsRTPlay_SoundEvent.h"

#include "foundation/AUDIO_CLIP.h"
#include "foundation/SOUND_TYPE.h"
#include "foundation/SoundOutlet.h"
#include "foundation/TINFO.h"

namespace ballpark {

namespace {

// Without a sound outlet the cue is dropped silently.
void PlayCue(AUDIO_CLIP eClip) {
    if (SoundOutlet* sound = TINFO::SOUND()) sound->Play(SOUND_TYPE::eST_EFX, eClip, 0.0f, false);
}

}  // namespace

void TPU_VsRTPlay_SoundEvent::VS_NormalMatching(const std::string& name) {
    eVS_NORMAL_MATCHING cue = eVS_NORMAL_MATCHING::VNM_NONE;
    // Cue names come from the clips as text, so an unknown one ends here without a sound.
    if (!Enum<eVS_NORMAL_MATCHING>::TryParse(name, cue)) return;
    switch (cue) {
        case eVS_NORMAL_MATCHING::VNM_MY_TEAM_HIGHTLIGHT: PlayCue(AUDIO_CLIP::eff_matching4); break;
        case eVS_NORMAL_MATCHING::VNM_COIN_BATTING: PlayCue(AUDIO_CLIP::eff_matching5); break;
        case eVS_NORMAL_MATCHING::VNM_VS_HIGHLIGHT: PlayCue(AUDIO_CLIP::eff_matching6); break;
        default: break;
    }
}

// The event version has no coin cue, so eff_matching5 is heard in the normal matching only.
void TPU_VsRTPlay_SoundEvent::VS_EventMatching(const std::string& name) {
    eVS_EVENT_MATCHING cue = eVS_EVENT_MATCHING::VEM_NONE;
    if (!Enum<eVS_EVENT_MATCHING>::TryParse(name, cue)) return;
    switch (cue) {
        case eVS_EVENT_MATCHING::VEM_MY_TEAM_HIGHTLIGHT: PlayCue(AUDIO_CLIP::eff_matching4); break;
        case eVS_EVENT_MATCHING::VEM_VS_HIGHLIGHT: PlayCue(AUDIO_CLIP::eff_matching6); break;
        default: break;
    }
}

void TPU_VsRTPlay_SoundEvent::OnAnimationEvent(const engine::AnimationEvent& animationEvent) {
    // An event "VS_NormalMatching" with "VNM_COIN_BATTING" ends up playing eff_matching5.
    if (animationEvent.functionName == "VS_NormalMatching")
        VS_NormalMatching(animationEvent.stringParameter);
    else if (animationEvent.functionName == "VS_EventMatching")
        VS_EventMatching(animationEvent.stringParameter);
}

}  // namespace ballpark
