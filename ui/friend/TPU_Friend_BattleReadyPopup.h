#pragma once
// TPU_Friend_BattleReadyPopup: the friend screen's popup ("UIFriendBattleReadyPopup") telling the user
// who asked for a battle that the friend is being asked, until the friend answers or the user closes
// it (which cancels the request): title string 141, description string 142 with the friend's team
// name, button string 143.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/FriendSiblingOrder.h"

namespace ballpark {

class TPU_Friend_BattleReadyPopup : public TPUIObject, private FriendSiblingOrder {
public:
    using FriendSiblingOrder::SetHierachyLast;

    enum class enumText : uint8_t { title = 0, desc = 1, bt = 2, max = 3 };

    // Stores the root, binds and fills the texts.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_BATTLE_READY_POPUP; }
    void SetText();
    // Stores the friend, writes the description with the name and shows the popup.
    void Show(int32_t nUserIndex, const std::string& strTeamName);
    bool IsShow() const;
    void Destory() { SetActive(false); }

    Ref<Transform> m_RootObj;
    std::array<Ref<engine::Text>, static_cast<size_t>(enumText::max)> m_textList;
    std::string m_strTeamName;
    int32_t m_nUserIndex = -1;
};

}  // namespace ballpark
