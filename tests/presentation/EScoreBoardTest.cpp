// The stadium's electronic scoreboard on the shipped canvas template and a sample-data match: a fresh
// board, the runs of an inning (the hidden cells of innings 9 to 12 included, innings past the
// twelfth left off), hits and walks by half-inning, the line-ups with the batter and pitcher markers,
// and a holder without a board.
#include "presentation/EScoreBoard.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/PlayerCard.h"
#include "cards/PlayerRecordManager.h"
#include "cards/SD_CALC_PLAYER_BASE.h"
#include "foundation/R27_GLOBAL.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "match/framework/TMatch.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/GroundManager.h"
#include "presentation/stadium/StadiumTemplate.h"
#include "presentation/stadium/TeamEmblemOutlet.h"
#include "support/match/RecordingHost.h"
#include "support/match/RecordingMatchServices.h"
#include "support/match/SampleDataMatchRegistry.h"

namespace ballpark::test {
namespace {

// Half-innings count from 0 in these tests: the away team bats in the even ones and the home team
// in the odd ones. Half the number, rounded down, is the inning's cell, so 5 is the home team's
// cell 2 and 18 the away team's cell 9.
constexpr TEAM_TYPE kAway = TEAM_TYPE::eTM_AWAY;
constexpr TEAM_TYPE kHome = TEAM_TYPE::eTM_HOME;

// Builds a sample match and hangs a board under a plain anchor object before each test. The holder
// is the only way to the board; host, match, play and anchor are plain pointers to objects kept
// elsewhere, valid until TearDown.
class EScoreBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetUpSampleDataMatchRegistry(services);
        // A fatal assertion inside the helper returns only from the helper, so SetUp has to check
        // for it and stop by itself.
        if (HasFatalFailure()) return;
        host = engine::GameObject::Create("Host")->AddComponent<RecordingHost>();
        TINFO::PMANAGER(host);
        match = AddSampleTeamsMatch(host, TPMATCHPLAYER_TYPE::eTPMT_QRB9_SIM_PLAY);
        play = match->TPLAY_INFO();
        ASSERT_NE(play, nullptr);
        anchor = engine::GameObject::Create("ScoreBoardObj");
        holder.PREFAB_NAME("PreFabs/Canvas_Score");
        ASSERT_TRUE(holder.Initialize(anchor));
        ASSERT_NE(holder.BOARD(), nullptr);
    }
    void TearDown() override {
        // Runs even when SetUp stopped early, so Destory must also work on a holder that never got
        // a board. The canvas goes before the registry is torn down, and the holder is already
        // empty when its destructor runs.
        holder.Destory();
        TearDownSampleDataMatchRegistry();
    }

    // Needs a holder with a board, since it dereferences the pointer unchecked. Tests that drop
    // the board ask holder.BOARD() instead.
    const TPU_EScoreBoard& Board() const { return *holder.BOARD(); }
    // Turns a cell into one string so that a single comparison covers text and visibility. A
    // hidden cell reads "hidden" whatever text it holds, and a cell the board does not have reads
    // "missing".
    std::string Cell(TEAM_TYPE team, int inning) const {
        const engine::Text* cell = Board().InningCell(team, inning);
        if (!cell) return "missing";
        return cell->gameObject()->activeSelf() ? cell->text() : "hidden";
    }
    // The column is one of the letters 'R', 'H', 'E' and 'B'.
    std::string Column(TEAM_TYPE team, char column) const {
        const engine::Text* text = Board().RecordText(team, column);
        return text ? text->text() : "missing";
    }
    // False for a marker that is switched off and also for one that does not exist, so only a true
    // result proves that the row has a marker.
    bool Marker(TEAM_TYPE team, int row) const {
        const engine::Image* marker = Board().LineUpActive(team, row);
        return marker && marker->gameObject()->activeSelf();
    }
    // The order counts from 0, so 0 is the lead-off batter. Gives null when the line-up has no
    // player there.
    const PlayerCard* Batter(TEAM_TYPE team, int order) const {
        const TBAEPlayer* player = play->GetTeam(team)->GetBatterLineup(order);
        return player ? player->PLAYER_CARD() : nullptr;
    }

    RecordingMatchServices services;
    RecordingHost* host = nullptr;
    TMatch* match = nullptr;
    TBAEPlayInfo* play = nullptr;
    engine::GameObject* anchor = nullptr;
    EScoreBoard holder;
};

