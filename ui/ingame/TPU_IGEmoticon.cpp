/*
 * Drives the emoticon list, its on/off option and the two speech bubbles. The open button and the
 * option toggle take turns on screen: ChatWindowToggle brings up the toggle and CloseEmoticonList
 * brings the open button back, while m_bChatWinShow records whether the list is open.
 * ChangeGameState stores the match state, and ActiveEmoticon later reads it to choose the anchor
 * and the turn of the bubble's image. The emoticon option itself lives in GAME_OPTION_MANAGER, and
 * both buttons' sprites are set from it. SetUIObject must come first, since it finds the widgets
 * and loads those sprites.
 */
#include "ui/ingame/TPU_IGEmoticon.h"

#include "engine/anim/Animator.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TEAM_TYPE.h"
#include "foundation/TINFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/SIAdjustRuleTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

// Gives a null sprite when there is no sprite manager yet.
std::shared_ptr<engine::Sprite> PackSprite(SPRITE_PACK pack, const std::string& name) {
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(pack, name) : nullptr;
}

void Show(Component* c, bool bActive) {
    if (c != nullptr) ShowObject(c->transform(), bActive);
}

// Puts a bubble under an anchor at its rest place, its image turned as given.
void Hang(DelayActiveFade_UGUI* bubble, RectTransform* anchor, engine::Image* image, const Vector3& rotation) {
    if (bubble == nullptr) return;
    Transform* t = bubble->transform();
    if (anchor != nullptr) t->SetParent(anchor->transform(), false);
    // Scale and position are set after the change of parent, so they count from the new anchor.
    // Without an anchor the bubble keeps its parent and goes to that parent's origin. Only the
    // image is turned, not the bubble itself.
    t->localScale(Vector3(1, 1, 1));
    t->localPosition(Vector3::zero());
    if (image != nullptr) image->transform()->localEulerAngles(rotation);
}

}  // namespace

std::string TPU_IGEmoticon::GetEmoticonSprite(int32_t type, int32_t frame) {
    // The first number is fixed at 1: type 3, frame 2 gives "emo_1_3_2".
    return engine::Format("emo_{0}_{1}_{2}", 1, type, frame);
}

void TPU_IGEmoticon::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_EmoList = {};
    m_EmoticonWinButton = ComponentAt<engine::Image>(root, "EmoticonButton");
    m_EmoticonFunctionButton = ComponentAt<engine::Image>(root, "Emoticon_Function_BT");
    m_AwayActive = ComponentAt<DelayActiveFade_UGUI>(root, "AwayEmoticon");
    m_HomeActive = ComponentAt<DelayActiveFade_UGUI>(root, "HomeEmoticon");
    m_AwayShow = ComponentAt<engine::Image>(root, "AwayEmoticon/emoticon");
    m_HomeShow = ComponentAt<engine::Image>(root, "HomeEmoticon/emoticon");
    m_AwayEmoAni = ComponentAt<SpriteAni>(root, "AwayEmoticon/emoticon");
    m_HomeEmoAni = ComponentAt<SpriteAni>(root, "HomeEmoticon/emoticon");
    m_AwayActive_Up = ComponentAt<RectTransform>(root, "AwayEmoticon_up");
    m_HomeActive_Up = ComponentAt<RectTransform>(root, "HomeEmoticon_up");
    m_AwayActive_Down = ComponentAt<RectTransform>(root, "AwayEmoticon_down");
    m_HomeActive_Down = ComponentAt<RectTransform>(root, "HomeEmoticon_down");
    Transform* list = root ? root->Find("Emoticon_List") : nullptr;
    m_goEmoticonList = list;
    for (int i = 0; i < kEmoticons; ++i) {
        // Entries 0-3 sit in the first line and 4-7 in the second, with the numbering running on:
        // index 5 is "Emotion_Line2/emo_5".
        const std::string path = engine::Format(i < 4 ? "Emotion_Line1/emo_{0}" : "Emotion_Line2/emo_{0}", i);
        EmotionUnit& entry = m_EmoList[static_cast<size_t>(i)];
        entry.m_background = ComponentAt<engine::Image>(list, path);
        entry.m_emo = ComponentAt<engine::Image>(list, path + "/emoticon");
        // Types count from 1 and entries from 0, so entry 0 shows type 1 as "emo_1_1_2". The list
        // uses the second frame as its still picture.
        if (engine::Image* emo = entry.m_emo.get())
            emo->sprite(PackSprite(SPRITE_PACK::eSP_Q9_FIXED_EMOTICON, GetEmoticonSprite(i + 1, 2)));
    }
    m_EmoCloseBt = ObjectAt(root, "EmoticonCloseButton");
    if (DelayActiveFade_UGUI* away = m_AwayActive.get()) away->SetActive(false);
    if (DelayActiveFade_UGUI* home = m_HomeActive.get()) home->SetActive(false);
    // Has to agree with the list hidden just below, because ChatWindowToggle flips this flag and
    // shows the list by its new value.
    m_bChatWinShow = false;
    ShowObject(list, false);
    // These four sprites must be loaded before ShowOptionSprites at the end, which puts them on
    // the two buttons.
    m_sprChatOn = PackSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "ico_chat_on");
    m_sprChatOff = PackSprite(SPRITE_PACK::eSP_Q9_FIXED_A, "ico_chat_off");
    m_sprChatOn_tog = PackSprite(SPRITE_PACK::eSP_Q9_INGAME_A, "toggle_on");
    m_sprChatOff_tog = PackSprite(SPRITE_PACK::eSP_Q9_INGAME_A, "toggle_off");
    Show(m_EmoticonFunctionButton.get(), false);
    ShowOptionSprites(GAME_OPTION_MANAGER::USE_EMOTICON());
}

