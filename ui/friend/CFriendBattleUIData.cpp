#include "ui/friend/CFriendBattleUIData.h"

#include "engine/ui/Button.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/SpriteManager.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {

void CFriendBattleUIData::SetUp(const CFriendBattleData& data, std::shared_ptr<CFriendBattleScrollUiBack> obj) {
    m_Obj = std::move(obj);
    nIdx = data.nIdx;
    TeamDBKey = data.TeamDBKey;
    LeageLevel = data.LeageLevel;
    strName = data.strName;
    nSendMail = data.nSendMail;
    Transform* root = m_Obj && m_Obj->m_Obj ? m_Obj->m_Obj->transform() : nullptr;
    m_SendMailMark = root ? root->Find("InBox/send_mail") : nullptr;
    m_LeagueMark = FriendComponentAt<engine::Image>(root, "InBox/league_mark");
    m_textNasme = FriendComponentAt<engine::Text>(root, "InBox/Text_Name");
    m_ImgPhoto = FriendComponentAt<engine::RawImage>(root, "InBox/user_photo/Photo/Pic");
    if (engine::Image* mark = m_LeagueMark.get())
        if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER())
            mark->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED2_A, "emblem" + std::to_string(LeageLevel)));
    // Other users' team names are shown as they stand, never read as markup.
    if (engine::Text* name = m_textNasme.get()) {
        name->supportRichText(false);
        name->text(strName);
    }
    if (engine::RawImage* photo = m_ImgPhoto.get()) photo->gameObject()->SetActive(false);
    if (nSendMail == 1) {
        OnSendMail();
        return;
    }
    if (Transform* mark = m_SendMailMark.get()) mark->gameObject()->SetActive(false);
    SetButton(true);
    if (BTClickEvent* click = root ? root->gameObject()->GetComponent<BTClickEvent>() : nullptr)
        click->BTEventValue = TeamDBKey;
}

void CFriendBattleUIData::OnSendMail() {
    nSendMail = 1;
    if (Transform* mark = m_SendMailMark.get()) mark->gameObject()->SetActive(true);
    SetButton(false);
}

void CFriendBattleUIData::SetButton(bool bEnabled) {
    GameObject* obj = m_Obj ? m_Obj->m_Obj.get() : nullptr;
    if (auto* button = obj ? obj->GetComponent<engine::Button>() : nullptr) button->enabled(bEnabled);
}

void CFriendBattleUIData::Clear() { *this = CFriendBattleUIData{}; }

}  // namespace ballpark