// Cells count from 0, so cell 7 is the eighth inning, the last one shown on a fresh board.
TEST_F(EScoreBoardTest, AFreshBoardShowsZerosUnderTheAnchorAndNoCellsPastTheEighthInning) {
    engine::GameObject* canvas = holder.CANVAS()->gameObject();
    EXPECT_EQ(canvas->name(), "Canvas_Score");
    EXPECT_EQ(canvas->transform()->parent(), anchor->transform());
    EXPECT_EQ(Board().GetUIType(), TPUI_TYPE::eTUIT_ESCORE_BORAD);
    for (TEAM_TYPE team : {kAway, kHome}) {
        for (int inning = 0; inning < TPU_EScoreBoard::kInningCells; ++inning)
            EXPECT_EQ(Cell(team, inning), inning < 8 ? "0" : "hidden") << inning;
        for (char column : {'R', 'H', 'E', 'B'}) EXPECT_EQ(Column(team, column), "0") << column;
    }
    EXPECT_EQ(Board().CUR_INNING(), 0);
}

// The last case is half-inning 24, which would be cell 12, one past the last cell, 11. R is set to
// the total passed in and not added up: the away team reads 3 and then 5.
TEST_F(EScoreBoardTest, RunsGoToTheCellOfTheirInningAndTheTotalToR) {
    struct Case {
        int32_t halfInning;
        TEAM_TYPE team;
        int32_t total, inningRuns;
        int cell;  // the cell that shows the runs; -1 for none
    };
    for (const Case& c : {Case{5, kHome, 4, 2, 2},      // bottom of the 3rd
                          Case{18, kAway, 3, 1, 9},     // top of the 10th: a hidden cell comes up
                          Case{19, kHome, 6, 2, 9},     // bottom of the 10th
                          Case{24, kAway, 5, 2, -1}}) { // the 13th: past the board, the total still shows
        holder.UpdateScore(c.halfInning, c.team, c.total, c.inningRuns);
        if (c.cell >= 0) {
            EXPECT_EQ(Cell(c.team, c.cell), std::to_string(c.inningRuns)) << c.halfInning;
        }
        EXPECT_EQ(Column(c.team, 'R'), std::to_string(c.total)) << c.halfInning;
    }
    // Only the inning that was played came up: the tenth is cell 9, while cells 10 and 11 stay
    // hidden.
    for (int inning = 10; inning < TPU_EScoreBoard::kInningCells; ++inning) EXPECT_EQ(Cell(kAway, inning), "hidden");
    EXPECT_EQ(Cell(kAway, 2), "0");  // the home team's third inning is not the away team's
}

// The second argument selects the column: 0 adds one to H, 1 adds one to B, and 2 changes nothing.
// The team comes from the play's current half-inning, so SetCurrInning has to be called before the
// update.
TEST_F(EScoreBoardTest, HitsAndWalksCountForTheTeamAtBat) {
    play->SetCurrInning(0);
    holder.UpdateElectricScoreBoard(*play, 0);
    holder.UpdateElectricScoreBoard(*play, 0);
    holder.UpdateElectricScoreBoard(*play, 1);
    holder.UpdateElectricScoreBoard(*play, 2);  // neither
    EXPECT_EQ(Column(kAway, 'H'), "2");
    EXPECT_EQ(Column(kAway, 'B'), "1");
    EXPECT_EQ(Column(kHome, 'H'), "0");
    EXPECT_EQ(Column(kHome, 'B'), "0");
    // Half-inning 3 is odd, so this hit goes to the home team.
    play->SetCurrInning(3);
    holder.UpdateElectricScoreBoard(*play, 0);
    EXPECT_EQ(Column(kHome, 'H'), "1");
    EXPECT_EQ(Column(kAway, 'E'), "0");
    // Sets both away counters outright, H to 7 and B to 4. The play is still in half-inning 3, so
    // the walk that follows is the home team's and the away B stays at 4. The hit in half-inning 4
    // then takes the away H from 7 to 8.
    holder.BOARD()->UpdateHitsAndBallsCount(kAway, 7, 4);
    holder.UpdateElectricScoreBoard(*play, 1);
    play->SetCurrInning(4);
    holder.UpdateElectricScoreBoard(*play, 0);  // counts on from the counter set
    EXPECT_EQ(Column(kAway, 'H'), "8");
    EXPECT_EQ(Column(kAway, 'B'), "4");
}

