#pragma once
// The scripted main server and game channels: game-server doubles on 127.0.0.1 that answer the
// whole sign-in road as the servers do.
//
// The server has one or more game channels ("seats"), each a GameServerDouble that holds one client
// connection. The main server answers the connect packet, the version request (result 0) and the
// channel list with one seat's address: a seat with no open connection that it has not handed out
// in the last kSeatHoldSeconds, else the one handed out longest ago. The main server holds as many
// connections at once as there are seats (a connection that comes while all are open replaces the
// first's, whose client loses it and connects again by its connect timer); a client leaves the main
// server for its seat once its channel answer has come.
//
// Each seat answers the connect packet (connection index 2 + the seat) and the sign-in requests
// from the account store the seats share: token authentication (result 1; the member's account
// when the store has one), the unique key and the account creation of a new device, the login with
// a stored name and key (result 1 for an account it does not know), the team creation, and the base
// information followed by the play-information notice, the social-link check and the tutorial end.
// A seat keeps its own sign-in state (the member of its last token, the account a unique key was
// made for, the account logged in on it) and answers every request for its own logged-in account.
// The notice carries the team of the shipped sample data: the starting line-up of a new team
// (NMCreateTeamTBL, first row) as the line-up's cards and the ace chosen at team creation, each
// with the look sent then (the ace's at the index the request names; a request whose index names
// no look is refused with result 3). It also carries the sample achievements
// (ScriptedAchievements::HeldAchievements), a running challenge event of six days and the
// account's event league records and past events' rewards.
//
// Each account with a team keeps its cards, gold, items and counted practice sessions (the
// practice count-up, 4135, answers the new count; TeamCardRules answers the team screen's requests
// over the cards), so the notice after a swap or a level-up carries the changed
// line-up. It keeps the analytics statistics the client files (4144, the last value of each type)
// and answers the statistics request (4148) with them (4149). A new team holds the starting line-up, the ace and three cards of world team 1 in the
// inventory (a shortstop, a centre fielder and a starting pitcher), its bullpen (the rotation team's
// other pitcher cards as the client's Bullpen chooses them, equipped after the rotation with their
// reliever and closer order numbers), and wears the emblem of the
// create-team item set the request names (the base information carries the team's emblem).
//
// The store lives in memory, and in a file when one is given (StoreFile): each change is made on
// the file read afresh under its lock and written at once, before the answer leaves, so a server
// started on the same file knows the accounts again and two servers on one file keep each other's
// changes. Each seat answers the shop's pack and purchase requests from its signed-in account's
// gold and gems (ScriptedShop, the shipped shop table's products), its mail box holds kSampleMails
// sample mails (ScriptedMail) but for those the account has received, and its rank lists are
// ScriptedMail's sample pages; the honour list, the achievement rewards and the event league join
// come from the shipped tables (ScriptedAchievements). What these answers grant once (the store
// orders, each with the gems it added; the mails received; the achievements collected; the event
// records and past rewards) is the signed-in account's ledger (AccountLedger), kept in its store
// line with its gold and gems. A request whose change cannot be written to the store is not
// answered (the reason goes to the standard error and the connection is closed).
//
// The friend list, ranking, add-by-ID and delete requests are one ScriptedFriends for all seats,
// each seat's requests for the account signed in on it among the stored ones; an account is
// online while its seat's connection is open. The friend mail
// (UseFriendMail) attaches each seat's account at its login and again when it creates its team;
// its accepted invitations make friends in the friend answers, and an add-by-ID request puts its
// invitation into the other account's box. A test scripts anything else on a channel itself with
// On, and a failure of the next team-card answer (on any seat) with FailNext.
//
// The lobby guide: each account keeps its tutorial step, which the login answer carries: 1 when its
// team is created, 2 after the guide's first match (its pitching match, whose end 4080 answers, or
// a first real-time match, EndGame: either end gives the reward package the guide opens next), the
// step the client reports as it moves the guide on (4076), 100 at the guide's end (4078, answered
// by 4079), and at least 1 after the match tutorials' end (4080) before a team.
//
// The package slots: the play information carries each account's reward slots that hold a package,
// the free box (open once its wait since its last opening has run, else unlocking with the seconds
// left) and the win-ball box with its count (open at the goal); the shop opens them
// (ScriptedShop).
//
// The store review: each account keeps its review state (0 not given, 1 declined, 2 given) and the
// games left before the question, which the login answer carries; the client asks when both are
// 0. A new account is asked after its first finished match (CountGame, which the battle room calls
// at each game end); the review answer (4088: 2 yes, 1 no, 0 later) is answered with 4089 (result
// 0, the stored state, the account's gems): yes and no store the state, after which the account is
// never asked again, and later puts the question off for kReviewLaterGames games. An answer other
// than 0 to 2, or a cut one, is refused with result 1 and changes nothing.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/guid/Guid.h"
#include "tools/server/BattleBodies.h"
#include "tools/server/GameServerDouble.h"
#include "tools/server/PlayInfoBody.h"
#include "tools/server/ScriptedMail.h"
#include "tools/server/ScriptedFriends.h"
#include "tools/server/ScriptedAchievements.h"
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedShop.h"
#include "tools/server/SignInBodies.h"
#include "tools/server/StoreFile.h"
#include "cards/Bullpen.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {

