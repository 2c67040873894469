/*
 * Builds one league card per row of the grade table and selects the league the user is most likely
 * to play. PrepareMatchSelect copies the account's current grade into each data cell, hands the
 * cells to the scroll view and then sets the selection; Fill reads the table row, record, balance
 * and trophies itself each time a card is filled. Two numberings run side by side: a grade is a
 * row index from 0, a league level starts at 1, and level = grade + 1.
 */
#include "ui/lobby/TPU_MatchUpList.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/LeagueInfoManager.h"
#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "net/TAccountManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMStringTBL.h"
#include "tables/SIMatchGradeTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/BTClickEvent.h"

namespace ballpark {

namespace {

// Null without an account manager, so callers test the result before reading a balance or a count.
const SD_GAME_ACCOUNT_INFO* Account() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

// The account's league level (from 1); 1 before the account's grade is known, so the current
// grade never reads as below every league.
uint8_t AccountLeagueLevel() {
    const TAccountManager* account = TINFO::ACCOUNT();
    return account ? std::max<uint8_t>(account->LEAUGE_LEVEL(), 1) : 1;
}

// The user's wins and losses in a grade; a grade without a record counts as none played.
STLEAGUE_RECORD RecordOf(uint8_t grade) {
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    if (!league || grade >= league->GetLeagueRecordCount()) return {};
    return league->GetLeagueRecord(grade);
}

}  // namespace

// The paths must match the child names of the cell template. The parts are looked up once here and
// kept, so Fill works from the stored references alone.
void MatchUpScrollViewCell::Bind() {
    GameObject* go = gameObject();
    button = CellChild<engine::Button>(go, "PlayBtn");
    m_PlayBtnBG = CellChild<engine::Image>(go, "PlayBtn/BG");
    m_PlayBtnIcon = CellChild<engine::Image>(go, "PlayBtn/Icon");
    m_PlayBtnText = CellChild<engine::Text>(go, "PlayBtn/Text");
    m_NeedGold = CellChild<engine::Text>(go, "PlayBtn/NeedGold");
    m_Info_GradeMark = CellChild<engine::Image>(go, "GradeMark");
    m_GradeBGColor = CellChild<engine::RawImage>(go, "GradeBGColor");
    m_GradeGradientColor = CellChild<engine::Image>(go, "GradeGradientColor");
    m_LeagueName = CellChild<engine::Text>(go, "LeagueName");
    m_LeagueRecord_Win = CellChild<engine::Text>(go, "RecordWin");
    m_LeagueRecord_Lose = CellChild<engine::Text>(go, "RecordLose");
    m_TrophyCnt = CellChild<engine::Text>(go, "TrophyCnt");
    m_ProgressBar = CellChild<engine::Slider>(go, "ProgressBar");
    m_LockGroup = CellObject(go, "LockGroup");
    m_NeedBall = CellChild<engine::Text>(go, "LockGroup/NeedBall");
    m_Reward_Gold = CellChild<engine::Text>(go, "RewardGold");
    m_Reward_WinBall = CellChild<engine::Text>(go, "RewardWinBall");
    m_Reward_DefeatBall = CellChild<engine::Text>(go, "RewardDefeatBall");
    m_GuideBtnGroup = CellObject(go, "GuideBtnGroup");
    m_InfoBtn = CellChild<BTClickEvent>(go, "Image/LeagueInfoBtn");
    m_GuideBtn = CellChild<BTClickEvent>(go, "Image/GuideBtn");
    BindPress("PlayBtn");
}

void MatchUpScrollViewCell::Fill(const MatchUpScrollDataCell& data) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIMatchGradeTBL* grades = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
    const MATCH_GRADE_DATA* row = grades ? grades->GetData(data.Grade) : nullptr;
    // Without a table row nothing on the card is touched, so it keeps whatever it showed before.
    if (!row) return;
    const SD_GAME_ACCOUNT_INFO* account = Account();
    // Colours, emblem and the guide check take the level, while name, record and table row take
    // the grade. Grade 0 therefore shows the sprite "emblem1" but reads record 0.
    const uint8_t level = static_cast<uint8_t>(data.Grade + 1);

    SetCardColor(m_GradeBGColor.get(), GameUtil::GetLeagueGradeColor(level));
    SetCardColor(m_GradeGradientColor.get(), GameUtil::GetLeagueGradeGradientColor(level));
    SetCardSprite(m_Info_GradeMark.get(), SPRITE_PACK::eSP_Q9_FIXED2_A, Format("emblem{0}", static_cast<int>(level)));

    // Leagues below the account's share one common name string; the current league and those above
    // it show their own names.
    SetCardText(m_LeagueName.get(), data.Grade < data.CurrentGrade
                                        ? NMStringTBL::GetString(kBelowLeagueNameStringID)
                                        : GameUtilText::GetLeagueGradeName(static_cast<MATCHUP_GRADE_TYPE>(data.Grade)));
    const STLEAGUE_RECORD record = RecordOf(data.Grade);
    SetCardText(m_LeagueRecord_Win.get(), std::to_string(record.m_Win));
    SetCardText(m_LeagueRecord_Lose.get(), std::to_string(record.m_Lose));

