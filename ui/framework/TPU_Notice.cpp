#include "ui/framework/TPU_Notice.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "foundation/MouseManager.h"
#include "foundation/TINFO.h"

namespace ballpark {

float UITimeHide::GameTime() {
    MouseManager* mouse = TINFO::mouse();
    return mouse ? mouse->m_fGamePassDeltaTime : engine::Time::time();
}

void UITimeHide::SetShow(int32_t seconds) {
    m_ShowTime = seconds;
    m_fEndTime = GameTime() + static_cast<float>(seconds);
}

void UITimeHide::Update() {
    if (m_fEndTime >= GameTime()) return;
    gameObject()->SetActive(false);
    m_ShowTime = kDefaultShowTime;
    m_fEndTime = 0.0f;
}

void TPU_Notice::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* text = root->Find("Image/Text");
    m_Text = text ? text->gameObject()->GetComponent<Text>() : nullptr;
    if (!m_Text) throw std::runtime_error("TPU_Notice: the notice template has no \"Image/Text\" text");
    m_UITimeHide = root->gameObject()->GetComponent<UITimeHide>();
    if (!m_UITimeHide) m_UITimeHide = root->gameObject()->AddComponent<UITimeHide>();
    m_bActive = root->gameObject()->activeSelf();
}

bool TPU_Notice::IsActive() const {
    const Transform* root = m_Root.get();
    return root ? root->gameObject()->activeSelf() : m_bActive;
}

void TPU_Notice::SetActive(bool bShow) {
    m_bActive = bShow;
    Transform* root = m_Root.get();
    if (!root) return;
    root->gameObject()->SetActive(bShow);
    if (bShow) root->SetAsLastSibling();
}

void TPU_Notice::SetText(const std::string& text) {
    m_strText = text;
    if (Text* label = m_Text.get()) label->text(text);
    if (UITimeHide* hide = m_UITimeHide.get()) hide->SetShow(UITimeHide::kDefaultShowTime);
}

}  // namespace ballpark
