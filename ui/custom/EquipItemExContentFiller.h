#pragma once
// The team-equipment variant of the equipment grid (uniforms and emblems), as a template may carry
// it: EquipItemExContentFiller is EquipItemContentFiller with the list's team side. The chosen
// entry is the uniform worn on that side (slot 1 at home, slot 2 away) or any worn emblem; items of
// other types choose nothing. EquipItemEx is its row of four cells:
//
//     Item{c}             the cell's button (c = 0-3); its object is the cell's visibility
//     Item{c}/Icon        "UIPrefabs/Texture/NewItemIcon/{m_IconFileName}" when one is found; an
//                         empty cell shows the greyed icon of the list's type ("item_emblem_dis" for
//                         emblems, "UniformTop_dis" for uniforms)
//     Item{c}/Select      the chosen mark
//     Item{c}/EquipMark   the equipped badge from atlas eSP_Q9_CTRL_A: "badge_select" (an emblem),
//                         "badge_home" / "badge_away" (a uniform worn in slot 1 / 2)
//     Item{c}/ChangeBtn   on for an item not worn
#include <array>
#include <cstdint>
#include <functional>

#include "foundation/TEAM_TYPE.h"
#include "ui/custom/EquipItemContentFiller.h"

namespace ballpark {

class EquipItemEx : public Cloneable<EquipItemEx>, public EquipCellRow {
public:
    static constexpr const char* kEmblemDisabledIcon = "UIPrefabs/Texture/NewItemIcon/item_emblem_dis";
    static constexpr const char* kUniformDisabledIcon = "UIPrefabs/Texture/NewItemIcon/UniformTop_dis";

    EquipItemEx() = default;

    std::array<Ref<engine::Image>, ITEM_SIZE> m_EquipMark;
    std::array<Ref<GameObject>, ITEM_SIZE> m_ChangeBtn;

    void Awake() override;
    // An empty entry (a row of uid 0) is drawn by its row's item type.
    void InitItem(int32_t cell, int32_t index, bool bSelected, const ItemData& item, std::function<void(int32_t)> onClick);
};

class EquipItemExContentFiller : public Cloneable<EquipItemExContentFiller, EquipItemContentFiller> {
public:
    EquipItemExContentFiller() = default;

    void SetDataList(const ItemManager::ItemList& items, TEAM_TYPE eTeamType);
    TEAM_TYPE TEAM_SIDE() const { return m_eTeamType; }

protected:
    bool IsSelectedItem(const ItemData& item) const override;
    void InitCell(GameObject& row, int32_t cell, int32_t index, bool bSelected, const ItemData& item) override;
    void ShowCell(GameObject& row, int32_t cell, bool bShow) override;

private:
    TEAM_TYPE m_eTeamType = TEAM_TYPE::eTM_HOME;
};

}  // namespace ballpark
