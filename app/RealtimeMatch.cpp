#include "app/RealtimeMatch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <functional>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "app/ClientRun.h"
#include "app/LeagueChangeRun.h"
#include "app/OnlineMatchSide.h"
#include "app/SimMatchDriver.h"
#include "app/SimulatedMatch.h"
#include "engine/enum/Enum.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/text/StringUtil.h"
#include "engine/time/Time.h"
#include "engine/ui/UiDump.h"
#include "foundation/DBManager.h"
#include "foundation/DataReadManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "match/framework/MatchCheckManager.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/players/MOTION_CONVERT.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "match/team/TBAEPlayInfo.h"
#include "match/team/TBAETeam.h"
#include "match/team/TBDTeam.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "presentation/TestStadium.h"
#include "presentation/animation/PlayerTemplate.h"
#include "ui/framework/TPUIManager.h"
#include "ui/framework/TPU_Popup.h"
#include "foundation/BTC_TYPE.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"
#include "ui/ingame/TPU_IGEmoticon.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace ballpark::app {

namespace {

using S = TMATCHPLAYER_STATE;

// A side's sample user: his index, his team's key, the sample team he plays and the first unique id
// of his cards. The ids differ between the sides, as the server's do: the turn results name the
// runners by them.
struct SampleSide {
    uint32_t userIndex, teamKey, teamID, firstUID;
};
constexpr SampleSide kSides[2] = {{SimulatedMatch::kUserIndex, SimulatedMatch::kUserTeamKey, SimulatedMatch::kUserTeamID, 1001},
                                  {SimulatedMatch::kUserIndex + 1, SimulatedMatch::kAITeamKey, SimulatedMatch::kAITeamID, 2001}};

std::size_t SideIndex(TEAM_TYPE eSide) { return eSide == TEAM_TYPE::eTM_HOME ? 1u : 0u; }

// Bound on the real time the whole match may take.
constexpr auto kMatchLimit = std::chrono::seconds(600);

using Side = OnlineMatchSide;

// The number the in-game score board shows with one side's digit images (hundreds, tens, units),
// read from the shown images' sprite names ("num_5"); -1 when a shown image reads as no digit or
// none shows.
int32_t ShownNumber(const TPU_IGScore::STNUMBER_2& number) {
    std::string digits;
    for (const Ref<engine::Image>* image : {&number.number100, &number.number1, &number.number0}) {
        const engine::Image* shown = image->get();
        if (!shown || !shown->gameObject()->activeSelf()) continue;
        const std::shared_ptr<engine::Sprite> sprite = shown->sprite();
        const std::string name = sprite ? sprite->name() : std::string();
        const std::size_t at = name.find_first_of("0123456789");
        if (at == std::string::npos) return -1;
        digits += name[at];
    }
    return digits.empty() ? -1 : std::stoi(digits);
}

// The in-game screen's score board against the score it should show (the away side's context
// current): a line with what it shows; false when it shows another score or no in-game screen is open.
bool CheckInGameScore(std::ostream& out, const std::string& awayName, int32_t away, const std::string& homeName,
                      int32_t home) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    auto* screen = ui ? dynamic_cast<TPUIGroup_QRB9RTPlayInGame*>(ui->FindUIGroup(TPUI_GROUP::eTG_QRB9_RTPLAY_INGAME)) : nullptr;
    if (!screen) {
        out << "in-game score board: the real-time in-game screen is not open\n";
        return false;
    }
    const int32_t shownAway = ShownNumber(screen->SCORE().TEAM_SCORE(0)), shownHome = ShownNumber(screen->SCORE().TEAM_SCORE(1));
    auto text = [](int32_t n) { return n < 0 ? std::string("nothing readable") : std::to_string(n); };
    out << "in-game score board: " << awayName << " " << text(shownAway) << ", " << homeName << " " << text(shownHome) << "\n";
    if (shownAway == away && shownHome == home) return true;
    out << "in-game score board disagrees: it should show " << away << "-" << home << "\n";
    return false;
}


std::string SideName(TEAM_TYPE eSide) { return SampleSideName(eSide); }

}  // namespace