// Emblem sets named after the team's game index and logo number they were asked for; logo 0 has
// no small emblem.
class NamedEmblems : public TeamEmblemOutlet {
public:
    TeamEmblemSet GetEmblem(std::uint32_t gameIndex, std::int32_t emblemNo) override {
        const std::string key = std::to_string(gameIndex) + "/" + std::to_string(emblemNo);
        TeamEmblemSet set;
        set.bigEmblem = std::make_shared<engine::Texture2D>("big " + key, 4, 4);
        if (emblemNo != 0) set.smallEmblem = std::make_shared<engine::Texture2D>("small " + key, 4, 4);
        return set;
    }
};

TEST_F(EScoreBoardTest, TheBoardShowsEachTeamsEmblemsFromTheCustomisation) {
    // Gives the name of the texture shown at a path under the canvas. A missing child, a child
    // without a RawImage and an image without a texture all read "-".
    auto image = [&](const char* path) {
        Transform* child = holder.CANVAS()->transform()->Find(path);
        const engine::RawImage* raw = child ? child->gameObject()->GetComponent<engine::RawImage>() : nullptr;
        const auto texture = raw ? raw->texture() : nullptr;
        return texture ? texture->name() : std::string("-");
    };
    holder.FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, *play);  // no customisation: the canvas's own
    EXPECT_EQ(image("TeamLogo_Away"), "-");
    NamedEmblems emblems;
    TINFO::TEAM_EMBLEM_OUTLET(&emblems);
    holder.FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, *play);
    // The outlet is a plain pointer to a local object, so it is cleared before that object goes
    // away. The images keep their textures, which the checks below still read.
    TINFO::TEAM_EMBLEM_OUTLET(nullptr);
    for (TEAM_TYPE side : {kAway, kHome}) {
        const TBAETeam* team = play->GetTeam(side);
        const std::string key = std::to_string(team->GAME_INDEX()) + "/" + std::to_string(team->TEAM_LOGO());
        const bool away = side == kAway;
        EXPECT_EQ(image(away ? "TeamLogo_Away" : "TeamLogo_Home"), "big " + key);
        EXPECT_EQ(image(away ? "TeamLogos_Away" : "TeamLogos_Home"), team->TEAM_LOGO() ? "small " + key : "-");
    }
}

// Rows 0 to 8 of a line-up are the batters and row 9 is the pitcher. The marked pitcher belongs to
// the fielding side, so in half-inning 0 the markers are on away row 0 and home row 9.
TEST_F(EScoreBoardTest, TheLineUpsShowTheBatterAndThePitcherMarkerMovesAtANewHalfInning) {
    play->SetCurrInning(0);
    holder.FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, *play);
    const PlayerCard* leadOff = Batter(kAway, 0);
    ASSERT_NE(leadOff, nullptr);
    // An empty name would let the text comparison below pass on a blank board.
    ASSERT_FALSE(leadOff->COSTUME_INFO()->m_PlayerName.empty());
    EXPECT_EQ(Board().LineUpName(kAway, 0)->text(), leadOff->COSTUME_INFO()->m_PlayerName);
    EXPECT_EQ(Board().LineUpPos(kAway, 0)->text(), GameUtil::GetDefensePositionName_Eng(leadOff->DEFENSE_POSITION()));
    EXPECT_EQ(Board().BatterText("BackNum")->text(), std::to_string(leadOff->COSTUME_INFO()->m_BackNo));
    EXPECT_EQ(Board().BatterText("Today_value")->text(), "0/0");  // no at-bat today
    EXPECT_EQ(Board().BatterText("Record")->text(), "0.000");
    EXPECT_TRUE(Marker(kAway, 0));
    EXPECT_TRUE(Marker(kHome, 9));  // the home pitcher fields in the top
    EXPECT_FALSE(Marker(kAway, 9));
    const PlayerCard* homePitcher = play->HOME_TEAM()->CURR_PITCHER()->PLAYER_CARD();
    EXPECT_EQ(Board().PitcherText("Name")->text(), homePitcher->COSTUME_INFO()->m_PlayerName);
    EXPECT_EQ(Board().LineUpName(kHome, 9)->text(), homePitcher->COSTUME_INFO()->m_PlayerName);

    // The bottom of the first: the home batter is marked, the away pitcher takes the marker.
    play->SetCurrInning(1);
    const PlayerCard* homeBatter = Batter(kHome, 0);
    // Only the batter is passed, but the board also sees that the play has moved from half-inning
    // 0 to 1. That makes it change sides: the away batter's marker goes out and the pitcher marker
    // moves from the home row to the away row.
    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_BATTER, *play, homeBatter);
    EXPECT_EQ(Board().CUR_INNING(), 1);
    EXPECT_FALSE(Marker(kAway, 0));
    EXPECT_TRUE(Marker(kHome, homeBatter->BATTING_ORDER()));
    EXPECT_TRUE(Marker(kAway, 9));
    EXPECT_FALSE(Marker(kHome, 9));
    EXPECT_EQ(Board().PitcherText("Name")->text(),
              play->AWAY_TEAM()->CURR_PITCHER()->PLAYER_CARD()->COSTUME_INFO()->m_PlayerName);

    // The next batter of the same half-inning moves only the batter marker.
    const PlayerCard* next = Batter(kHome, 1);
    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_BATTER, *play, next);
    EXPECT_FALSE(Marker(kHome, homeBatter->BATTING_ORDER()));
    EXPECT_TRUE(Marker(kHome, next->BATTING_ORDER()));
    EXPECT_TRUE(Marker(kAway, 9));

    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_BATTER, *play, nullptr);  // no card: nothing
    EXPECT_TRUE(Marker(kHome, next->BATTING_ORDER()));
}

