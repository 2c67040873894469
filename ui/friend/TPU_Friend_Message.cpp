/*
 * Keeps the mail tab's rows, each pairing one mail's data with a row object borrowed from a pool,
 * and moves one of two button bars under the tapped row. The holder supplies the templates, the
 * row parent and the parking root, so it must be set through Init or SetUIScroll before mails are
 * added. Mails arrive through AddMail, and RecvDataEnd then sizes the scroll area. The selection
 * is a position in m_MsgList, not a mail, so removing a row can change which mail it names.
 */
#include "ui/friend/TPU_Friend_Message.h"

#include <algorithm>

#include "data/FriendManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "ui/friend/FriendPooledRow.h"

namespace ballpark {
namespace {

// Both levels are tested because a row gives up its pool record on removal, and a record can
// itself hold no object.
bool HasObject(const CFriendMessageUIData& row) { return row.m_Obj && row.m_Obj->m_Obj; }

}  // namespace

void TPU_Friend_Message::Init(Transform* /*screenRoot*/) {
    if (FriendManager* friends = TINFO::friend_()) m_FriendUI = friends->m_FriendUI.get();
    Transform* rows = RowParent();
    m_scroll = rows ? rows->gameObject()->GetComponent<CFriendScrollList>() : nullptr;
    if (CFriendScrollList* scroll = m_scroll.get()) scroll->SetType(CFriendScrollList::enumScollOwnerType::friend_message);
}

void TPU_Friend_Message::SetUIObject(Transform* root) {
    m_RootObj = root;
    // This sibling index is the base that row placement and GetNextHiearcy count from.
    m_RootHiearchyIdx = root ? root->GetSiblingIndex() : 0;
}

void TPU_Friend_Message::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root && root->gameObject()->activeSelf() != bActive) root->gameObject()->SetActive(bActive);
}

void TPU_Friend_Message::SetUIScroll(CFriendUI* holder) {
    // Stored before anything is pooled, because AddBack and the bar set-up find the parking root
    // through m_FriendUI.
    m_FriendUI = holder;
    if (!holder) return;
    // The two templates themselves become the first pooled rows, so the list can use them before
    // it has to clone.
    auto pool = [this](GameObject* tmpl, bool bOrign0) {
        if (!tmpl) return;
        auto back = std::make_shared<CFriendMessageScrollUiBack>();
        back->m_bOrign0 = bOrign0;
        back->m_Obj = tmpl;
        AddBack(back);
    };
    pool(holder->m_MsgScoll_Item_0.get(), true);
    pool(holder->m_MsgScoll_Item_1.get(), false);
    auto bar = [this](TPU_Friend_MessagePopup& popup, GameObject* obj, uint32_t cancel, uint32_t ok) {
        popup.SetUIObject(obj ? obj->transform() : nullptr);
        popup.SetText(cancel, ok);
        popup.SetActive(false);
        if (obj) {
            obj->transform()->SetParent(Parking(), false);
            obj->transform()->SetSiblingIndex(kParkedBarIndex);
        }
    };
    bar(m_Popup, holder->m_MeesageList_InviteBtn.get(), 150, 149);
    bar(m_MailPopup, holder->m_MeesageList_MailBtn.get(), 148, 146);
}

Transform* TPU_Friend_Message::RowParent() const {
    const CFriendUI* holder = m_FriendUI.get();
    return holder ? holder->m_MsgScoll_Parent.get() : nullptr;
}

Transform* TPU_Friend_Message::Parking() const {
    const CFriendUI* holder = m_FriendUI.get();
    return holder ? holder->m_Backup_Root.get() : nullptr;
}

int32_t TPU_Friend_Message::GetNextHiearcy() {
    m_nHiearcyCount += 2;
    // Each call moves on by two: with a root index of 3 and a count starting at 0, the results are
    // 5, then 7.
    return m_RootHiearchyIdx + m_nHiearcyCount;
}

std::shared_ptr<CFriendMessageScrollUiBack> TPU_Friend_Message::GetBackObjList(int32_t row) {
    // Even row numbers use template 0 and odd ones template 1. The flag travels with the record,
    // so a pooled row is reused only for its own parity.
    const bool bOrign0 = row % 2 == 0;
    std::shared_ptr<CFriendMessageScrollUiBack> back = TakePooledRow(m_BackObjList, bOrign0);
    if (!back) {
        const CFriendUI* holder = m_FriendUI.get();
        const GameObject* tmpl = holder ? (bOrign0 ? holder->m_MsgScoll_Item_0.get() : holder->m_MsgScoll_Item_1.get())
                                        : nullptr;
        back = std::make_shared<CFriendMessageScrollUiBack>();
        back->m_bOrign0 = bOrign0;
        back->m_Obj = holder ? holder->Clone(tmpl) : nullptr;
    }
    PlaceFriendRow(back->m_Obj.get(), RowParent(), m_RootHiearchyIdx, m_nHiearcyCount, m_nCurHiearcyCount);
    return back;
}

