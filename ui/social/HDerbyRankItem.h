#pragma once
// The home-run derby ranking list, which no screen of the client shows: HDerbyRankItem draws one
// record (rank, team name, score "{0:n0}", distance "{0:n0}M" and the user's mark), and
// HDerbyRankListFiller hands the rows to a list view and reports a tapped row to its handler as
// OnValueChange(BTEventString's control, the row's index). HR_DERBY_RANK_TYPE names the derby
// ranking kinds.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/TeamRecordManager.h"
#include "engine/enum/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

#define ENUM_TYPE HR_DERBY_RANK_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/social/HR_DERBY_RANK_TYPE.def"
#include "engine/enum/EnumDefine.inc"

class HDerbyRankItem : public Cloneable<HDerbyRankItem> {
public:
    HDerbyRankItem() = default;

    Ref<engine::Image> m_Player;
    Ref<engine::Text> m_Rank;
    Ref<engine::Text> m_TeamName;
    Ref<engine::Text> m_Score;
    Ref<engine::Text> m_Dist;
    HRDerbyRecordData m_RecordData;
    std::int32_t m_ItemIndex = 0;
    std::function<void(std::int32_t)> m_CallBack;

    void Initialize(std::int32_t index, std::function<void(std::int32_t)> callback, const HRDerbyRecordData& record);
    void OnClick();
};

class HDerbyRankListFiller : public Cloneable<HDerbyRankListFiller>, public IContentFiller {
public:
    HDerbyRankListFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<HDerbyRankItem> listItemPrefab;
    std::string BTEventString;
    Ref<BehaviourExt> Handler;
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    std::vector<HRDerbyRecordData> m_DataList;

    void Start() override;
    GameObject* GetListItem(std::int32_t index, std::int32_t itemType, GameObject* obj) override;
    std::int32_t GetItemCount() override { return static_cast<std::int32_t>(m_DataList.size()); }
    std::int32_t GetItemType(std::int32_t) override { return 0; }

    void Clear();
    void AddData(const HRDerbyRecordData& record) { m_DataList.push_back(record); }
    // The record at the index; none outside the list.
    const HRDerbyRecordData* GetData(std::int32_t index) const;
    void RefreshItems();
    void OnListItemClicked(std::int32_t index);
    void GotoFirstItem();
    void GotoLastItem();
};

}  // namespace ballpark
