#pragma once
// TPU_Friend_BattlePlayer: the friend screen's battle tab, the (at most five) recent opponents of
// online matches in rows alternating the holder's two battle row templates, with an invite button
// that moves under the tapped row and sends a friend invitation to that opponent.
//
//     tab.SetUIObject(screenRoot->Find("InBox/BattleListGroup"));
//     tab.SetUIScroll(holder);
//     tab.SetList();                 // rows from FriendManager's recent opponents
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/CFriendUI.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/CFriendBattleUIData.h"
#include "ui/friend/FriendSiblingOrder.h"

namespace ballpark {

class TPU_Friend_BattlePlayer : public TPUIObject, private FriendSiblingOrder {
public:
    using FriendSiblingOrder::GetHierachyIndex;
    using FriendSiblingOrder::SetHierachyIndex;
    using FriendSiblingOrder::SetHierachyLast;

    static constexpr int32_t kRows = 5;
    // The friends a user may have.
    static constexpr int32_t kFriendLimit = 50;

    void SetUIObject(Transform* root) override { m_RootObj = root; }
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_BATTLE_LIST; }

    void SetUIScroll(CFriendUI* holder);
    // Every row gives its object back; opponents who became friends are dropped; one row per
    // opponent, in list order.
    void SetList();
    std::shared_ptr<CFriendBattleScrollUiBack> GetBackObjList(int32_t row);
    void AddBack(const std::shared_ptr<CFriendBattleScrollUiBack>& back);
    // The first row with an object and that team key, selected; none otherwise.
    CFriendBattleUIData* Find(int32_t nTeamDBKey);
    // A row was tapped: with 50 friends string 174 (with 50), an invited opponent string 558307 (with
    // the name), both case 82; else the invite button moves right under the row.
    void OnClickMember(int32_t nTeamDBKey);
    CFriendBattleUIData* GetCurrentData() const;
    void ANS_FRIEND_MAIL_ADD(int32_t nTeamDBKey);
    void CloseTab();
    void Clear();
    int32_t GetNextHiearcy();
    void OnScroll() {}
    void Destory() { SetActive(false); }
    bool IsInviteShown() const;

    Ref<Transform> m_RootObj;
    std::vector<std::shared_ptr<CFriendBattleScrollUiBack>> m_BackObjList;
    std::array<std::unique_ptr<CFriendBattleUIData>, kRows> m_List;
    Ref<CFriendUI> m_FriendUI;
    Ref<Transform> m_InviteBt;
    int32_t m_nCurHiearcyCount = 0;
    int32_t m_nHiearcyCount = 0;
    int32_t m_selectedListIndex = -1;
    int32_t m_RootHiearchyIdx = 0;

private:
    Transform* Parking() const;
    void ParkInvite();
};

}  // namespace ballpark