void TPU_Friend_Message::AddBack(const std::shared_ptr<CFriendMessageScrollUiBack>& back) {
    if (!back) return;
    ParkFriendRow(back->m_Obj.get(), Parking());
    m_BackObjList.push_back(back);
}

void TPU_Friend_Message::AddMail(const FRIEND_MAILCONTENTS& mail, bool bTop) {
    // The number is taken before the increment, so a count of 0 gives row 0 and the even template.
    const int32_t row = m_nInsertCnt++;
    std::shared_ptr<CFriendMessageScrollUiBack> back = GetBackObjList(row);
    auto data = std::make_shared<CFriendMessageUIData>();
    data->SetUp(back, mail);
    // Only the object's place among its siblings changes. The data is appended to m_MsgList either
    // way, so list order and screen order can differ.
    if (bTop && back->m_Obj) back->m_Obj->transform()->SetAsFirstSibling();
    m_MsgList.push_back(std::move(data));
}

const FRIEND_MAILCONTENTS* TPU_Friend_Message::FindByMailUID(int32_t nMailUID) const {
    const int32_t index = IndexOfMail(nMailUID);
    // The pointer leads into the row's own data and holds only while that row exists; copy the
    // mail if it must outlive a removal.
    return index < 0 ? nullptr : &m_MsgList[static_cast<size_t>(index)]->m_Data;
}

int32_t TPU_Friend_Message::IndexOfMail(int32_t nMailUID) const {
    // Rows without an object are passed over, so a mail found here can be drawn and selected. The
    // first match wins.
    for (size_t i = 0; i < m_MsgList.size(); ++i)
        if (HasObject(*m_MsgList[i]) && m_MsgList[i]->m_Data.nMailUID == nMailUID) return static_cast<int32_t>(i);
    return -1;
}

bool TPU_Friend_Message::Select(int32_t nMailUID) {
    const int32_t index = IndexOfMail(nMailUID);
    // An unknown mail leaves the earlier selection as it was.
    if (index < 0) return false;
    m_selectedListIndex = index;
    return true;
}

CFriendMessageUIData* TPU_Friend_Message::Find(int32_t nSenderIndex) {
    for (size_t i = 0; i < m_MsgList.size(); ++i) {
        if (!HasObject(*m_MsgList[i]) || m_MsgList[i]->m_Data.nSenderIndex != nSenderIndex) continue;
        // The lookup also selects: the sender's first row becomes the current one, while a failed
        // search keeps the old selection.
        m_selectedListIndex = static_cast<int32_t>(i);
        return m_MsgList[i].get();
    }
    return nullptr;
}

void TPU_Friend_Message::ScrollToTop() {
    if (Transform* content = RowParent()) {
        Vector3 position = content->localPosition();
        position.y = 0.0f;
        content->localPosition(position);
    }
}

void TPU_Friend_Message::RecvDataEnd() {
    ScrollToTop();
    // The height follows the row count, so this belongs after the last AddMail of a batch.
    if (CFriendScrollList* scroll = m_scroll.get()) scroll->SetHeight(GetItemCount());
}

void TPU_Friend_Message::Show() {
    ScrollToTop();
    CheckList_By_ExpireTime();
}

void TPU_Friend_Message::CloseTab() {
    SetActive(false);
    HidePopupBt();
    const Ref<GameObject> bars[] = {m_Popup.m_RootObj ? m_Popup.m_RootObj->gameObject() : nullptr,
                                    m_MailPopup.m_RootObj ? m_MailPopup.m_RootObj->gameObject() : nullptr};
    for (const Ref<GameObject>& bar : bars)
        if (bar) bar->transform()->SetParent(Parking(), false);
}

void TPU_Friend_Message::HidePopupBt() {
    for (TPU_Friend_MessagePopup* bar : {&m_Popup, &m_MailPopup}) {
        bar->SetParent(nullptr);
        bar->SetActive(false);
    }
}

void TPU_Friend_Message::OnClickMember(int32_t nMailUID) {
    // Select accepts only rows that pass HasObject, which is why the row's record is used below
    // without a null check.
    if (!Select(nMailUID)) return;
    HidePopupBt();
    const CFriendMessageUIData& row = *m_MsgList[static_cast<size_t>(m_selectedListIndex)];
    TPU_Friend_MessagePopup* bar = nullptr;
    switch (static_cast<enumMailType>(row.m_Data.btMailType)) {
        case enumMailType::invite: bar = &m_Popup; break;
        case enumMailType::recv:
        case enumMailType::send: bar = &m_MailPopup; break;
        // For another mail type the row stays selected, but both bars remain hidden.
        default: return;
    }
    bar->Show(row.m_Data.nSenderIndex, "");
    // The bar joins the row parent before the indices are read, since sibling indices compare only
    // under one parent.
    bar->SetParent(RowParent());
    if (bar->m_RootObj && row.m_Obj->m_Obj) {
        Transform* rowObj = row.m_Obj->m_Obj->transform();
        const int32_t rowIndex = rowObj->GetSiblingIndex();
        // With the row at 4 and the bar at 1, lifting the bar out moves the row to 3, so index 4
        // is right behind it. With the bar at 9 the row stays at 4 and the bar goes to 5.
        const int32_t barIndex = bar->m_RootObj->GetSiblingIndex();
        // Right after the row: one further along when the bar now sits before it.
        bar->m_RootObj->SetSiblingIndex(barIndex < rowIndex ? rowIndex : rowIndex + 1);
    }
}

