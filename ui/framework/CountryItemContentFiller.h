#pragma once
// CountryItemContentFiller: the country list of the options screen's nationality panel, a filler of
// a list view (ListScrollRect) whose rows (CountryItem) hold four countries side by side, so n
// countries take (n + 3) / 4 rows and the last row hides the slots past the end. The highlighted
// country shows its selection marker and a white name; the others a dark blue name. A touch on a
// country that is not the highlighted one highlights it, redraws the list and reports
// OnClick(BTEventString's id, the country's list index) to the handler (the play manager unless the
// template names one).
//
//     filler->SetDataList(NMCountryTBL::GetCountryDataList(), accountCountryCode);
//     filler->RefreshItems();
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "tables/NMCountryTBL.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class CountryItem : public Cloneable<CountryItem> {
public:
    static constexpr size_t kSlots = 4;
    CountryItem() = default;

    // Set in the template: per slot "Slot{k}", its "Flag", "Select" and "Name" (FindSlots binds them).
    std::array<Ref<GameObject>, kSlots> m_Item;
    std::array<Ref<engine::Image>, kSlots> m_Flag;
    std::array<Ref<GameObject>, kSlots> m_Select;
    std::array<Ref<engine::Text>, kSlots> m_NameTxt;
    std::array<int32_t, kSlots> m_Index{};
    std::array<std::function<void(int32_t)>, kSlots> callback;
    bool m_bBound = false;

    // Binds the slots by their child names and listens to each slot's button; once.
    void FindSlots();
    void InitItem(size_t k, int32_t index, bool bSelected, const NM_COUNTRY_DATA& country,
                  std::function<void(int32_t)> handler);
    void OnClick_Item(size_t k);
};

class CountryItemContentFiller : public Cloneable<CountryItemContentFiller>, public IContentFiller {
public:
    CountryItemContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<CountryItem> listItemPrefab;  // the row template
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<NM_COUNTRY_DATA> m_ItemList;
    int32_t m_SelectedIndex = 0;

    void Start() override;
    // Copies the rows; the highlighted one becomes the last whose code is the given code (the
    // highlight stays when none is).
    void SetDataList(const std::vector<NM_COUNTRY_DATA>& list, uint16_t selectedCode);
    void RefreshItems();
    void GoToListItem(int32_t row);
    // The handler of every slot: a new highlight, the redraw and the report.
    void OnClickItem(int32_t index);
    // The four slots' handlers, all alike.
    void OnClickItem1(int32_t index) { OnClickItem(index); }
    void OnClickItem2(int32_t index) { OnClickItem(index); }
    void OnClickItem3(int32_t index) { OnClickItem(index); }
    void OnClickItem4(int32_t index) { OnClickItem(index); }

    GameObject* GetListItem(int32_t row, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>((m_ItemList.size() + 3) / 4); }
    int32_t GetItemType(int32_t) override { return 0; }
};

}  // namespace ballpark
