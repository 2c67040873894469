#pragma once
// TPU_Friend_List: the friend tab's list view, "InBox/FriendListGroup" of the friend screen. Two
// sections, each a header bar (element 0) and rows: online friends, then offline friends. Rows are
// objects from a pool, copied from two alternating templates by row parity, and a row that goes is
// hidden and handed back, never destroyed while the screen lives. The list does not talk to the
// server: the network client and the friend manager feed it (AddFriendUI, then RecvDataEnd; a
// ranking pass restarts it with AllBackFriendList and ends with the delete check).
//
// The sort keeps rows in use in the order they were filled and puts free rows behind them; rank
// labels are dense over the friends' rankings (5, 5, 7 give "1", "1", "2"). Section heights come
// from the row count and the layouts' spacing and padding, the per-friend menu counted in the
// section that holds it.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "data/CFriendInfo.h"
#include "data/CFriendUI.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIObject.h"
#include "ui/friend/CFriendListUIData.h"
#include "ui/friend/FriendSiblingOrder.h"

namespace ballpark {

class TPU_Friend_List : public TPUIObject, private FriendSiblingOrder {
public:
    using FriendSiblingOrder::GetHierachyIndex;
    using FriendSiblingOrder::SetHierachyIndex;
    using FriendSiblingOrder::SetHierachyFirst;
    using FriendSiblingOrder::SetHierachyLast;

    using Row = std::shared_ptr<CFriendListUIData>;
    using Section = std::vector<Row>;
    static constexpr std::int32_t BAR_NEXT_START = 1;
    static constexpr std::uint32_t kOnlineCountString = 153;
    static constexpr std::uint32_t kOfflineHeaderString = 152;
    static constexpr const char* kOnlineBattleColor = "4D7BC7";
    static constexpr const char* kOfflineBattleColor = "7D899A";

    void SetUIObject(Transform* root) override { m_RootObj = root; }
    // Shows or hides the list when that changes its state, recomputing both section heights first.
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_FRIEND_LIST; }

    // The row template holder, from the friend manager.
    void Init(Transform* screenRoot);
    void SetUIScroll(CFriendUI* holder);
    void CloseTab() { SetActive(false); }
    void SetScrollFirst() {}
    void OnScroll() {}
    // Every row and pooled record dropped.
    void Clear();

    void AllBackFriendList();
    void AddFriendUI(const CFriendInfo& info);
    void RecvDataEnd() { SetSortList(); }
    void SetSortList();
    void AddCheckDeleteFriend(std::int32_t nFriendIdx) { m_check_delete_friend_list.insert(nFriendIdx); }
    const std::set<std::int32_t>& CheckDeleteFriendList() const { return m_check_delete_friend_list; }
    void CheckDeleteFriend();
    void DeleteList(std::int32_t nFriendIdx);
    void SetOffLine(std::int32_t nFriendIdx);
    // Refreshes the row of that friend (online section first) without touching the selection; false
    // when the list has none.
    bool ReSetData(const CFriendInfo& info);
    // The first row of that friend becomes the selection; none (and the selection kept) without one.
    CFriendListUIData* ClickListMember(std::int32_t nFriendIdx);
    CFriendListUIData* GetCurrentData() const;
    // The per-friend menu under the row, tinted and enabled for the friend's online state.
    void ActiveFriendSubMenu(CFriendListUIData* row, const CFriendInfo& info);
    void ScrollClacContentSize();
    void SetText();

    // What the screen and its tests read.
    const Section& OnlineSection() const { return m_FriendOnList; }
    const Section& OfflineSection() const { return m_FriendOffList; }
    std::size_t PoolCount() const { return m_BackObjList.size(); }
    std::int32_t OnlineCount() const { return m_nOnlineCnt; }
    std::int32_t SelectedFriendIdx() const { return m_selectedFriendIdx; }
    RectTransform* OnlineContent() const { return m_OnlineContent_RTr.get(); }
    RectTransform* OfflineContent() const { return m_RankContent_RTr.get(); }
    bool IsActive() const;

private:
    std::shared_ptr<CFriendListScrollUiBack> FetchObject(std::int32_t nRowNumber);
    void AddBack(const std::shared_ptr<CFriendListScrollUiBack>& obj);
    void PlaceRows(Section& section, RectTransform* content);
    void WriteRankLabels();
    void ClacContentSize_Normal(const Section& section, RectTransform* content, const VerticalLayoutGroup* layout);
    void ClacContentSize_SubMenu(Transform* before, Transform* now);
    float Spacing(const Transform* content) const;
    // The first row of that friend, online section first, or none.
    CFriendListUIData* FindRow(std::int32_t nFriendIdx) const;
    GameObject* SubMenu() const;

    Ref<Transform> m_RootObj;
    std::vector<std::shared_ptr<CFriendListScrollUiBack>> m_BackObjList;
    Section m_FriendOnList;
    Section m_FriendOffList;
    Ref<CFriendUI> m_FriendUI;
    Ref<engine::Text> m_OnlineCntText;
    Ref<engine::Text> m_RankText;
    std::int32_t m_nOnlineCnt = 0;
    Row m_OnLineBar;
    Row m_OffLineBar;
    std::int32_t m_nInsertOnCnt = 1;
    std::int32_t m_nInsertOffCnt = 1;
    Ref<RectTransform> m_OnlineContent_RTr;
    Ref<VerticalLayoutGroup> m_OnlineContent_VLG;
    Ref<RectTransform> m_RankContent_RTr;
    Ref<VerticalLayoutGroup> m_RankContent_VLG;
    Ref<Transform> m_SubMenuBeforeParent;
    Ref<Transform> m_SubMenuParent;
    float m_fItemHSize = 0.0f;
    float m_fSubMenuHSize = 0.0f;
    Ref<Transform> m_SelectedFriendTr;
    std::set<std::int32_t> m_check_delete_friend_list;
    std::int32_t m_selectedFriendIdx = -1;
};

}  // namespace ballpark
