/*
 * Binds the bar's root and its two captions, writes the captions and switches the bar on and off.
 * SetUIObject fills the references, and the later calls check them for null, so a bar with a
 * caption missing still works with the rest. Visibility is not stored: IsShow reads it from the
 * root object.
 */
#include "ui/friend/TPU_Friend_MessagePopup.h"

#include "tables/NMStringTBL.h"

namespace ballpark {
namespace {

engine::Text* TextAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void TPU_Friend_MessagePopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_textBt1 = TextAt(root, "CancleBtn/Text");
    m_textBt2 = TextAt(root, "OkBtn/Text");
}

void TPU_Friend_MessagePopup::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root && root->gameObject()->activeSelf() != bActive) root->gameObject()->SetActive(bActive);
}

void TPU_Friend_MessagePopup::SetText(uint32_t cancelStringID, uint32_t okStringID) {
    if (engine::Text* text = m_textBt1.get()) text->text(NMStringTBL::GetString(cancelStringID));
    if (engine::Text* text = m_textBt2.get()) text->text(NMStringTBL::GetString(okStringID));
}

void TPU_Friend_MessagePopup::Show(int32_t nUserIndex, const std::string& /*strName*/) {
    // Stored even when the bar is already showing, so reusing it for another row replaces the
    // earlier sender.
    m_nUserIndex = nUserIndex;
    SetActive(true);
}

void TPU_Friend_MessagePopup::SetParent(Transform* parent) {
    if (Transform* root = m_RootObj.get()) root->SetParent(parent, false);
}

bool TPU_Friend_MessagePopup::IsShow() const {
    const Transform* root = m_RootObj.get();
    return root && root->gameObject()->activeSelf();
}

}  // namespace ballpark
