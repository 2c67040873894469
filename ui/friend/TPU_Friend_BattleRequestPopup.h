#pragma once
// TPU_Friend_BattleRequestPopup: the popup the friend manager owns for answering a friend's battle
// request (kind battle) or a friend invitation pushed by the server (kind invite). Loaded on first
// use from "UIPrefabs/UIFriendBattleRequestPopup" under the upper canvas; its captions are written
// once at load (OK string 149, cancel string 150).
//
// Accepting a battle checks the line-up first (string 1100106, case 32, the popup stays), closes
// what the current screen needs closed, makes the friend screen current and then sends the answer;
// declining sends response 1. Every press is ignored while the client is not connected.
#include <cstdint>
#include <string>

#include "data/FriendPopupOutlets.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/FriendSiblingOrder.h"
#include "ui/friend/FriendUpperWidget.h"

namespace ballpark {

class TPU_Friend_BattleRequestPopup : public TPUIObject, public FriendRequestPopupOutlet, public FriendUpperWidget,
                                      private FriendSiblingOrder {
public:
    using FriendSiblingOrder::SetHierachyLast;

    enum class enumPopupType : uint8_t { invite = kTypeInvite, battle = kTypeBattle, max = 2 };
    enum class enumText : uint8_t { title = 0, ok = 1, cancel = 2, time = 3, max = 4 };
    static constexpr const char* kTemplate = "UIPrefabs/UIFriendBattleRequestPopup";

    void SetUIObject(Transform* root) override;
    void SetActive(bool bShow) override;
    void DelayActive(bool /*bShow*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_BATTLE_REQUEST_POPUP; }

    // --- FriendRequestPopupOutlet
    void Show(uint8_t eType, int32_t nUserIndex, const std::string& strName) override;
    void Hide() override { SetActive(false); }
    void Close() override;
    bool IsShow() const override;
    void OnClick(int32_t iButton) override;
    void Destory() override;

    void SetTimeText(const std::string& text);
    bool LoadObj(Transform* parent, const std::string& path, int32_t siblingIndex);
    std::string TitleText() const;

    enumPopupType m_ePopupType = enumPopupType::battle;
    Ref<engine::Text> m_textList[static_cast<int>(enumText::max)];
    int32_t m_nUserIndex = -1;
    std::string m_szTeamName;

private:
    void AcceptBattle();
    // Closes what the current UI group needs closed before the friend screen takes over.
    static void CloseForFriendScreen();
};

}  // namespace ballpark
