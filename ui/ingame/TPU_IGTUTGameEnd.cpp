/*
 * Binds the game-end panel and its result page to a template and fills the page from the current
 * match. The panel hands its "GameResultGroup" child to the page, so one SetUIObject call on the
 * panel binds both. That call must come before ShowData, which reads the match record and play
 * state afresh and writes into the bound widgets. Showing and filling are independent: the panel's
 * DelayActive runs the fade, while FillData touches only the page's widgets.
 */
#include "ui/ingame/TPU_IGTUTGameEnd.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/MATCH_INFO.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "tables/GameUtilText.h"
#include "tables/NMCountryTBL.h"
#include "ui/framework/UGUITweener.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/IGWidgetParts.h"

namespace ballpark {

void TPU_IGTUTGameEndPage::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_LeagueTitle = IGComponentAt<engine::Text>(root, "ScoreBoard/Title_text");
    const char* sides[2] = {"Away", "Home"};
    // Side 0 is away and side 1 is home, the order the arrays in FillData repeat. For side 0 the
    // paths start with "ScoreBoard/AwayProfile/" and "ScoreBoard/AwayScore/".
    for (int side = 0; side < 2; ++side) {
        const std::string profile = std::string("ScoreBoard/") + sides[side] + "Profile/";
        const std::string score = std::string("ScoreBoard/") + sides[side] + "Score/";
        UITEAM_RESULT& team = m_TeamGroup[static_cast<size_t>(side)];
        team.m_Logo = IGComponentAt<engine::RawImage>(root, profile + "photo");
        team.m_Flag = IGComponentAt<engine::Image>(root, profile + "flag");
        team.m_TeamName = IGComponentAt<engine::Text>(root, profile + "TeamName");
        team.m_Point.number1 = IGComponentAt<engine::Image>(root, score + "M_10Score");
        team.m_Point.number0 = IGComponentAt<engine::Image>(root, score + "M_01Score");
        team.m_Point.number00 = IGComponentAt<engine::Image>(root, score + "S_Score");
        team.m_Point.number100 = IGComponentAt<engine::Image>(root, score + "M_100Score");
    }
    m_ResultWinBack = IGComponentAt<engine::Image>(root, "WinLose/WinBackGround");
    m_Result = IGComponentAt<engine::Image>(root, "WinLose/Result");
}

void TPU_IGTUTGameEndPage::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTUTGameEndPage::FillData() {
    const TMatch* match = IGCurrentMatch();
    const MATCH_INFO* info = match ? match->MINFO() : nullptr;
    const TBAEPlayInfo* play = CurrentPlayInfo();
    // Without a match record or play state nothing is written, so the page keeps what it last
    // showed.
    if (info == nullptr || play == nullptr) return;
    // The grade is one below the match level: a level of 3 asks for the name of grade 2.
    if (engine::Text* title = m_LeagueTitle.get())
        title->text(GameUtilText::GetLeagueGradeName(static_cast<MATCHUP_GRADE_TYPE>(static_cast<int32_t>(info->m_MatchLv) - 1)));
    const MATCH_TEAM_INFO* records[2] = {info->AWAY_TEAM(), info->HOME_TEAM()};
    const TBAETeam* teams[2] = {play->AWAY_TEAM(), play->HOME_TEAM()};
    const std::string* names[2] = {&play->AWAY_TEAM_NAME(), &play->HOME_TEAM_NAME()};
    for (int side = 0; side < 2; ++side) {
        UITEAM_RESULT& team = m_TeamGroup[static_cast<size_t>(side)];
        if (records[side])
            IGSetSprite(team.m_Flag.get(), SPRITE_PACK::eSP_Q9_FLAGS, NMCountryTBL::GetFlagFilename(records[side]->m_CountryCode));
        if (engine::Text* name = team.m_TeamName.get()) name->text(engine::Text::EscapeMarkup(*names[side]));
        // The null test keeps a missing side from counting as the player's own when MY_TEAM is
        // none too; such a side shows 0.
        const bool mine = teams[side] != nullptr && teams[side] == play->MY_TEAM();
        team.m_Point.SetNumber(teams[side] ? teams[side]->TOTAL_SCORE() : 0, mine);
    }
    const char* sprite = nullptr;
    switch (info->GAME_END_RESULT()) {
        case 0: sprite = "txt_win"; break;
        case 1: sprite = "txt_lose"; break;
        case 2: sprite = "txt_draw"; break;
        default: return;
    }
    IGSetSprite(m_Result.get(), SPRITE_PACK::eSP_Q9_FIXED_A, sprite);
    // The background is switched both ways, so a loss or draw after a win hides it again.
    if (engine::Image* back = m_ResultWinBack.get()) IGSetActive(back->gameObject()->transform(), info->GAME_END_RESULT() == 0);
}

void TPU_IGTUTGameEnd::SetUIObject(Transform* root) {
    m_RootObj = root;
    m_GroupAlphaActive = root ? root->gameObject()->GetComponent<UGUITweenCanvasGroupAlphaActive>() : nullptr;
    m_Page.SetUIObject(root ? root->Find("GameResultGroup") : nullptr);
}

void TPU_IGTUTGameEnd::SetActive(bool bActive) { IGSetActive(m_RootObj.get(), bActive); }

void TPU_IGTUTGameEnd::DelayActive(bool bActive) {
    IGFadeActive(m_RootObj.get(), m_GroupAlphaActive.get(), bActive, bActive ? kShowTime : kHideTime);
}

}  // namespace ballpark