// The average comes from the kept record alone: 2 / 8 is "0.250". With today's figures mixed in it
// would be 3 / 11, or "0.273", so the test tells the two apart.
TEST_F(EScoreBoardTest, TheBattersRecordsShowTodaysHitsAndAtBatsAndTheAverageToThreeDecimals) {
    PlayerRecordManager* records = R27_GLOBAL::PLAYER_RECORD_MANAGER();
    ASSERT_NE(records, nullptr);
    const PlayerCard* batter = Batter(kAway, 0);
    ASSERT_NE(batter, nullptr);
    // Two hits in eight at-bats over the kept record type; one hit in three at-bats today.
    auto base = std::make_shared<SD_CALC_PLAYER_BASE>();
    // The record takes the batter's own team key and card id, which tie it to that player.
    base->m_TeamDBKey = batter->TEAM_DBKEY();
    base->m_TblCardID = batter->TBL_CARD_ID();
    auto season = std::make_shared<PlayerRecordData>();
    season->Initialize(base, false);
    season->SetRecord(PLAYER_RECORD_TYPE::ePRT_B_BATS, 8);
    season->SetRecord(PLAYER_RECORD_TYPE::ePRT_B_HIT1, 2);
    // Stored under the same record type that FillData is given below; that argument tells the
    // board which record to show.
    records->SetPlayerRecord(RECORD_TYPE::eRT_INSTANCE_RECORD, false, season);
    records->AddBatterTodayRecord(batter, PLAYER_RECORD_TYPE::ePRT_B_BATS, 3);
    // Today's hit is entered as ePRT_B_HIT2 while the kept ones are ePRT_B_HIT1, so hits of either
    // kind count.
    records->AddBatterTodayRecord(batter, PLAYER_RECORD_TYPE::ePRT_B_HIT2, 1);

    holder.FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, *play);
    EXPECT_EQ(Board().BatterText("Record")->text(), "0.250");
    EXPECT_EQ(Board().BatterText("Today_value")->text(), "1/3");
}

// SetPlayerInfo brings up the cell of the current half-inning, and only for the team at bat: 16
// gives away cell 8 and 19 gives home cell 9.
TEST_F(EScoreBoardTest, AScorelessNinthOrExtraInningReadsZeroOnceItStarts) {
    // Cells count innings from 0: cell 8 is the ninth.
    holder.FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, *play);
    EXPECT_EQ(Cell(kAway, 8), "hidden");
    play->SetCurrInning(16);  // the top of the ninth
    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_BATTER, *play, Batter(kAway, 0));
    EXPECT_EQ(Cell(kAway, 8), "0");
    EXPECT_EQ(Cell(kHome, 8), "hidden");  // the bottom has not started
    play->SetCurrInning(19);  // the bottom of the tenth
    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_BATTER, *play, Batter(kHome, 0));
    EXPECT_EQ(Cell(kHome, 9), "0");
    // The play jumped from half-inning 16 to 19, so the bottom of the ninth never came up. The
    // board does not fill in cells for half-innings it was not shown.
    EXPECT_EQ(Cell(kHome, 8), "hidden");
}

