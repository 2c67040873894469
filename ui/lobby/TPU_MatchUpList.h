#pragma once
// TPU_MatchUpList: the league carousel of the main lobby, one card per row of the match grade table
// (league emblem, name, record, trophy progress, rewards, stake and play button). It only shows and
// selects; the lobby reads the selected league when its start button is pressed.
//
// Card parts, by child path below a cell (a copy of "ScrollView/Content/Cell"): "PlayBtn" (the
// card's button, not interactive when the stake cannot be paid) with "PlayBtn/BG", "PlayBtn/Icon",
// "PlayBtn/Text" and "PlayBtn/NeedGold"; "GradeMark", "GradeBGColor", "GradeGradientColor",
// "LeagueName", "RecordWin", "RecordLose", "TrophyCnt", "ProgressBar", "LockGroup" with
// "LockGroup/NeedBall", "RewardGold", "RewardWinBall", "RewardDefeatBall", "GuideBtnGroup",
// "Image/LeagueInfoBtn" and "Image/GuideBtn" (button bindings whose event the fill sets).
#include <cstdint>
#include <memory>

#include "ui/lobby/LobbyScrollView.h"

namespace engine {
class Slider;
}

namespace ballpark {

class BTClickEvent;
class SIMatchGradeTBL;

class MatchUpScrollDataCell {
public:
    uint8_t Grade = 0;         // row index of the match grade table
    uint8_t CurrentGrade = 0;  // the account's league level − 1
    uint32_t RecordWin = 0;
    uint32_t RecordDefeat = 0;
    uint32_t CurrentBall = 0;  // the account's play tickets
};

using MatchUpScrollViewContext = LobbyScrollContext<MatchUpScrollDataCell>;
using MatchUpScrollView = LobbyScrollView<MatchUpScrollDataCell>;

class MatchUpScrollViewCell : public LobbyScrollCell<MatchUpScrollDataCell> {
public:
    static constexpr uint32_t kBelowLeagueNameStringID = 1100063;
    static constexpr uint32_t kNeedBallStringID = 1100166;
    static constexpr uint32_t kTrophyDoneStringID = 219;
    static constexpr const char* kComingSoon = "Comming Soon";

protected:
    void Bind() override;
    void Fill(const MatchUpScrollDataCell& data) override;

private:
    Ref<engine::Button> button;
    Ref<engine::Image> m_Info_GradeMark;
    Ref<engine::Text> m_Reward_Gold, m_Reward_WinBall, m_Reward_DefeatBall;
    Ref<engine::Image> m_PlayBtnBG, m_PlayBtnIcon;
    Ref<engine::Text> m_PlayBtnText, m_NeedGold;
    Ref<GameObject> m_LockGroup;
    Ref<engine::Text> m_NeedBall;
    Ref<GameObject> m_GuideBtnGroup;
    Ref<engine::RawImage> m_GradeBGColor;
    Ref<engine::Image> m_GradeGradientColor;
    Ref<engine::Text> m_TrophyCnt;
    Ref<engine::Slider> m_ProgressBar;
    Ref<engine::Text> m_LeagueName, m_LeagueRecord_Win, m_LeagueRecord_Lose;
    Ref<BTClickEvent> m_InfoBtn, m_GuideBtn;
};

class TPU_MatchUpList : public LobbyList<MatchUpScrollDataCell, MatchUpScrollViewCell> {
public:
    TPU_MatchUpList();

    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_MATCHUP_LIST; }

    // One card per grade row, then the selection by RefreshPosition.
    void PrepareMatchSelect();
    // Item L − 1 at once, L the level of the last league match asked for, else the account's.
    void RefreshPosition();
    void ForceSelect(int index, float seconds) { m_MatchUpScrollView.ForceSelect(index, seconds); }
    void RefreshData() { m_MatchUpScrollView.RefreshData(); }

private:
    const SIMatchGradeTBL* m_MatchGradeTBL = nullptr;
};

}  // namespace ballpark
