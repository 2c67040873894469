#include "ui/team/TPU_TeamInfoEquip.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace ballpark {

void TPU_TeamInfoEquip::SetUIObject(Transform* root) { m_RootObj = root; }

void TPU_TeamInfoEquip::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

void TPU_TeamInfoEquip::FillData() {
    Transform* line = m_RootObj.get() ? m_RootObj.get()->Find("NotBuilt") : nullptr;
    if (engine::Text* text = line ? line->gameObject()->GetComponent<engine::Text>() : nullptr) text->text(kNotBuiltText);
}

}  // namespace ballpark
