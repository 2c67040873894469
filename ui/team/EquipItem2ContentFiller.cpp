/*
 * Draws the rows of the uniform and emblem list and turns presses on them into a selection and a
 * value change for the handler. SetDataList builds the entries and picks the selected index, and
 * the list view then calls GetListItem for each row it needs, which hands the entry and two
 * callbacks to EquipItem2::InitItem. A press travels back through those callbacks to OnClickItem
 * or OnClickChange, which store the index, redraw and report. The item pointers are borrowed, so
 * the items must outlive the list or be replaced by another SetDataList before a redraw.
 */
#include "ui/team/EquipItem2ContentFiller.h"

#include "data/ItemData.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIItemTBL.h"
#include "ui/framework/SpriteManager.h"
#include "ui/team/InvenCardItemFiller.h"

namespace ballpark {

namespace {

constexpr uint8_t kHomeSlot = 1, kAwaySlot = 2;

// SetActive is called only on a real change of state, so redrawing an unchanged row does not
// switch its objects again.
void ShowObject(GameObject* go, bool bShow) {
    if (go && go->activeSelf() != bShow) go->SetActive(bShow);
}

template <class T>
T* PartAt(Transform* root, const char* path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

GameObject* ObjectAt(Transform* root, const char* path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

// The table row is tested for null before its m_UID is read; an item without a row and one whose
// row has UID 0 both count as empty.
bool IsEmpty(const ItemData& item) { return !item.ITEM_DATA_INFO() || item.ITEM_DATA_INFO()->m_UID == 0; }

// Whether the item is the one worn for the side shown: a uniform in its side's slot, an emblem in
// any slot.
bool IsEquippedFor(const ItemData& item, TEAM_TYPE eTeamType) {
    const SI_ITEM* row = item.ITEM_DATA_INFO();
    const uint8_t slot = item.ITEM_INFO().m_EquipSlot;
    if (!row) return false;
    // A uniform in slot 2 does not match while the home side is shown, yet InitItem still gives it
    // the away badge, because the badge goes by the slot alone.
    if (row->m_Type == ITEM_TYPE::E_EQUIPTEAM) return slot == (eTeamType == TEAM_TYPE::eTM_HOME ? kHomeSlot : kAwaySlot);
    if (row->m_Type == ITEM_TYPE::E_EMBLEM) return slot != 0;
    return false;
}

}  // namespace

// ---- EquipItem2 ----

void EquipItem2::Awake() {
    useGUILayout(false);
    Transform* root = transform();
    m_ItemGroup = gameObject()->GetComponent<engine::Button>();
    m_Icon = PartAt<engine::RawImage>(root, "Icon");
    m_Select = ObjectAt(root, "Select");
    m_EquipMark = PartAt<engine::Image>(root, "EquipMark");
    m_ChangeBtn = ObjectAt(root, "ChangeBtn");
    m_BG = ObjectAt(root, "BG");
    if (engine::Button* button = m_ItemGroup.get()) button->onClick().AddListener([this] { OnClick_Item(); });
    // Bound before the template's own event on the change button (bound at its start), so the row
    // is chosen before the change is asked for.
    if (engine::Button* change = PartAt<engine::Button>(root, "ChangeBtn"))
        change->onClick().AddListener([this] { OnClick_Change(); });
}

void EquipItem2::InitItem(int32_t index, bool bSelected, const ItemData& item, std::function<void(int32_t)> onClick,
                          std::function<void(int32_t)> onChange) {
    m_Index = index;
    callback = std::move(onClick);
    m_ChangeCallback = std::move(onChange);
    // List rows are reused for other entries, so both branches set the button and each part's
    // visibility; a part left out of one branch would keep the look of the entry drawn before.
    if (IsEmpty(item)) {
        if (engine::Button* button = m_ItemGroup.get()) button->interactable(false);
        ShowObject(m_Select.get(), false);
        ShowObject(m_Icon ? m_Icon->gameObject() : nullptr, false);
        ShowObject(m_EquipMark ? m_EquipMark->gameObject() : nullptr, false);
        ShowObject(m_ChangeBtn.get(), false);
        ShowObject(m_BG.get(), true);
        return;
    }
    const SI_ITEM& row = *item.ITEM_DATA_INFO();
    const uint8_t slot = item.ITEM_INFO().m_EquipSlot;
    if (engine::Button* button = m_ItemGroup.get()) button->interactable(true);
    ShowObject(m_Select.get(), bSelected);
    // The change button and the equipped mark exclude each other: slot 0 shows the button, any
    // other slot the mark.
    ShowObject(m_ChangeBtn.get(), slot == 0);
    ShowObject(m_EquipMark ? m_EquipMark->gameObject() : nullptr, slot != 0);
    ShowObject(m_Icon ? m_Icon->gameObject() : nullptr, true);
    ShowObject(m_BG.get(), false);
    if (engine::RawImage* icon = m_Icon.get())
        if (DataReadManager* data = TINFO::data())
            if (std::shared_ptr<Texture> texture = data->LoadTexture(Format(kIconPath, row.m_IconFileName))) icon->texture(texture);
    // The name stays empty for an item in slot 0 and for other item types, and the mark's sprite
    // is then left alone. A uniform in slot 1 gives "badge_home", an emblem in slot 1
    // "badge_select".
    std::string badge;
    if (row.m_Type == ITEM_TYPE::E_EMBLEM && slot != 0) badge = "badge_select";
    if (row.m_Type == ITEM_TYPE::E_EQUIPTEAM && slot == kAwaySlot) badge = "badge_away";
    if (row.m_Type == ITEM_TYPE::E_EQUIPTEAM && slot == kHomeSlot) badge = "badge_home";
    if (engine::Image* mark = m_EquipMark.get(); mark && !badge.empty())
        if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER()) mark->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_DEFAULT_A, badge));
}