class ScriptedGameServer {
public:
    // Games a new account plays before the store review is asked, and that a "later" puts it off.
    static constexpr std::uint16_t kReviewFirstGames = 1, kReviewLaterGames = 10;
    static constexpr std::uint16_t kMarketReviewAnswer = 4089;
    struct Account {
        std::string m_Name;
        engine::Guid m_Key;
        std::uint8_t m_AccountType = 0;
        std::string m_MemberID;
        std::uint32_t m_UserIndex = 0;
        std::uint32_t m_TeamDBKey = 0;  // 0 while the account has no team
        std::uint32_t m_TeamIndex = 0;
        std::string m_TeamName;
        std::uint16_t m_Nation = 0;
        std::uint32_t m_AceCardID = 0;
        std::uint32_t m_TeamItemID = 0;
        PlayInfoLook m_AceLook;
        // The looks sent at team creation for the starting line-up's cards, in line-up order
        // (batters, then pitchers); the notice dresses each line-up card in its own.
        std::vector<PlayInfoLook> m_LineUpLooks;
        // The team's cards (empty until the first notice or team-card request: then the new
        // team's), gold and items.
        TeamCardAccount m_Team;
        // The practice sessions counted (4135), which the login answer carries.
        std::uint8_t m_PracticsCount = 0;
        // The achievements collected and the event records (ScriptedAchievements).
        ScriptedAchievements::Progress m_Progress = ScriptedAchievements::SampleProgress();
        // The store orders granted, each with the gems it added (ScriptedShop), and the mails
        // received (ScriptedMail).
        std::map<std::string, std::uint32_t> m_Orders;
        std::vector<std::uint32_t> m_ReceivedMails;
        // The store review's state (0 not given, 1 declined, 2 given) and the games left before the
        // question, both as the login answer carries them.
        std::uint8_t m_MarketReview = 0;
        std::uint16_t m_MarketReviewRemainGames = kReviewFirstGames;
        // The lobby guide's step, as the login answer carries it (0 while the account has no team).
        std::uint8_t m_TutorialStep = 0;
        // The advert ladder's rewards granted and the lobby's fixed boxes opened (ScriptedShop).
        AccountLedger::Ads m_Ads;
        std::array<std::uint32_t, 3> m_BoxOpened{};
        // The reward slots game ends filled and the win-ball box's count (ScriptedShop opens them).
        std::array<AccountLedger::RewardSlot, AccountLedger::kRewardSlots> m_RewardSlots{};
        std::uint32_t m_WinBalls = 0;
        // The analytics statistics the client filed (4144: type, value), by type, the last value
        // of each kept, which the statistics request (4148) reads back.
        std::map<std::uint8_t, std::uint8_t> m_Statistics;
    };

