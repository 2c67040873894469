#include "ui/team/TPU_TeamInfoBottomBar.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace ballpark {

void TPU_TeamInfoBottomBar::SetUIObject(Transform* root) {
    m_RootObj = root;
    for (size_t i = 0; i < m_MenuOnList.size(); ++i)
        m_MenuOnList[i] = root ? root->Find("BG/MenuGroup/Menu" + std::to_string(i) + "/On") : nullptr;
}

void TPU_TeamInfoBottomBar::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

void TPU_TeamInfoBottomBar::OnSelect(int32_t n) {
    for (size_t i = 0; i < m_MenuOnList.size(); ++i)
        if (Transform* on = m_MenuOnList[i].get()) on->gameObject()->SetActive(static_cast<int32_t>(i) == n);
}

bool TPU_TeamInfoBottomBar::IsOn(int32_t n) const {
    if (n < 0 || n >= static_cast<int32_t>(m_MenuOnList.size())) return false;
    const Transform* on = m_MenuOnList[static_cast<size_t>(n)].get();
    return on && on->gameObject()->activeSelf();
}

}  // namespace ballpark
