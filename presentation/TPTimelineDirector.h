#pragma once
// TPTimelineDirector (TINFO::TL_DIRECTOR(), made at scene start): plays a cut-scene timeline
// template with its figures dressed as the players of the current match. Making a cut-scene
// (button eBTC_MAKE_TIMELINE) instantiates "PreFabs/Timeline_Intro", builds one dressed actor per
// actor role the template lists, hides the two UI canvases and the camera rig and plays the
// timeline; its end (button eBTC_PLAY_TIMELINE_COMPLETE, which the timeline itself sends) stops it,
// destroys the instance and the actors and shows the canvases and the rig again. The canvases and
// the rig are borrowed; the actors are the director's.
//
// Without a current match there are no line-ups to dress the figures from: the cut-scene does not
// start (logged) and nothing is hidden. Neither does a second one while one plays.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/PlayableDirector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/Engine.h"
#include "foundation/SIPLAYER_ROLE.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/cutscene/TPTimeLineRole.h"
#include "presentation/cutscene/TPTimelineActor.h"

namespace ballpark {

class TBAEPlayInfo;
class TPTimeLineObject;

class TPTimelineDirector {
public:
    static constexpr const char* kTemplate = "PreFabs/Timeline_Intro";
    static constexpr const char* kInstanceName = "Timeline_Intro";

    TPTimelineDirector() = default;
    virtual ~TPTimelineDirector();
    TPTimelineDirector(const TPTimelineDirector&) = delete;
    TPTimelineDirector& operator=(const TPTimelineDirector&) = delete;

    void SetCameraManager(CameraManager* cameraManager) { m_CameraManager = cameraManager; }
    void SetCanvas(Canvas* canvas, Canvas* upperCanvas) {
        m_LowerCanvas = canvas;
        m_UpperCanvas = upperCanvas;
    }
    void SetPlayableDirector(engine::PlayableDirector* director) { m_PlayableDirector = director; }
    CameraManager* CAMERA_MANAGER() const { return m_CameraManager.get(); }
    Canvas* CANVAS() const { return m_LowerCanvas.get(); }
    Canvas* UPPER_CANVAS() const { return m_UpperCanvas.get(); }

    void Play();
    void Stop();
    void HidePrevComponent();
    void RestorePrevComponent();

    // One actor per entry of the object's role list, in list order.
    void BuildTimeLineActor(const TBAEPlayInfo& tplay_info, const TPTimeLineObject& timelineObject);
    // One actor for the figure: dressed for roles 1 to 16, empty otherwise; always appended.
    void BuildActorRole(const TBAEPlayInfo& tplay_info, GameObject* figure, const TPTimeLineRole& role);
    // The player role a figure is dressed for; -1 for eTAR_NONE and any value outside 1 to 16.
    static SIPLAYER_ROLE ConvertActorRole2PlayerRole(E_TLDIRECTOR_ACTOR_ROLE eRole);
    void DestoryActorRole();

    // The two buttons: true when the button is one of them (handled or refused), false otherwise.
    bool OnClick(int32_t iButton);
    // Button eBTC_MAKE_TIMELINE: true when the cut-scene plays.
    bool MakeTimeline();
    // Button eBTC_PLAY_TIMELINE_COMPLETE.
    void TimelineComplete();

    GameObject* INSTANCE() const { return m_Instance.get(); }
    const std::vector<std::unique_ptr<TPTimelineActor>>& ACTOR_LIST() const { return m_ActorList; }

private:
    std::vector<std::unique_ptr<TPTimelineActor>> m_ActorList;
    Ref<engine::PlayableDirector> m_PlayableDirector;
    Ref<Canvas> m_LowerCanvas;
    Ref<Canvas> m_UpperCanvas;
    Ref<CameraManager> m_CameraManager;
    // The instance of the template playing (the UI manager's field in the scene this mirrors).
    Ref<GameObject> m_Instance;
};

}  // namespace ballpark
