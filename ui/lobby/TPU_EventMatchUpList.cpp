/*
 * Lists the rows of the event match table as cards and paints each by how far the user has got in
 * that challenge. PrepareMatchSelect copies a row's id, level range and position into a cell; Fill
 * finds the table row and the user's challenge record again by that id on each call, so the
 * progress shown comes from LeagueManager and not from the cell. FillCommon paints what does not
 * depend on the progress, then the record's state picks one Look and FillState paints the rest.
 * Bind collects the parts these methods write to.
 */
#include "ui/lobby/TPU_EventMatchUpList.h"

#include <memory>
#include <vector>

#include "data/LeagueManager.h"
#include "engine/text/Format.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/realtime/RTPlayManager.h"
#include "net/TAccountManager.h"
#include "tables/GameUtilText.h"
#include "tables/NMDPPackageInfoTBL.h"
#include "tables/NMEventMatchTBL.h"
#include "tables/SIItemTBL.h"
#include "tables/TBLManager.h"
#include "ui/lobby/TPU_EventLeagueList.h"

namespace ballpark {

namespace {

// Null when there is no table manager; Fill and PrepareMatchSelect both test for it.
const NMEventMatchTBL* EventMatchTable() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<NMEventMatchTBL>(TBL::eTBL_NMEVENT_MATCH_TBL) : nullptr;
}

// Join levels lie one above the values of the grade enum: level 3 is cast to value 2.
std::string GradeName(uint8_t level) {
    return GameUtilText::GetLeagueGradeName(static_cast<MATCHUP_GRADE_TYPE>(static_cast<int>(level) - 1));
}

std::string Digit(int value) { return Format("num_{0}", value); }

}  // namespace

// matchLevel is the row's position counted from 0, so the second row gets 10a8ff, the third
// 7a5ee4, and the first and those after the third 00de97. GetGradientColor splits the rows the
// same way; a change to one split belongs in both.
std::string EventMatchUpScrollViewCell::GetGradeColor(uint8_t matchLevel) {
    return matchLevel == 1 ? "10a8ff" : matchLevel == 2 ? "7a5ee4" : "00de97";
}

std::string EventMatchUpScrollViewCell::GetGradientColor(uint8_t matchLevel) {
    return matchLevel == 1 ? "427aff" : matchLevel == 2 ? "585efe" : "00d3c2";
}

EventMatchUpScrollViewCell::Digits EventMatchUpScrollViewCell::BindDigits(const std::string& path) {
    return {CellChild<engine::Image>(gameObject(), path + "/Digit0"),
            CellChild<engine::Image>(gameObject(), path + "/Digit1")};
}

void EventMatchUpScrollViewCell::Bind() {
    GameObject* go = gameObject();
    m_JoinBtn = CellChild<engine::Button>(go, "JoinBtn");
    m_PlayBtn = CellChild<engine::Button>(go, "PlayBtn");
    m_RewardBtn = CellChild<engine::Button>(go, "RewardBtn");
    m_InfoBtn = CellChild<engine::Button>(go, "InfoBtn");
    m_GradeBGColor = CellChild<engine::RawImage>(go, "GradeBGColor");
    m_GradientColor = CellChild<engine::Image>(go, "GradientColor");
    for (int i = 0; i < kLooks; ++i) m_PlayBtnType[i] = CellObject(go, Format("PlayBtnType/Type{0}", i));
    m_ChanceGroup = CellObject(go, "ChanceGroup");
    for (int i = 0; i < kChances; ++i) m_ChanceMark[i] = CellObject(go, Format("ChanceGroup/Mark{0}", i));
    m_LockedCover = CellObject(go, "LockedCover");
    m_RewardMedal = CellObject(go, "RewardMedal");
    m_RewardMedalIcon = CellChild<engine::Image>(go, "RewardMedal/Icon");
    for (int i = 0; i < 2; ++i) {
        m_Text_MatchMinlv[i] = CellChild<engine::Text>(go, Format("MinLvText{0}", i));
        m_Text_MatchMaxlv[i] = CellChild<engine::Text>(go, Format("MaxLvText{0}", i));
        m_RewardSlash[i] = CellObject(go, Format("RewardSlash{0}", i));
    }
    // The level range is drawn twice, on the card and under "LockedCover", so both sets of digits
    // are bound here and FillCommon gives them the same levels.
    m_MatchMinlv = BindDigits("MinLv");
    m_MatchMaxlv = BindDigits("MaxLv");
    m_LockGroupMatchMinlv = BindDigits("LockedCover/MinLv");
    m_LockGroupMatchMaxlv = BindDigits("LockedCover/MaxLv");
    m_RemainTime = CellChild<engine::Text>(go, "RemainTime");
    m_RewardWinsBG = CellChild<engine::Image>(go, "RewardWinsBG");
    m_RewardWins = CellChild<engine::Text>(go, "RewardWins");
    m_RewardGold = CellChild<engine::Text>(go, "RewardGold");
    m_RewardCardCount = CellChild<engine::Text>(go, "RewardCardCount");
    for (const char* path : {"JoinBtn", "PlayBtn", "RewardBtn", "InfoBtn"}) BindPress(path);
}

