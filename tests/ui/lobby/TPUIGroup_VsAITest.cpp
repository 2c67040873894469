// The developer launcher on its shipped template: the three requests of the player's team against a
// computer team, the team chooser (a press selects at once, the scroll's end chooses the team), the
// launch of each kind of match after its fade, the page slide, the player's team with its emblem,
// and the practice list's cell.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "match/framework/IPARAM_TYPE.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TutorialManager.h"
#include "net/TAccountManager.h"
#include "support/ui/UIManagerScene.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/framework/UGUITweener.h"
#include "ui/lobby/TPUIGroup_VsAI.h"
#include "ui/lobby/TPU_PracticsGameList.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark::test {
namespace {

using G = TPUI_GROUP;
int32_t Id(BTC_TYPE b) { return static_cast<int32_t>(b); }

// Both the builder test and the fixture use this account. The key 7001 and the index 42 differ so
// that a mix-up of the two shows in a failed check. The level 0x0103 is 259, and its low byte
// gives the league 3 expected below.
SD_GAME_ACCOUNT_INFO SampleAccount() {
    SD_GAME_ACCOUNT_INFO account;
    account.m_TeamDBKey = 7001;
    account.m_TeamIndex = 42;
    account.m_EmblemNo = 9;
    account.m_CountryCode = 410;
    account.m_TeamLevel = 0x0103;  // only the low byte reaches the request
    account.TEAM_NAME("Home Run Club");
    return account;
}

// The builders are static and take only the computer team's id and the account, so this test runs
// without the scene, managers or screen that the fixture below sets up.
TEST(TPUIGroup_VsAIRequestTest, EachBuilderPutsTheAccountAndTheComputerTeamOnTheirSides) {
    const SD_GAME_ACCOUNT_INFO account = SampleAccount();
    // One team's half of a MATCH_PARAM. It lets the a... and h... fields go through one set of
    // checks. The initialisers of user, rows and got are positional, so the member order here must
    // match all of them.
    struct Side {
        uint32_t gameIndex, uid;
        uint8_t logo;
        std::string name;
        uint8_t control;
        uint16_t country;
        uint8_t league;
    };
    struct Row {
        const char* builder;
        MATCH_PARAM param;
        Side away, home;
    };
    // The game index is the account's m_TeamDBKey and the uid is its m_TeamIndex. The two threes
    // have different origins: the control type is set by the builder, while the league is the low
    // byte of m_TeamLevel.
    const Side user{7001, 42, 9, "Home Run Club", 3, 410, 3};
    // On the computer's side the logo is the uid less 10000001, so 10000005 gives 4 and 10000020
    // gives 19. Its game index and country stay 0. Only the Home row puts the account on the home
    // side.
    const Row rows[] = {
        {"Away", TPUIGroup_VsAI::Match4AwayParam(10000005, account), user, {0, 10000005, 4, "더블볼", 1, 0, 1}},
        {"Home", TPUIGroup_VsAI::Match4HomeParam(10000020, account), {0, 10000020, 19, "연습팀", 1, 0, 1}, user},
        {"TutorialAway", TPUIGroup_VsAI::Match4TutorialAwayParam(10000001, account), user,
         {0, 10000001, 0, "Sharks", 1, 0, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.builder);
        const MATCH_PARAM& p = row.param;
        // These values are the same for all three builders, the tutorial one included. The player
        // type here is what a builder leaves; the matches requested further down carry the type of
        // their launch instead.
        EXPECT_EQ(p.matchUID, 0u);
        EXPECT_EQ(p.matchLv, 1);
        EXPECT_EQ(p.ePlayInfoType, 6);
        EXPECT_EQ(p.eGameMode, GAME_MODE::eGM_QRB9_AIPLAY);
        EXPECT_EQ(p.eTBEType, TBE_TYPE::eTBET_ACTION);
        EXPECT_EQ(p.eMatchType, MATCH_TYPE::eMT_AIPLAY);
        EXPECT_EQ(p.eMatchPlayerType, TPMATCHPLAYER_TYPE::eTPMT_QRB9_DIRECTOR_PLAY);
        EXPECT_EQ(p.playInningCount, 0);
        // Index 0 is away and index 1 is home, the same order as in want, so the loop can compare
        // the sides pairwise.
        const Side got[2] = {{p.aGameIndex, p.aTeamUID, p.aTeamLogoID, p.aTeamName, p.aTeamControlType, p.aCountryCode,
                              p.aLeagueLv},
                             {p.hGameIndex, p.hTeamUID, p.hTeamLogoID, p.hTeamName, p.hTeamControlType, p.hCountryCode,
                              p.hLeagueLv}};
        const Side* want[2] = {&row.away, &row.home};
        for (int s = 0; s < 2; ++s) {
            SCOPED_TRACE(s == 0 ? "away" : "home");
            EXPECT_EQ(got[s].gameIndex, want[s]->gameIndex);
            EXPECT_EQ(got[s].uid, want[s]->uid);
            EXPECT_EQ(got[s].logo, want[s]->logo);
            EXPECT_EQ(got[s].name, want[s]->name);
            EXPECT_EQ(got[s].control, want[s]->control);
            EXPECT_EQ(got[s].country, want[s]->country);
            EXPECT_EQ(got[s].league, want[s]->league);
        }
        // These ids stay empty on the account's side as well as on the computer's.
        EXPECT_EQ(p.aTeamPUID, 0u);
        EXPECT_EQ(p.hTeamPUID, 0u);
        EXPECT_TRUE(p.aFacebookID.empty() && p.hFacebookID.empty());
    }
}

class TPUIGroup_VsAITest : public UIManagerScene {
protected:
    // The order matters. The base class provides ui, the account and the managers are in place
    // before the screen is created, and the class is registered before the group is asked for by
    // its id. The frames at the end let the opening finish, so each test starts on an unlocked
    // screen.
    void SetUp() override {
        UIManagerScene::SetUp();
        TINFO::ACCOUNT(std::make_unique<TAccountManager>());
        TINFO::ACCOUNT()->ACCOUNT_INFO() = SampleAccount();
        TINFO::TMATCH_MANAGER(std::make_unique<TMatchManager>());
        TINFO::TUT_MANAGER(std::make_unique<TutorialManager>());
        ui->RegisterUIGroupClass(G::eTG_VS_AI, [] { return std::make_unique<TPUIGroup_VsAI>(); });
        ui->FindAndAddUIGroup(G::eTG_VS_AI, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
        ui->SetCurrentUIGroup(G::eTG_VS_AI);
        screen = static_cast<TPUIGroup_VsAI*>(ui->CURR_UI());
        Frames(15);
    }
    // Tests may leave matches behind, so they are destroyed one at a time until none is current,
    // before the base class takes the scene down. Tests that replaced the manager with null skip
    // the loop.
    void TearDown() override {
        if (TMatchManager* matches = TINFO::TMATCH_MANAGER())
            while (matches->CURR_MATCH()) matches->DestoryCurrMatch();
        UIManagerScene::TearDown();
    }
    TeamScrollView* Teams() const { return screen->VS_AI().TEAM_SCROLL_VIEW(); }
    TMatch* Current() const { return TINFO::TMATCH_MANAGER()->CURR_MATCH(); }
    // Cells are named from zero, Cell0 to Cell19, so i is the team index. The tests read the
    // image's tint to tell the selected team from the others.
    engine::RawImage* Logo(int i) const {
        return At(lower, "UIGroupVsAI/ContentsGroup/VsAI/Image/SelectTeam/ScrollView/Cell" + std::to_string(i) + "/Image")
            ->GetComponent<engine::RawImage>();
    }

    // Borrowed from ui, which creates it through the registered factory; the fixture must not
    // delete it.
    TPUIGroup_VsAI* screen = nullptr;
};

TEST_F(TPUIGroup_VsAITest, APressSelectsAtOnceAndTheScrollsEndChoosesTheTeam) {
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(Teams(), nullptr);
    EXPECT_FALSE(screen->IsLocked());
    ASSERT_EQ(Teams()->Cells().size(), 20u);
    // The list starts on index 0, and a team's uid is 10000001 plus its index.
    EXPECT_EQ(screen->VS_AI().VS_TEAM_UID(), 10000001u);
    EXPECT_EQ(screen->VS_AI().STADIUM_ID(), 10000);
    EXPECT_EQ(Logo(0)->color(), Color(Color32(255, 255, 255, 255)));
    EXPECT_EQ(Logo(19)->color(), Color(Color32(128, 128, 128, 255)));

    // The tint is checked before any frame runs, so it has to change within the press itself. The
    // uid must still be the old one until the scroll ends.
    Teams()->Cells()[19]->OnPressedCell();
    EXPECT_EQ(Logo(19)->color(), Color(Color32(255, 255, 255, 255)));
    EXPECT_EQ(Logo(0)->color(), Color(Color32(128, 128, 128, 255)));
    Frames(20);  // 0.33 s: the scroll is still on its way
    EXPECT_EQ(screen->VS_AI().VS_TEAM_UID(), 10000001u);
    // That makes 26 frames, about 0.43 s, so the scroll has to end between the 20th and the 26th
    // frame after the press.
    Frames(6);
    EXPECT_EQ(screen->VS_AI().VS_TEAM_UID(), 10000020u);
    EXPECT_EQ(Teams()->GetSelectedIndex(), 19);

    // A drag that ends on a cell reports through the same scroll end.
    Teams()->ScrollTo(4, 0.0f);
    // The scroll has no duration, but its end is given two frames to be reported. Index 4 then
    // gives 10000001 + 4 = 10000005.
    Frames(2);
    EXPECT_EQ(screen->VS_AI().VS_TEAM_UID(), 10000005u);
}

TEST_F(TPUIGroup_VsAITest, ALaunchFadesForAFifthOfASecondBehindTheBackgroundBeforeItsMatchIsBuilt) {
    TINFO::TMATCH_MANAGER(nullptr);  // the build itself needs whole teams: only the road is seen here
    ui->OnClick(Id(BTC_TYPE::eBTC_PRACTICE_BATTING));
    // The background has to be up within the click, before the first frame.
    EXPECT_TRUE(ui->GetActiveBGWteen());
    // Ten frames are about 0.17 s, still inside the fade of 0.2 s. The six after them bring it to
    // about 0.27 s, past its end.
    Frames(10);
    EXPECT_EQ(screen->CUI_EVENT(), UI_EVENT::eUE_PRBATTING_BUILD_PLAYER_FADE);
    Frames(6);
    EXPECT_EQ(screen->CUI_EVENT(), UI_EVENT::eUE_PRBATTING_BUILD_PLAYER_START);
}

// RequestMatch is called directly with the event that follows the fade, so no frames are needed.
TEST_F(TPUIGroup_VsAITest, EachLaunchRequestsItsSidesTypeAndStadium) {
    // Team index 4 chosen, the home toggle on, stadium 3 typed: the practices ignore the toggle.
    ui->OnValueChange(Id(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE), 4);
    ui->OnValueChange(Id(BTC_TYPE::eBTC_QRB9AI_UI_SELECT_HOMETEAM), true);
    At(lower, "UIGroupVsAI/ContentsGroup/VsAI/Image/StadiumID")->GetComponent<engine::InputField>()->text("3");
    using T = TPMATCHPLAYER_TYPE;
    using S = LOAD_STADIUM_TYPE;
    struct Row {
        UI_EVENT launch;
        T type;
        uint32_t away, home;
        const char* homeName;
        S stadium;
    };
    // With the toggle on, the computer team 10000005 is away and the account's team 42 is home, as
    // in the AI, director, replay and simulation rows. Batting keeps the account away and pitching
    // keeps it home whatever the toggle says. The lessons also ignore the chosen team: batting
    // sets 10000001 against 10000002, and pitching sets the account against 10000001.
    const Row rows[] = {
        {UI_EVENT::eUE_PRBATTING_BUILD_PLAYER_START, T::eTPMT_QRB9_PRACTICE_BATTER, 42, 10000005, "더블볼", S::eLST_MATCH_LEVEL},
        {UI_EVENT::eUE_PRPITCHING_BUILD_PLAYER_START, T::eTPMT_QRB9_PRACTICE_PITCHER, 10000005, 42, "Home Run Club", S::eLST_MATCH_LEVEL},
        {UI_EVENT::eUE_AIPLAY_BUILD_PLAYER_START, T::eTPMT_QRB9_AITEAM_PLAY, 10000005, 42, "Home Run Club", S::eLST_STADIUM_NO},
        {UI_EVENT::eUE_DIRECTOR_TOOL_BUILD_PLAYER_START, T::eTPMT_QRB9_DIRECTOR_PLAY, 10000005, 42, "Home Run Club", S::eLST_MATCH_LEVEL},
        {UI_EVENT::eUE_TUT_BATTER_BUILD_PLAYER_START, T::eTPMT_QRB9_TUTPLAY_BATTER, 10000001, 10000002, "YourTeam", S::eLST_MATCH_LEVEL},
        {UI_EVENT::eUE_TUT_PITCHER_BUILD_PLAYER_START, T::eTPMT_QRB9_TUTPLAY_PITCHER, 42, 10000001, "Sharks", S::eLST_MATCH_LEVEL},
        {UI_EVENT::eUE_REPLAY_TOOL_BUILD_PLAYER_START, T::eTPMT_QRB9_REPLAY_PLAY, 10000005, 42, "Home Run Club", S::eLST_STADIUM_NO},
        {UI_EVENT::eUE_SIMPLAY_BUILD_PLAYER_START, T::eTPMT_QRB9_SIM_PLAY, 10000005, 42, "Home Run Club", S::eLST_STADIUM_NO},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Enum<UI_EVENT>::ToString(row.launch));
        TMatch* match = screen->RequestMatch(row.launch);
        // The match is dereferenced below, so a null one ends the whole test here, not just this
        // row.
        ASSERT_NE(match, nullptr);
        // Nothing is destroyed between rows, so each request has to make its own match current
        // even after an earlier one.
        EXPECT_EQ(match, Current());
        const MATCH_INFO* info = match->MINFO();
        EXPECT_EQ(info->m_eMatchPlayerType, row.type);
        EXPECT_EQ(info->AWAY_TEAM()->m_TeamUID, row.away);
        EXPECT_EQ(info->HOME_TEAM()->m_TeamUID, row.home);
        EXPECT_EQ(info->HOME_TEAM()->m_TeamName, row.homeName);
        EXPECT_EQ(info->m_eLoadStadiumType, row.stadium);
        // The typed number is checked only for launches that load a stadium by number. The
        // director launch follows the toggle but still loads by match level.
        if (row.stadium == S::eLST_STADIUM_NO) {
            EXPECT_EQ(info->m_Stadium_No, 3);
        }
    }
    // An event that launches nothing gives no match.
    EXPECT_EQ(screen->RequestMatch(UI_EVENT::eUE_PAGE_CHANGE), nullptr);
}

TEST_F(TPUIGroup_VsAITest, ThePlayersTeamShowsItsBigEmblem) {
    TINFO::CUST_SYSTEM(std::make_unique<CustomizeSystem>());
    auto big = std::make_shared<engine::Texture2D>("f_EmblemBig 7001", 4, 4);
    auto other = [](const char* name) { return std::make_shared<engine::Texture2D>(name, 4, 4); };
    // The cache key is the account's m_TeamDBKey, 7001, not its team index 42.
    TINFO::CUST_SYSTEM()->AddEmblemCache(7001, big, other("small"), other("cap"), other("uniform"));
    // The screen was shown before this emblem was cached, so the player's team is filled again by
    // hand.
    screen->VS_AI().FillMyData();
    auto* logo = At(lower, "UIGroupVsAI/ContentsGroup/VsAI/Image/MyTeam/RawImage")->GetComponent<engine::RawImage>();
    ASSERT_NE(logo, nullptr);
    // This compares pointers, so one of the other 4 by 4 textures would not pass for the big one.
    EXPECT_EQ(logo->texture(), big);
    EXPECT_EQ(At(lower, "UIGroupVsAI/ContentsGroup/VsAI/Image/MyTeam/TeamName")->GetComponent<engine::Text>()->text(),
              "Home Run Club");
}

TEST_F(TPUIGroup_VsAITest, AStadiumTextThatIsNoNumberGivesZero) {
    // The text begins with digits on purpose: reading only the leading number would give 10, but
    // the whole text has to be a number.
    At(lower, "UIGroupVsAI/ContentsGroup/VsAI/Image/StadiumID")->GetComponent<engine::InputField>()->text("10k");
    EXPECT_EQ(screen->VS_AI().STADIUM_ID(), 0);
}

TEST_F(TPUIGroup_VsAITest, TheLessonsResetTheTutorialBeforeTheirFade) {
    TINFO::TMATCH_MANAGER(nullptr);
    for (BTC_TYPE lesson : {BTC_TYPE::eBTC_QRB9AI_TUTBATTER_PLAY_START, BTC_TYPE::eBTC_QRB9AI_TUTPITCHER_PLAY_START}) {
        // Both values are set away from the expected ones before each click, so neither the
        // fixture nor the previous lesson can make the checks pass. No frame runs after the click,
        // so the reset has to happen inside it.
        TINFO::TUT_MANAGER()->TUT_PARAM(E_TUT_PARAM::eTP_NONE);
        TINFO::TUT_MANAGER()->TUT_STEP(E_TUT_STEP::eTS_PICK_OFF_STEP1);
        ui->OnClick(Id(lesson));
        EXPECT_EQ(TINFO::TUT_MANAGER()->TUT_PARAM(), E_TUT_PARAM::eTP_PITCHING);
        EXPECT_EQ(TINFO::TUT_MANAGER()->TUT_STEP(), E_TUT_STEP::eTS_START);
    }
}

TEST_F(TPUIGroup_VsAITest, ThePageSlideLocksUntilItEnds) {
    ui->OnClick(Id(BTC_TYPE::eBTC_PAGE_NEXT));
    // The lock and the new page are in place at once, while the contents still have to travel to
    // -720, which the last check reads after ten frames.
    EXPECT_TRUE(screen->IsLocked());
    EXPECT_EQ(screen->CURR_PAGE(), TPUIGroup_VsAI::UI_PAGE::eUP_REPLAY_VIEW);
    Frames(10);
    EXPECT_FALSE(screen->IsLocked());
    EXPECT_EQ(At(lower, "UIGroupVsAI/ContentsGroup")->GetComponent<RectTransform>()->anchoredPosition(),
              Vector2(-720.0f, 0.0f));
}

TEST_F(TPUIGroup_VsAITest, PracticeCellShowsTheCountOutOfSix) {
    // This list is not taken from the screen. Its tree is built by hand under lower, with the
    // names that the checks below look up, and is complete before SetUIObject receives it.
    GameObject* list = GameObject::Create("PracticsList", lower->transform());
    GameObject* view = GameObject::Create("ScrollView", list->transform());
    GameObject* cell = GameObject::Create("Cell", view->transform());
    GameObject::Create("TitleName", cell->transform())->AddComponent<engine::Text>();
    GameObject::Create("InfoGroup", cell->transform());
    GameObject::Create("CompleteGroup", cell->transform());
    GameObject::Create("TotalCount", cell->transform())->AddComponent<engine::Text>();
    GameObject* counts = GameObject::Create("Count", cell->transform());
    for (int i = 0; i < 6; ++i) GameObject::Create("Count" + std::to_string(i), counts->transform())->AddComponent<engine::Image>();
    TPU_PracticsGameList practice;
    practice.SetUIObject(list->transform());

    struct Row { uint8_t count; bool complete; const char* text; int blue; };
    // The same list is refilled from full to empty to partly done, so the second row also proves
    // that the blue marks and the complete group of the first are taken back.
    for (const Row& row : {Row{6, true, "6/6", 6}, Row{0, false, "0/6", 0}, Row{2, false, "2/6", 2}}) {
        SCOPED_TRACE(row.text);
        TINFO::ACCOUNT()->ACCOUNT_INFO().m_PracticsCount = row.count;
        practice.PrepareMatchSelect();
        // Refilling has to leave one cell, not add another for each call.
        ASSERT_EQ(practice.VIEW()->Cells().size(), 1u);
        Transform* made = practice.VIEW()->Cells()[0]->transform();
        EXPECT_EQ(made->Find("CompleteGroup")->gameObject()->activeSelf(), row.complete);
        EXPECT_EQ(made->Find("InfoGroup")->gameObject()->activeSelf(), !row.complete);
        EXPECT_EQ(made->Find("TotalCount")->gameObject()->GetComponent<engine::Text>()->text(), row.text);
        // The marks fill from the left: a count of 2 turns Count0 and Count1 blue and leaves
        // Count2 to Count5 grey.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(made->Find("Count/Count" + std::to_string(i))->gameObject()->GetComponent<engine::Image>()->color(),
                      GameUtil::HexToColor(i < row.blue ? "4CAFF7" : "797979"));
    }
}

}  // namespace
}  // namespace ballpark::test