void TPU_IGEmoticon::SetActive(bool bActive) { ShowObject(m_RootObj.get(), bActive); }

void TPU_IGEmoticon::ShowOptionSprites(bool bOn) {
    if (engine::Image* toggle = m_EmoticonFunctionButton.get()) toggle->sprite(bOn ? m_sprChatOn_tog : m_sprChatOff_tog);
    if (engine::Image* open = m_EmoticonWinButton.get()) open->sprite(bOn ? m_sprChatOn : m_sprChatOff);
}

void TPU_IGEmoticon::ChatWindowToggle() {
    m_bChatWinShow = !m_bChatWinShow;
    ShowObject(m_goEmoticonList.get(), m_bChatWinShow);
    if (GameObject* close = m_EmoCloseBt.get()) ShowObject(close->transform(), m_bChatWinShow);
    // Opening the list trades the open button for the option toggle; CloseEmoticonList trades them
    // back.
    Show(m_EmoticonWinButton.get(), false);
    Show(m_EmoticonFunctionButton.get(), true);
}

void TPU_IGEmoticon::ChatFunctionToggle() {
    const bool on = !GAME_OPTION_MANAGER::USE_EMOTICON();
    // Written before the list closes, because CloseEmoticonList reads the option back to choose
    // the sprites.
    GAME_OPTION_MANAGER::USE_EMOTICON(on);
    CloseEmoticonList();
    GAME_OPTION_MANAGER::SaveGameOptionData();
}

void TPU_IGEmoticon::ClickEmoticon() {
    if (GAME_OPTION_MANAGER::USE_EMOTICON()) return;
    GAME_OPTION_MANAGER::USE_EMOTICON(true);
    ShowOptionSprites(true);
}

void TPU_IGEmoticon::CloseEmoticonList() {
    if (GameObject* close = m_EmoCloseBt.get()) ShowObject(close->transform(), false);
    ShowObject(m_goEmoticonList.get(), false);
    // Cleared together with the list, so that the next ChatWindowToggle opens it and
    // ManHitGroupShow may act on the open button again.
    m_bChatWinShow = false;
    ShowOptionSprites(GAME_OPTION_MANAGER::USE_EMOTICON());
    Show(m_EmoticonWinButton.get(), true);
    Show(m_EmoticonFunctionButton.get(), false);
}

void TPU_IGEmoticon::CloseTeamTypeEmoticonList(int32_t side) {
    const TBAEPlayInfo* play = CurrentPlayInfo();
    const TBAETeam* mine = play ? play->MY_TEAM() : nullptr;
    // The side is compared with the numeric value of the user's team type; without a match or an
    // own team nothing closes.
    if (mine && static_cast<int32_t>(mine->TEAM_TYPE()) == side) CloseEmoticonList();
}

void TPU_IGEmoticon::AllClose() {
    // Closing the list first means that a later SetActive(true) brings the panel back with the
    // list shut and the open button in place.
    CloseEmoticonList();
    ShowObject(m_RootObj.get(), false);
}

void TPU_IGEmoticon::ManHitGroupShow(bool bShown) {
    // While the list is open the option toggle is on screen instead of the open button, so the
    // button must not come up beside it.
    if (m_bChatWinShow) return;
    Show(m_EmoticonWinButton.get(), !bShown);
}

void TPU_IGEmoticon::MoveBubblesUp() {
    // Only a bubble that is on screen is moved. A hidden one is hung anew by ActiveEmoticon when
    // it is next used.
    if (DelayActiveFade_UGUI* away = m_AwayActive.get(); away && away->gameObject()->activeSelf())
        Hang(away, m_AwayActive_Up.get(), m_AwayShow.get(), m_vDefalutRotate);
    if (DelayActiveFade_UGUI* home = m_HomeActive.get(); home && home->gameObject()->activeSelf())
        Hang(home, m_HomeActive_Up.get(), m_HomeShow.get(), m_vDefalutRotate);
}