std::string SampleSideName(TEAM_TYPE eSide) { return SimulatedMatch::TeamName(kSides[SideIndex(eSide)].teamID); }

std::string SampleSideTeamArg(TEAM_TYPE eSide) {
    const SampleSide& side = kSides[SideIndex(eSide)];
    return std::to_string(side.teamKey) + ":" + std::to_string(side.teamID) + ":" + std::to_string(side.firstUID);
}

bool BattleRoomProcess::Start(const std::string& program, const std::string& assets, std::string& why) {
    std::vector<std::string> args = {"--battle-room", "--lifetime", std::to_string(kLifetimeSeconds), "--assets", assets,
                                     "--balls", std::to_string(kSampleBalls)};
    // The room's lobby knows both sample users' teams by their keys.
    for (const TEAM_TYPE eSide : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) args.insert(args.end(), {"--team", SampleSideTeamArg(eSide)});
    if (!m_Process.Start(program, args, why)) return false;
    // "ballpark-server: battle room, home seat 127.0.0.1:HOME; listening on 127.0.0.1:AWAY"
    const std::string& line = m_Process.firstLine();
    const std::string mark = "home seat 127.0.0.1:";
    const std::size_t at = line.find(mark);
    const char* first = at == std::string::npos ? nullptr : line.data() + at + mark.size();
    int port = 0;
    const auto parsed = first ? std::from_chars(first, line.data() + line.size(), port)
                              : std::from_chars_result{nullptr, std::errc::invalid_argument};
    if (parsed.ec != std::errc() || *parsed.ptr != ';' || port <= 0 || port > 65535) {
        why = program + " named no home seat: " + line;
        m_Process.Stop();
        return false;
    }
    m_HomePort = port;
    return true;
}

// The sample users' team level: past a new team's first league.
constexpr uint16_t kTeamLevel = 2;

bool PrepareOnlineClient(std::string& why) {
    if (!TINFO::RTPLAY() || !TINFO::TMATCH_MANAGER() || !TINFO::UI_MANAGER()) {
        why = "the client has no real-time match manager, match manager or UI manager";
        return false;
    }
    // The answer watchdog of the online match, a component of the start-up scene.
    if (DataReadManager* data = TINFO::data(); data && !data->m_MatchCheckManager)
        data->m_MatchCheckManager = GameObject::Create("MatchCheckManager")->AddComponent<MatchCheckManager>();
    // The players' bodies, which no bundle ships: without a body a fielder has no place on the field
    // (he stays at home plate), so a hit played in action mode would always fall for a hit, and the
    // runners' first decisions after a simulated hit, made on the play state, would differ from
    // those of the hit's simulation, which places the fielders in formation.
    if (const SIAnimationNameTBL* animations = MOTION_CONVERT::AnimationTable()) PlayerTemplate::AddBuiltIn(*animations);
    // The headless client has no stadium bundles: the match is played in the built-in stadium, whose
    // fence, home-run wall and stands the ball flights meet (without them every batted ball would
    // leave the park).
    TestStadium::Build();
    return true;
}

namespace {

// The side's sample user signed in, its online match state cleared and the built-in stadium up.
bool PrepareSide(TEAM_TYPE eUserSide, std::string& why) {
    const SampleSide& me = kSides[SideIndex(eUserSide)];
    if (!SimulatedMatch::SignInSampleUser(me.userIndex, me.teamKey, me.teamID, me.firstUID, why)) return false;
    SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    account.m_TeamIndex = me.teamID;
    account.m_TeamName = SimulatedMatch::TeamName(me.teamID);
    // Past a new team's first league, which plays the substitute: the lobby asks for a human.
    account.m_TeamLevel = kTeamLevel;
    // The local save row a sign-in's play information makes on a new device, where the pending
    // league change is kept.
    if (DBManager* db = R27_GLOBAL::DB_MANAGER()) {
        std::array<std::int32_t, DBManager::kLocalSaveSlots> save{};
        if (!db->QueryLocalSaveData(save)) db->InsertDefaultLocalSaveData(0, {});
    }
    // The ball count the room's game end counts from, and the league grade it makes.
    account.m_Ball = BattleRoomProcess::kSampleBalls;
    TINFO::ACCOUNT()->BuildMatchGrade();
    if (!PrepareOnlineClient(why)) return false;
    RTPlayManager* rt = TINFO::RTPLAY();
    rt->Clear();
    rt->REQUEST_GAME_TYPE(E_REQUEST_GAME_TYPE::eRGT_NORMAL);
    rt->LEAGUE_LEVEL(1);
    return true;
}

}  // namespace

