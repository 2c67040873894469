/*
 * Binds developer panel widgets to the texts and lists found by path below a root. SetUIObject
 * stores the root and looks up the children; later calls go through those references and do
 * nothing where a child was not found.
 */
#include "ui/framework/devtools/DeveloperPanels.h"

#include "engine/enum/Enum.h"
#include "engine/scene/GameObject.h"

namespace ballpark {

namespace {

// Gives null for a null root, a path that leads nowhere or an object without a T, so a binding
// stays empty instead of failing.
template <class T>
T* ComponentAt(Transform* root, const char* path) {
    Transform* at = root ? root->Find(path) : nullptr;
    return at ? at->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

void DeveloperPanel::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_TimeControl::SetUIObject(Transform* root) {
    m_Root = root;
    m_CurrCamera = ComponentAt<engine::Text>(root, "Panel/CurrCamera");
}

void TPU_TimeControl::SetCurrCamera(E_CAMERA_TYPE eType) {
    if (engine::Text* text = m_CurrCamera.get()) text->text(Enum<E_CAMERA_TYPE>::ToString(eType));
}

void TPU_LogString::SetUIObject(Transform* root) {
    m_Root = root;
    m_StringListFiller = ComponentAt<StringListFiller>(root, "StringListFiller");
    m_PingText1 = ComponentAt<engine::Text>(root, "Image/PingText1");
    m_PingText2 = ComponentAt<engine::Text>(root, "Image/PingText2");
}

void FPS2::Start() {
    m_UILabel = gameObject()->GetComponent<engine::Text>();
    if (engine::Text* label = m_UILabel.get()) label->text("");
}

}  // namespace ballpark
