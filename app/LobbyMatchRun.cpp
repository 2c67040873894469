#include "app/LobbyMatchRun.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/PackContents.h"
#include "app/RealtimeMatch.h"
#include "app/ScreenGroups.h"
#include "app/ScreenTaps.h"
#include "app/SimMatchDriver.h"
#include "app/SimulatedMatch.h"
#include "engine/scene/GameObject.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/MATCH_INFO.h"
#include "foundation/TINFO.h"
#include "match/framework/QRB_9Zavedud.h"
#include "match/framework/TMatch.h"
#include "match/framework/TMatchManager.h"
#include "match/modes/ActionPlayAutoPlayer.h"
#include "match/realtime/RTPlayManager.h"
#include "match/realtime/TMatchPlayQRB9RTPlay.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/TPUIGroup_QRB9RTPlayInGame.h"
#include "ui/lobby/TPUIGroup_VsRTPlay.h"

namespace ballpark::app {

namespace {

using G = TPUI_GROUP;
using S = TMATCHPLAYER_STATE;

TMatch* CurrentMatch() {
    TMatchManager* matches = TINFO::TMATCH_MANAGER();
    return matches ? matches->CURR_MATCH() : nullptr;
}

TMatchPlayQRB9RTPlay* OnlineMode() {
    TMatch* match = CurrentMatch();
    return match ? dynamic_cast<TMatchPlayQRB9RTPlay*>(match->MATCH_PLAYER()) : nullptr;
}

// The user's side at the controls: after each main-loop step, the auto-player plays it and the
// finished plate appearances are kept for the report, until the game end.
class UserSide {
public:
    explicit UserSide(QRB_9Zavedud& host) : m_Host(host) {
        GameObject* made = GameObject::Create("SimMatchDriver");
        made->AddComponent<SimMatchDriver>()->afterStep = [this] { AfterStep(); };
        m_Driver = made;
    }
    ~UserSide() {
        if (m_Driver) GameObject::Destroy(m_Driver.get());
    }
    UserSide(const UserSide&) = delete;
    UserSide& operator=(const UserSide&) = delete;

    bool Ended() const { return m_bEnded; }
    bool Gone() const { return m_bGone; }
    std::vector<PLATE_APPEARANCE_LINE> TakeLines() { return std::exchange(m_Lines, {}); }

private:
    void AfterStep() {
        if (m_bEnded || m_bGone) return;
        TMatch* match = CurrentMatch();
        TMatchPlayQRB9RTPlay* mode = OnlineMode();
        if (!match || !mode) {
            m_bGone = true;
            return;
        }
        for (PLATE_APPEARANCE_LINE& line : mode->TakeTurnLines()) m_Lines.push_back(std::move(line));
        m_AutoPlayer.Update(m_Host, *match);
        const S state = match->MD_STATE();
        m_bEnded = state == S::eTPS_QRB9_RTPLAY_GAME_END || state == S::eTPS_QRB9_REPLAY_PLAY;
    }

