/*
 * Paints one list row from its own copy of a friend record. SetUp binds the widgets by path and
 * then hands over to ReSetData, which can also be called alone to refill the row because the
 * bindings are kept. An empty score text doubles as a mark: SetText reads it to tell which rows
 * show no score line.
 */
#include "ui/friend/CFriendListUIData.h"

#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/framework/P_ToggleObject.h"
#include "ui/framework/SpriteManager.h"
#include "ui/friend/FriendWidgetLoad.h"
#include "ui/friend/FriendRowPhoto.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

// String 158 with the user's wins, draws and losses against the friend; the text as it stands when
// it is no format.
std::string ScoreLine(const CFriendInfo& info) {
    // The arguments go in as wins, draws, losses, so 3 wins, 1 draw and 2 losses fill {0} with 3,
    // {1} with 1 and {2} with 2.
    const std::string format = NMStringTBL::GetString(CFriendListUIData::kScoreString);
    std::string out;
    return TryFormat(out, format, info.nWinGame, info.nDrawGame, info.nLoseGame) ? out : format;
}

}  // namespace

// m_eType has to be set before this call, because ReSetData stops early on a header bar. With a
// null friend the widgets are still bound, and a record already held is shown again.
void CFriendListUIData::SetUp(std::shared_ptr<CFriendListScrollUiBack> obj, const CFriendInfo* info) {
    m_Obj = std::move(obj);
    if (info) m_infoData = *info;
    BindWidgets();
    ReSetData(info);
}

void CFriendListUIData::BindWidgets() {
    GameObject* go = OBJECT();
    Transform* root = go ? go->transform() : nullptr;
    m_LeagueMark = ComponentAt<engine::Image>(root, "InBox/league_mark");
    m_ImgPhoto = ComponentAt<engine::RawImage>(root, "InBox/user_photo/Photo/Pic");
    m_ImgOnLine = ComponentAt<ToggleImage>(root, "InBox/online_circle");
    m_textName = ComponentAt<engine::Text>(root, "InBox/Text_Name");
    m_textBall = ComponentAt<engine::Text>(root, "InBox/img_ball_cnt/Text_Ball");
    m_textScore = ComponentAt<engine::Text>(root, "InBox/Text_Score");
    m_textRank = ComponentAt<engine::Text>(root, "InBox/Text_Rank");
}

void CFriendListUIData::ReSetData(const CFriendInfo* info) {
    if (info) m_infoData = *info;
    // A header bar, or a row that has no record yet, leaves here with m_bEnable and its widgets
    // untouched.
    if (m_eType != enumType::normal || !m_infoData) return;
    const CFriendInfo& friendInfo = *m_infoData;
    m_bEnable = true;
    m_FriendIdx = friendInfo.nFriend_idx;
    btOnlineState = friendInfo.btOnlineState;
    if (engine::Image* emblem = m_LeagueMark.get()) {
        const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
        emblem->sprite(sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", friendInfo.m_nLeageLevel))
                               : nullptr);
    }
    SetLiteralText(m_textName.get(), friendInfo.szTeamName);
    if (engine::Text* ball = m_textBall.get()) ball->text(std::to_string(friendInfo.nBall));
    if (engine::Text* score = m_textScore.get()) {
        // One game of any kind is enough for the line; a friend with 0, 0 and 0 gets an empty
        // text.
        const bool any = friendInfo.nWinGame != 0 || friendInfo.nDrawGame != 0 || friendInfo.nLoseGame != 0;
        score->text(any ? ScoreLine(friendInfo) : std::string());
    }
    SetFriendRowPhoto(m_ImgPhoto.get(), friendInfo.nFriend_idx);
    SetOnlineCircle(friendInfo.btOnlineState != 0);
    if (GameObject* go = OBJECT())
        if (BTClickEvent* button = go->GetComponent<BTClickEvent>()) button->BTEventValue = friendInfo.nFriend_idx;
}

void CFriendListUIData::SetOnlineCircle(bool bOn) {
    if (ToggleImage* circle = m_ImgOnLine.get()) circle->Set(bOn);
}

void CFriendListUIData::OffLine() {
    if (m_infoData) {
        m_infoData->btOnlineState = 0;
        // The row holds only a copy, so the manager's record is looked up by friend index and
        // changed too. Otherwise a refill from that record would turn the circle on again.
        if (FriendManager* friends = TINFO::friend_())
            if (CFriendInfo* held = friends->Find(m_infoData->nFriend_idx)) held->btOnlineState = 0;
    }
    btOnlineState = 0;
    SetOnlineCircle(false);
}

void CFriendListUIData::SetActive(bool bActive) {
    m_bEnable = bActive;
    if (GameObject* go = OBJECT()) go->SetActive(bActive);
}

void CFriendListUIData::SetText() {
    engine::Text* score = m_textScore.get();
    // An empty score means no games were played, and it must stay empty when the language changes.
    if (!score || score->text().empty() || !m_infoData) return;
    score->text(ScoreLine(*m_infoData));
}

void CFriendListUIData::SetTextRank(const std::string& text) {
    if (engine::Text* rank = m_textRank.get()) rank->text(text);
}

std::string CFriendListUIData::GetTextRank() const {
    const engine::Text* rank = m_textRank.get();
    return rank ? rank->text() : std::string();
}

float CFriendListUIData::GetPosY() const {
    const GameObject* go = OBJECT();
    return go ? go->transform()->localPosition().y : 0.0f;
}

// Puts all fields back to their defaults, so the index is -1 and the type normal again. The row
// object is let go but not hidden, so hide it first.
void CFriendListUIData::Clear() { *this = CFriendListUIData{}; }

}  // namespace ballpark