void TPU_IGEmoticon::ChangeGameState(TMATCHPLAYER_STATE eState) {
    using S = TMATCHPLAYER_STATE;
    // Stored for every state, also those the switch passes over, because ActiveEmoticon needs the
    // replay and start states to choose its anchors.
    m_eState = eState;
    switch (eState) {
        case S::eTPS_QRB9_RTPLAY_BATTER_APP:
        case S::eTPS_QRB9_RTPLAY_PITCHER_APP:
            SetActive(true);
            MoveBubblesUp();
            break;
        case S::eTPS_QRB9_RTPLAY_FIRST_TRANSITION_OUT:
        case S::eTPS_QRB9_RTPLAY_SECOND_TRANSITION_OUT:
        case S::eTPS_QRB9_DIRECTOR1_PREPARE:
        case S::eTPS_QRB9_DIRECTOR1_PLAY:
        case S::eTPS_QRB9_DIRECTOR2_PREPARE:
        case S::eTPS_QRB9_DIRECTOR2_PLAY:
            SetActive(false);
            MoveBubblesUp();
            break;
        case S::eTPS_QRB9_RTPLAY_STRATEGY_TURN:
        case S::eTPS_QRB9_RTPLAY_CHANGE_INNING:
        case S::eTPS_QRB9_RTPLAY_AI_STRATEGY_TURN:
            // With the option off the panel stays as it was, shown or hidden; the at-bat states
            // above show it whatever the option says.
            if (GAME_OPTION_MANAGER::USE_EMOTICON()) SetActive(true);
            break;
        default:
            break;
    }
}

void TPU_IGEmoticon::ActiveEmoticon(int32_t side) {
    // Each side's current emoticon is kept by the online match's team entries; without an online
    // match there is none to show.
    const RTPlayManager* online = TINFO::RTPLAY();
    if (online == nullptr) return;
    ActiveEmoticon(side, online->GetEmoticonType(side == 0 ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME));
}

void TPU_IGEmoticon::ActiveEmoticon(int32_t side, E_EMOTICON_TYPE eType) {
    const int32_t type = static_cast<int32_t>(eType);
    if (type < 1 || type > kEmoticons) return;  // no such emoticon: nothing to show
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIAdjustRuleTBL* rules = tables ? tables->GetTable<SIAdjustRuleTBL>(TBL::eTBL_SIADJUST_RULE_TBL) : nullptr;
    // Without the rule table the stay is 0, which leaves just the two half-second fades.
    const float keep = rules ? rules->GetData(ADJUST_RULE::eAR_EMOTICON_TIME) : 0.0f;
    // The replay and the start of play use the lower anchors with the image turned by 180 degrees
    // about x; every other state uses the upper ones.
    const bool down = m_eState == TMATCHPLAYER_STATE::eTPS_QRB9_REPLAY_PLAY || m_eState == TMATCHPLAYER_STATE::eTPS_QRB9_RTPLAY_START;
    const bool away = side == 0;
    RectTransform* anchor = away ? (down ? m_AwayActive_Down.get() : m_AwayActive_Up.get())
                                 : (down ? m_HomeActive_Down.get() : m_HomeActive_Up.get());
    DelayActiveFade_UGUI* bubble = away ? m_AwayActive.get() : m_HomeActive.get();
    // Place, turn and frames are set before the fade starts, so the bubble does not come up with
    // the previous emoticon.
    Hang(bubble, anchor, away ? m_AwayShow.get() : m_HomeShow.get(), down ? m_vDownRotate : m_vDefalutRotate);
    if (SpriteAni* ani = away ? m_AwayEmoAni.get() : m_HomeEmoAni.get()) ani->ReSet(GetEmoticonSprite(type, 1), GetEmoticonSprite(type, 2));
    if (bubble != nullptr) bubble->SetFadeInOut(0.5f, keep, 0.5f);
}

void TPU_IGEmoticon::ResultEmoticonAni(const std::string& name) {
    Transform* root = m_RootObj.get();
    // Layer 0 from time 0.0, so a repeated call starts the animation over.
    if (engine::Animator* ani = root ? root->gameObject()->GetComponent<engine::Animator>() : nullptr) ani->Play(name, 0, 0.0f);
}

void TPU_IGEmoticon::Destory() {
    // This really destroys the scene object. With the root reference dropped, later calls of
    // SetParent and ResultEmoticonAni find no root and do nothing.
    if (Transform* root = m_RootObj.get()) Object::DestroyImmediate(root->gameObject());
    m_RootObj = nullptr;
    m_EmoList = {};
}

void TPU_IGEmoticon::SetParent(RectTransform* parent) {
    if (Transform* root = m_RootObj.get(); root && parent) root->SetParent(parent->transform(), false);
}

}  // namespace ballpark