CFriendMessageUIData* TPU_Friend_Message::GetCurrentData() {
    // The range check covers both no selection and an index left past the end after the last row
    // was removed.
    if (m_selectedListIndex < 0 || m_selectedListIndex >= GetItemCount()) return nullptr;
    return m_MsgList[static_cast<size_t>(m_selectedListIndex)].get();
}

const FRIEND_MAILCONTENTS* TPU_Friend_Message::GetCurrentMail() const {
    if (m_selectedListIndex < 0 || m_selectedListIndex >= GetItemCount()) return nullptr;
    return &m_MsgList[static_cast<size_t>(m_selectedListIndex)]->m_Data;
}

void TPU_Friend_Message::RemoveAt(int32_t index) {
    // The index must be valid, as it is not checked here. The object returns to the pool before
    // the entry is erased, and later rows move down by one.
    const std::shared_ptr<CFriendMessageUIData> row = m_MsgList[static_cast<size_t>(index)];
    AddBack(row->m_Obj);
    row->m_Obj = nullptr;
    m_MsgList.erase(m_MsgList.begin() + index);
}

void TPU_Friend_Message::OnClickInviteBtn() {
    if (!GetCurrentData()) return;
    RemoveAt(m_selectedListIndex);
    // The selected index now names the row that followed the removed one, which is where the
    // colours start to be out of step.
    ChangeMsgBGColor();
    m_Popup.SetParent(nullptr);
    m_Popup.SetActive(false);
}

void TPU_Friend_Message::OnDeleteMail(int32_t nMailUID) {
    const int32_t index = IndexOfMail(nMailUID);
    if (index >= 0) RemoveAt(index);
    // The bar is put away even when the mail is not in the list.
    m_MailPopup.SetParent(nullptr);
    m_MailPopup.SetActive(false);
}

void TPU_Friend_Message::DeleteMail(int32_t nMailUID) {
    const int32_t index = IndexOfMail(nMailUID);
    if (index >= 0) RemoveAt(index);
    FriendManager* friends = TINFO::friend_();
    if (!friends) return;
    // The manager's record is rebuilt from the remaining rows, so the deleted mail no longer
    // counts towards it.
    friends->ClearLastMessageNo();
    for (const auto& row : m_MsgList) friends->LastMessageNo(row->m_Data.nMailUID);
}

void TPU_Friend_Message::ChangeMsgBGColor() {
    const Color odd = GameUtil::HexToColor("EFF2F7");
    const Color even = GameUtil::HexToColor("F6F9FF");
    // Rows before the selection keep their parity and are skipped. After removing index 2 of five,
    // old rows 3 and 4 become 2 and 3 and swap colours. With no selection (-1) the pass starts at
    // 0.
    for (int32_t i = std::max(0, m_selectedListIndex); i < GetItemCount(); ++i) {
        const CFriendMessageUIData& row = *m_MsgList[static_cast<size_t>(i)];
        Transform* box = HasObject(row) ? row.m_Obj->m_Obj->transform()->Find("InBox") : nullptr;
        if (auto* image = box ? box->gameObject()->GetComponent<engine::Image>() : nullptr)
            image->color(i % 2 == 1 ? odd : even);
    }
}

void TPU_Friend_Message::CheckList_By_ExpireTime() {
    for (int32_t i = 0; i < GetItemCount();) {
        if (m_MsgList[static_cast<size_t>(i)]->IsExpireTime())
            RemoveAt(i);
        else
            ++i;
    }
}

int32_t TPU_Friend_Message::Get24MailCount() const {
    return static_cast<int32_t>(
        std::count_if(m_MsgList.begin(), m_MsgList.end(), [](const auto& row) { return row->Is24Hour_MySend(); }));
}

void TPU_Friend_Message::SetMailRemainingTimeText() {
    for (const auto& row : m_MsgList) {
        // A copy is passed so that SetUp does not read its argument from the same m_Data it may be
        // filling.
        const FRIEND_MAILCONTENTS mail = row->m_Data;
        row->SetUp(row->m_Obj, mail);
    }
}

void TPU_Friend_Message::ClearMail() {
    m_MailCount = 0;
    for (const auto& row : m_MsgList) {
        // Objects go back to the pool here, ready for the next batch of mails.
        AddBack(row->m_Obj);
        row->m_Obj = nullptr;
    }
    m_MsgList.clear();
}

void TPU_Friend_Message::Clear() {
    // Unlike ClearMail, this empties the pool as well, so later rows have to be cloned from the
    // holder's templates.
    for (const auto& back : m_BackObjList) back->Clear();
    m_BackObjList.clear();
    for (const auto& row : m_MsgList) row->Clear();
    m_MsgList.clear();
}

}  // namespace ballpark