// Level 7 shows num_7 in the first image and hides the second; level 12 shows num_1 and num_2. The
// second image is switched on again for two digits because an earlier fill of the same cell may
// have hidden it.
void EventMatchUpScrollViewCell::FillDigits(const Digits& digits, uint8_t level) {
    if (level < 10) {
        SetCardSprite(digits.first.get(), SPRITE_PACK::eSP_Q9_FIXED_A, Digit(level));
        SetCardShown(digits.second ? digits.second->gameObject() : nullptr, false);
    } else {
        SetCardSprite(digits.first.get(), SPRITE_PACK::eSP_Q9_FIXED_A, Digit(level / 10));
        SetCardShown(digits.second ? digits.second->gameObject() : nullptr, true);
        SetCardSprite(digits.second.get(), SPRITE_PACK::eSP_Q9_FIXED_A, Digit(level % 10));
    }
}

void EventMatchUpScrollViewCell::FillCommon(const EventMatchUpScrollDataCell& data) {
    SetCardColor(m_GradeBGColor.get(), GetGradeColor(data.MatchLevel));
    SetCardColor(m_GradientColor.get(), GetGradientColor(data.MatchLevel));
    for (const auto& text : m_Text_MatchMinlv) SetCardText(text.get(), GradeName(data.JoinLevelMin));
    for (const auto& text : m_Text_MatchMaxlv) SetCardText(text.get(), GradeName(data.JoinLevelMax));
    FillDigits(m_MatchMinlv, data.JoinLevelMin);
    FillDigits(m_LockGroupMatchMinlv, data.JoinLevelMin);
    FillDigits(m_MatchMaxlv, data.JoinLevelMax);
    FillDigits(m_LockGroupMatchMaxlv, data.JoinLevelMax);
}

// Nothing is painted until the row and the state are known: an id missing from the table or a
// state above 3 leaves the card as it was. A user with no record for this challenge counts as
// state 0 and gets the ready look, so the record passed on may be null.
void EventMatchUpScrollViewCell::Fill(const EventMatchUpScrollDataCell& data) {
    const NMEventMatchTBL* table = EventMatchTable();
    const EVENT_MATCH_DATA* row = table ? table->Find(data.m_LeagueID) : nullptr;
    if (!row) return;
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    const CHALLENGE_LEAGUE_DATA* challenge = league ? league->GetChallengeLeagueData(row->m_UID) : nullptr;
    const uint8_t state = challenge ? challenge->m_LeagueState : 0;
    if (state > 3) return;
    FillCommon(data);
    switch (state) {
        case 1: FillData_Join(*row, challenge); break;
        case 2: FillData_Reward(*row, challenge); break;
        case 3: FillData_Finish(*row, challenge); break;
        default: FillData_Ready(*row, challenge); break;
    }
}

