/*
 * Keeps the friend list as two sections, online and offline, each a vector with its header bar
 * first and friend rows after it. SetUIScroll builds the bars and the object pool,
 * AllBackFriendList frees the rows, AddFriendUI refills them one friend at a time, and SetSortList
 * then orders, places, sizes and labels the result. Removing a row or taking a friend offline ends
 * in SetSortList as well. One submenu is shared by both sections, and the content heights have to
 * allow for it whenever it opens or moves.
 */
#include "ui/friend/TPU_Friend_List.h"

#include <algorithm>
#include <string>

#include "data/FriendManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

void Show(GameObject* go, bool bShow) {
    if (go) go->SetActive(bShow);
}

// If the string cannot be formatted, it is shown unformatted instead of leaving the text empty.
std::string OnlineCountText(std::int32_t count) {
    const std::string format = NMStringTBL::GetString(TPU_Friend_List::kOnlineCountString);
    std::string out;
    return TryFormat(out, format, count) ? out : format;
}

// An insertion sort, stable for any comparison (a row without a record compares equal to every
// row, which is no strict order for the library's sorts).
template <class It, class Less>
void StableInsertionSort(It first, It last, Less less) {
    // Only neighbours are compared, so a row without a record stops the movement past it: rankings
    // 5, none, 3 stay in that order.
    for (It i = first; i != last; ++i)
        for (It j = i; j != first && less(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
}

void SetHeight(RectTransform* rt, float height) {
    if (!rt) return;
    Vector2 size = rt->sizeDelta();
    size.y = height;
    rt->sizeDelta(size);
}

}  // namespace

// ---- setup ----

void TPU_Friend_List::Init(Transform* /*screenRoot*/) {
    // Picks up the holder the manager already has, or none; SetUIScroll later replaces it with the
    // one it is given.
    const FriendManager* friends = TINFO::friend_();
    m_FriendUI = friends ? friends->m_FriendUI.get() : nullptr;
}

void TPU_Friend_List::SetUIScroll(CFriendUI* holder) {
    m_FriendUI = holder;
    if (!holder) return;
    Transform* backup = holder->m_Backup_Root.get();
    const std::pair<GameObject*, bool> templates[] = {{holder->m_FriendScoll_Item_0.get(), true},
                                                      {holder->m_FriendScoll_Item_1.get(), false}};
    // The templates join the pool as usable rows, one for each parity, and are cloned only when
    // the pool has none left of that parity.
    for (const auto& [tmpl, parity] : templates) {
        if (!tmpl) continue;
        auto record = std::make_shared<CFriendListScrollUiBack>();
        record->m_bOrign0 = parity;
        record->m_Obj = tmpl;
        tmpl->SetActive(false);
        tmpl->transform()->SetParent(backup, false);
        m_BackObjList.push_back(record);
    }
    Transform* parent = holder->m_FriendScoll_Parent.get();
    m_OnlineCntText = ComponentAt<engine::Text>(holder->m_Online_Friend ? holder->m_Online_Friend->transform() : nullptr, "TopInfo/Text");
    m_RankText = ComponentAt<engine::Text>(holder->m_Rank_Friend ? holder->m_Rank_Friend->transform() : nullptr, "TopInfo/Text");
    if (engine::Text* text = m_RankText.get()) text->text(NMStringTBL::GetString(kOfflineHeaderString));

    m_OnLineBar = std::make_shared<CFriendListUIData>();
    m_OnLineBar->m_Obj = std::make_shared<CFriendListScrollUiBack>();
    m_OnLineBar->m_Obj->m_Obj = holder->m_Online_Friend.get();
    if (GameObject* bar = holder->m_Online_Friend.get()) {
        bar->transform()->SetParent(parent, false);
        // Puts the online header above whatever else the scroll parent holds.
        bar->transform()->SetSiblingIndex(0);
    }
    m_OnLineBar->m_eType = CFriendListUIData::enumType::onLine_bar;
    // The bar must be the first entry of its section, since the loops over friends begin at
    // BAR_NEXT_START to skip it.
    m_FriendOnList.push_back(m_OnLineBar);
    // Row numbers start at 1, so the first friend is odd and uses m_FriendScoll_Item_1, and the
    // second uses m_FriendScoll_Item_0.
    m_nInsertOnCnt = 1;

    m_OffLineBar = std::make_shared<CFriendListUIData>();
    m_OffLineBar->m_Obj = std::make_shared<CFriendListScrollUiBack>();
    m_OffLineBar->m_Obj->m_Obj = holder->m_Rank_Friend.get();
    if (GameObject* bar = holder->m_Rank_Friend.get()) {
        // Hidden until SetSortList finds at least one offline friend.
        bar->SetActive(false);
        bar->transform()->SetParent(parent, false);
    }
    m_OffLineBar->m_eType = CFriendListUIData::enumType::offLine_bar;
    m_FriendOffList.push_back(m_OffLineBar);
    m_nInsertOffCnt = 1;

    Transform* online = holder->m_Online_Content.get();
    Transform* offline = holder->m_Rank_content.get();
    m_OnlineContent_RTr = online ? online->gameObject()->GetComponent<RectTransform>() : nullptr;
    m_OnlineContent_VLG = online ? online->gameObject()->GetComponent<VerticalLayoutGroup>() : nullptr;
    m_RankContent_RTr = offline ? offline->gameObject()->GetComponent<RectTransform>() : nullptr;
    m_RankContent_VLG = offline ? offline->gameObject()->GetComponent<VerticalLayoutGroup>() : nullptr;
    const GameObject* item = holder->m_FriendScoll_Item_0.get();
    const RectTransform* itemRect = item ? item->GetComponent<RectTransform>() : nullptr;
    // Both heights are measured once here and reused in the section heights; a missing object or
    // component counts as 0.
    m_fItemHSize = itemRect ? itemRect->rect().height : 0.0f;
    const GameObject* menu = holder->m_FriendSubMenu.get();
    const RectTransform* menuRect = menu ? menu->GetComponent<RectTransform>() : nullptr;
    m_fSubMenuHSize = menuRect ? menuRect->rect().height : 0.0f;
}

bool TPU_Friend_List::IsActive() const {
    const Transform* root = m_RootObj.get();
    return root && root->gameObject()->activeSelf();
}

void TPU_Friend_List::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (!root || root->gameObject()->activeSelf() == bActive) return;
    // Heights are brought up to date before the switch. The count relies on each row's own active
    // flag, so it is right even while the root is hidden.
    ScrollClacContentSize();
    root->gameObject()->SetActive(bActive);
}

