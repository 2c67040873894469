#pragma once
// The rows of the rank lists and their list fillers. UserRankItem draws one team of a league
// ranking, CountryRankItem one country of a country ranking; both show a separator look for rank 0
// (the gap the rank list leaves between the top and the entries around the user), a medal for ranks
// 1 to 3, the country flag, the rank, the name (a team's name as it stands, or the country's full
// name), the rank points, the rank-change mark and the user's highlight.
//
// The fillers hand the rows to a list view (ListScrollRect). A row's objects, under its root:
//
//     SlotGroup (BG2, Medal, Flag, Text_Rank, Text_Name, Text_RP, Compare/{Arrow,New,Value}, Select)
//     EmptyGroup
//
// and the root's own image is the background. Bind gives a filler object that the template names
// only by its objects its components (the filler, the row template "RankItem" and the list view).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/TeamRecordManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/social/RankChangeMark.h"

namespace ballpark {

// The parts both rank rows have, and their fill.
class RankItemParts {
public:
    Ref<GameObject> m_SlotGroup;
    Ref<GameObject> m_EmptyGroup;
    Ref<engine::Image> m_BGColor;
    Ref<engine::Image> m_BGColor2;
    Ref<engine::Image> m_Medal;
    Ref<engine::Image> m_Flag;
    std::array<Ref<engine::Text>, 3> m_Record;  // rank, name, rank points
    RankChangeMark m_Change;                    // m_Compare, m_CompareArrow, m_CompareNew, m_CompareValue
    Ref<GameObject> m_SelectGroup;
    std::int32_t m_Index = 0;

    // Finds the parts under the row's root by the names above.
    void BindParts(Transform* row);

protected:
    // The row for the entry; bCountryName writes the country's full name in place of the entry's.
    void Fill(std::int32_t index, const COMMON_RANK_DATA& entry, bool bCountryName);
};

class UserRankItem : public Cloneable<UserRankItem>, public RankItemParts {
public:
    UserRankItem() = default;

    std::function<void(std::int32_t)> callback;

    void InitItem(std::int32_t index, std::function<void(std::int32_t)> onClick, const COMMON_RANK_DATA& entry);
    void SetActive(bool bActive) { gameObject()->SetActive(bActive); }
};

class UserRankItemContentFiller : public Cloneable<UserRankItemContentFiller>, public IContentFiller {
public:
    UserRankItemContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<UserRankItem> listItemPrefab;
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<COMMON_RANK_DATA> m_ItemList;
    std::int32_t m_SelectedIndex = 0;

    static UserRankItemContentFiller* Bind(Transform* fillerObject);

    void Start() override;
    GameObject* GetListItem(std::int32_t index, std::int32_t itemType, GameObject* obj) override;
    std::int32_t GetItemCount() override { return static_cast<std::int32_t>(m_ItemList.size()); }
    std::int32_t GetItemType(std::int32_t) override { return 0; }

    void SetDataList(const std::vector<COMMON_RANK_DATA>& list) { m_ItemList = list; }
    void RefreshItems();
    void GoToListItem(std::int32_t index);
    // The slot index of the first entry that is the user's; 0 when none is.
    std::int32_t GetMySlotIndex() const;
    // A new selection redraws the list and reports OnValueChange(m_eBType, index) to the handler.
    void OnClickItem(std::int32_t index);
};

// The slot index of the first entry that is the user's; 0 when none is.
std::int32_t MySlotIndex(const std::vector<COMMON_RANK_DATA>& list);

// The filler on the object (made, with its row template "RankItem" and the list view set up, when
// the object has none yet).
template <class Filler, class Item>
Filler* BindRankFiller(Transform* fillerObject) {
    if (!fillerObject) return nullptr;
    GameObject* go = fillerObject->gameObject();
    if (auto* filler = go->GetComponent<Filler>()) return filler;
    auto* filler = go->AddComponent<Filler>();
    filler->listScrollRect = go->GetComponent<ListScrollRect>();
    if (Transform* row = fillerObject->Find("RankItem")) {
        auto* item = row->gameObject()->template AddComponent<Item>();
        item->BindParts(row);
        row->gameObject()->SetActive(false);
        filler->listItemPrefab = item;
    }
    if (ListScrollRect* view = filler->listScrollRect.get()) {
        view->contentFillerInterface = go;
        view->Initialize();
    }
    return filler;
}

}  // namespace ballpark
