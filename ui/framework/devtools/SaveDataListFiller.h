#pragma once
// SaveDataListFiller: a developer list of saved play situations on the recycling list view, one row
// (SaveDataItem) per SAVE_PLAY_DATA: UID, inning, outs, count, batter and the three runners. The
// filler owns the entries it holds: Clear gives them back to the match object cache. A click on a row
// selects it; nobody else is told.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class SAVE_PLAY_DATA;
class SAVE_PLAYDATA_LIST;

class SaveDataItem : public Cloneable<SaveDataItem> {
public:
    SaveDataItem() = default;

    Ref<engine::Image> m_BG;
    std::array<Ref<engine::Text>, 8> m_Text;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    void Initialize(int32_t index, bool selected, std::function<void(int32_t)> callBack, const SAVE_PLAY_DATA& data);
    // The row's button: the callback with the row's index.
    void OnClick();

    // The eight column texts of an entry.
    static std::array<std::string, 8> Columns(const SAVE_PLAY_DATA& data);
    // The background of a row: blue when selected, else half-transparent black on even rows.
    static Color Background(int32_t index, bool selected);
};

class SaveDataListFiller : public Cloneable<SaveDataListFiller>, public IContentFiller {
public:
    SaveDataListFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<SaveDataItem> m_Item;  // the row template
    std::vector<SAVE_PLAY_DATA*> m_RecordDataList;
    int32_t selectedListIndex = 0;

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_RecordDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    void RefreshItems();
    // Takes the entries of the list in order, in place of those held (the view is not refreshed).
    void SetRecordDataList(const SAVE_PLAYDATA_LIST& list);
    void AddRecordData(SAVE_PLAY_DATA* data);
    // Gives every entry back to the match object cache, empties the list and refreshes the view.
    void Clear();
    void OnClickItem(int32_t index);
    void SetSelectLastItem();
    SAVE_PLAY_DATA* GetSelectItem() const;
};

}  // namespace ballpark
