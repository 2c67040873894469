#include "ui/framework/TPU_IGSkipState.h"

#include "engine/scene/GameObject.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"

namespace ballpark {

namespace {

engine::Toggle* ToggleAt(Transform* root, const char* path) {
    Transform* t = root->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Toggle>() : nullptr;
}

}  // namespace

void TPU_IGSkipState::SetUIObject(Transform* root) {
    m_RootObj = root;
    if (root == nullptr) return;
    m_SkipInfo[0] = ToggleAt(root, "AwayUser");
    m_SkipInfo[1] = ToggleAt(root, "HomeUser");
}

void TPU_IGSkipState::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root == nullptr || root->gameObject()->activeSelf() == bActive) return;
    root->gameObject()->SetActive(bActive);
}

void TPU_IGSkipState::SetParent(RectTransform* parent) {
    Transform* root = m_RootObj.get();
    if (root == nullptr || parent == nullptr) return;
    root->SetParent(parent->transform(), false);
}

void TPU_IGSkipState::Destory() {
    if (Transform* root = m_RootObj.get()) Object::DestroyImmediate(root->gameObject());
    m_RootObj = nullptr;
}

void TPU_IGSkipState::UpdateSkipInfo() {
    const RTPlayManager* online = TINFO::RTPLAY();
    const TEAM_TYPE sides[2] = {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME};
    for (int i = 0; i < 2; ++i)
        if (engine::Toggle* mark = m_SkipInfo[static_cast<size_t>(i)].get()) mark->isOn(online && online->GetReady(sides[i]));
}

}  // namespace ballpark