    QRB_9Zavedud& m_Host;
    ActionPlayAutoPlayer m_AutoPlayer;
    Ref<GameObject> m_Driver;
    std::vector<PLATE_APPEARANCE_LINE> m_Lines;
    bool m_bEnded = false;
    bool m_bGone = false;
};

}  // namespace

bool RunLobbyRealtimeMatch(ClientSession& session, const RunUntil& runUntil) {
    std::ostream& out = session.out;
    TPUIManager* ui = TINFO::UI_MANAGER();
    RTPlayManager* rt = TINFO::RTPLAY();
    NetworkClient* client = TINFO::NET_CLIENT();
    std::string why;
    if (!ui || !rt || !client || !PrepareOnlineClient(why)) {
        out << "matching lobby: the client cannot play online: " << (why.empty() ? "no UI manager or network client" : why) << "\n";
        return false;
    }
    const auto usable = [&](G eGroup) {
        const TPUIGroup* group = ui->FindUIGroup(eGroup);
        return group && ui->CURR_UI() == group && !group->IsLocked();
    };

    // The main lobby's play button (its league list's start): the matching lobby takes the screen.
    ui->OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_QRB9_RTPLAY_UI_START));
    if (!runUntil([&] { return usable(G::eTG_VS_RTPLAY); }, "the matching lobby failed", "no matching lobby open for input"))
        return false;
    out << "matching lobby: opened by the lobby's play button, league " << int{rt->LEAGUE_LEVEL()} << "\n";

    // The battle server's address, the hop, the login and the match request; the wait for an
    // opponent runs out and the lobby asks for the substitute, then the ready and the play ball.
    if (!runUntil([&] { return OnlineMode() != nullptr; }, "the matching lobby failed", "no match made")) return false;
    const SD_USER_TEAM_BASE_INFO& vs = rt->VsTeamGetTeamBaseInfo();
    const bool home = rt->GetMyTeamType() == TEAM_TYPE::eTM_HOME;
    out << "matching lobby: " << (rt->AI_Battle() ? "no opponent within " + std::to_string(static_cast<int>(TPUIGroup_VsRTPlay::kMatchWaitSeconds)) + " s; the substitute "
                                                  : std::string("a human opponent, "))
        << vs.m_TeamName << " (team key " << vs.m_TeamDBKey << "), the user " << (home ? "home" : "away") << "\n";

    const MATCH_INFO* info = CurrentMatch()->MINFO();
    const std::string awayName = info && info->AWAY_TEAM() ? info->AWAY_TEAM()->m_TeamName : "away";
    const std::string homeName = info && info->HOME_TEAM() ? info->HOME_TEAM()->m_TeamName : "home";
    const char* opponent = rt->AI_Battle() ? "the substitute" : "the other user";
    out << "match: " << awayName << (home ? " (" + std::string(opponent) + ", away)" : " (the user's team, away)") << " at "
        << homeName << (home ? " (the user's team)" : " (" + std::string(opponent) + ")") << "\n";

    int plateAppearances = 0;
    {
        UserSide user(session.host);
        // Each plate appearance has the road's budget of frames; each prints as it ends.
        const auto nextLine = [&] {
            bool printed = false;
            for (const PLATE_APPEARANCE_LINE& line : user.TakeLines()) {
                out << SimulatedMatch::TurnLineText(++plateAppearances, line, awayName, homeName) << "\n";
                printed = true;
            }
            return printed || user.Ended() || user.Gone();
        };
        while (!user.Ended() && !user.Gone())
            if (!runUntil(nextLine, "the match failed", "no plate appearance's end")) return false;
        nextLine();
        if (user.Gone()) {
            out << "match stopped: the match was gone before its game end\n";
            return false;
        }
    }

    // The game end: the in-game screen's result page, then its confirm button.
    const auto pages = [] {
        auto* screen = FindGroup<TPUIGroup_QRB9RTPlayInGame>(G::eTG_QRB9_RTPLAY_INGAME);
        return screen ? screen->GAME_END().ROOT() : nullptr;
    };
    if (!runUntil([&] { return pages() && pages()->gameObject()->activeInHierarchy(); }, "the game end failed",
                  "no game-end pages shown"))
        return false;
    Transform* page = pages();
    const std::string board = "GameResultGroup/ScoreBoard/";
    out << "game end: the result page shows " << TextAt(page, board + "AwayTeam/InfoGroup/Text_Name") << " (trophies "
        << TextAt(page, board + "AwayTeam/TrophyGroup/Text") << ") and " << TextAt(page, board + "HomeTeam/InfoGroup/Text_Name")
        << " (trophies " << TextAt(page, board + "HomeTeam/TrophyGroup/Text") << ")\n";
    const MATCH_INFO* ended = CurrentMatch() ? CurrentMatch()->MINFO() : nullptr;
    if (ended && ended->AWAY_TEAM() && ended->HOME_TEAM()) {
        const int away = ended->AWAY_TEAM()->m_Score, homeScore = ended->HOME_TEAM()->m_Score;
        if (away == homeScore)
            out << "result: a draw, " << away << "-" << homeScore << "\n";
        else
            out << "result: " << (away > homeScore ? awayName : homeName) << " win " << std::max(away, homeScore) << "-"
                << std::min(away, homeScore) << "\n";
    }

    // The confirm asks the battle server for the game channel and hops back; the lobby opens with
    // the top bar once the client is on the game channel again.
    // The login there answers the account's games before the store review, which the match's game
    // end counted down: a count that was above 0 changes, so its change tells the login is answered.
    const SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    const uint16_t reviewGames = account.m_MarketReviewRemainGames;
    session.host.OnClick(static_cast<int32_t>(BTC_TYPE::eBTC_COMMON_GAMEEND_CONFIRM));
    const auto back = [&] {
        const bool signedIn = reviewGames == 0 || account.m_MarketReviewRemainGames != reviewGames;
        const bool loading = ui->LOADING_GROUP() && ui->LOADING_GROUP()->IsActive();
        return signedIn && !loading && !OnlineMode() && usable(G::eTG_MAIN) && ui->FindUIGroup(G::eTG_TOPBAR) &&
               client->SERVER_TYPE() == NetworkClient::ESERVER_TYPE::eST_GAME_CHANNEL && client->IsConnected();
    };
    if (!runUntil(back, "the way back to the lobby failed", "no main lobby on the game channel")) return false;
    out << "lobby: back from the match by the game end's confirm button; " << account.m_Point << " points, "
        << account.m_Ball << " balls\n";
    // The lobby may have opened after that login and asked the review then: the UI manager takes the
    // question from its queue in the next frames, while the sign-in's base information is asked
    // under the loading overlay.
    int frames = 0;
    const auto settled = [&] {
        const bool loading = ui->LOADING_GROUP() && ui->LOADING_GROUP()->IsActive();
        return ui->FindUIGroup(G::eTG_REVIEW_POPUP) || (++frames > 3 && !loading && usable(G::eTG_MAIN));
    };
    if (!runUntil(settled, "the sign-in on the game channel failed", "no lobby after the sign-in")) return false;
    // The package bar the match's end filled (the reward package of the lobby guide's first match,
    // the win-ball box's count), and the guide's step the server moved on, as the client holds them.
    out << "lobby: the lobby guide at step " << int{account.m_TutorialStep} << "; " << PackageBarText() << "\n";
    return true;
}

