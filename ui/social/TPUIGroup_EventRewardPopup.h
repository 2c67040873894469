#pragma once
// TPUIGroup_EventRewardPopup (eTG_EVENT_REWARD, 12): the reward table of the selected challenge event
// league, filled once at creation: the packages for 1, 3, 5, 7, 8 and 9 wins and, as the top prize,
// 10 wins (gold and card counts, the top prize's picture and medal), and the time left in the running
// challenge event ("none" without one). It never becomes the current group: its close button reaches
// the main lobby.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/social/TPUIGroup_SocialPopup.h"

namespace ballpark {

class TPUIGroup_EventRewardPopup : public TPUIGroup_SocialPopup {
public:
    static constexpr std::size_t kRows = 7;
    static constexpr std::uint32_t kEndTimeText = 1101302;
    // The reward index (wins − 1) of each row: 1, 3, 5, 7, 8, 9 and, on the top prize, 10 wins.
    static constexpr std::array<std::uint8_t, kRows> m_RewardNumValue = {0, 2, 4, 6, 7, 8, 9};

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_EVENT_REWARD; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void FillData();

protected:
    void BindUIObjects(Transform* root) override;

private:
    Ref<engine::RawImage> m_TopRewardIcon;
    Ref<engine::Image> m_TopRewardMedal;
    std::array<Ref<engine::Text>, kRows> m_RewardNum;
    std::array<Ref<engine::Text>, kRows> m_RewardCardCount;
    std::array<Ref<engine::Text>, kRows> m_RewardGold;
    Ref<engine::Text> m_EventRemainTimeSec;
};

}  // namespace ballpark
