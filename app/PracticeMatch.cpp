#include "app/PracticeMatch.h"

#include <iomanip>
#include <utility>

#include "app/ClientRun.h"
#include "app/SimMatchDriver.h"
#include "app/ScreenTaps.h"
#include "app/SimulatedMatch.h"
#include "cards/PlayerCard.h"
#include "engine/text/Format.h"
#include "foundation/MATCH_PARAM.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/TMatchPlayQRB9PracticePlay.h"
#include "match/physics/TBParameter.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/players/TBAEPlayer.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "presentation/EPracticeScoreBoard.h"
#include "presentation/TestStadium.h"
#include "presentation/animation/PlayerTemplate.h"
#include "tables/SIAnimationNameTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIBallDataTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/ingame/TPUIGroup_QRB9PracticeInGame.h"
#include "ui/ingame/TPU_PracticeScoreBoard.h"

namespace ballpark::app {

using S = TMATCHPLAYER_STATE;

namespace {

std::string BallName(int32_t ballTypeID) {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBallDataTBL* balls = tables ? tables->GetTable<SIBallDataTBL>(TBL::eTBL_BALLDTA_TBL) : nullptr;
    const SIBallData* row = nullptr;
    if (balls && ballTypeID > 0 && balls->FindFromTBL(static_cast<uint32_t>(ballTypeID), row) && row)
        return NMStringTBL::GetString(row->m_strNameUID);
    return "pitch " + std::to_string(ballTypeID);
}

// The texts of a board entry that differ from those of the record, "" when none does.
std::string Disagreement(const PracticeData& shown, const PracticeData& held) {
    std::string out;
    auto check = [&](const char* what, const std::string& a, const std::string& b) {
        if (a != b) out += std::string(out.empty() ? "" : "; ") + what + ": the board shows \"" + a + "\", the records \"" + b + "\"";
    };
    check("number", shown.ThrowCount(), held.ThrowCount());
    check("pitch", shown.BallType(), held.BallType());
    check("result", shown.HitResult(), held.HitResult());
    check("distance", shown.FlyingDist(), held.FlyingDist());
    return out;
}

std::string CardName(const TBAEPlayer* player) {
    const PlayerCard* card = player ? player->PLAYER_CARD() : nullptr;
    return card && card->BASE_INFO() ? card->BASE_INFO()->m_Name : std::string("?");
}

}  // namespace

PracticeMatch::~PracticeMatch() {
    if (m_Driver) GameObject::Destroy(m_Driver.get());
}

const TPUIGroup_QRB9PracticeInGame* PracticeMatch::SCREEN() {
    const TPUIManager* ui = TINFO::UI_MANAGER();
    return dynamic_cast<const TPUIGroup_QRB9PracticeInGame*>(ui ? ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_PRACTICE_INGAME)
                                                                 : nullptr);
}

std::string PracticeMatch::ResultWords(SI_RESULT eResult) {
    switch (eResult) {
        case SI_RESULT::eSI_HIT: return "fair ball";
        case SI_RESULT::eSIH_HOMERUN: return "home run";
        case SI_RESULT::eSI_FOULBALL: return "foul ball";
        case SI_RESULT::eSI_STRIKE: return "strike";
        case SI_RESULT::eSI_HUTSWING: return "swing and a miss";
        default: return Enum<SI_RESULT>::ToString(eResult);
    }
}

