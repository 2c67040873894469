#pragma once
// TransitionManager: the full-screen overlay played before each half-inning of an online match: a
// short video with the inning's number and an arrow for the top or the bottom half on top of it.
// It loads the overlay ("3DData/Etc/Transition/SceneTransition") into a canvas once, fills the
// number and the arrow, shows it with its video from the start, fades it out or hides it, and
// destroys it. Everything but LoadTransition and Clear does nothing while no overlay is loaded.
//
//     transition.LoadTransition(lowerCanvas);
//     transition.ActiveTransition();
//     transition.FillData(16);          // the top of the 9th: "inning_9", the arrow at +90 degrees
//     transition.HideEffect();
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"

namespace engine {
class RenderTexture;
}

namespace ballpark {

class UGUITweenCanvasGroupAlphaActive;
class VideoPlayerController;

class TransitionManager {
public:
    static constexpr const char* kResourcePath = "3DData/Etc/Transition/SceneTransition";

    TransitionManager() = default;

    // Loads the overlay under the canvas (keeping its template-local placement) and binds its parts;
    // nothing when one is loaded or the resource is missing.
    void LoadTransition(Transform* parentCanvas);
    // The number sprite "inning_{half / 2 + 1}" from the fixed atlas, and the arrow turned about the
    // screen axis to +90 degrees for a top half (even) or -90 for a bottom half (odd).
    void FillData(int32_t halfInning);
    void ActiveTransition();
    void DeActiveTransition();
    // Fades the overlay out over 0.2 s; the tween hides it at the end.
    void HideEffect();
    void SetLastSibling();
    // Destroys the overlay at once and forgets it.
    void Clear();
    // Clears the texture's colour and depth to transparent, leaving the render target as it was.
    static void ClearOutRenderTexture(engine::RenderTexture* texture);
    void CheckAndHide() {}

    RectTransform* TransitionObject() const { return m_TransitionObject.get(); }
    bool IsLoaded() const { return m_TransitionObject.get() != nullptr; }

private:
    Ref<RectTransform> m_TransitionObject;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    Ref<engine::Image> m_Arrow;
    Ref<engine::Image> m_CurInning;
    Ref<VideoPlayerController> m_videoPlayer;
};

}  // namespace ballpark
