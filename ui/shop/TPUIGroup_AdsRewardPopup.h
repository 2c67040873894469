#pragma once
// TPUIGroup_AdsRewardPopup (eTG_ADS_REWARD_POPUP, 34): the ladder of seven rewards, one per watched
// advert. It marks the rewards received, offers the next for watching an advert, and shows the
// cool-down that follows the seventh. After an advert watched to the end it claims the reward:
// gold and gems with R_ADS_REWARD_REWARD, a package through the pack opening screen (kind
// E_ADS_REWARD). The ladder's state lives in AdsManager.
//
// Safety: the view count indexes the ladder's seven rewards only when it is below seven; the
// advert callback counts only while an advert this popup started is awaited (a late or stray one
// is logged and ignored); an answer that cannot be read shows a popup and changes nothing.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/CustomTimer.h"
#include "ui/framework/AdsRewardOutlet.h"
#include "ui/framework/TPUIGroup.h"

namespace ballpark {

// The next reward's view.
class UI_REWARD_INFO2 {
public:
    Ref<GameObject> m_RewardGold;
    Ref<GameObject> m_RewardGem;
    Ref<engine::RawImage> m_RewardPackage;
    Ref<engine::Text> m_RewardCount;
    Ref<GameObject> m_IsRecv;  // not bound
};

// One rung of the ladder.
class UI_REWARD_INFO {
public:
    Ref<engine::Image> m_RewardType;
    Ref<engine::RawImage> m_RewardPackage;
    Ref<engine::Text> m_RewardCount;
    Ref<GameObject> m_IsRecv;
};

class TPUIGroup_AdsRewardPopup : public TPUIGroup, public AdsRewardOutlet {
public:
    static constexpr std::size_t kRewardCount = 7;
    static constexpr float kRefillDelay = 2.0f;
    static constexpr std::uint32_t kTooSoonText = 220;
    static constexpr std::uint32_t kListErrorText = 1101373;
    static constexpr std::uint32_t kRewardErrorText = 1101374;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_ADS_REWARD_POPUP; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // AdsRewardOutlet
    void RewardAdsReward() override;
    void RewardAdsClose() override;

    Transform* RECT_TR() const { return ROOT(); }
    void FillData();
    void UpdateRemainTime();
    bool REQ_ADS_REWARD_LIST();
    bool REQ_ADS_REWARD_REWARD(std::uint8_t uid, std::uint8_t viewCount);
    // Whether an advert this popup started has not ended yet.
    bool IS_WAITING_ADS() const { return m_bWaitAds; }

protected:
    void BindUIObjects(Transform* root) override;

private:
    void ANS_ADS_REWARD_LIST();
    void ANS_ADS_REWARD_REWARD();

    Ref<engine::Text> m_Title;
    Ref<Transform> m_CurrentRewardGroup;
    Ref<Transform> m_CoolTimeGroup;
    UI_REWARD_INFO2 m_CurrentRewardInfo;
    Ref<engine::Text> m_Text_RemainTime;
    std::array<UI_REWARD_INFO, kRewardCount> m_RewardList;
    Ref<Transform> m_DisAdsBtn;
    Ref<GameObject> m_GetEffect;
    CustomTimer m_StartTimer;
    bool m_bWaitAds = false;
};

}  // namespace ballpark
