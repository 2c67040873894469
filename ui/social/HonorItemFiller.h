#pragma once
// The honours list of the achievements popup: a list view (ListScrollRect) whose rows (HonorItem)
// hold two honour cards side by side, so n honours take (n + 1) / 2 rows and a card past the end of
// the list is hidden. A card shows the honour's title and emblem, the top ranker's flag, name (as it
// stands: other users' names are never read as markup) and record, and the user's record and rank.
// Honour cards have no click.
//
// A card finds its parts under "Card{k}" by child name ("Title", "Emblem", "RankerFlag",
// "RankerName", "RankerRecord", "MyRecord", "MyRank").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "tables/HONOR_RANK_DATA.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class HonorItem : public Cloneable<HonorItem> {
public:
    static constexpr std::size_t ITEM_SIZE = 2;
    static constexpr std::uint32_t kTopRecordText = 20021;
    static constexpr std::uint32_t kMyRecordText = 20022;
    static constexpr std::uint32_t kMyRankText = 20043;
    static constexpr std::uint32_t kUnrankedText = 20023;

    HonorItem() = default;

    std::array<Ref<GameObject>, ITEM_SIZE> m_ItemGroup;
    std::array<Ref<engine::Text>, ITEM_SIZE> m_Title;
    std::array<Ref<engine::Image>, ITEM_SIZE> m_Emblem;
    std::array<Ref<engine::Image>, ITEM_SIZE> m_RankerFlag;
    std::array<Ref<engine::Text>, ITEM_SIZE> m_RankerName;
    std::array<Ref<engine::Text>, ITEM_SIZE> m_RankerRecord;
    std::array<Ref<engine::Text>, ITEM_SIZE> m_MyRecord;
    std::array<Ref<engine::Text>, ITEM_SIZE> m_MyRank;
    std::array<int32_t, ITEM_SIZE> m_Index{};

    void Bind();
    void InitItem(std::size_t card, int32_t honourIndex, const HONOR_RANK_DATA& entry);
    void SetActive(std::size_t card, bool bShow);

private:
    bool m_bBound = false;
};

class HonorItemFiller : public Cloneable<HonorItemFiller>, public IContentFiller {
public:
    HonorItemFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<HonorItem> listItemPrefab;
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<HONOR_RANK_DATA> m_ItemList;

    void Start() override;
    // Empties the list and refreshes the view.
    void Clear();
    void AddItem(const HONOR_RANK_DATA& entry) { m_ItemList.push_back(entry); }
    void RefreshItems();

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>((m_ItemList.size() + 1) / 2); }
    int32_t GetItemType(int32_t) override { return 0; }
};


}  // namespace ballpark
