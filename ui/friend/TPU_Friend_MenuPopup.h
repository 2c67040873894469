#pragma once
// TPU_Friend_MenuPopup: the per-friend menu ("InBox/FriendListGroup/UIFriendMenuPopup") with its
// battle, delete and message buttons (1022, 1023, 1039, handled by the friend screen). The list
// view moves the same object under a tapped row; Show sizes it for the friend: 312 high with the
// battle button for an online friend, 250 without it otherwise. The friend index of the last Show
// stays until the next one.
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class TPU_Friend_MenuPopup : public TPUIObject {
public:
    static constexpr float kOnlineHeight = 312.0f;
    static constexpr float kOfflineHeight = 250.0f;
    static constexpr std::uint32_t kBattleString = 147;
    static constexpr std::uint32_t kDeleteString = 148;
    static constexpr std::uint32_t kMessageString = 146;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_MENU_LIST; }

    void Show(std::int32_t nFriendIdx, std::uint8_t btOnlineState, const std::string& strName, float fPosY);
    void Destory() { SetActive(false); }
    void SetParent(RectTransform* parent);
    bool IsShow() const;
    // Writes the captions in the language now in force.
    void SetText();

    std::int32_t UserIndex() const { return m_nUserIndex; }
    Vector2 SizeDelta() const { return m_sizeDelta; }
    Transform* Root() const { return m_RootObj.get(); }

private:
    Ref<Transform> m_RootObj;
    Ref<engine::Text> m_textName;
    Ref<engine::Text> m_textBt1;
    Ref<engine::Text> m_textBt2;
    Ref<engine::Text> m_textBt3;
    Ref<GameObject> m_BattleBt;
    Ref<GameObject> m_DeleteBt;
    Ref<RectTransform> m_BackTrRect;
    std::int32_t m_nUserIndex = -1;
    Vector2 m_sizeDelta{0.0f, 0.0f};
};

}  // namespace ballpark
