/*
 * Fills one row with a copied opponent record and switches it between open and invited. SetUp
 * binds the widgets before it writes to them and ends in SetInvited, which OnSendMail calls again
 * once an invitation has gone out. Both paths therefore keep the mark, the button and the click
 * event in step.
 */
#include "ui/friend/CFriendBattleUIData.h"

#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/SpriteManager.h"
#include "ui/friend/FriendWidgetLoad.h"
#include "ui/friend/FriendRowPhoto.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void CFriendBattleUIData::SetUp(const CFriendBattleData& opponent, std::shared_ptr<CFriendBattleScrollUiBack> obj) {
    m_Obj = std::move(obj);
    nIdx = opponent.nIdx;
    TeamDBKey = opponent.TeamDBKey;
    LeageLevel = opponent.LeageLevel;
    strName = opponent.strName;
    nSendMail = opponent.nSendMail;
    GameObject* go = OBJECT();
    Transform* root = go ? go->transform() : nullptr;
    m_SendMailMark = root ? root->Find("InBox/send_mail") : nullptr;
    m_LeagueMark = ComponentAt<engine::Image>(root, "InBox/league_mark");
    m_textNasme = ComponentAt<engine::Text>(root, "InBox/Text_Name");
    m_ImgPhoto = ComponentAt<engine::RawImage>(root, "InBox/user_photo/Photo/Pic");
    if (engine::Image* emblem = m_LeagueMark.get()) {
        const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
        emblem->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", LeageLevel)) : nullptr);
    }
    SetLiteralText(m_textNasme.get(), strName);
    SetFriendRowPhoto(m_ImgPhoto.get(), TeamDBKey);
    // Only the value 1 counts as invited. Passing false matters as well: a reused row object that
    // last showed an invited opponent gets its button and click event enabled again.
    SetInvited(nSendMail == 1);
}

void CFriendBattleUIData::OnSendMail() {
    nSendMail = 1;
    SetInvited(true);
}

void CFriendBattleUIData::SetInvited(bool bInvited) {
    if (Transform* mark = m_SendMailMark.get()) mark->gameObject()->SetActive(bInvited);
    GameObject* go = OBJECT();
    if (!go) return;
    // The row's press (the button) and the value it carries (the click event) go off together.
    if (auto* press = go->GetComponent<engine::Button>()) press->enabled(!bInvited);
    BTClickEvent* button = go->GetComponent<BTClickEvent>();
    if (!button) return;
    button->enabled(!bInvited);
    // An invited row keeps whatever value it carried before, since its click event is disabled.
    if (!bInvited) button->BTEventValue = TeamDBKey;
}

}  // namespace ballpark
