/*
 * Binds three texts below a root, fills them from numbered strings and switches the root on and
 * off. SetUIObject has to run before Show, which writes only through texts already bound.
 */
#include "ui/friend/TPU_Friend_BattleReadyPopup.h"

#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {

void TPU_Friend_BattleReadyPopup::SetUIObject(Transform* root) {
    m_RootObj = root;
    SetText();
}

void TPU_Friend_BattleReadyPopup::SetText() {
    Transform* root = m_RootObj.get();
    // The order follows enumText, since the position in this array becomes the index in
    // m_textList.
    const char* paths[] = {"Text_Title", "Text_Desc", "CloseBtn/Text"};
    for (size_t i = 0; i < m_textList.size(); ++i) m_textList[i] = FriendComponentAt<engine::Text>(root, paths[i]);
    if (engine::Text* text = m_textList[0].get()) text->text(FriendText(141));
    // Uses the stored name, so calling SetText again keeps the friend last passed to Show.
    if (engine::Text* text = m_textList[1].get()) text->text(FriendText(142, engine::Text::EscapeMarkup(m_strTeamName)));
    if (engine::Text* text = m_textList[2].get()) text->text(FriendText(143));
}

void TPU_Friend_BattleReadyPopup::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root && root->gameObject()->activeSelf() != bActive) root->gameObject()->SetActive(bActive);
}

bool TPU_Friend_BattleReadyPopup::IsShow() const {
    const Transform* root = m_RootObj.get();
    return root && root->gameObject()->activeSelf();
}

void TPU_Friend_BattleReadyPopup::Show(int32_t nUserIndex, const std::string& strTeamName) {
    m_nUserIndex = nUserIndex;
    m_strTeamName = strTeamName;
    // Only the description depends on the friend; the other two texts keep what SetText wrote.
    if (engine::Text* text = m_textList[1].get()) text->text(FriendText(142, engine::Text::EscapeMarkup(strTeamName)));
    SetActive(true);
}

}  // namespace ballpark
