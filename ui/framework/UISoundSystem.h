#pragma once
// UISoundSystem: the screens' one-shot sounds (a button's click, a popup's chime) and the player's
// sound volume.
//
//     UISoundSystem::PlaySound(click);            // at the stored volume, pitch 1
//     UISoundSystem::soundVolume(0.5f);           // kept under "Sound" in the preferences
//
// soundVolume reads the preference "Sound" (1 when none is stored) on first use; a write stores the
// new volume when it differs from the current one (read first, so a write is compared with the
// stored volume, not with the 1 it starts from). PlaySound plays the clip once on the audio source of
// the listener in use (added when it has none), with priority 50, the pitch, and volume times
// soundVolume; it plays nothing for no clip or a volume of 0.01 or less. The listener in use is the
// one remembered while it stays enabled and active, else the first usable listener of the scene,
// else one added to the main camera (the active camera tagged "MainCamera"), else to any active
// camera; with none of these nothing plays. The state belongs to the current client context.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "foundation/Engine.h"

namespace ballpark {

class UISoundSystem {
public:
    // The listener in use (none before the first sound, or once it is destroyed).
    static engine::AudioListener* mListener();
    // Whether the stored volume has been read.
    static bool mLoaded();
    // The volume in force (1 until the stored one is read).
    static float mGlobalVolume();

    static float soundVolume();
    static void soundVolume(float value);

    // The source the clip plays on, or none when nothing plays.
    static engine::AudioSource* PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume = 1.0f,
                                          float pitch = 1.0f);

    // The preference key of the volume.
    static constexpr const char* kSoundKey = "Sound";
};

}  // namespace ballpark