    static constexpr std::uint32_t kFirstUserIndex = 1001;
    static constexpr std::uint32_t kSampleMails = 45;
    // The tutorial steps the server sets: a new team's (the lobby guide's first match), the one the
    // tutorial end answers at least (the match tutorials are done), and the finished guide's.
    static constexpr std::uint8_t kTutorialTeamStep = 1;
    static constexpr std::uint8_t kTutorialDoneStep = 1;
    // The lobby guide's step after its first match (open the reward package it gave), and that
    // package: the sample data's bronze pack (grade 1), given open so the guide opens it at once.
    static constexpr std::uint8_t kTutorialPackageStep = 2;
    static constexpr std::uint32_t kTutorialRewardPackage = 90000001;
    static constexpr std::uint8_t kTutorialRewardLevel = 1;
    static constexpr std::uint8_t kTutorialFinishedStep = 100;
    static constexpr std::uint16_t kPracticeCountUpAnswer = 4136;
    static constexpr std::uint32_t kTeamKeyBase = 5000;
    // How long a seat handed out by the channel list stays reserved for the client it was handed to.
    static constexpr int kSeatHoldSeconds = 5;
    // The resources of a new account.
    static AccountResources NewAccountResources();

    // `assetsDir` holds TBL/ of the shipped data; `storeFile` empty keeps the accounts in memory only
    // (else the file is made, or narrowed, to mode 0600).
    // The main server listens on `mainPort` (0: a free one), each of the `seats` game channels (at
    // least one) on a free port. Throws std::runtime_error when the sample line-up or item sets cannot
    // be read or the store file is broken, std::invalid_argument for no seats.
    explicit ScriptedGameServer(const std::string& assetsDir, const std::string& storeFile = "",
                                std::chrono::seconds lifetime = std::chrono::seconds(60), int mainPort = 0,
                                int seats = 1);
    ~ScriptedGameServer();
    ScriptedGameServer(const ScriptedGameServer&) = delete;
    ScriptedGameServer& operator=(const ScriptedGameServer&) = delete;

    // The main server's first connection line (the frames of the further lines, which take the
    // connections that come while it has one, are theirs).
    GameServerDouble& Main() { return m_Main; }
    // A seat's game channel and its shop, mail and achievement answers (seat 0 by default; a seat
    // from 0 to Seats() - 1, else std::out_of_range).
    GameServerDouble& Channel(std::size_t seat = 0);
    ScriptedShop& Shop(std::size_t seat = 0);
    ScriptedMail& Mail(std::size_t seat = 0);
    ScriptedAchievements& Achievements(std::size_t seat = 0);
    std::size_t Seats() const { return m_Seats.size(); }
    // The name of the account logged in on the seat ("" for none).
    std::string LoggedIn(std::size_t seat) const;
    ScriptedFriends& Friends() { return m_Friends; }
    // The friend mail and battle requests each signed-in account's requests are answered from (borrowed).
    // Its accepted invitations make friends in Friends(), and an add-by-ID request puts its
    // invitation into the other account's box.
    void UseFriendMail(ScriptedFriendMail* mail);
    int port() const { return m_Main.port(); }