void EquipItem2::SetActive(bool bActive) {
    if (engine::Button* button = m_ItemGroup.get()) ShowObject(button->gameObject(), bActive);
}

// Each runs a copy: the call redraws the list, which may hand this row new handlers meanwhile.
void EquipItem2::OnClick_Item() {
    if (const std::function<void(int32_t)> call = callback) call(m_Index);
}

void EquipItem2::OnClick_Change() {
    if (const std::function<void(int32_t)> call = m_ChangeCallback) call(m_Index);
}

// ---- EquipItem2ContentFiller ----

void EquipItem2ContentFiller::Start() {
    m_eBType = ParseListControl(BTEventString, m_Allowed, *this);
    if (!Handler) Handler = R27_GLOBAL::TPLAY_MANAGER();
}

void EquipItem2ContentFiller::SetDataList(const ItemManager::ItemList& items, TEAM_TYPE eTeamType) {
    m_ItemList.clear();
    m_EmptyItems.clear();
    for (ItemData* item : items) {
        if (!item) continue;
        // The size before the push is the index this item is about to get, so skipped null items
        // leave no gap. With items A, null, B and B equipped, B is stored and selected at index 1.
        if (IsEquippedFor(*item, eTeamType)) m_SelectedIndex = static_cast<int32_t>(m_ItemList.size());
        m_ItemList.push_back(item);
    }
    // Read before the padding starts, while the front entry can only be a real item; an empty list
    // falls back to value-initialized types.
    const SI_ITEM* first = m_ItemList.empty() ? nullptr : m_ItemList.front()->ITEM_DATA_INFO();
    // Three items get three empty entries, and six or more get none. The raw pointer goes into
    // m_ItemList before the shared pointer is moved into m_EmptyItems, which keeps the entry alive
    // for as long as the list points at it.
    while (static_cast<int32_t>(m_ItemList.size()) < kMinRows) {
        auto empty = std::make_shared<ItemData>();
        empty->SetEmptyData(first ? first->m_Type : ITEM_TYPE{}, first ? first->m_EquipType : EQUIP_ITEM_TYPE{});
        m_ItemList.push_back(empty.get());
        m_EmptyItems.push_back(std::move(empty));
    }
}

GameObject* EquipItem2ContentFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    obj = ListRowObject(obj, listItemPrefab.get());
    if (obj == nullptr || m_ItemList.empty()) return obj;
    // An index outside the entries returns the row object without filling it.
    if (index >= 0 && index < GetItemCount())
        if (auto* row = obj->GetComponent<EquipItem2>())
            row->InitItem(index, index == m_SelectedIndex, *m_ItemList[static_cast<size_t>(index)],
                          [this](int32_t i) { OnClickItem(i); }, [this](int32_t i) { OnClickChange(i); });
    return obj;
}

void EquipItem2ContentFiller::RefreshItems() { RefreshListRows(listScrollRect.get()); }

void EquipItem2ContentFiller::GoToListItem(int32_t index) {
    if (ListScrollRect* list = listScrollRect.get()) {
        // The view must be set up before it can be asked to move to a row.
        if (!list->Initialized()) list->Initialize();
        list->GoToListItem(index);
    }
}

const ItemData* EquipItem2ContentFiller::GetItem(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(m_ItemList.size()) ? m_ItemList[static_cast<size_t>(index)] : nullptr;
}

// Keeps the padding rows from being selected or reported, although they have valid indexes.
bool EquipItem2ContentFiller::IsItem(int32_t index) const {
    const ItemData* item = GetItem(index);
    return item && !IsEmpty(*item);
}

void EquipItem2ContentFiller::Report(int32_t index) {
    if (m_eBType == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(m_eBType), index);
}

void EquipItem2ContentFiller::OnClickItem(int32_t index) {
    if (index == m_SelectedIndex || !IsItem(index)) return;
    // Stored before the redraw because GetListItem compares each index with it to show the marker;
    // the report comes last, so the handler already finds the new SELECTED_INDEX.
    m_SelectedIndex = index;
    RefreshItems();
    Report(index);
}

void EquipItem2ContentFiller::OnClickChange(int32_t index) {
    if (!IsItem(index)) return;
    // With row 2 selected, a change press on row 2 skips the redraw but still reports 2, while
    // OnClickItem(2) would return without a report.
    if (index != m_SelectedIndex) {
        m_SelectedIndex = index;
        RefreshItems();
    }
    Report(index);
}

}  // namespace ballpark