bool EnterMatchingLobby(ClientSession& session, TEAM_TYPE eUserSide, int port, std::string& why) {
    if (!PrepareSide(eUserSide, why)) return false;
    TPUIManager* ui = TINFO::UI_MANAGER();
    if (!ConnectToSeat(session, port, why)) return false;
    // The lobby's league button: the matching lobby takes the screen and the conversation.
    ui->AddUIGroup(TPUI_GROUP::eTG_VS_RTPLAY);
    ui->SetCurrentUIGroup(TPUI_GROUP::eTG_VS_RTPLAY);
    if (ui->CURR_UI_TYPE() != TPUI_GROUP::eTG_VS_RTPLAY) {
        why = "the matching lobby did not open";
        return false;
    }
    return true;
}

namespace {

// The away user's greeting: an emoticon picked from his screen's list at his side's first batter
// appearance, which the other client's screen shows in the away side's bubble.
class EmoticonGreeting {
public:
    static constexpr int32_t kType = 1;

    // Picks it once the away side's match shows its first batter (the away side's context current).
    void Send(Side& away) {
        TMatch* match = away.Match();
        if (bSent || !match || match->MD_STATE() != S::eTPS_QRB9_RTPLAY_BATTER_APP) return;
        away.client.Session()->host.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_EMOTICON_1) + kType - 1);
        bSent = true;
    }
    // Whether the home side's screen shows it in the away bubble (the home side's context current).
    void Look() {
        if (!bSent || bShown) return;
        const TPU_IGEmoticon* panel = TPUIGroup_QRB9RTPlayInGame::RTPlayEmoticon();
        const engine::Image* bubble = panel ? panel->BubbleImage(0) : nullptr;
        const auto sprite = bubble && bubble->gameObject()->activeInHierarchy() ? bubble->sprite() : nullptr;
        // Either frame of the type's two-frame animation.
        const std::string frame1 = TPU_IGEmoticon::GetEmoticonSprite(kType, 1), frame2 = TPU_IGEmoticon::GetEmoticonSprite(kType, 2);
        if (sprite && (sprite->name() == frame1 || sprite->name() == frame2)) {
            bShown = true;
            shownSprite = sprite->name();
        }
    }
    void Report(std::ostream& out) const {
        if (!bSent) return;
        out << "emoticon: the away side sent emoticon " << kType << " at its first batter; ";
        if (bShown)
            out << "the home side's screen shows it in the away bubble (" << shownSprite << ")\n";
        else
            out << "it never reached the home side's screen\n";
    }
    bool Failed() const { return bSent && !bShown; }

private:
    bool bSent = false;
    bool bShown = false;
    std::string shownSprite;
};

}  // namespace

