/*
 * Draws the cells of a uniform or emblem grid and decides which entry counts as chosen. The filler
 * keeps the team side, sets it before the list is built and overrides the base class's hooks, so
 * the base drives the list while the cells are of this file's row type. A press travels back from
 * the cell through a callback to the filler's OnClickItem. An item's equip slot steers both the
 * choice and the badge, with 0 meaning not worn.
 */
#include "ui/custom/EquipItemExContentFiller.h"

#include <string>

#include "data/ItemData.h"
#include "engine/text/Format.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "tables/SIItemTBL.h"
#include "ui/custom/EquipItemCells.h"
#include "ui/framework/SpriteManager.h"

namespace ballpark {

using namespace equip_cells;

namespace {

// Slot values of a worn uniform; an emblem counts as worn in any slot but 0.
constexpr uint8_t kHomeSlot = 1, kAwaySlot = 2;

// A texture that cannot be loaded leaves the icon with the one it had.
void LoadIcon(engine::RawImage* icon, const std::string& path) {
    if (!icon) return;
    if (DataReadManager* data = TINFO::data())
        if (auto texture = data->LoadTexture(path)) icon->texture(texture);
}

}  // namespace

// ---- EquipItemEx ----

void EquipItemEx::Awake() {
    useGUILayout(false);
    Transform* root = transform();
    BindCells(root);
    for (int c = 0; c < ITEM_SIZE; ++c) {
        m_EquipMark[c] = PartAt<engine::Image>(root, CellPath(c) + "/EquipMark");
        m_ChangeBtn[c] = ObjectAt(root, CellPath(c) + "/ChangeBtn");
    }
}

void EquipItemEx::InitItem(int32_t cell, int32_t index, bool bSelected, const ItemData& item,
                           std::function<void(int32_t)> onClick) {
    // The cell number serves as an array index below, so nothing is touched until KeepCell has
    // accepted it.
    if (!KeepCell(cell, index, std::move(onClick))) return;
    const auto c = static_cast<std::size_t>(cell);
    engine::Image* mark = m_EquipMark[c].get();
    const SI_ITEM* row = item.ITEM_DATA_INFO();
    if (IsEmpty(item)) {
        // The icon's and the change button's visibility stay as they were.
        if (engine::Button* button = m_ItemGroup[c].get()) button->interactable(false);
        Show(m_Select[c].get(), false);
        Show(mark ? mark->gameObject() : nullptr, false);
        const ITEM_TYPE type = row ? row->m_Type : ITEM_TYPE{};
        // An empty entry has no icon of its own, so its row's type picks the greyed one.
        if (type == ITEM_TYPE::E_EMBLEM) LoadIcon(m_Icon[c].get(), kEmblemDisabledIcon);
        if (type == ITEM_TYPE::E_EQUIPTEAM) LoadIcon(m_Icon[c].get(), kUniformDisabledIcon);
        return;
    }
    const uint8_t slot = item.ITEM_INFO().m_EquipSlot;
    if (engine::Button* button = m_ItemGroup[c].get()) button->interactable(true);
    Show(m_Select[c].get(), bSelected);
    // The change button and the equipped mark are opposites: slot 0 shows the button, any other
    // slot the mark.
    Show(m_ChangeBtn[c].get(), slot == 0);
    Show(mark ? mark->gameObject() : nullptr, slot != 0);
    if (engine::RawImage* icon = m_Icon[c].get()) Show(icon->gameObject(), true);
    LoadIcon(m_Icon[c].get(), Format(EquipItem::kIconPath, row->m_IconFileName));
    // Stays empty for other item types and for a uniform in a slot other than 1 or 2; the mark
    // then keeps the sprite it had. A uniform in slot 2 gets "badge_away".
    std::string badge;
    if (row->m_Type == ITEM_TYPE::E_EMBLEM && slot != 0) badge = "badge_select";
    if (row->m_Type == ITEM_TYPE::E_EQUIPTEAM && slot == kAwaySlot) badge = "badge_away";
    if (row->m_Type == ITEM_TYPE::E_EQUIPTEAM && slot == kHomeSlot) badge = "badge_home";
    if (mark && !badge.empty())
        if (const SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER()) mark->sprite(sprites->GetSprite(SPRITE_PACK::eSP_Q9_CTRL_A, badge));
}

// ---- EquipItemExContentFiller ----

void EquipItemExContentFiller::SetDataList(const ItemManager::ItemList& items, TEAM_TYPE eTeamType) {
    // IsSelectedItem reads the side, so it must be set before the list is built.
    m_eTeamType = eTeamType;
    BuildList(items);
}

bool EquipItemExContentFiller::IsSelectedItem(const ItemData& item) const {
    const SI_ITEM* row = item.ITEM_DATA_INFO();
    const uint8_t slot = item.ITEM_INFO().m_EquipSlot;
    if (!row) return false;
    // A uniform in slot 2 is chosen in an away list but not in a home list; every side other than
    // home is treated as away.
    if (row->m_Type == ITEM_TYPE::E_EQUIPTEAM) return slot == (m_eTeamType == TEAM_TYPE::eTM_HOME ? kHomeSlot : kAwaySlot);
    if (row->m_Type == ITEM_TYPE::E_EMBLEM) return slot != 0;
    return false;
}

void EquipItemExContentFiller::InitCell(GameObject& row, int32_t cell, int32_t index, bool bSelected, const ItemData& item) {
    // The callback holds a plain pointer to this filler, so the filler must outlive any cell that
    // can still be pressed.
    if (auto* cells = row.GetComponent<EquipItemEx>())
        cells->InitItem(cell, index, bSelected, item, [this](int32_t i) { OnClickItem(i); });
}

void EquipItemExContentFiller::ShowCell(GameObject& row, int32_t cell, bool bShow) {
    if (auto* cells = row.GetComponent<EquipItemEx>()) cells->SetActive(cell, bShow);
}

}  // namespace ballpark