bool PracticeMatch::Start(QRB_9Zavedud& host, std::string& why) {
    m_Host = &host;
    if (!SimulatedMatch::SignInSampleUser(why)) return false;
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    if (!matches) {
        why = "the client has no match manager";
        return false;
    }
    // The lobby's practice: a local match of the user's team, away, against the practice opponent,
    // at match level 1, with the match-player type of batting practice.
    const MATCH_PARAM request = SimulatedMatch::LocalMatchRequest(TPMATCHPLAYER_TYPE::eTPMT_QRB9_PRACTICE_BATTER, 1,
                                                                 kPracticeTeamKey, kPracticeTeamID);
    if (request.hTeamName.empty()) {
        why = "the sample data has no practice opponent (team " + std::to_string(kPracticeTeamID) + ")";
        return false;
    }
    // The built-in stadium and player bodies, as for the AI match: the pitch is thrown and swung at
    // on the bodies.
    if (!m_Stadium) m_Stadium = TestStadium::Build();
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) PlayerTemplate::AddBuiltIn(*animations);
    TMatch* match = matches->AddMatch(request);
    match->PrepareModule(&host);
    match->BuildPlayer();
    TMatchPlayQRB9PracticePlay* mode = MODE();
    TBAEPlayInfo* play = mode ? mode->TPLAY_INFO() : nullptr;
    if (!play || !play->AWAY_TEAM() || !play->HOME_TEAM()) {
        why = "the practice could not take the field";
        return false;
    }
    GameObject* driver = GameObject::Create("PracticeDriver");
    driver->AddComponent<SimMatchDriver>()->afterStep = [this] { AfterStep(); };
    m_Driver = driver;
    return true;
}

