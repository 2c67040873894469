#pragma once
// TPUIGroup_LeagueInfoPopup (eTG_LEAGUE_INFO, 30): one league grade's emblem, a fixed description and
// up to five reward counts from the league info table (a slot whose value is 0 is hidden, the others
// read "X {0}"). The lobby's info button opens it as the current group for a grade
// (TPUIManager::OpenLeagueGradePopup); every Show fills it again. Its close button (995) returns to
// the lobby.
#include <array>
#include <cstdint>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/framework/LeagueGradePopupOutlet.h"
#include "ui/social/TPUIGroup_SocialPopup.h"

namespace ballpark {

// The five reward slots of a league grade: count texts and pictures at
// "PrizeGroup/SubGroup{0}/item_{1}/item_cnt" and ".../item_img" (sub-group 0 for slots 0 to 2, 1
// for 3 and 4), the first three pictures tinted with the card-grade colours 3, 4 and 5.
struct LeagueRewardSlots {
    static constexpr std::size_t kSlots = 5;
    std::array<Ref<engine::Image>, kSlots> m_RewardImage;
    std::array<Ref<engine::Text>, kSlots> m_RewardNum;

    void Bind(Transform* root);
    // The slots from the grade's league info row: a value of 0 hides its slot; false, with the slots
    // left as they are, when the grade has no row.
    bool Fill(std::int32_t grade);
};

class TPUIGroup_LeagueInfoPopup : public TPUIGroup_SocialPopup, public LeagueGradePopupOutlet {
public:
    static constexpr std::uint32_t kTitleText = 1101353;
    static constexpr std::uint32_t kDescText = 7000003;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_LEAGUE_INFO; }
    void Show(TPUIG_ACTION_EVENT eAction) override;
    using TPUIGroup_SocialPopup::OnClick;
    void OnClick(int32_t iButton) override;

    // LeagueGradePopupOutlet
    void SetTargetGrade(std::int32_t grade) override;

    void FillData();
    std::int32_t TARGET_GRADE() const { return m_TargetGrade; }

protected:
    void BindUIObjects(Transform* root) override;

private:
    Ref<engine::Image> m_LeagueMark;
    Ref<engine::Text> m_Tile;
    Ref<engine::Text> m_Desc;
    LeagueRewardSlots m_Reward;
    std::int32_t m_TargetGrade = -1;
};

}  // namespace ballpark
