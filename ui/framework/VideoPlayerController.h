#pragma once
// VideoPlayerController: the component on an overlay's video object. On its first run it points
// the video player on its object at its file in the streaming-assets folder, asks for the video to
// be prepared and hides its object; Play shows the object and plays the video from time 0, its old
// frame released first so that none shows.
//
//     controller->m_FileName = "Transition.mp4";   // set in the template
//     controller->Play();
//
// A Play before the first run (the overlay shown in the frame it was loaded) sets the player up
// itself, and the first run then leaves the object shown.
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/ui/VideoPlayer.h"
#include "foundation/Engine.h"

namespace ballpark {

class VideoPlayerController : public Cloneable<VideoPlayerController> {
public:
    VideoPlayerController() = default;

    Ref<engine::VideoPlayer> m_videoPlayer;
    std::string m_FileName;  // the video file inside the streaming-assets folder

    void Start() override;
    void Play();
    void SetActive(bool bActive);

private:
    // Takes the player and prepares the file, once.
    void SetUp();
    engine::Routine PrepareVideo();

    bool m_bSetUp = false;
    bool m_bPlayed = false;
};

}  // namespace ballpark