void TPU_Friend_List::Clear() {
    for (const auto& record : m_BackObjList) record->Clear();
    for (Section* section : {&m_FriendOnList, &m_FriendOffList})
        for (const Row& row : *section) row->Clear();
    // The sections lose their bars too, so SetUIScroll has to run again before friends are added;
    // otherwise the first friend would take the bar's place.
    m_BackObjList.clear();
    m_FriendOnList.clear();
    m_FriendOffList.clear();
}

// ---- row objects ----

std::shared_ptr<CFriendListScrollUiBack> TPU_Friend_List::FetchObject(std::int32_t nRowNumber) {
    // The row number's parity selects the template, which gives the alternating look: 4 takes an
    // object of m_FriendScoll_Item_0, 5 one of m_FriendScoll_Item_1.
    const bool parity = nRowNumber % 2 == 0;
    std::shared_ptr<CFriendListScrollUiBack> record;
    const auto found = std::find_if(m_BackObjList.begin(), m_BackObjList.end(),
                                    [parity](const auto& r) { return r->m_bOrign0 == parity; });
    CFriendUI* holder = m_FriendUI.get();
    if (found != m_BackObjList.end()) {
        record = *found;
        // Taken out of the pool, so that no second row can receive the same object.
        m_BackObjList.erase(found);
        // This parent, like the one given to a clone below, is provisional: PlaceRows moves the
        // object to the content of its section.
        if (GameObject* go = record->m_Obj.get(); go && holder) go->transform()->SetParent(holder->m_FriendScoll_Parent.get(), false);
    } else {
        record = std::make_shared<CFriendListScrollUiBack>();
        record->m_bOrign0 = parity;
        if (holder) {
            GameObject* copy = holder->Clone(parity ? holder->m_FriendScoll_Item_0.get() : holder->m_FriendScoll_Item_1.get());
            if (copy) copy->transform()->SetParent(holder->m_Online_Content.get(), false);
            record->m_Obj = copy;
        }
    }
    if (GameObject* go = record->m_Obj.get()) {
        // Reparenting and earlier use may leave another scale or an inactive object, so both are
        // set again for pooled and new objects alike.
        go->transform()->localScale(Vector3::one());
        go->SetActive(true);
    }
    return record;
}

