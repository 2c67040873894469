/*
 * Fills up to five opponent rows with pooled row objects and shares one invite button among them.
 * SetUIScroll has to come first, since it supplies the templates, the row parent and the parking
 * place; SetList then takes the objects back from the rows and deals them out again by row parity.
 * A tap looks the row up through Find, which also records the selection, and ends either in a
 * popup or with the button placed under the row. The mail answer hides the button, and closing the
 * tab parks it.
 */
#include "ui/friend/TPU_Friend_BattlePlayer.h"

#include <algorithm>

#include "data/FriendManager.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"
#include "ui/friend/FriendPooledRow.h"
#include "ui/friend/FriendWidgetLoad.h"

namespace ballpark {
namespace {

// A row can outlive its object, because SetList takes objects away and keeps the row, so both
// links are checked before anything follows them.
bool HasObject(const CFriendBattleUIData* row) { return row && row->m_Obj && row->m_Obj->m_Obj; }

}  // namespace

void TPU_Friend_BattlePlayer::SetActive(bool bActive) {
    Transform* root = m_RootObj.get();
    if (root && root->gameObject()->activeSelf() != bActive) root->gameObject()->SetActive(bActive);
}

// Null until SetUIScroll has received a holder.
Transform* TPU_Friend_BattlePlayer::Parking() const {
    const CFriendUI* holder = m_FriendUI.get();
    return holder ? holder->m_Backup_Root.get() : nullptr;
}

void TPU_Friend_BattlePlayer::ParkInvite() {
    if (Transform* invite = m_InviteBt.get()) {
        invite->gameObject()->SetActive(false);
        invite->SetParent(Parking(), false);
    }
}

void TPU_Friend_BattlePlayer::SetUIScroll(CFriendUI* holder) {
    m_FriendUI = holder;
    if (!holder) return;
    // The two template objects go into the pool themselves and serve as rows. Five rows need three
    // even objects (rows 0, 2, 4) and two odd ones (rows 1, 3), so clones are made only for what
    // the pool lacks.
    for (const auto& [tmpl, bOrign0] : {std::pair{holder->m_BattleScoll_Item_0.get(), true},
                                        std::pair{holder->m_BattleScoll_Item_1.get(), false}}) {
        if (!tmpl) continue;
        auto back = std::make_shared<CFriendBattleScrollUiBack>();
        back->m_bOrign0 = bOrign0;
        back->m_Obj = tmpl;
        AddBack(back);
    }
    GameObject* invite = holder->m_BattleList_InviteBtn.get();
    m_InviteBt = invite ? invite->transform() : nullptr;
    ParkInvite();
}

// Advances in steps of two and keeps the running count: with a root index of 3 and a count of 0
// the first call returns 5 and the second 7.
int32_t TPU_Friend_BattlePlayer::GetNextHiearcy() {
    m_nHiearcyCount += 2;
    return m_RootHiearchyIdx + m_nHiearcyCount;
}

std::shared_ptr<CFriendBattleScrollUiBack> TPU_Friend_BattlePlayer::GetBackObjList(int32_t row) {
    const bool bOrign0 = row % 2 == 0;
    const CFriendUI* holder = m_FriendUI.get();
    std::shared_ptr<CFriendBattleScrollUiBack> back = TakePooledRow(m_BackObjList, bOrign0);
    if (!back) {
        back = std::make_shared<CFriendBattleScrollUiBack>();
        back->m_bOrign0 = bOrign0;
        const GameObject* tmpl = holder ? (bOrign0 ? holder->m_BattleScoll_Item_0.get() : holder->m_BattleScoll_Item_1.get())
                                        : nullptr;
        // Without a holder the record is still returned, but with no object, and Find skips such a
        // row.
        back->m_Obj = holder ? holder->Clone(tmpl) : nullptr;
    }
    PlaceFriendRow(back->m_Obj.get(), holder ? holder->m_BattlerScoll_Parent.get() : nullptr, m_RootHiearchyIdx,
                   m_nHiearcyCount, m_nCurHiearcyCount);
    return back;
}

void TPU_Friend_BattlePlayer::AddBack(const std::shared_ptr<CFriendBattleScrollUiBack>& back) {
    if (!back) return;
    ParkFriendRow(back->m_Obj.get(), Parking());
    m_BackObjList.push_back(back);
}

void TPU_Friend_BattlePlayer::SetList() {
    // All objects go back before any is dealt out, so the refill can reuse them. Dropping
    // row->m_Obj also retires surplus rows: when five opponents become three, rows 3 and 4 stay
    // allocated but Find no longer matches them.
    for (auto& row : m_List) {
        if (!row || !row->m_Obj) continue;
        AddBack(row->m_Obj);
        row->m_Obj = nullptr;
    }
    FriendManager* friends = TINFO::friend_();
    if (!friends) return;
    // Has to precede the count, because opponents who became friends are dropped here.
    friends->CheckBattlePlayerIsFriend();
    // m_List has a fixed size, so seven opponents would still fill only five rows.
    const int32_t count = std::min(friends->GetBattlePlayerCount(), kRows);
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<CFriendBattleScrollUiBack> back = GetBackObjList(i);
        auto& row = m_List[static_cast<size_t>(i)];
        if (!row) row = std::make_unique<CFriendBattleUIData>();
        row->SetUp(*friends->GetBattlePlayer(i), back);
    }
}