TMatch* PracticeMatch::MATCH() const {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

TMatchPlayQRB9PracticePlay* PracticeMatch::MODE() const {
    TMatch* match = MATCH();
    return match ? dynamic_cast<TMatchPlayQRB9PracticePlay*>(match->MATCH_PLAYER()) : nullptr;
}

bool PracticeMatch::Step() {
    if (m_bDone) return false;
    if (!SimulatedMatch::RunHostFrame(*m_Host, m_Stopped)) m_bDone = true;
    return !m_bDone;
}

void PracticeMatch::NextSet() {
    m_bDone = false;
    m_eLastState = S::eTPS_NONE;
    m_fStateSeconds = 0.0f;
    m_RowsSeen = 0;
    m_eHeldResult = SI_RESULT::eSI_NONE;
    m_Thrown.clear();
    m_Pending.clear();
}

void PracticeMatch::AfterStep() {
    if (m_bDone) return;
    TMatch* match = MATCH();
    TMatchPlayQRB9PracticePlay* mode = MODE();
    if (!match || !mode) {
        m_Stopped = "the practice is gone";
        m_bDone = true;
        return;
    }
    m_AutoPlayer.Update(*m_Host, *match);
    const S state = match->MD_STATE();
    const bool fresh = state != m_eLastState;
    if (fresh) {
        m_eLastState = state;
        m_fStateSeconds = 0.0f;
    } else {
        m_fStateSeconds += R27_GLOBAL::UPDATE_TIME();
    }
    TBAEPlayInfo* play = mode->TPLAY_INFO();
    // The settings panel the first practice opens: closed with its defaults before the first pitch.
    if (!m_bPanelClosed && state == S::eTPS_QRB9_PRACTICE_READY_BTN_ACTIVE) {
        m_bPanelClosed = true;
        if (const TPUIGroup_QRB9PracticeInGame* screen = SCREEN(); screen && screen->PITCH_SETTING().IS_ACTIVE_POPUP())
            TapIn(screen->PITCH_SETTING().ROOT()->transform(), "ImgActive");
    }
    // The pitch as it leaves the hand: its kind and pace, set when it started.
    if (fresh && state == S::eTPS_QRB9_PRACTICE_THROW && play) {
        const TBParameter* param = TBAEPlayInfo::MATCH_PARAM(play);
        const TBAEPlayer* pitcher = play->DEFENSE_TEAM() ? play->DEFENSE_TEAM()->CURR_PITCHER() : nullptr;
        Pitch pitch;
        pitch.number = mode->THROW_COUNT();
        pitch.ballTypeID = param ? param->BALL_TYPE_ID() : 0;
        pitch.kind = BallName(pitch.ballTypeID);
        pitch.pace = pitcher && pitcher->PLAYER_CARD() ? pitcher->PLAYER_CARD()->GetStat(NMPLAYER_STAT::E_PACE) : 0;
        pitch.speedKm = param ? param->BALLSPEED_KM() : 0.0f;
        pitch.pitcher = CardName(pitcher);
        pitch.batter = CardName(play->ATTACK_TEAM() ? play->ATTACK_TEAM()->CURR_BATTER() : nullptr);
        m_Thrown.push_back(std::move(pitch));
    }
    if (mode->SIRESULT() != SI_RESULT::eSI_NONE) {
        const TBParameter* param = play ? TBAEPlayInfo::MATCH_PARAM(play) : nullptr;
        m_eHeldResult = mode->SIRESULT();
        m_fHeldLR = param ? param->HIT_LRVALUE() : 0.0f;
        m_fHeldDistance = mode->FLY_DISTANCE();
    }
    const EPracticeScoreBoard* holder = TINFO::EPRACTICE_SCORE();
    const TPU_PracticeScoreBoard* board = holder ? holder->GetPracticeScoreBoard() : nullptr;
    static const std::vector<PracticeData> kNoEntries;
    const std::vector<PracticeData>& entries = board ? board->GetPracticeData() : kNoEntries;
    for (; m_RowsSeen < entries.size(); ++m_RowsSeen) {
        Pitch pitch = m_RowsSeen < m_Thrown.size() ? m_Thrown[m_RowsSeen] : Pitch();
        pitch.shown = entries[m_RowsSeen];
        float distance = 0.0f;
        TMatchPlayQRB9PracticePlay::RecordedResult(m_eHeldResult, m_fHeldLR, m_fHeldDistance, pitch.result, distance);
        m_eHeldResult = SI_RESULT::eSI_NONE;
        const PracticeData held = PracticeData::FromResult(static_cast<uint8_t>(pitch.number),
                                                           static_cast<uint32_t>(pitch.ballTypeID), pitch.result, distance);
        pitch.disagrees = Disagreement(pitch.shown, held);
        m_Pending.push_back(std::move(pitch));
    }
    // The set is complete: the screen's banner, then its result popup, end the practice.
    if (state == S::eTPS_QRB9_PRACTICE_COMPLATED) {
        const TPUIGroup_QRB9PracticeInGame* screen = SCREEN();
        if (screen == nullptr) {
            m_Stopped = "the practice screen is not open";
            m_bDone = true;
            return;
        }
        const Transform* popup = screen->PRACTICE_RESULT().RESULT_POPUP();
        if (popup && popup->gameObject()->activeInHierarchy()) {
            m_bDone = true;
            return;
        }
    }
    if (m_fStateSeconds > kStallSeconds) {
        m_Stopped = "the practice waited in " + Enum<TMATCHPLAYER_STATE>::ToString(state) + " for " +
                    std::to_string(static_cast<int>(kStallSeconds)) + " s of match time";
        m_bDone = true;
    }
}

namespace {

// The sets the job plays: settings between the first and the second, exit after the second.
constexpr int kPracticeSets = 2;
// The settings chosen for the second set: the pitcher's first pitch kind at pace 90.
constexpr const char* kSecondSetPitch = "BallsGroup/Ball_0";
constexpr const char* kSecondSetPace = "BallSpeedGroup/P90";
// Frames a panel's slide or the way back to the lobby may take (4 s at the fixed step).
constexpr int kPanelFrames = 100;

// The report of one set as it stands once its result popup shows: the board's three rows and the
// popup's rows, each checked against the board. The lines that disagree go to `disagree`.
bool ReportSetEnd(std::ostream& out, std::vector<std::string>& disagree) {
    auto text = [](const engine::Text* t) { return t ? t->text() : std::string("-"); };
    // The board as the stadium shows it: its three rows, the last three pitches of the set.
    const EPracticeScoreBoard* holder = TINFO::EPRACTICE_SCORE();
    const TPU_PracticeScoreBoard* board = holder ? holder->GetPracticeScoreBoard() : nullptr;
    if (!board) {
        out << "board: the practice has no score board\n";
        return false;
    }
    out << "board:\n";
    for (int i = 0; i < TPU_PracticeScoreBoard::kRows; ++i) {
        const ScoreBoardData& row = board->ROW(i);
        out << "  " << std::setw(2) << text(row.ThrowCount()) << "  " << std::left << std::setw(20) << text(row.BallType())
            << std::setw(10) << text(row.HitResult()) << std::right << std::setw(8) << text(row.FlyDist()) << "\n";
    }
    // The screen's result popup: a row per pitch of the set, as the board keeps them.
    const TPUIGroup_QRB9PracticeInGame* screen = PracticeMatch::SCREEN();
    const Transform* list = screen ? screen->PRACTICE_RESULT().DATA_GROUP() : nullptr;
    if (list == nullptr) {
        out << "result popup: the practice screen has none\n";
        return false;
    }
    out << "result popup:\n";
    const std::vector<PracticeData>& entries = board->GetPracticeData();
    for (int i = 0; i < list->childCount(); ++i) {
        Transform* row = list->GetChild(i);
        auto cell = [row, &text](const char* name) { return text(ComponentAt<engine::Text>(row, name)); };
        PracticeData shown;
        shown.SetText(cell("ThrowCount"), cell("BallType"), cell("HitResult"), cell("FlyDistance"));
        out << "  " << std::setw(2) << shown.ThrowCount() << "  " << std::left << std::setw(20) << shown.BallType()
            << std::setw(10) << shown.HitResult() << std::right << std::setw(8) << shown.FlyingDist() << "\n";
        const std::string differs =
            static_cast<std::size_t>(i) < entries.size() ? Disagreement(shown, entries[static_cast<std::size_t>(i)]) : "a row too many";
        if (!differs.empty()) disagree.push_back("result popup disagrees: row " + std::to_string(i + 1) + ": " + differs);
    }
    if (static_cast<std::size_t>(list->childCount()) != entries.size())
        disagree.push_back("result popup disagrees: it lists " + std::to_string(list->childCount()) + " rows, the board keeps " +
                           std::to_string(entries.size()));
    return true;
}

// The select menu's buttons, in the template's order, by their object names.
constexpr const char* kMenuButtons[] = {"ContinueButton", "ResetButton", "ExitButton"};

// The words of the select menu's buttons as the screen shows them: "Continue | Settings | Exit".
std::string MenuWords(const TPUIGroup_QRB9PracticeInGame& screen) {
    std::string words;
    for (const char* button : kMenuButtons)
        words += (words.empty() ? "" : " | ") + TextAt(screen.PRACTICE_RESULT().SELECT_MENU()->transform(), std::string(button) + "/Text");
    return words;
}

// Host frames until `done` holds, at most `frames`, and one frame at least: what a tap opens takes
// input from the next frame on, as a user sees it first. False when it never held or the client
// stopped.
bool FramesUntil(ClientSession& session, const std::function<bool()>& done, int frames, std::string& stopped) {
    for (int i = 0; i < frames; ++i) {
        if (!SimulatedMatch::RunHostFrame(session.host, stopped)) return false;
        session.afterFrame();
        if (done()) return true;
    }
    return false;
}

std::string MachineWords(const STBALL_OPTION& option) {
    // The pitch slot as the panel's button shows it, counted from 1.
    auto choice = [](int32_t value, int32_t shown, const std::string& what) {
        return value == STBALL_OPTION::kRandom ? "random " + what : what + " " + std::to_string(shown);
    };
    return choice(option.Pitch, option.Pitch + 1, "pitch kind") + ", " + choice(option.BallSpeed, option.BallSpeed, "pace") +
           ", power " + std::to_string(option.BallPower) + ", contact " + std::to_string(option.BallContact);
}

}  // namespace

int RunPracticeJob(ClientSession& session, uint32_t seed) {
    std::ostream& out = session.out;
    PracticeMatch practice;
    std::string why;
    if (!practice.Start(session.host, why)) {
        out << "practice: not started: " << why << "\n";
        return 1;
    }
    const TMatchPlayQRB9PracticePlay* mode = practice.MODE();
    out << "practice: batting practice, " << static_cast<int>(mode->THROW_MAX_COUNT()) << " pitches a set, "
        << SimulatedMatch::TeamName(SimulatedMatch::kUserTeamID) << " against the pitching of "
        << SimulatedMatch::TeamName(PracticeMatch::kPracticeTeamID) << ", seed " << seed << "\n";
    out << "practice: pitching machine: " << MachineWords(STBALL_OPTION()) << "\n";
    std::vector<std::string> disagree;
    std::string stopped;
    auto fail = [&](const std::string& what) {
        for (const std::string& line : disagree) out << line << "\n";
        out << "practice stopped: " << what << "\n";
        return 1;
    };
    for (int set = 1; set <= kPracticeSets; ++set) {
        int pitches = 0;
        auto print = [&] {
            for (const PracticeMatch::Pitch& p : practice.TakePitches()) {
                if (++pitches == 1 && set == 1) out << "practice: " << p.batter << " bats against " << p.pitcher << "\n";
                out << "pitch " << std::setw(2) << p.shown.ThrowCount() << ": " << p.kind << ", pace " << p.pace << " ("
                    << Format("{0:f1}", p.speedKm) << " km/h): " << PracticeMatch::ResultWords(p.result) << ", "
                    << p.shown.FlyingDist() << "\n";
                if (!p.disagrees.empty())
                    disagree.push_back("practice board disagrees: pitch " + std::to_string(p.number) + ": " + p.disagrees);
            }
        };
        while (practice.Step()) {
            session.afterFrame();
            print();
        }
        session.afterFrame();
        print();
        if (!practice.STOPPED().empty()) return fail(practice.STOPPED());
        if (!ReportSetEnd(out, disagree) || !disagree.empty()) {
            for (const std::string& line : disagree) out << line << "\n";
            return 1;
        }
        out << "practice: set " << set << " is complete after " << pitches << " pitches\n";
        // The result popup's OK: offline nobody counts the session, and the select menu opens.
        TPUIGroup_QRB9PracticeInGame* screen = const_cast<TPUIGroup_QRB9PracticeInGame*>(PracticeMatch::SCREEN());
        if (screen == nullptr) return fail("the practice screen is gone");
        TPU_PracticeResultPopup& popup = screen->PRACTICE_RESULT();
        TapIn(popup.RESULT_POPUP(), "OKButton");
        const bool menu = FramesUntil(session, [&] { return popup.SELECT_MENU()->activeInHierarchy(); }, 2, stopped);
        if (!menu || popup.RESULT_POPUP()->gameObject()->activeInHierarchy())
            return fail(stopped.empty() ? "the result popup's OK did not close it into the select menu" : stopped);
        out << "select menu: " << MenuWords(*screen) << "\n";
        if (set == kPracticeSets) break;
        // Settings: the panel opens; a pitch kind and a pace are chosen, and the panel closes again.
        TapIn(popup.SELECT_MENU()->transform(), "ResetButton");
        TPU_PitchSetting& panel = screen->PITCH_SETTING();
        if (!FramesUntil(session, [&] { return panel.IS_ACTIVE_POPUP(); }, kPanelFrames, stopped))
            return fail(stopped.empty() ? "the select menu's settings did not open the settings panel" : stopped);
        Transform* setting = panel.ROOT()->transform();
        TapIn(setting, kSecondSetPitch);
        TapIn(setting, kSecondSetPace);
        TapIn(setting, "ImgActive");
        if (!FramesUntil(session, [&] { return !panel.IS_ACTIVE_POPUP(); }, kPanelFrames, stopped))
            return fail(stopped.empty() ? "the settings panel did not close" : stopped);
        out << "select menu: settings; pitching machine: " << MachineWords(panel.GetBallOption()) << "\n";
        practice.NextSet();
    }
    // Exit: the practice ends and the main lobby opens.
    if (const TPUIGroup_QRB9PracticeInGame* screen = PracticeMatch::SCREEN())
        TapIn(screen->PRACTICE_RESULT().SELECT_MENU()->transform(), "ExitButton");
    const TPUIManager* ui = TINFO::UI_MANAGER();
    auto inLobby = [&] { return ui && ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_MAIN && !practice.MATCH() && !PracticeMatch::SCREEN(); };
    if (!FramesUntil(session, inLobby, kPanelFrames, stopped))
        return fail(stopped.empty() ? "the select menu's exit did not bring the main lobby back" : stopped);
    out << "select menu: exit; practice: back in the main lobby\n";
    return 0;
}

}  // namespace ballpark::app
