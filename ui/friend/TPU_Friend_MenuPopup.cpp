/*
 * Binds one shared menu object to its captions, battle button and rectangle, then fits it to
 * whichever friend it is opened for. SetUIObject has to run first, since the other methods work on
 * the references it stores. Show fills and sizes the menu before revealing it, and SetParent moves
 * the same object elsewhere without rebuilding it.
 */
#include "ui/friend/TPU_Friend_MenuPopup.h"

#include "engine/scene/GameObject.h"
#include "tables/NMStringTBL.h"
#include "ui/friend/FriendWidgetLoad.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void TPU_Friend_MenuPopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_textName = ComponentAt<engine::Text>(root, "Text_Name");
    m_textBt1 = ComponentAt<engine::Text>(root, "InBox/BattleBtn/Text");
    m_textBt2 = ComponentAt<engine::Text>(root, "InBox/DeleteBtn/Text");
    m_textBt3 = ComponentAt<engine::Text>(root, "InBox/MessageBtn/Text");
    m_BattleBt = ObjectAt(root, "InBox/BattleBtn");
    m_DeleteBt = ObjectAt(root, "InBox/DeleteBtn");
    m_BackTrRect = root ? root->gameObject()->GetComponent<RectTransform>() : nullptr;
    SetText();
}

void TPU_Friend_MenuPopup::SetText() {
    if (engine::Text* t = m_textBt1.get()) t->text(NMStringTBL::GetString(kBattleString));
    if (engine::Text* t = m_textBt2.get()) t->text(NMStringTBL::GetString(kDeleteString));
    if (engine::Text* t = m_textBt3.get()) t->text(NMStringTBL::GetString(kMessageString));
}

void TPU_Friend_MenuPopup::SetActive(bool bActive) {
    // Acts only on a real change of state, so repeated calls do not switch the object again.
    if (Transform* root = m_RootObj.get(); root && root->gameObject()->activeSelf() != bActive)
        root->gameObject()->SetActive(bActive);
}

bool TPU_Friend_MenuPopup::IsShow() const {
    const Transform* root = m_RootObj.get();
    return root && root->gameObject()->activeSelf();
}

void TPU_Friend_MenuPopup::Show(std::int32_t nFriendIdx, std::uint8_t btOnlineState, const std::string& strName,
                                float fPosY) {
    m_nUserIndex = nFriendIdx;
    SetLiteralText(m_textName.get(), strName);
    // Only the value 1 counts as online: a 0 or a 2 hides the battle button and selects the lower
    // height.
    const bool online = btOnlineState == 1;
    if (GameObject* battle = m_BattleBt.get()) battle->SetActive(online);
    if (RectTransform* rect = m_BackTrRect.get()) {
        // The width is read back from the rectangle, so only the height changes.
        m_sizeDelta = Vector2(rect->sizeDelta().x, online ? kOnlineHeight : kOfflineHeight);
        rect->sizeDelta(m_sizeDelta);
    }
    if (Transform* root = m_RootObj.get()) {
        Vector3 pos = root->localPosition();
        pos.y = fPosY;
        root->localPosition(pos);
    }
    SetActive(true);
}

void TPU_Friend_MenuPopup::SetParent(RectTransform* parent) {
    // A null parent leaves the menu where it is. Passing false keeps the local position, so the
    // height set by Show carries over to the new parent.
    if (Transform* root = m_RootObj.get(); root && parent) root->SetParent(parent->transform(), false);
}

}  // namespace ballpark
