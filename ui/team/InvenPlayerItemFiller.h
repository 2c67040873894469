#pragma once
// The older inventory player list, for LineUPItemData entries: InvenPlayerItemFiller holds the
// entries in display order, feeds its list view as the content filler and sends every row tap as a
// value change of its handler (the play manager unless one is set) with its id and the row's index,
// whatever the entry holds. InvenPlayerItem is one row: the player's name, the English short name
// of the card's main position, and the selected mark for an entry chosen first or second. No
// screen fills this list; a screen template may carry it, its row template setting the row's
// widgets. The id comes from the template as a BTC_TYPE name; an empty name, or one outside the
// ids a screen allows (AllowControls), sends nothing.
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/team/InvenCardItemFiller.h"
#include "ui/team/LineUPItemData.h"

namespace ballpark {

class InvenPlayerItem : public Cloneable<InvenPlayerItem> {
public:
    InvenPlayerItem() = default;

    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_PlayerPosition;
    Ref<engine::Image> m_PlayerCondition;  // set by the template; the row leaves it as it is
    Ref<engine::Image> m_Selected;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    void Awake() override { useGUILayout(false); }
    // Draws the entry and keeps the index and the tap handler; `bSelected` is not looked at (the
    // entry's own selection decides the mark).
    void Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> tap, const LineUPItemData& entry);
    void OnClick();
};

class InvenPlayerItemFiller : public Cloneable<InvenPlayerItemFiller>, public InvenListEntries<LineUPItemData> {
public:
    InvenPlayerItemFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<GameObject> listItemPrefab;  // carries an InvenPlayerItem
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    int32_t m_SelectedIndex = 0;  // kept for the template; the list never reads it

    void Awake() override { useGUILayout(false); }
    // Parses the name and takes the play manager as the handler when none is set.
    void Start() override;
    void AllowControls(std::set<BTC_TYPE> allowed) { m_Allowed = std::move(allowed); }

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;

    // Empties the entries and rebuilds the rows.
    void Clear();
    // The entry at the index, none outside the list.
    LineUPItemData* GetLineUPItem(int32_t index) { return EntryAt(index); }
    void RefreshItems();
    void OnListItemClicked(int32_t index);

    BTC_TYPE CONTROL() const { return m_eBType; }

private:
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::set<BTC_TYPE> m_Allowed;
};

}  // namespace ballpark
