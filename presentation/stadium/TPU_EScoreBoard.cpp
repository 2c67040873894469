/*
 * Binds the texts, images and animator of a scoreboard canvas by path, then writes match state
 * into them. SetUIObject has to run first, as it makes the bindings and zeroes the counters;
 * FillData then loads both teams, and the smaller setters follow play. Writes pass through helpers
 * or checks that skip an unbound element, so a canvas with fewer elements still works.
 * SetBatterInfo also notices a new half-inning by comparing the play state with m_nCurInning, and
 * then changes the pitcher and opens the inning cell.
 */
#include "presentation/stadium/TPU_EScoreBoard.h"

#include <string>

#include "cards/PlayerCard.h"
#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/players/TBAEPlayer.h"
#include "presentation/stadium/TeamEmblemOutlet.h"

namespace ballpark {

namespace {

// Yields null when the path is not found, and that null is what later turns writes to the element
// into no-ops. The root itself must not be null.
template <class T>
T* Bind(Transform* root, const std::string& path) {
    Transform* child = root->Find(path);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

void Write(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text(value);
}

void Show(const Ref<engine::Image>& marker, bool bShow) {
    if (engine::Image* image = marker.get()) image->gameObject()->SetActive(bShow);
}

// Any type other than home counts as away.
int Index(TEAM_TYPE eType) { return eType == TEAM_TYPE::eTM_HOME ? 1 : 0; }

// These letters and the names below are parts of canvas paths, as in "ScoreGroup/Score/Score_A/1"
// and "Lineup_Away/order_1/Name", so they must match the canvas exactly.
constexpr const char* kSide[2] = {"A", "H"};
constexpr const char* kLineUp[2] = {"Lineup_Away", "Lineup_Home"};

// The card's player name and the English short name of his defensive position.
std::string Name(const PlayerCard& card) { return card.COSTUME_INFO()->m_PlayerName; }
std::string Position(const PlayerCard& card) { return GameUtil::GetDefensePositionName_Eng(card.DEFENSE_POSITION()); }

}  // namespace

// A null root clears m_Root and returns before any other binding or counter is touched. With a
// root, the call also resets the board: inning cells and totals read "0" and the counters restart.
void TPU_EScoreBoard::SetUIObject(Transform* root) {
    m_Root = root ? root->gameObject() : nullptr;
    if (!root) return;
    m_TeamLogo = {Bind<engine::RawImage>(root, "TeamLogo_Away"), Bind<engine::RawImage>(root, "TeamLogo_Home")};
    m_TeamLogos = {Bind<engine::RawImage>(root, "TeamLogos_Away"), Bind<engine::RawImage>(root, "TeamLogos_Home")};
    m_HR_Ani = Bind<engine::Animator>(root, "HR_Ani");
    for (int team = 0; team < 2; ++team) {
        const std::string group = std::string("ScoreGroup/Score/Score_") + kSide[team] + "/";
        // Cells are indexed from 0 but named from 1: index 8 is the object "9", the first one
        // hidden.
        for (int i = 0; i < kInningCells; ++i) {
            Ref<engine::Text>& cell = Cells(team)[static_cast<std::size_t>(i)];
            cell = Bind<engine::Text>(root, group + std::to_string(i + 1));
            Write(cell, "0");
            if (engine::Text* t = cell.get()) t->gameObject()->SetActive(i < kFirstHiddenCell);
        }
        const auto side = static_cast<std::size_t>(team);
        m_TeamRecord_R[side] = Bind<engine::Text>(root, group + "R");
        m_TeamRecord_H[side] = Bind<engine::Text>(root, group + "H");
        m_TeamRecord_E[side] = Bind<engine::Text>(root, group + "E");
        m_TeamRecord_B[side] = Bind<engine::Text>(root, group + "B");
        for (const Pair* column : {&m_TeamRecord_R, &m_TeamRecord_H, &m_TeamRecord_E, &m_TeamRecord_B})
            Write((*column)[side], "0");
    }
    m_nTeamHitCount = {0, 0};
    m_nTeam4BallCount = {0, 0};

    // The panel object is kept as well as its texts, because SetBatterInfo switches it on when it
    // is inactive. The batter texts are looked up relative to this panel, the pitcher texts
    // relative to the root.
    Transform* batter = root->Find("Batter_Info");
    m_BatterInfo = batter ? batter->gameObject() : nullptr;
    if (batter) {
        m_Batter_Position = Bind<engine::Text>(batter, "Pos");
        m_Batter_BackNum = Bind<engine::Text>(batter, "BackNum");
        m_Batter_Name = Bind<engine::Text>(batter, "Name");
        m_Batter_TodayRecord = Bind<engine::Text>(batter, "Record");
        m_Batter_RecordValue = Bind<engine::Text>(batter, "Today_value");
    }
    m_Pitcher_Position = Bind<engine::Text>(root, "Pitcher_Info/Pos");
    m_Pitcher_BackNum = Bind<engine::Text>(root, "Pitcher_Info/BackNum");
    m_Pitcher_Name = Bind<engine::Text>(root, "Pitcher_Info/Name");
    m_Pitcher_TodayRecord = Bind<engine::Text>(root, "Pitcher_Info/Record");
    for (int team = 0; team < 2; ++team) {
        Row& names = team == 0 ? m_AwayLineUp_Name : m_HomeLineUp_Name;
        Row& positions = team == 0 ? m_AwayLineUp_Pos : m_HomeLineUp_Pos;
        Markers& markers = team == 0 ? m_AwayLineUp_Active : m_HomeLineUp_Active;
        for (int row = 0; row < kLineUpRows; ++row) {
            const std::string path = std::string(kLineUp[team]) + "/order_" + std::to_string(row + 1) + "/";
            const auto r = static_cast<std::size_t>(row);
            names[r] = Bind<engine::Text>(root, path + "Name");
            positions[r] = Bind<engine::Text>(root, path + "Pos");
            markers[r] = Bind<engine::Image>(root, path + "Active");
        }
    }
    // Starting at 0 makes the first half-inning count as already current, so SetBatterInfo does
    // not treat it as a change; FillData supplies the opening pitcher instead.
    m_nCurInning = 0;
}

void TPU_EScoreBoard::SetActive(bool bActive) {
    // The state is compared first, so SetActive reaches the object only when it would change
    // something.
    if (GameObject* root = m_Root.get(); root && root->activeSelf() != bActive) root->SetActive(bActive);
}

void TPU_EScoreBoard::FillData(RECORD_TYPE eRType, const TBAEPlayInfo& tplay_info) {
    // Stored before anything else because SetBatterInfo and SetPitcherInfo, called below, choose
    // their averages by it.
    m_eCurrRecordType = eRType;
    const TBAETeam* away = tplay_info.AWAY_TEAM();
    const TBAETeam* home = tplay_info.HOME_TEAM();
    // The emblem sets from the customisation system; without it, or for an emblem it has no picture
    // of, the image keeps the canvas's texture.
    if (TeamEmblemOutlet* emblems = TINFO::TEAM_EMBLEM_OUTLET()) {
        const TBAETeam* teams[2] = {away, home};
        for (std::size_t i = 0; i < 2; ++i) {
            if (!teams[i]) continue;
            const TeamEmblemSet set = emblems->GetEmblem(teams[i]->GAME_INDEX(), teams[i]->TEAM_LOGO());
            if (engine::RawImage* big = m_TeamLogo[i].get(); big && set.bigEmblem) big->texture(set.bigEmblem);
            if (engine::RawImage* small = m_TeamLogos[i].get(); small && set.smallEmblem) small->texture(set.smallEmblem);
        }
    }
    for (int32_t order = 0; order < 9; ++order) {
        if (const TBAEPlayer* batter = away ? away->GetBatterLineup(order) : nullptr; batter && batter->PLAYER_CARD()) {
            SetLineUpInfo(TEAM_TYPE::eTM_AWAY, order, batter->PLAYER_CARD());
            // The away side bats first, so its leadoff man fills the batter panel. This must come
            // after SetLineUpInfo, which switches off the marker of the row it writes; the later
            // rows leave row 0 alone.
            if (order == 0) SetBatterInfo(tplay_info, batter->PLAYER_CARD());
        }
        if (const TBAEPlayer* batter = home ? home->GetBatterLineup(order) : nullptr; batter && batter->PLAYER_CARD())
            SetLineUpInfo(TEAM_TYPE::eTM_HOME, order, batter->PLAYER_CARD());
    }
    if (const TBAEPlayer* pitcher = away ? away->CURR_PITCHER() : nullptr; pitcher && pitcher->PLAYER_CARD())
        SetLineUpInfo(TEAM_TYPE::eTM_AWAY, kPitcherRow, pitcher->PLAYER_CARD());
    // The home pitcher also gets the panel, since the home side fields in the top of the first.
    // The away pitcher only gets his line-up row.
    if (const TBAEPlayer* pitcher = home ? home->CURR_PITCHER() : nullptr; pitcher && pitcher->PLAYER_CARD()) {
        SetLineUpInfo(TEAM_TYPE::eTM_HOME, kPitcherRow, pitcher->PLAYER_CARD());
        SetPitcherInfo(tplay_info, pitcher->PLAYER_CARD());
    }
}

void TPU_EScoreBoard::SetLineUpInfo(TEAM_TYPE eType, int32_t nBatOrder, const PlayerCard* card) {
    if (!card || nBatOrder < 0 || nBatOrder >= kLineUpRows) return;
    const int team = Index(eType);
    const auto r = static_cast<std::size_t>(nBatOrder);
    Write((team == 0 ? m_AwayLineUp_Name : m_HomeLineUp_Name)[r], Name(*card));
    Write((team == 0 ? m_AwayLineUp_Pos : m_HomeLineUp_Pos)[r], Position(*card));
    // The marker of the pitcher row is left as it is, because ShowPitcherMarker alone decides
    // which of the two is lit.
    if (nBatOrder < kPitcherRow) Show((team == 0 ? m_AwayLineUp_Active : m_HomeLineUp_Active)[r], false);
}

// Clears rows 0 to 8 of both teams, so no marker of the side that batted before stays lit. Row 9
// is not touched.
void TPU_EScoreBoard::HideBatterMarkers() {
    for (int row = 0; row < kPitcherRow; ++row) {
        Show(m_AwayLineUp_Active[static_cast<std::size_t>(row)], false);
        Show(m_HomeLineUp_Active[static_cast<std::size_t>(row)], false);
    }
}

// Lights one team's pitcher marker and puts out the other's in the same call, so the two are not
// left lit together. Here team is the fielding side.
void TPU_EScoreBoard::ShowPitcherMarker(int team) {
    Show((team == 0 ? m_AwayLineUp_Active : m_HomeLineUp_Active)[kPitcherRow], true);
    Show((team == 0 ? m_HomeLineUp_Active : m_AwayLineUp_Active)[kPitcherRow], false);
}

// Called for a new batter. It fills the panel, moves the marker to his row and, when the
// half-inning has changed, brings in the other side's pitcher.
void TPU_EScoreBoard::SetBatterInfo(const TBAEPlayInfo& tplay_info, const PlayerCard* card) {
    if (!card) return;
    if (GameObject* panel = m_BatterInfo.get(); panel && !panel->activeSelf()) panel->SetActive(true);
    const PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    Write(m_Batter_Name, Name(*card));
    Write(m_Batter_BackNum, std::to_string(card->COSTUME_INFO()->m_BackNo));
    Write(m_Batter_Position, Position(*card));
    // Without a record manager the panel still gets values: "0/0" here and "0.000" for the average
    // below.
    Write(m_Batter_RecordValue, records ? records->GetBatterRecord_Today(card) : std::string("0/0"));
    Write(m_Batter_TodayRecord, Format("{0:F3}", records ? records->GetBatterRecord_BA(m_eCurrRecordType, card) : 0.0f));

    HideBatterMarkers();
    const int32_t inning = tplay_info.CURR_INNING();
    // Even half-innings belong to the away side. Half-inning 5 is odd, so the home side bats, and
    // 5 / 2 = 2 is the cell of the third inning.
    const int batting = inning % 2 == 0 ? 0 : 1;
    const int32_t order = card->BATTING_ORDER();
    // The name and position are written again so that a substitute replaces the man he came in
    // for. With an order outside 0 to 8 no batter marker is lit, as all were cleared above.
    if (order >= 0 && order < kPitcherRow) {
        const auto r = static_cast<std::size_t>(order);
        Write((batting == 0 ? m_AwayLineUp_Name : m_HomeLineUp_Name)[r], Name(*card));
        Write((batting == 0 ? m_AwayLineUp_Pos : m_HomeLineUp_Pos)[r], Position(*card));
        Show((batting == 0 ? m_AwayLineUp_Active : m_HomeLineUp_Active)[r], true);
    }
    if (inning != m_nCurInning) {
        const TBAETeam* fielding = tplay_info.GetTeam(batting == 0 ? TEAM_TYPE::eTM_HOME : TEAM_TYPE::eTM_AWAY);
        if (const TBAEPlayer* pitcher = fielding ? fielding->CURR_PITCHER() : nullptr; pitcher && pitcher->PLAYER_CARD())
            SetPitcherInfo(tplay_info, pitcher->PLAYER_CARD());
        // SetPitcherInfo already moves the marker, but it is skipped when the fielding side has no
        // current pitcher with a card; this call moves it in that case too.
        ShowPitcherMarker(1 - batting);
        // Recorded last, so further batters of the same half-inning skip this block.
        m_nCurInning = inning;
        // A half-inning that starts shows its cell, so a scoreless ninth or extra inning reads 0
        // rather than staying blank like an inning that was never played.
        if (const int cell = inning / 2; cell < kInningCells)
            if (engine::Text* text = Cells(batting)[static_cast<std::size_t>(cell)].get()) text->gameObject()->SetActive(true);
    }
}

void TPU_EScoreBoard::SetPitcherInfo(const TBAEPlayInfo& tplay_info, const PlayerCard* card) {
    if (!card) return;
    const PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    Write(m_Pitcher_Name, Name(*card));
    Write(m_Pitcher_BackNum, std::to_string(card->COSTUME_INFO()->m_BackNo));
    Write(m_Pitcher_TodayRecord, Format("{0:F3}", records ? records->GetPitcherRecord_ERA(m_eCurrRecordType, card) : 0.0f));
    // The reverse of the batting test: half-inning 0 gives 1, the home side. The line-up row and
    // marker follow the play state and not the card, so the card passed in must be that of the
    // side now fielding.
    const int fielding = tplay_info.CURR_INNING() % 2 != 0 ? 0 : 1;
    Write((fielding == 0 ? m_AwayLineUp_Name : m_HomeLineUp_Name)[kPitcherRow], Name(*card));
    Write((fielding == 0 ? m_AwayLineUp_Pos : m_HomeLineUp_Pos)[kPitcherRow], Position(*card));
    ShowPitcherMarker(fielding);
}

// The inning here is a whole inning, not a half-inning as in CURR_INNING: 8 is the ninth for
// either team. Being unsigned, it needs only the upper check.
void TPU_EScoreBoard::SetInningScore(TEAM_TYPE eType, uint8_t inning, uint8_t score) {
    if (inning >= kInningCells) return;
    engine::Text* cell = Cells(Index(eType))[inning].get();
    if (!cell) return;
    cell->gameObject()->SetActive(true);
    // to_string promotes the uint8_t to int, so a score of 3 is written as the digit "3" and not
    // as a character code.
    cell->text(std::to_string(score));
}

// The total is taken as given; it is not added up from the inning cells, so the caller keeps the
// two in step.
void TPU_EScoreBoard::SetTotalScore(TEAM_TYPE eType, int32_t score) {
    Write(m_TeamRecord_R[static_cast<std::size_t>(Index(eType))], std::to_string(score));
}

// Credits the side at bat, found from the half-inning, and writes the count after raising it. The
// count lives in m_nTeamHitCount and is not read back from the text.
void TPU_EScoreBoard::AddHitCount(const TBAEPlayInfo& tplay_info) {
    const auto team = static_cast<std::size_t>(tplay_info.CURR_INNING() % 2 != 0 ? 1 : 0);
    Write(m_TeamRecord_H[team], std::to_string(++m_nTeamHitCount[team]));
}

// Works like AddHitCount, with its own counter and the B column.
void TPU_EScoreBoard::Add4BallCount(const TBAEPlayInfo& tplay_info) {
    const auto team = static_cast<std::size_t>(tplay_info.CURR_INNING() % 2 != 0 ? 1 : 0);
    Write(m_TeamRecord_B[team], std::to_string(++m_nTeam4BallCount[team]));
}

// Sets the counters as well as the texts, so later increments go on from these values: after 7
// hits here, the next AddHitCount shows 8.
void TPU_EScoreBoard::UpdateHitsAndBallsCount(TEAM_TYPE eType, int32_t hits, int32_t balls) {
    const auto team = static_cast<std::size_t>(Index(eType));
    m_nTeamHitCount[team] = hits;
    m_nTeam4BallCount[team] = balls;
    Write(m_TeamRecord_H[team], std::to_string(hits));
    Write(m_TeamRecord_B[team], std::to_string(balls));
}

void TPU_EScoreBoard::PlayHRAni() {
    // An animator that is not yet initialised is passed over, and the request is dropped rather
    // than kept for later.
    if (engine::Animator* animator = m_HR_Ani.get(); animator && animator->isInitialized()) animator->Play("Homerun");
}

// Null means either an inning outside 0 to 11 or a cell that was not bound. A hidden cell is still
// returned, so a reader has to check its object's active state to tell a blank inning from a 0.
const engine::Text* TPU_EScoreBoard::InningCell(TEAM_TYPE eType, int inning) const {
    return inning >= 0 && inning < kInningCells ? Cells(Index(eType))[static_cast<std::size_t>(inning)].get() : nullptr;
}

// The letter is case-sensitive; any other character gives null, which RecordText passes on to its
// caller.
const TPU_EScoreBoard::Pair* TPU_EScoreBoard::Column(char column) const {
    switch (column) {
        case 'R': return &m_TeamRecord_R;
        case 'H': return &m_TeamRecord_H;
        case 'E': return &m_TeamRecord_E;
        case 'B': return &m_TeamRecord_B;
        default: return nullptr;
    }
}

const engine::Text* TPU_EScoreBoard::RecordText(TEAM_TYPE eType, char column) const {
    const Pair* pair = Column(column);
    return pair ? (*pair)[static_cast<std::size_t>(Index(eType))].get() : nullptr;
}

// Row 9 is the pitcher, so valid rows run from 0 to 9. A valid row can still give null if its text
// was not bound.
const engine::Text* TPU_EScoreBoard::LineUpName(TEAM_TYPE eType, int row) const {
    if (row < 0 || row >= kLineUpRows) return nullptr;
    return (Index(eType) == 0 ? m_AwayLineUp_Name : m_HomeLineUp_Name)[static_cast<std::size_t>(row)].get();
}

const engine::Text* TPU_EScoreBoard::LineUpPos(TEAM_TYPE eType, int row) const {
    if (row < 0 || row >= kLineUpRows) return nullptr;
    return (Index(eType) == 0 ? m_AwayLineUp_Pos : m_HomeLineUp_Pos)[static_cast<std::size_t>(row)].get();
}

// Returns the marker image whether lit or not; lit means that its game object is active.
const engine::Image* TPU_EScoreBoard::LineUpActive(TEAM_TYPE eType, int row) const {
    if (row < 0 || row >= kLineUpRows) return nullptr;
    return (Index(eType) == 0 ? m_AwayLineUp_Active : m_HomeLineUp_Active)[static_cast<std::size_t>(row)].get();
}

// The names are those of the canvas children. "Record" gives the average for the current record
// type and "Today_value" the day's figures. The name must not be null, because a string is built
// from it.
const engine::Text* TPU_EScoreBoard::BatterText(const char* name) const {
    const std::string n = name;
    if (n == "Pos") return m_Batter_Position.get();
    if (n == "BackNum") return m_Batter_BackNum.get();
    if (n == "Name") return m_Batter_Name.get();
    if (n == "Record") return m_Batter_TodayRecord.get();
    if (n == "Today_value") return m_Batter_RecordValue.get();
    return nullptr;
}

// Takes the same names as BatterText except "Today_value", which gives null here; "Record" is the
// earned run average.
const engine::Text* TPU_EScoreBoard::PitcherText(const char* name) const {
    const std::string n = name;
    if (n == "Pos") return m_Pitcher_Position.get();
    if (n == "BackNum") return m_Pitcher_BackNum.get();
    if (n == "Name") return m_Pitcher_Name.get();
    if (n == "Record") return m_Pitcher_TodayRecord.get();
    return nullptr;
}

}  // namespace ballpark
