/*
 * Captures in two halves joined by a coroutine: Capture readies the texture and command list,
 * attaches the list to the camera and starts FinishCapture, which waits for the frame, renders,
 * detaches the list and sets the complete state. Texture and list are looked up in the current
 * engine context, so Capture and _Release work on objects another instance may have made. The
 * state, the coroutine and a replaced texture awaiting release belong to the instance.
 */
#include "presentation/camera/CaptureImage.h"

#include <algorithm>
#include <cmath>

#include "engine/context/EngineContext.h"
#include "engine/log/Console.h"
#include "engine/math/Mathf.h"
#include "engine/render/Screen.h"

namespace ballpark {
namespace {

// The capture texture and the command list that copies into it, shared by every capture component.
struct CaptureShared {
    std::unique_ptr<RenderTexture> rt;
    std::unique_ptr<CommandBuffer> buffer;
};

CaptureShared& Shared() { return EngineContext::Current().Get<CaptureShared>(); }

// NaN has to be caught first: its comparisons are all false, so std::clamp would hand it back
// unchanged.
float ClampSetting(float value, float low, float high) { return std::isnan(value) ? low : std::clamp(value, low, high); }

}  // namespace

// A copy is a new capture component with the same settings; it is idle and owns no old texture.
CaptureImage::CaptureImage(const CaptureImage& other)
    : Cloneable<CaptureImage>(other),
      m_MainCamera(other.m_MainCamera),
      m_DesamplingRate(other.m_DesamplingRate),
      m_ReductionRate(other.m_ReductionRate),
      m_FilterMode(other.m_FilterMode),
      m_EffectMaterial(other.m_EffectMaterial),
      m_ToneLevel(other.m_ToneLevel),
      m_Blur(other.m_Blur),
      m_EffectColor(other.m_EffectColor) {}

RenderTexture* CaptureImage::capturedTexture() { return Shared().rt.get(); }

void CaptureImage::toneLevel(float value) { m_ToneLevel = ClampSetting(value, 0.0f, 1.0f); }

void CaptureImage::blur(float value) { m_Blur = ClampSetting(value, 0.0f, 4.0f); }

void CaptureImage::GetDesamplingSize(DesamplingRate rate, int& width, int& height) const {
    const Camera* camera = m_MainCamera.get();
    width = camera != nullptr ? camera->pixelWidth() : Screen::width();
    height = camera != nullptr ? camera->pixelHeight() : Screen::height();
    const int divisor = static_cast<int>(rate);
    // A 1920 x 1080 camera at x2 gives 960 and 540, which round to 1024 and 512. None has the
    // value 0 and skips this, which also avoids a division by zero.
    if (divisor > 0) {
        width = Mathf::ClosestPowerOfTwo(width / divisor);
        height = Mathf::ClosestPowerOfTwo(height / divisor);
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
}

void CaptureImage::Capture() {
    std::unique_ptr<RenderTexture>& _rt = Shared().rt;
    std::unique_ptr<CommandBuffer>& _buffer = Shared().buffer;
    int width = 0;
    int height = 0;
    GetDesamplingSize(m_DesamplingRate, width, height);

    if (_rt && (_rt->width() != width || _rt->height() != height)) {
        // An older texture still waiting goes now: only the latest replaced one is kept for the end.
        if (_rtToRelease) _rtToRelease->Release();
        // The move empties the shared slot, so the block below creates a texture of the new size.
        _rtToRelease = std::move(_rt);
    }
    const std::string name = m_EffectMaterial ? m_EffectMaterial->name() : std::string(kNoEffectName);
    bool newTexture = false;
    if (!_rt) {
        _rt = std::make_unique<RenderTexture>(width, height, 0, RenderTextureFormat::ARGB32,
                                              RenderTextureReadWrite::Default);
        _rt->name(name);
        _rt->filterMode(m_FilterMode);
        _rt->useMipMap(false);
        _rt->wrapMode(TextureWrapMode::Mirror);
        _rt->dontSave(true);
        _rt->Create();
        _rt->DiscardContents();
        newTexture = true;
    }
    if (!_buffer) {
        _buffer = std::make_unique<CommandBuffer>();
        _buffer->name(name);
        // A new list is empty even when the texture is reused, so it needs its copy recorded too.
        newTexture = true;
    }
    // The list's copy always goes into the present shared texture, also after a size change.
    if (newTexture) {
        // Without the clear, a reused list would still hold the copy into the replaced texture.
        _buffer->Clear();
        _buffer->Blit(BuiltinRenderTextureType::CurrentActive, _rt.get());
    }

    if (Camera* camera = m_MainCamera.get()) {
        // Removing first keeps the list from being attached twice when Capture runs again before
        // the last capture has ended.
        camera->RemoveCommandBuffer(CameraEvent::AfterEverything, _buffer.get());
        camera->AddCommandBuffer(CameraEvent::AfterEverything, _buffer.get());
    } else {
        Console::LogWarning("CaptureImage: no camera to capture; the texture stays clear");
    }
    m_eState = CAPTURE_STATE::eCS_CAPTURING;
    // A repeated Capture restarts the wait, so one FinishCapture per component is pending.
    if (m_Finish) StopCoroutine(m_Finish);
    m_Finish = StartCoroutine(FinishCapture());
}

Routine CaptureImage::FinishCapture() {
    co_await WaitForFrame();
    // Headless the camera's frame is drawn here, once, with the copy attached.
    if (Camera* camera = m_MainCamera.get()) camera->Render();
    // Detaches the list, so that later renders do not copy over the picture, and keeps the shared
    // texture for capturedTexture.
    _Release(false);
    m_eState = CAPTURE_STATE::eCS_COMPLETE;
    m_Finish = Coroutine();
}

void CaptureImage::_Release(bool bAll) {
    std::unique_ptr<RenderTexture>& _rt = Shared().rt;
    std::unique_ptr<CommandBuffer>& _buffer = Shared().buffer;
    if (bAll && _rt) {
        _rt->Release();
        _rt.reset();
    }
    if (_buffer) {
        // The camera must let go of the list before the reset below destroys it.
        if (Camera* camera = m_MainCamera.get()) camera->RemoveCommandBuffer(CameraEvent::AfterEverything, _buffer.get());
        if (bAll) _buffer.reset();
    }
    if (_rtToRelease) {
        _rtToRelease->Release();
        _rtToRelease.reset();
    }
}

}  // namespace ballpark
