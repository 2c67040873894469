#pragma once
// CaptureImage: sits on the game camera and copies the camera's next finished frame into one shared
// render texture, which the match modes hand to the UI manager as the background of its overlay
// while the next step of a turn waits.
//
//     capture->Capture();                                        // STATE(): eCS_CAPTURING
//     ...                                                        // at the end of the frame
//     if (capture->STATE() == CAPTURE_STATE::eCS_COMPLETE) ui->Show(capture->capturedTexture());
//
// The shared texture and command list are kept per engine context (one client, one of each).
// The capture size is the camera's pixel size, divided by the desampling rate and rounded to the
// closest power of two when the rate is not None. The texture and the command list that copies into
// it are shared by every instance and reused while the size stays the same; a texture of another
// size replaces the shared one at once and the old one is released when that capture ends.
// Release, and the destruction of any instance, release both (the resolution manager does it when
// it applies a resolution scale, so that the next capture makes them at the new size).
//
// Headless the camera draws its frame only when asked: the capture's end-of-frame step renders the
// camera once, which runs the attached copy (what the picture shows: engine/render/CaptureBackend.h).
// Without a camera the capture still completes, with a cleared texture, and logs a warning.
// Tone level, blur and effect colour are kept for an effect pass over the picture; the copy applies
// none of them.
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "foundation/Engine.h"

namespace ballpark {

enum class DesamplingRate { None = 0, x1 = 1, x2 = 2, x4 = 4, x8 = 8 };

enum class CAPTURE_STATE { eCS_NOTING = 0, eCS_CAPTURING = 1, eCS_COMPLETE = 2 };

class CaptureImage : public Cloneable<CaptureImage> {
public:
    // The name of the texture and of the command list without an effect material.
    static constexpr const char* kNoEffectName = "noeffect";

    CaptureImage() = default;
    CaptureImage(const CaptureImage& other);
    CaptureImage& operator=(const CaptureImage&) = delete;

    void Awake() override { useGUILayout(false); }
    void OnDestroy() override { _Release(true); }

    void Capture();
    // The shared capture texture: none before the first capture and after a release.
    static RenderTexture* capturedTexture();
    void Release() { _Release(true); }
    void ClearState() { m_eState = CAPTURE_STATE::eCS_NOTING; }
    // The capture size for a rate; the screen's size stands in for a missing camera. At least 1 x 1.
    void GetDesamplingSize(DesamplingRate rate, int& width, int& height) const;

    const std::shared_ptr<Material>& effectMaterial() const { return m_EffectMaterial; }
    float toneLevel() const { return m_ToneLevel; }
    void toneLevel(float value);
    Color effectColor() const { return m_EffectColor; }
    void effectColor(const Color& value) { m_EffectColor = value; }
    float blur() const { return m_Blur; }
    void blur(float value);
    CAPTURE_STATE STATE() const { return m_eState; }

    // Scene settings.
    Ref<Camera> m_MainCamera;
    DesamplingRate m_DesamplingRate = DesamplingRate::None;
    // Kept with the component; no step reads it.
    DesamplingRate m_ReductionRate = DesamplingRate::None;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    std::shared_ptr<Material> m_EffectMaterial;

private:
    void _Release(bool bAll);
    Routine FinishCapture();

    float m_ToneLevel = 1.0f;
    float m_Blur = 0.0f;
    Color m_EffectColor = Color::white();
    CAPTURE_STATE m_eState = CAPTURE_STATE::eCS_NOTING;
    std::unique_ptr<RenderTexture> _rtToRelease;
    Coroutine m_Finish;
};

}  // namespace ballpark
