#pragma once
// CountryRankItem: one country of a country ranking (the parts of UserRankItem, with the country's
// full name in place of a team's), and the filler that hands these rows to a list view. The filler
// returns a row even for an empty list (unfilled); the league filler returns none then.
#include <cstdint>
#include <vector>

#include "ui/social/UserRankItem.h"

namespace ballpark {

class CountryRankItem : public Cloneable<CountryRankItem>, public RankItemParts {
public:
    CountryRankItem() = default;

    void InitItem(std::int32_t index, const COMMON_RANK_DATA& entry) { Fill(index, entry, true); }
    void SetActive(bool bActive) { gameObject()->SetActive(bActive); }
};

class CountryRankItemContentFiller : public Cloneable<CountryRankItemContentFiller>, public IContentFiller {
public:
    CountryRankItemContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<CountryRankItem> listItemPrefab;
    std::vector<COMMON_RANK_DATA> m_ItemList;

    static CountryRankItemContentFiller* Bind(Transform* fillerObject);

    void Awake() override { useGUILayout(false); }
    GameObject* GetListItem(std::int32_t index, std::int32_t itemType, GameObject* obj) override;
    std::int32_t GetItemCount() override { return static_cast<std::int32_t>(m_ItemList.size()); }
    std::int32_t GetItemType(std::int32_t) override { return 0; }

    void SetDataList(const std::vector<COMMON_RANK_DATA>& list) { m_ItemList = list; }
    void RefreshItems();
    void GoToListItem(std::int32_t index);
    std::int32_t GetMySlotIndex() const { return MySlotIndex(m_ItemList); }
};

}  // namespace ballpark
