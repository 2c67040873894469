/*
 * Keeps one overlay object at a time and reaches its parts through references bound by child path
 * when it is loaded. m_TransitionObject alone decides whether an overlay counts as loaded. The
 * other references may stay empty when the template lacks a part, so each use tests its own.
 * Loading comes first, showing and filling may follow in either order, and after Clear the overlay
 * can be loaded again.
 */
#include "ui/framework/TransitionManager.h"

#include <algorithm>

#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "ui/framework/SpriteManager.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/UGUITweener.h"
#include "ui/framework/VideoPlayerController.h"

namespace ballpark {

namespace {

template <class T>
T* ComponentAt(Transform* root, const char* path) {
    // The path is relative to root; a missing child and a missing component both give null.
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void TransitionManager::LoadTransition(Transform* parentCanvas) {
    if (IsLoaded()) return;
    DataReadManager* data = TINFO::data();
    GameObject* go = data ? data->LoadObject(kResourcePath) : nullptr;
    if (go == nullptr) return;
    TPUIGroup::PlaceUnder(go, parentCanvas);
    m_TransitionObject = go->GetComponent<RectTransform>();
    if (!IsLoaded()) {
        // An overlay without a rectangle cannot be laid out on a canvas.
        Object::DestroyImmediate(go);
        return;
    }
    Transform* root = go->transform();
    m_GroupAlphaActive = go->GetComponent<UGUITweenCanvasGroupAlphaActive>();
    m_Arrow = ComponentAt<engine::Image>(root, "VideoPlayer/Image_arrow");
    m_CurInning = ComponentAt<engine::Image>(root, "VideoPlayer/Image_Number");
    m_videoPlayer = ComponentAt<VideoPlayerController>(root, "VideoPlayer");
    root->SetAsLastSibling();
}

void TransitionManager::FillData(int32_t halfInning) {
    engine::Image* number = m_CurInning.get();
    if (number == nullptr) return;
    const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    // Two halves share one inning number: half 5 gives 5 / 2 + 1 = 3, so "inning_3", and being odd
    // it turns the arrow to -90.
    const std::string name = engine::Format("inning_{0}", halfInning / 2 + 1);
    number->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name) : nullptr);
    // Set, not added: the overlay is filled again for the next half with the same arrow.
    if (engine::Image* arrow = m_Arrow.get())
        arrow->transform()->localEulerAngles(Vector3(0.0f, 0.0f, halfInning % 2 == 0 ? 90.0f : -90.0f));
}

void TransitionManager::ActiveTransition() {
    RectTransform* overlay = m_TransitionObject.get();
    if (overlay == nullptr) return;
    overlay->gameObject()->SetActive(true);
    if (VideoPlayerController* video = m_videoPlayer.get()) video->Play();
    // Moved to the end of its siblings, so it draws over those added to the canvas since loading.
    overlay->transform()->SetAsLastSibling();
}

void TransitionManager::DeActiveTransition() {
    RectTransform* overlay = m_TransitionObject.get();
    if (overlay == nullptr) return;
    overlay->gameObject()->SetActive(false);
    if (VideoPlayerController* video = m_videoPlayer.get()) video->SetActive(false);
}

void TransitionManager::HideEffect() {
    UGUITweenCanvasGroupAlphaActive* tween = m_GroupAlphaActive.get();
    if (!IsLoaded() || tween == nullptr) return;
    tween->duration = 0.2f;
    // Set before playing, because the tween reads this status on its finishing step to decide
    // whether to switch the object off.
    tween->ActiveStatus(ACTIVE_STATUS::eAS_DEACTIVE);
    tween->PlayFromBeginning(false);
}

void TransitionManager::SetLastSibling() {
    if (RectTransform* overlay = m_TransitionObject.get()) overlay->transform()->SetAsLastSibling();
}

void TransitionManager::Clear() {
    if (RectTransform* overlay = m_TransitionObject.get()) Object::DestroyImmediate(overlay->gameObject());
    // Every reference is dropped with the object, so IsLoaded turns false and a later load binds
    // the new parts.
    m_TransitionObject = nullptr;
    m_GroupAlphaActive = nullptr;
    m_Arrow = nullptr;
    m_CurInning = nullptr;
    m_videoPlayer = nullptr;
}

void TransitionManager::ClearOutRenderTexture(engine::RenderTexture* texture) {
    if (texture == nullptr) return;
    // The active target is shared state, so the previous one is kept and put back after the fill.
    engine::RenderTexture* previous = engine::RenderTexture::active();
    engine::RenderTexture::active(texture);
    std::vector<std::uint8_t>& pixels = texture->pixels();
    std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
    engine::RenderTexture::active(previous);
}

}  // namespace ballpark