bool RunReviewPopup(std::ostream& out, const RunUntil& runUntil) {
    TPUIManager* ui = TINFO::UI_MANAGER();
    const SD_GAME_ACCOUNT_INFO& account = TINFO::ACCOUNT()->ACCOUNT_INFO();
    if (!ui) return true;
    // The lobby pushes the question as its opening completes; the UI manager takes it from its
    // queue in the next frames.
    int frames = 0;
    if (!runUntil([&] { return ui->FindUIGroup(G::eTG_REVIEW_POPUP) || ++frames > 3; }, "the lobby failed", "no frames"))
        return false;
    if (!ui->FindUIGroup(G::eTG_REVIEW_POPUP)) return true;
    const auto popup = [ui] {
        const TPUIGroup* group = ui->FindUIGroup(G::eTG_REVIEW_POPUP);
        return group && group->IsShow() && !group->IsLocked() ? group->ROOT() : nullptr;
    };
    if (!runUntil([&] { return popup() != nullptr; }, "the review popup failed", "no review popup open")) return false;
    out << "review popup: asked as the lobby opened (no review given, no games left): \""
        << TextAt(popup(), "Dialog/Text") << "\"\n";
    TapIn(popup(), "Dialog/BtnGroup/ButtonNo");
    const auto answered = [ui, &account] {
        const TPUIGroup* lobby = ui->FindUIGroup(G::eTG_MAIN);
        return account.m_MarketReview != 0 && !ui->FindUIGroup(G::eTG_REVIEW_POPUP) && lobby && ui->CURR_UI() == lobby &&
               !lobby->IsLocked();
    };
    if (!runUntil(answered, "the review answer failed", "no lobby back from the review popup with the server's answer"))
        return false;
    out << "review popup: closed by its No button; the server answered review state " << int{account.m_MarketReview}
        << ", asked no more\n";
    return true;
}

}  // namespace ballpark::app
