#pragma once
// The uniform and emblem list of the team equipment page. EquipItem2ContentFiller holds the items
// shown (the item manager's items, borrowed, then empty entries of the first item's item and equip
// type until there are six), draws the equipped one for the side shown as selected, feeds its list
// view as the content filler and reports a newly chosen row as a value change of its handler (the
// play manager unless one is set) with its id and the index. EquipItem2 is one row, its parts bound
// by path from the row template (the page adds the component):
//
//     (row)       the row's button: chooses the row
//     Icon        the item icon "UIPrefabs/Texture/NewItemIcon/{m_IconFileName}" when one is found
//     Select      the selection marker
//     EquipMark   the equipped badge: "badge_select" (an emblem), "badge_home" / "badge_away" (a
//                 uniform worn in slot 1 / 2), from atlas eSP_Q9_DEFAULT_A
//     ChangeBtn   on items not equipped; its press first chooses its row (reporting it even when it
//                 is chosen already), so the change request that the template's button then sends
//                 works on this row's item
//     BG          the empty entry's background
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/ItemManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class ItemData;

class EquipItem2 : public Cloneable<EquipItem2> {
public:
    static constexpr const char* kIconPath = "UIPrefabs/Texture/NewItemIcon/{0}";

    EquipItem2() = default;

    Ref<engine::Button> m_ItemGroup;
    Ref<engine::RawImage> m_Icon;
    Ref<GameObject> m_Select;
    Ref<engine::Image> m_EquipMark;
    Ref<GameObject> m_ChangeBtn;
    Ref<GameObject> m_BG;
    int32_t m_Index = -1;
    std::function<void(int32_t)> callback;
    // The change button's own call: chooses the row whatever was chosen before.
    std::function<void(int32_t)> m_ChangeCallback;

    // Binds the parts below the row by path and its two buttons.
    void Awake() override;
    void InitItem(int32_t index, bool bSelected, const ItemData& item, std::function<void(int32_t)> onClick,
                  std::function<void(int32_t)> onChange = {});
    void SetActive(bool bActive);
    void OnClick_Item();
    void OnClick_Change();
};

class EquipItem2ContentFiller : public Cloneable<EquipItem2ContentFiller>, public IContentFiller {
public:
    static constexpr int32_t kMinRows = 6;

    EquipItem2ContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<GameObject> listItemPrefab;  // carries an EquipItem2
    std::string BTEventString;
    Ref<BehaviourExt> Handler;

    void Awake() override { useGUILayout(false); }
    // Parses the name and takes the play manager as the handler when none is set.
    void Start() override;
    void AllowControls(std::set<BTC_TYPE> allowed) { m_Allowed = std::move(allowed); }

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_ItemList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    // The entries: the items (null ones skipped), the selection moved to the last one equipped for
    // the side (a uniform in slot 1 at home, 2 away; an emblem in any slot), then empty entries up
    // to six.
    void SetDataList(const ItemManager::ItemList& items, TEAM_TYPE eTeamType);
    void RefreshItems();
    void GoToListItem(int32_t index);
    // A row's choice: a new index is selected, redrawn and reported; the selected one does nothing.
    void OnClickItem(int32_t index);
    // The change button's choice: selected and redrawn when new, and reported in every case.
    void OnClickChange(int32_t index);

    const ItemData* GetItem(int32_t index) const;
    int32_t SELECTED_INDEX() const { return m_SelectedIndex; }
    BTC_TYPE CONTROL() const { return m_eBType; }

private:
    bool IsItem(int32_t index) const;
    void Report(int32_t index);

    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<ItemData*> m_ItemList;  // borrowed items and the owned empty entries
    std::vector<std::shared_ptr<ItemData>> m_EmptyItems;  // shared: a copied filler shows the same entries
    int32_t m_SelectedIndex = 0;
    std::set<BTC_TYPE> m_Allowed;
};

}  // namespace ballpark
