#pragma once
// The scripted main server and game channel: two game-server doubles on 127.0.0.1 that answer the
// whole sign-in road as the servers do.
//
// The main server answers the connect packet, the version request (result 0) and the channel list
// (one channel: its own game channel). The game channel answers the connect packet and the sign-in
// requests from an account store: token authentication (result 1; the member's account when the
// store has one), the unique key and the account creation of a new device, the login with a stored
// name and key (result 1 for an account it does not know), the team creation, and the base
// information followed by the play-information notice, the social-link check and the tutorial end.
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
// line-up. A new team holds the starting line-up, the ace and three cards of world team 1 in the
// inventory (a shortstop, a centre fielder and a starting pitcher), and wears the emblem of the
// create-team item set the request names (the base information carries the team's emblem).
//
// The store lives in memory, and in a file when one is given: each change is written at once, and
// a server started on the same file knows the accounts again. The channel answers the shop's pack
// and purchase requests from the signed-in account's gold and gems (ScriptedShop, the shipped shop
// table's products) and the friend list, ranking, add-by-ID and delete requests of the signed-in
// account among the stored ones (ScriptedFriends); its mail box holds kSampleMails sample mails (ScriptedMail, one box for every
// account of the process) and its rank lists are ScriptedMail's sample pages; the honour list, the achievement rewards and the
// event league join come from the shipped tables (ScriptedAchievements). A test scripts anything else on the channel itself with On, and a failure of the
// next team-card answer with FailNext.
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/guid/Guid.h"
#include "tools/server/GameServerDouble.h"
#include "tools/server/PlayInfoBody.h"
#include "tools/server/ScriptedMail.h"
#include "tools/server/ScriptedFriends.h"
#include "tools/server/ScriptedAchievements.h"
#include "tools/server/ScriptedFriendMail.h"
#include "tools/server/ScriptedShop.h"
#include "tools/server/SignInBodies.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {

class ScriptedGameServer {
public:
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
    };

    static constexpr std::uint32_t kFirstUserIndex = 1001;
    static constexpr std::uint32_t kSampleMails = 45;
    // The tutorial step the tutorial end answers: the match tutorials are done.
    static constexpr std::uint8_t kTutorialDoneStep = 1;
    static constexpr std::uint16_t kPracticeCountUpAnswer = 4136;
    static constexpr std::uint32_t kTeamKeyBase = 5000;
    // The resources of a new account.
    static AccountResources NewAccountResources();

    // `assetsDir` holds TBL/ of the shipped data; `storeFile` empty keeps the accounts in memory only.
    // The main server listens on `mainPort` (0: a free one), the channel on a free port. Throws
    // std::runtime_error when the sample line-up or item sets cannot be read or the store file is broken.
    explicit ScriptedGameServer(const std::string& assetsDir, const std::string& storeFile = "",
                                std::chrono::seconds lifetime = std::chrono::seconds(60), int mainPort = 0);

    GameServerDouble& Main() { return m_Main; }
    GameServerDouble& Channel() { return m_Channel; }
    ScriptedShop& Shop() { return m_Shop; }
    ScriptedMail& Mail() { return m_Mail; }
    ScriptedFriends& Friends() { return m_Friends; }
    ScriptedAchievements& Achievements() { return m_Achievements; }
    // The friend mail and battle requests each signed-in account's requests are answered from (borrowed).
    void UseFriendMail(ScriptedFriendMail* mail) { m_FriendMail = mail; }
    int port() const { return m_Main.port(); }

    std::vector<Account> Accounts() const;
    // An account as one line of the store file, and back (std::runtime_error for a broken line).
    static std::string StoreLine(const Account& account);
    static Account ReadStoreLine(const std::string& line);
    // The count-up answer for the logged-in account (none: result 1) or the result forced on it: on
    // result 0 the account's count goes up by one (it stays at 255) and follows the result.
    static std::vector<std::uint8_t> CountUpAnswer(Account* account, std::optional<std::uint8_t> forced);
    // The notice the channel sends for that account.
    PlayInfoBody NoticeFor(const Account& account) const;
    // The cards of a new team of that ace.
    std::vector<StoredCard> NewTeamCards(std::uint32_t aceCardID) const;
    // The next answer of that type (4028, 4091, 4055, 4051, 4053, 4136) carries the result and
    // changes nothing.
    void FailNext(std::uint16_t answerType, std::uint8_t result);

    void Stop();

private:
    void Script();
    void OnToken(const GameServerDouble::Frame& f);
    void OnUniqueKey(const GameServerDouble::Frame& f);
    void OnCreateAccount(const GameServerDouble::Frame& f);
    void OnLogin(const GameServerDouble::Frame& f);
    void OnTeamCreate(const GameServerDouble::Frame& f);
    void OnBaseInfo(const GameServerDouble::Frame& f);
    // The social-link check (4009: member id, social user id): 1 with the key and name of the
    // account whose member id is that social id, else 0. The tutorial end (4080): the signed-in
    // account's tutorial step 1, its points, 0 balls and no reward package; 1 with nobody signed in.
    void OnMemberCheck(const GameServerDouble::Frame& f);
    void OnTutorialEnd(const GameServerDouble::Frame& f);
    // The practice count-up of the logged-in account (CountUpAnswer), the store saved.
    void OnPracticeCountUp(const GameServerDouble::Frame& f);
    // A team-card request of the logged-in account: the rule's answer, the store saved.
    void OnTeamCard(std::uint16_t answerType, const GameServerDouble::Frame& f);
    Account* FindByName(const std::string& name);
    // The account as a user of the friend answers; the signed-in account becomes theirs, online.
    static ScriptedFriends::User FriendUser(const Account& account, bool bOnline);
    void SignInFriends(const std::string& name);
    Account* FindByMember(const std::string& member);
    void LoadStore();
    void SaveStoreLocked() const;

    struct LineUp {
        std::array<std::uint32_t, 9> m_Batters{};
        std::array<std::uint8_t, 9> m_Positions{};
        std::array<std::uint32_t, 3> m_Pitchers{};
    };
    static LineUp ReadLineUp(const std::string& assetsDir);
    // The emblem item of each create-team item set (NMCreateTeamItemTBL), by the set's id.
    static std::map<std::uint32_t, std::uint32_t> ReadTeamItemEmblems(const std::string& assetsDir);

    LineUp m_LineUp;
    std::map<std::uint32_t, std::uint32_t> m_TeamItemEmblems;
    TeamCardRules m_Rules;
    std::map<std::uint16_t, std::uint8_t> m_Failures;  // answer type -> the next result
    std::string m_StoreFile;
    mutable std::mutex m_Mutex;  // the store and the sign-in state below
    std::vector<Account> m_Accounts;
    // The member of the last token and the account a unique key was made for, until it is created.
    std::string m_Member;
    std::optional<Account> m_Pending;
    // The account logged in on the channel's current connection.
    std::string m_LoggedIn;
    GameServerDouble m_Main;
    GameServerDouble m_Channel;
    ScriptedShop m_Shop;  // the channel's shop answers
    ScriptedMail m_Mail;  // the mail box and rank list answers, paid into the shop's wallet
    ScriptedFriends m_Friends;  // the channel's friend answers, for the signed-in account
    ScriptedAchievements m_Achievements;  // the honour list, achievement rewards and event join
    ScriptedFriendMail* m_FriendMail = nullptr;
};

}  // namespace ballpark::server
