#pragma once
// TPU_EScoreBoard: the widget that fills the stadium's electronic scoreboard canvas: both teams'
// emblems, the runs of innings 1 to 12 (the cells of innings 9 to 12 hidden until they get runs),
// R, H, E and B of each team, the batter and pitcher panels with the day's records, and both
// line-ups (rows 0 to 8 the batting order, row 9 the pitcher) with a marker on the current batter
// and the current pitcher. Team index 0 is away, 1 home; half-innings count from 0, even the top.
//
// A cell the canvas lacks is simply not bound: writes to it go nowhere. Innings past the twelfth
// and batting orders outside 0 to 8 change nothing. The E texts stay "0": errors are not counted.
#include <array>
#include <cstdint>

#include "cards/PlayerRecordManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/TEAM_TYPE.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PlayerCard;
class TBAEPlayInfo;

class TPU_EScoreBoard : public TPUIObject {
public:
    static constexpr int kInningCells = 12;
    static constexpr int kLineUpRows = 10;
    static constexpr int kPitcherRow = 9;
    // The first inning cell hidden on a fresh board (the 9th inning).
    static constexpr int kFirstHiddenCell = 8;

    TPU_EScoreBoard() = default;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    void OnClick(int32_t /*btID*/) {}
    void OnValueChange() {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_ESCORE_BORAD; }

    // Emblems, line-ups, the first batter and the home pitcher from the play state.
    void FillData(RECORD_TYPE eRType, const TBAEPlayInfo& tplay_info);
    void SetLineUpInfo(TEAM_TYPE eType, int32_t nBatOrder, const PlayerCard* card);
    void SetBatterInfo(const TBAEPlayInfo& tplay_info, const PlayerCard* card);
    void SetPitcherInfo(const TBAEPlayInfo& tplay_info, const PlayerCard* card);
    // The cell of that inning (0-based) shown with the runs; an inning past the board does nothing.
    void SetInningScore(TEAM_TYPE eType, uint8_t inning, uint8_t score);
    void SetTotalScore(TEAM_TYPE eType, int32_t score);
    void AddHitCount(const TBAEPlayInfo& tplay_info);
    void Add4BallCount(const TBAEPlayInfo& tplay_info);
    void UpdateHitsAndBallsCount(TEAM_TYPE eType, int32_t hits, int32_t balls);
    void PlayHRAni();

    // What the board shows, for the code that reads it back (the main job's line score): a cell's
    // text (empty for one the canvas lacks) and whether it is shown.
    const engine::Text* InningCell(TEAM_TYPE eType, int inning) const;
    const engine::Text* RecordText(TEAM_TYPE eType, char column) const;  // 'R', 'H', 'E' or 'B'
    const engine::Text* LineUpName(TEAM_TYPE eType, int row) const;
    const engine::Text* LineUpPos(TEAM_TYPE eType, int row) const;
    const engine::Image* LineUpActive(TEAM_TYPE eType, int row) const;
    const engine::Text* BatterText(const char* name) const;   // "Pos", "BackNum", "Name", "Record", "Today_value"
    const engine::Text* PitcherText(const char* name) const;  // "Pos", "BackNum", "Name", "Record"
    GameObject* BATTER_INFO() const { return m_BatterInfo.get(); }
    int32_t CUR_INNING() const { return m_nCurInning; }

private:
    using Texts = std::array<Ref<engine::Text>, kInningCells>;
    using Pair = std::array<Ref<engine::Text>, 2>;
    using Row = std::array<Ref<engine::Text>, kLineUpRows>;
    using Markers = std::array<Ref<engine::Image>, kLineUpRows>;

    Texts& Cells(int team) { return team == 0 ? m_AwayTeamScore : m_HomeTeamScore; }
    const Texts& Cells(int team) const { return team == 0 ? m_AwayTeamScore : m_HomeTeamScore; }
    const Pair* Column(char column) const;
    void HideBatterMarkers();
    void ShowPitcherMarker(int team);

    Ref<GameObject> m_Root;
    std::array<Ref<engine::RawImage>, 2> m_TeamLogo;
    std::array<Ref<engine::RawImage>, 2> m_TeamLogos;
    Texts m_AwayTeamScore;
    Texts m_HomeTeamScore;
    Pair m_TeamRecord_R;
    Pair m_TeamRecord_H;
    Pair m_TeamRecord_E;
    Pair m_TeamRecord_B;
    std::array<int32_t, 2> m_nTeamHitCount{};
    std::array<int32_t, 2> m_nTeam4BallCount{};
    Ref<GameObject> m_BatterInfo;
    Ref<engine::Text> m_Batter_Position;
    Ref<engine::Text> m_Batter_BackNum;
    Ref<engine::Text> m_Batter_Name;
    Ref<engine::Text> m_Batter_TodayRecord;
    Ref<engine::Text> m_Batter_RecordValue;
    Ref<engine::Text> m_Pitcher_Position;
    Ref<engine::Text> m_Pitcher_BackNum;
    Ref<engine::Text> m_Pitcher_Name;
    Ref<engine::Text> m_Pitcher_TodayRecord;
    Row m_AwayLineUp_Name;
    Row m_AwayLineUp_Pos;
    Markers m_AwayLineUp_Active;
    Row m_HomeLineUp_Name;
    Row m_HomeLineUp_Pos;
    Markers m_HomeLineUp_Active;
    int32_t m_nCurInning = 0;
    RECORD_TYPE m_eCurrRecordType = RECORD_TYPE::eRT_INSTANCE_RECORD;
    Ref<engine::Animator> m_HR_Ani;
};

}  // namespace ballpark