    std::vector<Account> Accounts() const;
    // The stored account of that name when the key is its own.
    std::optional<Account> AccountOf(const std::string& name, const engine::Guid& key) const;
    // Called at each login the seats accept, with the seat and the account, before the login's
    // answer goes out (it runs on the seat's thread with none of the server's locks held; a login
    // accepted before it is set calls none).
    void OnSignedIn(std::function<void(std::size_t seat, const Account&)> handler);
    // An account as one line of the store file, and back (std::runtime_error for a broken line; a
    // line of an earlier version, without the later fields, reads with their defaults).
    static std::string StoreLine(const Account& account);
    // The step of a tutorial-step report's body: false for a cut or long body or step 0.
    static bool TutorialStepReport(const std::vector<std::uint8_t>& body, std::uint8_t& step);
    static Account ReadStoreLine(const std::string& line);
    // The count-up answer for the logged-in account (none: result 1) or the result forced on it: on
    // result 0 the account's count goes up by one (it stays at 255) and follows the result.
    static std::vector<std::uint8_t> CountUpAnswer(Account* account, std::optional<std::uint8_t> forced);
    // The notice the channel sends for that account.
    PlayInfoBody NoticeFor(const Account& account) const;
    // The package slots the notice carries for that account (see the top of this file).
    std::vector<PlayInfoBody::PackageSlot> PackageSlotsOf(const Account& account) const;
    // The cards of a new team of that ace: the nine batters and the rotation of the create-team table,
    // the ace and the new team's inventory, then the bullpen as equipped pitchers after the rotation,
    // with order numbers 3 up and 10 for the closer.
    std::vector<StoredCard> NewTeamCards(std::uint32_t aceCardID) const;
    // The next answer of that type (4028, 4091, 4055, 4051, 4053, 4136) carries the result and
    // changes nothing.
    void FailNext(std::uint16_t answerType, std::uint8_t result);
    // A match of the named account came to its game end: one game fewer before the store review
    // (none below 0; an unknown name changes nothing). Throws std::runtime_error when the store
    // cannot be written.
    void CountGame(const std::string& name);
    // A match of the named account came to its game end with that result (0 a win, 1 a loss, 2 a
    // draw), as the battle room's game-end book tells it: the game is counted (CountGame); a won
    // normal or event match adds AccountLedger::kWinBallsPerWin to the win-ball box, up to its
    // goal; the first normal match of the lobby guide (step kTutorialTeamStep) moves the guide to
    // kTutorialPackageStep and puts kTutorialRewardPackage, open, into the first empty reward
    // slot. The reward package the game end gives (returned: its notice carries it), none for an
    // unknown name. Throws std::runtime_error when the store cannot be written.
    std::optional<GameEndPackage> EndGame(const std::string& name, GameEndKind kind, std::uint8_t result);

    void Stop();

private:
    struct Seat;
    using Handler = void (ScriptedGameServer::*)(Seat&, const GameServerDouble::Frame&);
    static std::vector<std::unique_ptr<Seat>> MakeSeats(int seats, std::chrono::seconds lifetime, const std::string& assetsDir);
    Seat& SeatAt(std::size_t seat) const;
    void Script();
    void ScriptMain(GameServerDouble& main);
    void ScriptSeat(Seat& seat);
    // The seat the channel list hands out now (see the top of this file), marked handed out.
    Seat& HandOutSeat();
    void OnToken(Seat& seat, const GameServerDouble::Frame& f);
    void OnUniqueKey(Seat& seat, const GameServerDouble::Frame& f);
    void OnCreateAccount(Seat& seat, const GameServerDouble::Frame& f);
    void OnLogin(Seat& seat, const GameServerDouble::Frame& f);
    void OnTeamCreate(Seat& seat, const GameServerDouble::Frame& f);
    void OnBaseInfo(Seat& seat, const GameServerDouble::Frame& f);
    // The social-link check (4009: member id, social user id): 1 with the key and name of the
    // account whose member id is that social id, else 0. The tutorial end (4080): the signed-in
    // account's tutorial step (at least kTutorialDoneStep, kept; the end of the guide's pitching
    // match moves it past its first step, GuidePastItsMatch), its points, 0 balls and the reward
    // package that gives (slot 0: none); 1 with nobody signed in.
    void OnMemberCheck(Seat& seat, const GameServerDouble::Frame& f);
    void OnTutorialEnd(Seat& seat, const GameServerDouble::Frame& f);
    // An account with a team at the lobby guide's first step (its match) moves to
    // kTutorialPackageStep, and kTutorialRewardPackage goes, open, into its first empty reward
    // slot: the package (none, and nothing changed, for another account or with every slot full).
    static std::optional<GameEndPackage> GuidePastItsMatch(Account& a);
    // The step the client reports (4076: one byte, not 0; anything else is dropped), kept for the
    // signed-in account's team; it has no answer.
    void OnTutorialUpdate(Seat& seat, const GameServerDouble::Frame& f);
    // The lobby guide's end (4078): the account's step becomes kTutorialFinishedStep, answered by
    // 4079 (the step, no reward package); no answer for an account without a team.
    void OnTutorialFinish(Seat& seat, const GameServerDouble::Frame& f);
    // The practice count-up of the logged-in account (CountUpAnswer), the store saved.
    void OnPracticeCountUp(Seat& seat, const GameServerDouble::Frame& f);
    // The store review's answer of the logged-in account (see the top of this file).
    void OnMarketReview(Seat& seat, const GameServerDouble::Frame& f);
    // A team-card request of the logged-in account: the rule's answer, the store saved.
    void OnTeamCard(Seat& seat, std::uint16_t answerType, const GameServerDouble::Frame& f);
    // Runs `edit` on the seat's signed-in account under the store's lock, saving the store when it
    // returns true; false, and nothing run, with nobody signed in on the seat.
    bool EditLoggedIn(const Seat& seat, const std::function<bool(Account&)>& edit);
    void OnStatisticsInsert(Seat& seat, const GameServerDouble::Frame& f);
    void OnStatisticsSelect(Seat& seat, const GameServerDouble::Frame& f);
    // The seat's shop keeper: `edit` on the signed-in account's ledger, kept as above; false when
    // nobody is signed in or the store cannot take the change (StoreFailed).
    bool EditLedger(Seat& seat, const std::function<bool(AccountLedger&)>& edit);
    // A request whose change the store cannot take is not answered: the reason goes to the standard
    // error and the seat's connection is closed, so the client asks again once it is back (an
    // answer it could not match to its request would settle the wrong one).
    void StoreFailed(Seat& seat, const std::runtime_error& e);
    // Runs a seat's request handler: a request that cannot be read gets no answer (the client's own
    // wait ends the road); a store failure is StoreFailed.
    void Guard(Seat& seat, const std::function<void()>& handle);
    // With the server's mutex held: the accounts read afresh from the store file (none: as they are).
    void ReadStoreLocked();
    // With the server's mutex held: `change` run on the accounts under the store file's lock, read
    // afresh first, and the file written when it returns true.
    void ChangeStoreLocked(const std::function<bool()>& change);
    // The accounts of the store as it stands (a copy), with the server's mutex held.
    std::vector<Account> StoredLocked() const;
    Account* FindByName(const std::string& name);
    std::uint32_t NextUserIndexLocked() const;
    // The account as a user of the friend answers; the account signed in on the seat becomes the
    // seat's user there, online, and is attached to the friend mail on the seat (at its login, and
    // again when it creates its team).
    static ScriptedFriends::User FriendUser(const Account& account, bool bOnline);
    void SignInFriends(Seat& seat, const std::string& name);
    Account* FindByMember(const std::string& member);