// The object is only hidden and keeps its present parent until FetchObject takes it out again.
void TPU_Friend_List::AddBack(const std::shared_ptr<CFriendListScrollUiBack>& obj) {
    if (!obj) return;
    Show(obj->m_Obj.get(), false);
    m_BackObjList.push_back(obj);
}

// ---- filling ----

void TPU_Friend_List::AllBackFriendList() {
    // Nothing returns to the pool here. The rows stay in their sections with their objects,
    // switched off, and AddFriendUI looks for rows that are not enabled before it makes new ones.
    for (Section* section : {&m_FriendOnList, &m_FriendOffList})
        for (const Row& row : *section) row->SetActive(false);
    m_nOnlineCnt = 0;
    // Back to 1, the number of the first friend row after the bar.
    m_nInsertOnCnt = 1;
    m_nInsertOffCnt = 1;
}

void TPU_Friend_List::AddFriendUI(const CFriendInfo& info) {
    // Only state 1 counts as online here; any other value goes to the offline section.
    const bool online = info.btOnlineState == 1;
    Section& section = online ? m_FriendOnList : m_FriendOffList;
    std::int32_t& counter = online ? m_nInsertOnCnt : m_nInsertOffCnt;
    // The search starts after the bar. The min keeps the start iterator inside a section shorter
    // than BAR_NEXT_START, such as an empty one.
    const auto free = std::find_if(section.begin() + std::min<std::ptrdiff_t>(BAR_NEXT_START, section.size()), section.end(),
                                   [](const Row& row) { return !row->m_bEnable; });
    if (free == section.end()) {
        auto row = std::make_shared<CFriendListUIData>();
        // The counter is read before it is raised, so the first new row in a section is number 1.
        row->SetUp(FetchObject(counter++), &info);
        section.push_back(row);
        return;
    }
    CFriendListUIData& row = **free;
    // A free row that has lost its object gets a fresh one; otherwise it keeps its object and only
    // the data changes.
    if (!row.m_Obj || !row.m_Obj->m_Obj) {
        row.SetUp(FetchObject(counter++), &info);
        return;
    }
    row.ReSetData(&info);
    // Counted although no object was fetched, so the next new row still gets the right parity.
    ++counter;
}

// ---- the sort ----

void TPU_Friend_List::SetSortList() {
    // Recounts rather than trusting the insert counters, since rows may have been removed or moved
    // between sections. The sort numbers run on across the sections: three online friends get 0 to
    // 2 and the first offline friend gets 3.
    m_nOnlineCnt = 0;
    std::int32_t n = 0;
    for (std::size_t i = BAR_NEXT_START; i < m_FriendOnList.size(); ++i) {
        CFriendListUIData& row = *m_FriendOnList[i];
        if (row.m_bEnable) {
            row.m_SortCount = n++;
            ++m_nOnlineCnt;
        } else {
            // Free rows have to sort behind the used ones, because PlaceRows stops at the first
            // row that is not enabled.
            row.m_SortCount = CFriendListUIData::kFreeSortCount;
        }
    }
    if (engine::Text* text = m_OnlineCntText.get()) text->text(OnlineCountText(m_nOnlineCnt));
    // The online header is shown even with a count of 0, unlike the offline one.
    if (m_OnLineBar) m_OnLineBar->SetActive(true);
    std::int32_t offline = 0;
    for (std::size_t i = BAR_NEXT_START; i < m_FriendOffList.size(); ++i) {
        CFriendListUIData& row = *m_FriendOffList[i];
        if (row.m_bEnable) {
            row.m_SortCount = n++;
            ++offline;
        } else {
            row.m_SortCount = CFriendListUIData::kFreeSortCount;
        }
    }
    if (offline == 0) {
        // The loop includes entry 0, so this is what hides the offline bar once the last offline
        // friend is gone.
        for (const Row& row : m_FriendOffList)
            if (row->m_bEnable) row->SetActive(false);
    } else if (m_OffLineBar) {
        m_OffLineBar->SetActive(true);
    }
    if (m_nOnlineCnt > 0) PlaceRows(m_FriendOnList, m_OnlineContent_RTr.get());
    if (offline > 0) PlaceRows(m_FriendOffList, m_RankContent_RTr.get());
    // Heights count active row objects, so they are worked out after the rows have been placed and
    // switched on.
    ScrollClacContentSize();
    WriteRankLabels();
}

