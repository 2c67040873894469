#pragma once
// TPU_EventMatchUpList: the event carousel, one card per row of the event match table: the league
// levels it admits, its colour, the user's state in that challenge (ready, joined, reward waiting,
// finished), the reward and the time left of the challenge league.
//
// Card parts below a cell: the buttons "JoinBtn", "PlayBtn", "RewardBtn", "InfoBtn" (each selects
// the card; the lobby's bindings on them start the action); "GradeBGColor", "GradientColor";
// "PlayBtnType/Type0".."Type4" (the play button's looks); "ChanceGroup" with "ChanceGroup/Mark0".."Mark2";
// "LockedCover"; "RewardMedal" with "RewardMedal/Icon"; "MinLvText0", "MinLvText1", "MaxLvText0",
// "MaxLvText1"; the level digits "MinLv/Digit0", "MinLv/Digit1", "MaxLv/Digit0", "MaxLv/Digit1" and
// the same under "LockedCover/"; "RemainTime"; "RewardWinsBG", "RewardWins", "RewardGold",
// "RewardCardCount"; "RewardSlash0", "RewardSlash1".
#include <array>
#include <cstdint>
#include <string>

#include "ui/lobby/LobbyScrollView.h"

namespace ballpark {

class CHALLENGE_LEAGUE_DATA;
class EVENT_MATCH_DATA;
class NMEventMatchTBL;

class EventMatchUpScrollDataCell {
public:
    uint32_t m_LeagueID = 0;  // the event match row's uid
    uint8_t MatchLevel = 0;   // row index
    uint8_t State = 0;
    uint8_t MyLeagueLevel = 0;  // low byte of the account's team level
    uint8_t JoinLevelMin = 0;
    uint8_t JoinLevelMax = 0;
    uint8_t RewardMedal = 0;
    uint32_t RewardGold = 0;
    uint32_t RewardCard = 0;
    uint32_t Cost = 0;
};

using EventMatchUpScrollViewContext = LobbyScrollContext<EventMatchUpScrollDataCell>;
using EventMatchUpScrollView = LobbyScrollView<EventMatchUpScrollDataCell>;

class EventMatchUpScrollViewCell : public LobbyScrollCell<EventMatchUpScrollDataCell> {
public:
    static constexpr int kLooks = 5;
    static constexpr int kChances = 3;

    static std::string GetGradeColor(uint8_t matchLevel);
    static std::string GetGradientColor(uint8_t matchLevel);

protected:
    void Bind() override;
    void Fill(const EventMatchUpScrollDataCell& data) override;

private:
    enum class Look { Ready, Join, Reward, Finish };
    struct Digits {
        Ref<engine::Image> first, second;
    };
    void FillCommon(const EventMatchUpScrollDataCell& data);
    void FillState(Look look, const EVENT_MATCH_DATA& row, const CHALLENGE_LEAGUE_DATA* challenge);
    // The four looks of the card by the league's state (0 or none, 1, 2, 3).
    void FillData_Ready(const EVENT_MATCH_DATA& row, const CHALLENGE_LEAGUE_DATA* challenge) { FillState(Look::Ready, row, challenge); }
    void FillData_Join(const EVENT_MATCH_DATA& row, const CHALLENGE_LEAGUE_DATA* challenge) { FillState(Look::Join, row, challenge); }
    void FillData_Reward(const EVENT_MATCH_DATA& row, const CHALLENGE_LEAGUE_DATA* challenge) { FillState(Look::Reward, row, challenge); }
    void FillData_Finish(const EVENT_MATCH_DATA& row, const CHALLENGE_LEAGUE_DATA* challenge) { FillState(Look::Finish, row, challenge); }
    static void FillDigits(const Digits& digits, uint8_t level);
    Digits BindDigits(const std::string& path);

    Ref<engine::Button> m_JoinBtn, m_PlayBtn, m_RewardBtn, m_InfoBtn;
    Ref<engine::RawImage> m_GradeBGColor;
    Ref<engine::Image> m_GradientColor;
    std::array<Ref<GameObject>, kLooks> m_PlayBtnType;
    Ref<GameObject> m_ChanceGroup;
    std::array<Ref<GameObject>, kChances> m_ChanceMark;
    Ref<GameObject> m_LockedCover;
    Ref<GameObject> m_RewardMedal;
    std::array<Ref<engine::Text>, 2> m_Text_MatchMinlv, m_Text_MatchMaxlv;
    Digits m_MatchMinlv, m_MatchMaxlv, m_LockGroupMatchMinlv, m_LockGroupMatchMaxlv;
    Ref<engine::Text> m_RemainTime;
    Ref<engine::Image> m_RewardWinsBG;
    Ref<engine::Text> m_RewardWins, m_RewardGold, m_RewardCardCount;
    Ref<engine::Image> m_RewardMedalIcon;
    std::array<Ref<GameObject>, 2> m_RewardSlash;
};

class TPU_EventMatchUpList : public LobbyList<EventMatchUpScrollDataCell, EventMatchUpScrollViewCell> {
public:
    TPU_EventMatchUpList();

    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_EVENT_MATCHUP_LIST; }

    void PrepareMatchSelect();
    // Item L − 1 at once, L the event level last asked for, else the selected event league id.
    void RefreshPosition();
    void ForceSelect(int index) { m_MatchUpScrollView.ForceSelect(index, 0.0f); }
    void RefreshData() { m_MatchUpScrollView.RefreshData(); }
    // Rebuilt once the challenge league has run out; otherwise the cards redrawn.
    void UpdateTimer();

private:
    const NMEventMatchTBL* m_EventMatchTBL = nullptr;
};

}  // namespace ballpark
