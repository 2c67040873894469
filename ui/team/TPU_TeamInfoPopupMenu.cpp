/*
 * Binds a two-button menu below a given root, then shows, hides and moves it through the
 * references found there. SetUIObject has to run before the rest; with a null root the setters do
 * nothing, IsShown returns false and both position getters return the zero vector.
 */
#include "ui/team/TPU_TeamInfoPopupMenu.h"

#include "engine/scene/GameObject.h"

namespace ballpark {

namespace {

Vector3 WorldOf(const Transform* t) { return t ? t->position() : Vector3::zero(); }

}  // namespace

void TPU_TeamInfoPopupMenu::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_Btn_Info = root ? root->Find("Menu0") : nullptr;
    m_Btn_Change = root ? root->Find("Menu1") : nullptr;
    Transform* image = root ? root->Find("Menu0/Image") : nullptr;
    Transform* text = root ? root->Find("Menu0/Text") : nullptr;
    m_Btn_InfoColor = image ? image->gameObject()->GetComponent<engine::Image>() : nullptr;
    m_Btn_InfoText = text ? text->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void TPU_TeamInfoPopupMenu::SetActive(bool bActive) {
    if (Transform* root = m_RootObj.get()) root->gameObject()->SetActive(bActive);
}

bool TPU_TeamInfoPopupMenu::IsShown() const {
    const Transform* root = m_RootObj.get();
    return root && root->gameObject()->activeSelf();
}

void TPU_TeamInfoPopupMenu::SetMenuType(const Teaminfo_CardData& record, bool bChange) {
    // Only the buttons are switched here; the root's own visibility is left to SetActive.
    if (Transform* info = m_Btn_Info.get()) info->gameObject()->SetActive(true);
    if (Transform* change = m_Btn_Change.get()) change->gameObject()->SetActive(bChange);
    // Moving the root carries both buttons along, so GetInfoBtPos and GetChangeBtPos give their
    // new places only after this call.
    if (Transform* root = m_RootObj.get(); root && record.m_GOPos) root->position(record.m_GOPos->transform()->position());
}

Vector3 TPU_TeamInfoPopupMenu::GetInfoBtPos() const { return WorldOf(m_Btn_Info.get()); }

Vector3 TPU_TeamInfoPopupMenu::GetChangeBtPos() const { return WorldOf(m_Btn_Change.get()); }

}  // namespace ballpark