void TPU_Friend_List::PlaceRows(Section& section, RectTransform* content) {
    if (section.size() <= BAR_NEXT_START) return;
    // The bar is left out of the sort. Used rows were numbered in their present order, so they
    // keep it while free rows move to the back.
    std::stable_sort(section.begin() + BAR_NEXT_START, section.end(),
                     [](const Row& a, const Row& b) { return a->m_SortCount < b->m_SortCount; });
    GameObject* menu = SubMenu();
    const Transform* selected = m_SelectedFriendTr.get();
    bool menuUnderSelected = false;
    for (std::size_t i = BAR_NEXT_START; i < section.size() && section[i]->m_bEnable; ++i) {
        GameObject* go = section[i]->OBJECT();
        if (!go) continue;
        go->transform()->SetParent(content ? content->transform() : nullptr, false);
        // The header bar is not a child of the content, so positions are one lower than in the
        // vector: entry 1 becomes child 0.
        go->transform()->SetSiblingIndex(static_cast<int>(i) - 1);
        section[i]->SetActive(true);
        if (go->transform() == selected) menuUnderSelected = true;
    }
    // Placing the rows at the first positions pushes the open menu behind them, so it is put back
    // under the selected friend: with that row at 1, the menu goes to 2.
    if (menu && menu->activeSelf() && menuUnderSelected)
        menu->transform()->SetSiblingIndex(selected->GetSiblingIndex() + 1);
}

void TPU_Friend_List::WriteRankLabels() {
    // With no friend rows in either section there is nothing to label.
    if (m_FriendOnList.size() <= BAR_NEXT_START && m_FriendOffList.size() <= BAR_NEXT_START) return;
    std::vector<CFriendListUIData*> rows;
    // Both sections are ranked together, so an online and an offline friend can share a label.
    for (const Section* section : {&m_FriendOnList, &m_FriendOffList})
        for (std::size_t i = BAR_NEXT_START; i < section->size(); ++i) rows.push_back((*section)[i].get());
    StableInsertionSort(rows.begin(), rows.end(), [](const CFriendListUIData* a, const CFriendListUIData* b) {
        const CFriendInfo* ia = a->FRIEND_INFO();
        const CFriendInfo* ib = b->FRIEND_INFO();
        return ia && ib && ia->nRanking < ib->nRanking;
    });
    std::int32_t label = 1;
    const CFriendInfo* previous = nullptr;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CFriendInfo* info = rows[i]->FRIEND_INFO();
        // Equal rankings share a label and the next different one follows without a gap: 5, 5, 9
        // become 1, 1, 2. A row without a record never shares one.
        if (i > 0 && !(previous && info && previous->nRanking == info->nRanking)) ++label;
        rows[i]->SetTextRank(std::to_string(label));
        previous = info;
    }
}

// ---- removing and moving rows ----