// The order 11 has no row among the nine batters. The markers go out and the line-up names stay,
// while the batter panel still shows the card's name.
TEST_F(EScoreBoardTest, ABattingOrderOutsideTheLineUpOnlyClearsTheMarkers) {
    PlayerCard* card = play->AWAY_TEAM()->GetBatterLineup(0)->PLAYER_CARD();
    play->SetCurrInning(0);
    // Marks the batter's row first, so that the second call has a marker to clear.
    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_BATTER, *play, card);
    card->BATTING_ORDER(11);
    const std::string before = Board().LineUpName(kAway, 0)->text();
    holder.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_RUNNER, *play, card);
    // Row 9 is left out because it holds the pitcher's marker, not a batter's.
    for (int row = 0; row < 9; ++row) EXPECT_FALSE(Marker(kAway, row)) << row;
    EXPECT_EQ(Board().LineUpName(kAway, 0)->text(), before);
    EXPECT_EQ(Board().BatterText("Name")->text(), card->COSTUME_INFO()->m_PlayerName);
}

TEST_F(EScoreBoardTest, TheHomeRunAnimationPlays) {
    engine::Animator* animator = holder.CANVAS()->gameObject()->transform()->Find("HR_Ani")->gameObject()->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Shows that "Homerun" is not the state the animator starts in, so the last check can pass
    // only through PlayHRAni.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Homerun"));
    holder.PlayHRAni();
    // PlayHRAni only leaves a request; the state changes at the animator's next update. A step of
    // zero seconds applies it without moving the animation forward.
    animator->Update(0.0f);  // the frame that applies the request
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Homerun"));
}

// Each call on a holder without a board must return without touching anything, including a second
// Destory. The same holds for a holder whose template could not be found, and a holder that was
// emptied can be initialized again.
TEST_F(EScoreBoardTest, AHolderWithoutABoardChangesNothing) {
    holder.Destory();
    EXPECT_EQ(holder.BOARD(), nullptr);
    // The canvas has left the anchor by the time Destory returns, with no frame in between.
    EXPECT_EQ(anchor->transform()->childCount(), 0);
    holder.UpdateScore(0, kAway, 1, 1);
    holder.UpdateElectricScoreBoard(*play, 0);
    holder.FillData(RECORD_TYPE::eRT_INSTANCE_RECORD, *play);
    holder.PlayHRAni();
    holder.Destory();

    EScoreBoard missing;
    missing.PREFAB_NAME("PreFabs/NoSuchBoard");
    EXPECT_FALSE(missing.Initialize(anchor));
    EXPECT_EQ(missing.BOARD(), nullptr);
    missing.SetPlayerInfo(CHANGE_PLAYER_TYPE::E_PITCHER, *play, nullptr);

    // A board built again replaces the one before.
    ASSERT_TRUE(holder.Initialize(anchor));
    // The second Initialize removes the canvas of the first, so the anchor has one child and not
    // two.
    ASSERT_TRUE(holder.Initialize(anchor));
    EXPECT_EQ(anchor->transform()->childCount(), 1);
}

// FillScoreBoard finds the parent itself, through the ground manager in TINFO, and not from the
// anchor given to Initialize. The board that SetUp hung under the plain anchor therefore ends up
// under the stadium's.
TEST_F(EScoreBoardTest, TheMatchsBoardHangsUnderTheLoadedStadiumsAnchor) {
    // The built-in templates have to be registered before the ground manager loads field 10000,
    // which supplies the scoreboard anchor.
    StadiumTemplate::AddBuiltIn(nullptr);
    TINFO::GROUND_MANAGER(std::make_unique<GroundManager>());
    // TINFO took over the manager, so this plain pointer is good only until GROUND_MANAGER is set
    // again below.
    GroundManager* ground = TINFO::GROUND_MANAGER();
    ground->InitializeFromHomeTeamUID(10000);
    ASSERT_NE(ground->ScoreBoardObj(), nullptr);
    holder.FillScoreBoard(*play);
    ASSERT_NE(holder.CANVAS(), nullptr);
    EXPECT_EQ(holder.CANVAS()->transform()->parent(), ground->ScoreBoardObj()->transform());

    // Without a stadium the board stands at the scene root.
    TINFO::GROUND_MANAGER(nullptr);
    // Filling again builds the canvas anew for the present surroundings; with no ground manager it
    // has no parent at all.
    holder.FillScoreBoard(*play);
    ASSERT_NE(holder.CANVAS(), nullptr);
    EXPECT_EQ(holder.CANVAS()->transform()->parent(), nullptr);
}

}  // namespace
}  // namespace ballpark::test