void EventMatchUpScrollViewCell::FillState(Look look, const EVENT_MATCH_DATA& row,
                                           const CHALLENGE_LEAGUE_DATA* challenge) {
    const bool ready = look == Look::Ready;
    const uint8_t clear = challenge ? challenge->m_ClearLevel : 0;
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();

    // The play button's look: in the ready state by whether an event league is current, else the
    // look of the state.
    const int shown = ready ? (league && league->CURRENT_EVENT_LEAGUE_ID() != 0 ? 4 : 0) : static_cast<int>(look);
    // Join, Reward and Finish have the enum values 1, 2 and 3, which are used directly as the
    // index of "Type1" to "Type3"; reordering Look would change the buttons. Ready takes "Type0",
    // or "Type4" while an event league is current.
    for (int i = 0; i < kLooks; ++i) SetCardShown(m_PlayBtnType[i].get(), i == shown);

    SetCardShown(m_ChanceGroup.get(), !ready);
    // One mark per lost match: a lose count of 2 shows "Mark0" and "Mark1" and hides "Mark2".
    // Without a challenge record all marks are hidden.
    if (!ready)
        for (int i = 0; i < kChances; ++i) SetCardShown(m_ChanceMark[i].get(), challenge && i < challenge->m_LoseCount);

    // The reward: the ten-win reward while ready, else the reward of the clear level reached.
    const size_t entry = ready ? 9 : (clear >= 1 && clear <= 10 ? clear - 1u : 0u);
    // The index is the number of wins less one: clear level 3 reads entry 2, ready reads entry 9.
    // Clear levels of 0 or above 10 fall back to entry 0, which keeps the index within 0 to 9.
    const uint32_t itemID = row.m_RewardItemID[entry];
    if (!SIItemTBL::GetItem(itemID)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("SIItemTBL not found id = {0}", itemID));
        return;
    }
    // The item id is also the key of the package table, which supplies the gold and the card
    // count; no reward text is written unless both lookups succeed.
    const NM_DP_PACK_INFO* pack = NMDPPackageInfoTBL::FindPackInfo(itemID);
    if (!pack) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("NMDPPackageInfoTBL not found id = {0}", itemID));
        return;
    }
    const std::string gold = GameUtil::ConvertGold(pack->m_Gold);
    const std::string cards = std::to_string(pack->m_TotalCount);
    const bool counted = look == Look::Reward || look == Look::Finish;
    SetCardColor(m_RewardWinsBG.get(), ready ? "ef306a" : look == Look::Join ? "2C4EEF" : "4e7ac6");
    SetCardText(m_RewardWins.get(), ready ? "10" : std::to_string(clear));
    SetCardText(m_RewardGold.get(), counted ? Format("X{0}", gold) : gold);
    SetCardText(m_RewardCardCount.get(), counted ? Format("X{0}", cards) : cards);
    // With no win yet, entry 0 was read just to have a valid index, so its amounts must not stay
    // on the card. This has to follow the general texts to replace them: a finished challenge
    // shows a dash, the other two looks show 0.
    if (!ready && clear == 0) {
        SetCardText(m_RewardWins.get(), "0");
        SetCardText(m_RewardGold.get(), look == Look::Finish ? "-" : "0");
        SetCardText(m_RewardCardCount.get(), look == Look::Finish ? "-" : "0");
    }

    SetCardShown(m_RewardMedal.get(), ready);
    if (ready) SetCardSprite(m_RewardMedalIcon.get(), SPRITE_PACK::eSP_Q9_FIXED_A, GameUtil::GetMedalIcon(row.m_RewardMedal));
    if (!ready) SetCardShown(m_RewardSlash[1].get(), false);
    // The lock applies to the ready look alone; in the others the cover is hidden, which also
    // clears it from an earlier fill. Both ends belong to the range: with 5 to 10, levels 5 and 10
    // are admitted while 4 and 11 are locked. Without an account the level counts as 0.
    bool locked = false;
    if (ready) {
        const TAccountManager* account = TINFO::ACCOUNT();
        const auto level = static_cast<uint8_t>(account ? account->ACCOUNT_INFO().m_TeamLevel & 0xFF : 0);
        locked = level < row.m_JoinLvMin || level > row.m_JoinLvMax;
    }
    SetCardShown(m_LockedCover.get(), locked);

    // The time is that of the challenge league as a whole, so it does not depend on the card's
    // row. The test also covers a missing LeagueManager, which lets the branch below use the
    // pointer.
    const bool running = league && league->GetEventLeagueInfo(EVENT_LEAGUE_TYPE::E_CHALLENGE);
    SetCardText(m_RemainTime.get(),
                running ? EventRemainTimeText(EventLeagueScrollViewCell::kEndsInStringID,
                                              league->GetEventLeagueExpireTime(EVENT_LEAGUE_TYPE::E_CHALLENGE))
                        : "none");
}

// The table is looked up once, when the list is constructed, and PrepareMatchSelect keeps using
// that pointer; Fill looks it up anew on each call.
TPU_EventMatchUpList::TPU_EventMatchUpList() : m_EventMatchTBL(EventMatchTable()) {}

void TPU_EventMatchUpList::PrepareMatchSelect() {
    std::vector<EventMatchUpScrollDataCell> cells;
    if (m_EventMatchTBL) {
        const TAccountManager* account = TINFO::ACCOUNT();
        const auto mine = static_cast<uint8_t>(account ? account->ACCOUNT_INFO().m_TeamLevel & 0xFF : 0);
        uint8_t index = 0;
        for (const EVENT_MATCH_DATA* row : m_EventMatchTBL->GetDataList()) {
            EventMatchUpScrollDataCell cell;
            cell.m_LeagueID = row->m_UID;
            // Counts the rows in the order of GetDataList, so another order of the table changes
            // which colours a card gets.
            cell.MatchLevel = index++;
            cell.MyLeagueLevel = mine;
            cell.JoinLevelMin = row->m_JoinLvMin;
            cell.JoinLevelMax = row->m_JoinLvMax;
            cell.RewardMedal = row->m_RewardMedal;
            cell.Cost = row->m_Cost;
            cells.push_back(cell);
        }
    }
    // This runs even without cells, so a missing table empties the carousel. The position is set
    // afterwards because its index refers to the new cells.
    m_MatchUpScrollView.UpdateData(std::move(cells));
    RefreshPosition();
}

void TPU_EventMatchUpList::RefreshPosition() {
    const RTPlayManager* online = TINFO::RTPLAY();
    const LeagueManager* league = R27_GLOBAL::LEAGUE_MANAGER();
    // Zero stands for no level asked for: with 0 asked and league 3 selected the carousel goes to
    // item 2, while an asked level of 2 leads to item 1 whatever is selected.
    const uint8_t asked = online ? online->EVENT_LEAGUE_LEVEL() : 0;
    const int level = asked != 0 ? asked : (league ? league->SELECTED_EVENT_LEAGUE_ID() : 0);
    m_MatchUpScrollView.ForceSelect(level - 1, 0.0f);
}

// The redraw leaves the carousel where the user has moved it; the rebuild also sets the position
// again through RefreshPosition.
void TPU_EventMatchUpList::UpdateTimer() {
    if (ChallengeLeagueRunOut())
        PrepareMatchSelect();
    else
        m_MatchUpScrollView.RefreshData();
}

}  // namespace ballpark
