#pragma once
// The achievements list of the achievements popup: a list view (ListScrollRect) of two row kinds,
// the category's main row (AchievementMainItem: emblem, title, progress gauge, reward, expand arrow,
// reward-waiting mark) and the step row (AchievementSubItem: title, description, progress or the
// claim button or the completed mark, reward). Every row reports kind 0, so a pooled row offered for
// an entry may be of the other kind; the filler then makes a new row of the kind the entry needs.
//
// A main row's click reports OnValueChange(m_eBType, list index) to the handler, a step row's reward
// button OnValueChange(m_eBType1, list index); the two ids are the popup's own (expand 1053, claim
// 1054), which the popup sets when it adds the filler to its list; the handler is the play manager
// unless one is set.
//
// The rows find their parts by child name ("Emblem", "Title", "Desc", "Gauge", "ProgressText",
// "RewardType", "RewardPack", "RewardCount", "Expend", "RewardMark", "ProgressGroup",
// "CompleteGroup", "RewardBtn"); the main row's button is on the row itself.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/AchievementManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class NM_ACHIEVEMENT_INFO;

class AchievementMainItem : public Cloneable<AchievementMainItem> {
public:
    AchievementMainItem() = default;

    Ref<engine::Button> m_Slot;
    Ref<engine::Image> m_Emblem;
    Ref<engine::Text> m_Title;
    Ref<engine::Image> m_ProgressGauge;
    Ref<engine::Text> m_ProgressText;
    Ref<engine::Image> m_RewardType;
    Ref<engine::RawImage> m_RewardPack;
    Ref<engine::Text> m_RewardCount;
    Ref<engine::Image> m_Expend;
    Ref<GameObject> m_RewardMark;
    int32_t m_Index = 0;
    std::function<void(int32_t)> callback;

    // Binds the parts by child name and listens to the row's button; once per row.
    void Bind();
    void InitItem(int32_t index, std::function<void(int32_t)> handler, const AchievementData& entry);
    void OnClick_Item();
    void SetActive(int32_t /*index*/, bool bShow) { gameObject()->SetActive(bShow); }

private:
    bool m_bBound = false;
};

class AchievementSubItem : public Cloneable<AchievementSubItem> {
public:
    AchievementSubItem() = default;

    Ref<engine::Button> m_Reward;
    Ref<engine::Text> m_Title;
    Ref<engine::Text> m_Desc;
    Ref<engine::Text> m_ProgressText;
    Ref<engine::Image> m_RewardType;
    Ref<engine::RawImage> m_RewardPack;
    Ref<engine::Text> m_RewardCount;
    Ref<GameObject> m_ProgressGroup;
    Ref<GameObject> m_CompleteGroup;
    int32_t m_Index = 0;
    std::function<void(int32_t)> callback;

    void Bind();
    void InitItem(int32_t index, std::function<void(int32_t)> handler, const AchievementData& entry);
    void OnClick_Reward();
    void SetActive(int32_t /*index*/, bool bShow) { gameObject()->SetActive(bShow); }

private:
    bool m_bBound = false;
};

class AchievementItemContentFiller : public Cloneable<AchievementItemContentFiller>, public IContentFiller {
public:
    AchievementItemContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<AchievementMainItem> listMainItemPrefab;
    Ref<AchievementSubItem> listSubItemPrefab;
    std::string BTEventString;
    std::string BTEventString1;
    Ref<BehaviourExt> Handler;
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    BTC_TYPE m_eBType1 = BTC_TYPE::eBTC_NONE;
    std::vector<AchievementData> m_ItemList;

    // Parses both ids (each must be 1053 or 1054) and defaults the handler to the play manager.
    void Start() override;
    void Clear() { m_ItemList.clear(); }
    void AddItem(const AchievementData& entry) { m_ItemList.push_back(entry); }
    // The entry at a list index, or none.
    const AchievementData* GetItem(int32_t index) const;
    void RefreshItems();

    void OnClickMainItem(int32_t index);
    void OnClickReward(int32_t index);

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_ItemList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

private:
    void Report(BTC_TYPE eControl, int32_t index);
};

// The reward of an achievement row on a row's parts: the gold or gem icon with "X{0:n0}", or the
// pack's icon with "X1"; another reward type leaves them as they are.
void ShowAchievementReward(const NM_ACHIEVEMENT_INFO& row, const Ref<engine::Image>& moneyIcon,
                           const Ref<engine::RawImage>& packIcon, const Ref<engine::Text>& count);


}  // namespace ballpark