void TPU_Friend_List::CheckDeleteFriend() {
    // The set holds the friends to keep, whatever its name suggests: a row whose index is missing
    // from it is removed. It must be filled before each call, since an empty set removes all
    // friend rows.
    FriendManager* friends = TINFO::friend_();
    for (Section* section : {&m_FriendOnList, &m_FriendOffList}) {
        for (std::size_t i = BAR_NEXT_START; i < section->size();) {
            // A copy of the shared pointer keeps the row alive through the erase. After an erase
            // the index stays put, because the next row has moved into this position.
            const Row row = (*section)[i];
            if (m_check_delete_friend_list.contains(row->m_FriendIdx)) {
                ++i;
                continue;
            }
            if (friends) friends->DeleteFriend(row->m_FriendIdx);
            AddBack(row->m_Obj);
            section->erase(section->begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (friends) friends->CheckDeleteFriend();
    // Emptied so that the next check starts from a new set.
    m_check_delete_friend_list.clear();
}

void TPU_Friend_List::DeleteList(std::int32_t nFriendIdx) {
    for (Section* section : {&m_FriendOnList, &m_FriendOffList}) {
        for (std::size_t i = BAR_NEXT_START; i < section->size(); ++i) {
            const Row row = (*section)[i];
            const GameObject* go = row->OBJECT();
            // Only a row that is showing its object matches, so a free row still carrying the same
            // index is passed over.
            if (row->m_FriendIdx != nFriendIdx || !go || !go->activeSelf()) continue;
            AddBack(row->m_Obj);
            section->erase(section->begin() + static_cast<std::ptrdiff_t>(i));
            // Sorting again renumbers the rest and updates the count, the bars, the heights and
            // the labels; returning at once avoids going on with a changed vector.
            SetSortList();
            return;
        }
    }
}

void TPU_Friend_List::SetOffLine(std::int32_t nFriendIdx) {
    for (std::size_t i = BAR_NEXT_START; i < m_FriendOnList.size(); ++i) {
        const Row row = m_FriendOnList[i];
        if (row->m_FriendIdx != nFriendIdx) continue;
        row->OffLine();
        m_FriendOnList.erase(m_FriendOnList.begin() + static_cast<std::ptrdiff_t>(i));
        // The row moves with its object instead of being rebuilt. It lands behind any free rows,
        // and the sort that follows brings it ahead of them.
        m_FriendOffList.push_back(row);
        SetSortList();
        return;
    }
}

// Refreshes the row where it stands: it does not change section and nothing is sorted, so a
// changed online state or ranking needs more than this call.
bool TPU_Friend_List::ReSetData(const CFriendInfo& info) {
    CFriendListUIData* row = FindRow(info.nFriend_idx);
    if (!row) return false;
    row->ReSetData(&info);
    return true;
}

// ---- selection and the per-friend menu ----

CFriendListUIData* TPU_Friend_List::FindRow(std::int32_t nFriendIdx) const {
    // The sections own the rows, so the pointer returned is good only until that row is erased.
    for (const Section* section : {&m_FriendOnList, &m_FriendOffList})
        for (const Row& row : *section)
            if (row->m_FriendIdx == nFriendIdx) return row.get();
    return nullptr;
}

CFriendListUIData* TPU_Friend_List::ClickListMember(std::int32_t nFriendIdx) {
    CFriendListUIData* row = FindRow(nFriendIdx);
    // An unknown index leaves the earlier selection standing.
    if (row) m_selectedFriendIdx = nFriendIdx;
    return row;
}

CFriendListUIData* TPU_Friend_List::GetCurrentData() const {
    // The selection is kept as an index and looked up each time, so a friend removed meanwhile
    // gives null instead of a dangling pointer. -1 means nothing is selected.
    return m_selectedFriendIdx == -1 ? nullptr : FindRow(m_selectedFriendIdx);
}

GameObject* TPU_Friend_List::SubMenu() const {
    const CFriendUI* holder = m_FriendUI.get();
    return holder ? holder->m_FriendSubMenu.get() : nullptr;
}

void TPU_Friend_List::ActiveFriendSubMenu(CFriendListUIData* row, const CFriendInfo& info) {
    GameObject* menu = SubMenu();
    const CFriendUI* holder = m_FriendUI.get();
    if (!menu || !holder) return;
    // Parked first, so if the battle button cannot be found the menu is left out of both lists.
    menu->transform()->SetParent(holder->m_Backup_Root.get(), false);
    Transform* battle = menu->transform()->Find("InBox/BattleBtn");
    if (!battle) return;
    const bool online = info.btOnlineState != 0;
    Transform* target = online ? holder->m_Online_Content.get() : holder->m_Rank_content.get();
    m_SubMenuParent = target;
    menu->transform()->SetParent(target, false);
    if (engine::Image* image = battle->gameObject()->GetComponent<engine::Image>())
        image->color(GameUtil::HexToColor(online ? kOnlineBattleColor : kOfflineBattleColor));
    if (engine::Button* button = battle->gameObject()->GetComponent<engine::Button>()) button->interactable(online);
    // Must run before the menu is switched on below, because its active flag tells whether the
    // height already includes it.
    ClacContentSize_SubMenu(m_SubMenuBeforeParent.get(), m_SubMenuParent.get());
    GameObject* go = row ? row->OBJECT() : nullptr;
    // The menu was just attached as the last child, so moving it does not shift the row: a row at
    // 2 puts the menu at 3.
    if (go) menu->transform()->SetSiblingIndex(go->transform()->GetSiblingIndex() + 1);
    // Remembered so that PlaceRows can put the menu back under this row after a sort.
    m_SelectedFriendTr = go ? go->transform() : nullptr;
    menu->SetActive(true);
}

// ---- section heights ----

float TPU_Friend_List::Spacing(const Transform* content) const {
    const VerticalLayoutGroup* layout = content ? content->gameObject()->GetComponent<VerticalLayoutGroup>() : nullptr;
    return layout ? layout->spacing : 0.0f;
}

void TPU_Friend_List::ScrollClacContentSize() {
    ClacContentSize_Normal(m_FriendOnList, m_OnlineContent_RTr.get(), m_OnlineContent_VLG.get());
    ClacContentSize_Normal(m_FriendOffList, m_RankContent_RTr.get(), m_RankContent_VLG.get());
}

void TPU_Friend_List::ClacContentSize_Normal(const Section& section, RectTransform* content,
                                             const VerticalLayoutGroup* layout) {
    // Works the height out from scratch. With rows of 80, spacing 10 and padding 5 + 5, three rows
    // give 240 + 20 + 10 = 270; an open menu of 120 in this section adds 120 + 10, making 400.
    if (section.empty() || !content) return;
    const float spacing = layout ? layout->spacing : 0.0f;
    std::int32_t n = 0;
    for (std::size_t i = BAR_NEXT_START; i < section.size(); ++i)
        if (const GameObject* go = section[i]->OBJECT(); go && go->activeSelf()) ++n;
    float h = m_fItemHSize * static_cast<float>(n);
    if (const GameObject* menu = SubMenu(); menu && menu->activeSelf()) {
        // The menu lives in one section at a time, so it is counted only where it is really a
        // child; the pointer comparison rules out another child with the same name.
        const Transform* child = content->transform()->Find(menu->name());
        if (child == menu->transform()) h += m_fSubMenuHSize + spacing;
    }
    const float padding = layout ? static_cast<float>(layout->padding.top + layout->padding.bottom) : 0.0f;
    // Gaps are one fewer than the rows, and the max keeps an empty section from getting a negative
    // one.
    SetHeight(content, h + spacing * static_cast<float>(std::max(n - 1, 0)) + padding);
}

// Adjusts the present heights instead of recomputing them. A change of section takes the menu and
// its gap off the old content, if the menu was showing, and adds them to the new one. In the same
// section they are added only if the menu was hidden; a visible one is already counted.
void TPU_Friend_List::ClacContentSize_SubMenu(Transform* before, Transform* now) {
    const GameObject* menu = SubMenu();
    const bool shown = menu && menu->activeSelf();
    auto grow = [this](Transform* content, float sign) {
        if (!content) return;
        RectTransform* rt = content->gameObject()->GetComponent<RectTransform>();
        if (rt) SetHeight(rt, rt->sizeDelta().y + sign * (m_fSubMenuHSize + Spacing(content)));
    };
    if (before != now) {
        if (before && shown) grow(before, -1.0f);
        grow(now, 1.0f);
        m_SubMenuBeforeParent = now;
    } else if (!shown) {
        grow(now, 1.0f);
    }
}

// ---- texts ----

void TPU_Friend_List::SetText() {
    // Rewrites the header texts from the last count, without counting or sorting again.
    if (engine::Text* text = m_OnlineCntText.get()) text->text(OnlineCountText(m_nOnlineCnt));
    if (engine::Text* text = m_RankText.get()) text->text(NMStringTBL::GetString(kOfflineHeaderString));
    for (std::size_t i = BAR_NEXT_START; i < m_FriendOnList.size(); ++i)
        if (m_FriendOnList[i]->m_bEnable) m_FriendOnList[i]->SetText();
}

}  // namespace ballpark