    // A league above the account's is locked. Visible type 2 announces it as coming and type 1
    // names the trophies needed to enter; with another type the text of the lock group stays as it
    // was.
    if (data.Grade > data.CurrentGrade) {
        if (m_ProgressBar) m_ProgressBar->value(0.0f);
        if (row->m_VisibleType == 2)
            SetCardText(m_NeedBall.get(), kComingSoon);
        else if (row->m_VisibleType == 1)
            SetCardText(m_NeedBall.get(), Format(NMStringTBL::GetString(kNeedBallStringID), row->m_BoundryMin));
        SetCardShown(m_LockGroup.get(), true);
    } else {
        SetCardShown(m_LockGroup.get(), false);
        // A row whose id lies below the account's team level counts as finished and shows the done
        // text in place of a count. With no account the other branch runs and shows a count of 0.
        if (account && row->m_UID < account->m_TeamLevel) {
            if (m_ProgressBar) m_ProgressBar->value(1.0f);
            SetCardText(m_TrophyCnt.get(), NMStringTBL::GetString(kTrophyDoneStringID));
        } else {
            const uint32_t ball = account ? account->m_Ball : 0;
            if (m_ProgressBar) {
                // The maximum goes in before the value so that the count is set against this row's
                // range, not one left by an earlier fill.
                m_ProgressBar->maxValue(static_cast<float>(row->m_BoundryMax));
                m_ProgressBar->value(static_cast<float>(ball));
            }
            SetCardText(m_TrophyCnt.get(), Format("{0}/{1}", ball, row->m_BoundryMax));
        }
    }

    SetCardText(m_Reward_WinBall.get(), Format("+{0}", static_cast<int>(row->m_WinBall)));
    // The minus sign is only part of the text: a stored 20 reads "-20".
    SetCardText(m_Reward_DefeatBall.get(), Format("-{0}", static_cast<int>(row->m_DefeatBall)));
    SetCardText(m_Reward_Gold.get(), std::to_string(row->m_WinMoney));

    // Holding exactly the stake is enough: 500 points pay a bet of 500, 499 do not. Without an
    // account the stake counts as unaffordable. The one flag drives the button's state, its
    // colours and its icon, so that the look and the response to a press agree.
    const bool affordable = account && account->m_Point >= row->m_Bet;
    if (button) button->interactable(affordable);
    SetCardColor(m_PlayBtnBG.get(), affordable ? "f9980e" : "7d899a");
    SetCardSprite(m_PlayBtnIcon.get(), SPRITE_PACK::eSP_Q9_CTRL_A, affordable ? "ico_gold" : "ico_gold_dis");
    SetCardColor(m_PlayBtnText.get(), affordable ? "ffffff" : "b6beca");
    SetCardColor(m_NeedGold.get(), affordable ? "ffffff" : "b6beca");
    SetCardText(m_NeedGold.get(), std::to_string(row->m_Bet));

    if (m_InfoBtn) {
        m_InfoBtn->BTEventString = "eBTC_QRB9_RTPLAY_UI_LEAGUE_INFO";
        // The event carries the grade, not the level, so a receiver that needs the league level
        // has to add 1. The guide button below does the same.
        m_InfoBtn->BTEventValue = data.Grade;
    }
    LeagueInfoManager* info = TINFO::league_info();
    // The guide button shows only for a level at which the league info manager reports an open
    // system. While it is hidden its event binding is left unchanged.
    const bool guide = info && info->IsAnySystemOpen(level);
    SetCardShown(m_GuideBtnGroup.get(), guide);
    if (guide && m_GuideBtn) {
        m_GuideBtn->BTEventString = "eBTC_QRB9_RTPLAY_UI_LEAGUE_GUIDE";
        m_GuideBtn->BTEventValue = data.Grade;
    }
}

// The table is looked up once, at construction, so the table manager has to be ready by then. With
// a null table PrepareMatchSelect hands over an empty list.
TPU_MatchUpList::TPU_MatchUpList() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    m_MatchGradeTBL = tables ? tables->GetTable<SIMatchGradeTBL>(TBL::eTBL_SIMATCH_GRADE_TBL) : nullptr;
}

void TPU_MatchUpList::PrepareMatchSelect() {
    std::vector<MatchUpScrollDataCell> cells;
    if (m_MatchGradeTBL) {
        const SD_GAME_ACCOUNT_INFO* account = Account();
        // AccountLeagueLevel returns at least 1, so the subtraction cannot wrap round to 255 in
        // the unsigned byte.
        const auto current = static_cast<uint8_t>(AccountLeagueLevel() - 1);
        const size_t rows = m_MatchGradeTBL->GetDataList().size();
        for (size_t i = 0; i < rows; ++i) {
            MatchUpScrollDataCell cell;
            cell.Grade = static_cast<uint8_t>(i);
            cell.CurrentGrade = current;
            cell.CurrentBall = account ? account->m_PlayTicket : 0;
            cells.push_back(cell);
        }
    }
    m_MatchUpScrollView.UpdateData(std::move(cells));
    // The selection comes after UpdateData because it has to refer to an item of the new list.
    RefreshPosition();
}

void TPU_MatchUpList::RefreshPosition() {
    const RTPlayManager* online = TINFO::RTPLAY();
    // Level 0 means that no league has been asked for. Asked level 3 selects item 2; asked level 0
    // with an account at level 4 selects item 3. The account's level is never below 1, so the
    // index cannot become negative. It is not compared with the number of cards here.
    const uint8_t asked = online ? online->LEAGUE_LEVEL() : 0;
    const int level = asked != 0 ? asked : AccountLeagueLevel();
    m_MatchUpScrollView.ForceSelect(level - 1, 0.0f);
}

}  // namespace ballpark