int PlayOnlineMatch(Side& away, Side& home, const std::string& awayName, const std::string& homeName,
                    const std::string& kind, uint32_t seed, bool dumpUi, std::ostream& out,
                    const std::function<void(const PLATE_APPEARANCE_LINE&)>& onAwayLine) {
    out << "match: " << awayName << " (the user's team, away) at " << homeName
        << " (the other client), " << kind << ", seed " << seed << "\n";

    // Both sides a frame at a time in turn, the away side's plate appearances printed as it finishes them.
    SimulatedMatch::LineScore score[2];
    score[0].name = awayName;
    score[1].name = homeName;
    int plateAppearances = 0;
    std::optional<PLATE_APPEARANCE_LINE> lastLine;
    const auto deadline = std::chrono::steady_clock::now() + kMatchLimit;
    bool timedOut = false;
    EmoticonGreeting greeting;
    while (!(away.Done() && home.Done())) {
        if (std::chrono::steady_clock::now() > deadline) {
            timedOut = true;
            break;
        }
        // What a side sent the room lands before the next frame of either: after each side's frame
        // the loop waits for the room's reply.
        bool moved = false;
        for (Side* side : {&away, &home}) {
            {
                ClientContext::Scope scope(side->client.Context());
                const S before = side->eLastState;
                side->Frame();
                moved = moved || side->eLastState != before;
                if (side == &away)
                    greeting.Send(away);
                else
                    greeting.Look();
            }
            AwaitServers({&away, &home});
        }
        // In the matching lobby, before either side has its match, the lobby's frames run on its
        // own timers while the room's notices to one side answer the other's requests (the pairing,
        // the other side's ready): which frame a notice lands in shapes the match to come, so while
        // the room may still be sending, an idle frame waits for its bytes (see PaceLobbyFrame).
        if (!moved && !away.Mode() && !home.Mode()) PaceLobbyFrame({&away, &home});
        for (const PLATE_APPEARANCE_LINE& line : std::exchange(away.lines, {})) {
            AddToLineScore(score[0], score[1], line);
            out << SimulatedMatch::TurnLineText(SimulatedMatch::LineNumber(plateAppearances, line), line, awayName, homeName) << "\n";
            if (onAwayLine) onAwayLine(line);
            lastLine = line;
        }
    }

    int rc = 0;
    greeting.Report(out);
    if (greeting.Failed()) rc = 1;
    for (Side* side : {&away, &home}) {
        if (side->stopped.empty()) continue;
        out << "match stopped: the " << (side->eSide == TEAM_TYPE::eTM_HOME ? "home" : "away") << " side: " << side->stopped << "\n";
        rc = 1;
    }
    if (timedOut) {
        out << "match stopped: the match did not end within " << kMatchLimit.count() << " s\n";
        rc = 1;
    }

    // What each side's match ended with, and the away side's line score as its stadium's score
    // board shows it, checked against the plate appearances it printed.
    struct Held {
        int32_t away = 0, home = 0, agreed = 0, differed = 0;
    };
    auto held = [](Side& side) {
        ClientContext::Scope scope(side.client.Context());
        Held h;
        TMatchPlayQRB9RTPlay* mode = side.Mode();
        if (!mode) return h;
        // Once the game is over the mode's play state is the highlight replay's, which stands at the
        // start of a replayed plate appearance: the match's score is the one its end recorded.
        const TMatch* match = side.Match();
        const MATCH_INFO* info = match ? match->MINFO() : nullptr;
        const TBAEPlayInfo* play = mode->TPLAY_INFO();
        if (info && info->m_IsGameEnd && info->AWAY_TEAM() && info->HOME_TEAM()) {
            h.away = info->AWAY_TEAM()->m_Score;
            h.home = info->HOME_TEAM()->m_Score;
        } else if (play) {
            h.away = play->AWAY_TEAM()->TOTAL_SCORE();
            h.home = play->HOME_TEAM()->TOTAL_SCORE();
        }
        h.agreed = mode->TURN_RESULTS_AGREED();
        h.differed = mode->TURN_RESULTS_DIFFERED();
        return h;
    };
    const Held a = held(away), h = held(home);
    {
        ClientContext::Scope scope(away.client.Context());
        // With the screen dump on, the away side's screen as the match ended.
        if (dumpUi) {
            out << "ui: frame " << Time::frameCount() << ", the game end: the away side's screen\n";
            for (const std::string& line : SplitLines(DumpScreen())) out << "  " << line << "\n";
        }
        if (!SimulatedMatch::PrintBoardLineScore(out, score[0], score[1], 9)) rc = 1;
        // A turn that ends the game goes to the game end without the runs' scene, so the in-game
        // score board keeps the score from before that turn's runs.
        int32_t boardAway = a.away, boardHome = a.home;
        if (lastLine && lastLine->turnResult == TURN_RESULT::eTR_GAME_END)
            ((lastLine->inning & 1) ? boardHome : boardAway) -= lastLine->runs;
        if (!CheckInGameScore(out, awayName, boardAway, homeName, boardHome)) rc = 1;
    }
    if (score[0].total != a.away || score[1].total != a.home) {
        out << "the plate appearances add up to " << score[0].total << "-" << score[1].total << ", the match to "
            << a.away << "-" << a.home << "\n";
        rc = 1;
    }
    if (a.away != h.away || a.home != h.home) {
        out << "the sides disagree: the away side ends " << a.away << "-" << a.home << ", the home side " << h.away
            << "-" << h.home << "\n";
        rc = 1;
    }
    if (rc == 0) {
        if (a.away == a.home)
            out << "result: a draw, " << a.away << "-" << a.home << "\n";
        else
            out << "result: " << (a.away > a.home ? awayName : homeName) << " win " << std::max(a.away, a.home) << "-"
                << std::min(a.away, a.home) << "\n";
    }
    out << "turn results: " << a.agreed + h.agreed << " agreed by the fielding side, " << a.differed + h.differed
        << " differed\n";
    if (a.differed + h.differed != 0) rc = 1;
    return rc;
}

