#pragma once
// TPU_IGEmoticon: the emoticon panel of an online match, on the in-game group's child "Emoticon":
// the button "EmoticonButton" that opens the list "Emoticon_List" of eight emoticons, the on/off
// toggle "Emoticon_Function_BT" for showing emoticons at all, and one speech bubble per side
// ("AwayEmoticon", "HomeEmoticon") in which an emoticon flips between its two frames, fades in,
// stays for the rule table's time and fades out. The bubbles hang from the "up" anchors during play
// and from the "down" anchors, upside down, during a replay. The panel's root animator plays the
// result animation at the game end.
//
//     emoticon.SetUIObject(groupRoot->Find("Emoticon"));
//     emoticon.ActiveEmoticon(0, E_EMOTICON_TYPE::eET_3);  // the away side's bubble
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/enum/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Engine.h"
#include "match/realtime/RTPlayManager.h"
#include "tables/TMATCHPLAYER_STATE.h"
#include "ui/framework/DelayActiveFade_UGUI.h"
#include "ui/framework/SpriteAni.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

struct EmotionUnit {
    Ref<engine::Image> m_emo;
    Ref<engine::Image> m_background;
};

class TPU_IGEmoticon : public TPUIObject {
public:
    static constexpr int kEmoticons = 8;

    // Binds the template, hides both bubbles, shows each entry's emoticon, closes the list and
    // shows the open button and the toggle for the emoticon option.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_EMOTICON; }

    void ChatWindowToggle();
    // Flips the emoticon option and saves it; the list closes.
    void ChatFunctionToggle();
    // A pick turns a switched-off option on, in memory only.
    void ClickEmoticon();
    void CloseEmoticonList();
    // Closes the list when the side is the user's own.
    void CloseTeamTypeEmoticonList(int32_t side);
    void AllClose();
    // While the list is closed, the open button shows exactly when no stick group is on screen.
    void ManHitGroupShow(bool bShown);
    void ChangeGameState(TMATCHPLAYER_STATE eState);
    // The side's current emoticon as the online match keeps it (0 away, else home); none shows
    // nothing.
    void ActiveEmoticon(int32_t side);
    // Shows the emoticon in the side's bubble (0 away, else home); a type outside 1-8 is dropped.
    void ActiveEmoticon(int32_t side, E_EMOTICON_TYPE eType);
    void ResultEmoticonAni(const std::string& name);
    static std::string GetEmoticonSprite(int32_t type, int32_t frame);
    void Destory();
    void SetParent(RectTransform* parent);

    Transform* ROOT() const { return m_RootObj.get(); }
    engine::Image* WIN_BUTTON() const { return m_EmoticonWinButton.get(); }
    engine::Image* FUNCTION_BUTTON() const { return m_EmoticonFunctionButton.get(); }
    Transform* EMOTICON_LIST() const { return m_goEmoticonList.get(); }
    const EmotionUnit& Entry(int i) const { return m_EmoList[static_cast<size_t>(i)]; }
    DelayActiveFade_UGUI* Bubble(int side) const { return side == 0 ? m_AwayActive.get() : m_HomeActive.get(); }
    engine::Image* BubbleImage(int side) const { return side == 0 ? m_AwayShow.get() : m_HomeShow.get(); }
    bool CHAT_WIN_SHOW() const { return m_bChatWinShow; }

private:
    void MoveBubblesUp();
    void ShowOptionSprites(bool bOn);

    Ref<Transform> m_RootObj;
    Ref<engine::Image> m_AwayShow, m_HomeShow;
    Ref<DelayActiveFade_UGUI> m_AwayActive, m_HomeActive;
    Ref<SpriteAni> m_AwayEmoAni, m_HomeEmoAni;
    Ref<RectTransform> m_AwayActive_Up, m_HomeActive_Up;
    Ref<RectTransform> m_AwayActive_Down, m_HomeActive_Down;
    Ref<engine::Image> m_EmoticonWinButton;
    Ref<engine::Image> m_EmoticonFunctionButton;
    std::array<EmotionUnit, kEmoticons> m_EmoList;
    std::shared_ptr<engine::Sprite> m_sprChatOn, m_sprChatOff;
    std::shared_ptr<engine::Sprite> m_sprChatOn_tog, m_sprChatOff_tog;
    Ref<Transform> m_goEmoticonList;
    Ref<GameObject> m_EmoCloseBt;
    bool m_bChatWinShow = false;
    TMATCHPLAYER_STATE m_eState = static_cast<TMATCHPLAYER_STATE>(0);
    Vector3 m_vPosZero = Vector3::zero();
    Vector3 m_vDefaultScale = Vector3(1, 1, 1);
    Vector3 m_vDefalutRotate = Vector3::zero();
    Vector3 m_vDownRotate = Vector3(180, 0, 0);
};

}  // namespace ballpark