    struct LineUp {
        std::array<std::uint32_t, 9> m_Batters{};
        std::array<std::uint8_t, 9> m_Positions{};
        std::array<std::uint32_t, 3> m_Pitchers{};
        // The rotation's bullpen from the card table, as the client chooses one (Bullpen).
        std::vector<Bullpen::CARD> m_Bullpen;
    };
    static LineUp ReadLineUp(const std::string& assetsDir);
    // The emblem item of each create-team item set (NMCreateTeamItemTBL), by the set's id.
    static std::map<std::uint32_t, std::uint32_t> ReadTeamItemEmblems(const std::string& assetsDir);

    LineUp m_LineUp;
    std::map<std::uint32_t, std::uint32_t> m_TeamItemEmblems;
    TeamCardRules m_Rules;
    std::shared_ptr<const PackDraws> m_Packs;  // read once for every seat, over the rules' card grades
    std::map<std::uint16_t, std::uint8_t> m_Failures;  // answer type -> the next result
    std::optional<StoreFile> m_Store;  // none: the accounts live in memory only
    mutable std::mutex m_Mutex;  // the store and the seats' sign-in state
    std::vector<Account> m_Accounts;
    GameServerDouble m_Main;
    std::vector<std::unique_ptr<GameServerDouble>> m_MainLines;  // one fewer than the seats
    std::vector<std::unique_ptr<Seat>> m_Seats;
    ScriptedFriends m_Friends;  // the friend answers of every seat, each for its signed-in account
    ScriptedFriendMail* m_FriendMail = nullptr;  // under m_Mutex
    std::function<void(std::size_t, const Account&)> m_OnSignedIn;  // under m_Mutex
    std::chrono::seconds m_Lifetime;
};

}  // namespace ballpark::server