int RunRealtimeJob(const CommandLine& cl, std::ostream& out) { return RunRealtimeJob(cl, out, OnlineRunHooks{}); }

int RunRealtimeJob(const CommandLine& cl, std::ostream& out, const OnlineRunHooks& hooks) {
    const uint32_t seed = cl.seed.value_or(1);
    BattleRoomProcess room;
    std::string why;
    if (!room.Start(hooks.Program(), cl.assetsDir, why)) {
        out << "realtime: the battle room did not start: " << why << "\n";
        return 1;
    }
    out << "realtime: the battle room started for the run, seats 127.0.0.1:" << room.port(TEAM_TYPE::eTM_AWAY)
        << " (away) and 127.0.0.1:" << room.port(TEAM_TYPE::eTM_HOME) << " (home)\n";

    std::array<std::unique_ptr<Side>, 2> sides;
    for (const TEAM_TYPE eSide : {TEAM_TYPE::eTM_AWAY, TEAM_TYPE::eTM_HOME}) {
        auto side = std::make_unique<Side>();
        side->eSide = eSide;
        CommandLine own = cl;
        own.seed = seed + static_cast<uint32_t>(SideIndex(eSide));
        // The screens of the home side are not dumped: the report is the away side's.
        if (eSide == TEAM_TYPE::eTM_HOME) own.dumpUi = false;
        std::ostream& report = eSide == TEAM_TYPE::eTM_AWAY ? out : side->startup;
        if (!side->client.Start(own, report)) {
            if (eSide == TEAM_TYPE::eTM_HOME) out << side->startup.str();
            out << "realtime: the " << (eSide == TEAM_TYPE::eTM_HOME ? "home" : "away") << " client did not start\n";
            return 1;
        }
        ClientContext::Scope scope(side->client.Context());
        if (!EnterMatchingLobby(*side->client.Session(), eSide, room.port(eSide), why)) {
            out << "realtime: the " << (eSide == TEAM_TYPE::eTM_HOME ? "home" : "away") << " side could not be set up: " << why << "\n";
            return 1;
        }
        sides[SideIndex(eSide)] = std::move(side);
    }
    Side& away = *sides[0];
    Side& home = *sides[1];
    std::string awayName, homeName;
    {
        ClientContext::Scope scope(away.client.Context());
        awayName = SideName(TEAM_TYPE::eTM_AWAY);
        homeName = SideName(TEAM_TYPE::eTM_HOME);
    }
    int rc = PlayOnlineMatch(away, home, awayName, homeName, "real-time", seed, cl.dumpUi, out, hooks.onAwayLine);
    // After a league match each side goes back to the main lobby and enters its league list.
    for (Side* side : rc != 0 || !hooks.leagueChange ? std::vector<Side*>{} : std::vector<Side*>{&away, &home}) {
        ClientContext::Scope scope(side->client.Context());
        const auto until = [side](const std::function<bool()>& done, float seconds) {
            const float end = Time::unscaledTime() + seconds;
            while (!done()) {
                if (Time::unscaledTime() > end || !side->stopped.empty()) return false;
                side->Frame();
            }
            return true;
        };
        if (!RunLeagueChange(out, side->eSide == TEAM_TYPE::eTM_HOME ? "home" : "away", until)) rc = 1;
    }
    EndOnlineSides(sides);
    room.Stop();
    return rc;
}

}  // namespace ballpark::app