// A hit moves the selection as a side effect, for the mail answer as well as for a tap; a miss
// leaves the earlier selection in place.
CFriendBattleUIData* TPU_Friend_BattlePlayer::Find(int32_t nTeamDBKey) {
    for (int32_t i = 0; i < kRows; ++i) {
        CFriendBattleUIData* row = m_List[static_cast<size_t>(i)].get();
        if (!HasObject(row) || row->TeamDBKey != nTeamDBKey) continue;
        m_selectedListIndex = i;
        return row;
    }
    return nullptr;
}

// Only the index is checked, so the row returned may have no object after a shorter SetList.
CFriendBattleUIData* TPU_Friend_BattlePlayer::GetCurrentData() const {
    if (m_selectedListIndex < 0 || m_selectedListIndex >= kRows) return nullptr;
    return m_List[static_cast<size_t>(m_selectedListIndex)].get();
}

void TPU_Friend_BattlePlayer::OnClickMember(int32_t nTeamDBKey) {
    CFriendBattleUIData* row = Find(nTeamDBKey);
    if (!row) return;
    TPUIManager* ui = TINFO::UI_MANAGER();
    const FriendManager* friends = TINFO::friend_();
    // The limit is tested before the invitation, so a user with a full list gets the limit message
    // even for an opponent already invited.
    if (friends && friends->GetFriendCount() >= kFriendLimit) {
        if (ui) ui->ShowPopup(FriendText(174, kFriendLimit), POPUP_CASE::ePC_FRIEND_CNT);
        return;
    }
    if (row->nSendMail > 0) {
        if (ui) ui->ShowPopup(FriendText(558307, engine::Text::EscapeMarkup(row->strName)), POPUP_CASE::ePC_FRIEND_CNT);
        return;
    }
    Transform* invite = m_InviteBt.get();
    const CFriendUI* holder = m_FriendUI.get();
    if (!invite || !holder) return;
    invite->gameObject()->SetActive(false);
    // Reparenting comes before the indices are read, so that both are positions under the same
    // parent.
    invite->SetParent(holder->m_BattlerScoll_Parent.get(), false);
    Transform* rowObj = row->m_Obj->m_Obj->transform();
    const int32_t rowIndex = rowObj->GetSiblingIndex();
    // Moving a button that sits above the row shifts the row up by one. With the button at 1 and
    // the row at 3, the row drops to 2 and index 3 is right below it; with the button at 6 and the
    // row at 2, the target is 2 + 1 = 3.
    invite->SetSiblingIndex(invite->GetSiblingIndex() < rowIndex ? rowIndex : rowIndex + 1);
    invite->gameObject()->SetActive(true);
}

bool TPU_Friend_BattlePlayer::IsInviteShown() const {
    const Transform* invite = m_InviteBt.get();
    const CFriendUI* holder = m_FriendUI.get();
    // The parent is compared too, so a parked button does not count as shown.
    return invite && holder && invite->gameObject()->activeSelf() && invite->parent() == holder->m_BattlerScoll_Parent.get();
}

// The button is hidden even when no row has the key, and it stays under the row parent until it is
// parked or moved.
void TPU_Friend_BattlePlayer::ANS_FRIEND_MAIL_ADD(int32_t nTeamDBKey) {
    if (CFriendBattleUIData* row = Find(nTeamDBKey)) row->OnSendMail();
    if (Transform* invite = m_InviteBt.get()) invite->gameObject()->SetActive(false);
}

void TPU_Friend_BattlePlayer::CloseTab() {
    SetActive(false);
    ParkInvite();
}

// The pool is emptied, while the row entries stay allocated and are reused by the next SetList.
void TPU_Friend_BattlePlayer::Clear() {
    for (const auto& back : m_BackObjList) back->Clear();
    m_BackObjList.clear();
    for (auto& row : m_List)
        if (row) row->Clear();
}

}  // namespace ballpark
