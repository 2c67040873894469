#include "ui/framework/TPU_LoadingGroup.h"

#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "foundation/GameUtil.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {

namespace {

template <class T>
T* Required(Transform* root, const char* path) {
    Transform* found = *path ? root->Find(path) : root;
    T* component = found ? found->gameObject()->GetComponent<T>() : nullptr;
    if (!component)
        throw std::runtime_error(std::string("TPU_LoadingGroup: the overlay template has no \"") +
                                 (*path ? path : "LoadingGroup") + "\" of the needed kind");
    return component;
}

}  // namespace

void TPU_LoadingGroup::SetUIObject(Transform* root) {
    m_Root = root;
    m_BG = Required<Image>(root, "");
    m_Text = Required<Text>(root, "Text");
    m_LoadingBarRT = Required<RectTransform>(root, "Image");
    m_TweenRot = Required<UGUITweenRTRotation>(root, "Image");
    m_TweenRot->enabled(false);
    m_bActive = root->gameObject()->activeSelf();
}

bool TPU_LoadingGroup::IsActive() const {
    const Transform* root = m_Root.get();
    return root ? root->gameObject()->activeSelf() : m_bActive;
}

void TPU_LoadingGroup::SetActive(bool bShow) {
    m_bActive = bShow;
    Transform* root = m_Root.get();
    if (!root) return;
    root->gameObject()->SetActive(bShow);
    if (!bShow) return;
    root->SetAsLastSibling();
    SetRotate(0.0f);
}

void TPU_LoadingGroup::SetText(const std::string& text) {
    if (Text* message = m_Text.get()) message->text(text);
}

void TPU_LoadingGroup::SetBG(const Color& color) {
    if (Image* bg = m_BG.get()) bg->color(color);
}

void TPU_LoadingGroup::SetBGColor(const std::string& hex) { SetBG(GameUtil::HexToColor(hex)); }

void TPU_LoadingGroup::SetBGDefaultColor() { SetBG(m_DefaultColor); }

void TPU_LoadingGroup::SetRotate(float fDegrees) {
    if (RectTransform* spinner = m_LoadingBarRT.get()) spinner->transform()->localEulerAngles(Vector3(0.0f, 0.0f, fDegrees));
}

void TPU_LoadingGroup::SetPacketWait() {
    SetBG(Color(0.0f, 0.0f, 0.0f, kPacketWaitAlpha));
    m_bActive = true;
    if (Transform* root = m_Root.get()) {
        root->gameObject()->SetActive(true);
        root->SetAsLastSibling();
    }
    if (UGUITweenRTRotation* tween = m_TweenRot.get()) tween->enabled(true);
    SetText("");
}

void TPU_LoadingGroup::StopPacketWait() {
    SetBGDefaultColor();
    m_bActive = false;
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(false);
    if (UGUITweenRTRotation* tween = m_TweenRot.get()) tween->enabled(false);
}

}  // namespace ballpark
