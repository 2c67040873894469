#pragma once
// TPUIGroup_EventStartPopup (eTG_EVENT_START, 13): the entry or result screen of a challenge event
// league, filled once at creation from the league manager:
// - a pending past-event reward wins over the selected league: its result (wins, the package of
//   that many wins) with only button group 2 (the claim);
// - the selected league without a record, or ready (state 0): the entry view, the 10-win package
//   as the top prize, button group 0 (join);
// - a run to be rewarded (state 2) with k wins: k = 0 shows "0", "-", "-" and button group 3 (restart,
//   with the cost); k = 10 only group 2; 1 to 9 only group 1 (claim or restart, with the cost);
// - joined (1) and finished (3) leagues leave the template's texts.
// It never becomes the current group: its buttons reach the main lobby, which joins (4084), claims
// through the pack screen or closes it.
//
// A clear level outside 1 to 10 names no reward of the row's ten: such a result shows no package
// (the texts stay as the template has them) and the lobby claims nothing for it.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/social/TPUIGroup_SocialPopup.h"

namespace ballpark {

class EVENT_MATCH_DATA;

// The package an event league gives for w wins (1 to 10): its gold ("X" and the gold format) and
// card count ("X" and the count) texts; false, with the red log line of the missing row, when the
// item or its package is not in the tables, and for a w outside 1 to 10.
bool EventPackagePrize(const EVENT_MATCH_DATA& event, std::int32_t wins, std::string& goldText, std::string& cardText);

class TPUIGroup_EventStartPopup : public TPUIGroup_SocialPopup {
public:
    static constexpr std::uint32_t kEntryTitleText = 8307;
    static constexpr std::uint32_t kEntryDescText = 1101312;
    static constexpr std::uint32_t kResultTitleText = 1101314;
    static constexpr std::uint32_t kResultDescText = 1101315;
    // A league the user has joined and plays on, and a run that is over with its reward taken.
    static constexpr std::uint32_t kJoinedDescText = 1101611;
    static constexpr std::uint32_t kFinishedDescText = 1101612;
    static constexpr std::size_t kButtonGroups = 4;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_EVENT_START; }
    void Initialize(Transform* canvasRoot, const std::string& path, int32_t siblingIndex) override;
    void FillData();

protected:
    void BindUIObjects(Transform* root) override;

private:
    // The 10-win prize on the top prize group.
    void FillTopPrize(const EVENT_MATCH_DATA& event);
    // The result texts of k wins on the user's prize group.
    void SetResult(const EVENT_MATCH_DATA& event, std::int32_t wins);
    void ShowButtonGroup(std::size_t shown);
    void ShowPrizeGroups(bool bTop);

    std::array<Ref<Transform>, 2> m_PrizeGroup;
    std::array<Ref<Transform>, kButtonGroups> m_BtnGroup;
    std::array<Ref<engine::Text>, 2> m_Text_Wins;
    std::array<Ref<engine::Text>, 2> m_Text_Gold;
    std::array<Ref<engine::Text>, 2> m_Text_Card;
    Ref<engine::Image> m_MedalIcon;
    Ref<engine::Text> m_Text_NeedGem;
    Ref<engine::Text> m_Text_NeedGem2;
    Ref<engine::Text> m_Text_Title;
    Ref<engine::Text> m_Text_Desc;
};

}  // namespace ballpark
