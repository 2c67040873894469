/*
 * Runs a scripted game server for test clients: a main line tells a client which seat channel to
 * connect to, and that seat answers sign-in, team, tutorial and statistics requests from stored
 * accounts. Accounts live in m_Accounts under m_Mutex and, when a store file is given, are read
 * again from it around each use, so several servers can share one store. A seat request passes
 * through Guard, works on the account named in m_LoggedIn inside ChangeStoreLocked, and is
 * answered once the lock is released. A client normally goes through token, unique key, account
 * creation, login and team creation in that order, since the later steps look for what the earlier
 * ones left on the seat. The shop, mail and achievements of a seat reach the same account through
 * EditLedger, and the friend answers are told of sign-ins and closed connections.
 */
#include "tools/server/ScriptedGameServer.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include "cards/Bullpen.h"
#include "tools/server/ScriptedCustomizing.h"

namespace ballpark::server {

namespace {

// Message types. A request's answer is numbered one above it, and ScriptSeat leans on that when it
// registers handlers under an answer type minus one.
constexpr std::uint16_t kChannelInfo = 101, kChannelInfoAnswer = 102, kVersion = 103, kVersionAnswer = 104;
constexpr std::uint16_t kUniqueKey = 4001, kUniqueKeyAnswer = 4002, kCreate = 4003, kCreateAnswer = 4004;
constexpr std::uint16_t kLogin = 4005, kLoginAnswer = 4006, kTeamCreate = 4011, kTeamCreateAnswer = 4012;
// kPlayInfo has no request of its own: OnBaseInfo sends it as a second message behind a successful
// kBaseInfoAnswer.
constexpr std::uint16_t kBaseInfo = 4013, kBaseInfoAnswer = 4014, kPlayInfo = 4015;
constexpr std::uint16_t kToken = 4133, kTokenAnswer = 4134;
constexpr std::int32_t kSampleEventSeconds = 6 * 24 * 3600;  // the time left in the sample event
constexpr std::uint16_t kMemberCheck = 4009, kMemberCheckAnswer = 4010, kTutorialEnd = 4080, kTutorialEndAnswer = 4081;
constexpr std::uint16_t kPracticeCountUp = 4135;
// kTutorialUpdate is a report without an answer, like kStatisticsInsert below; their handlers
// change the account and send nothing.
constexpr std::uint16_t kTutorialUpdate = 4076, kTutorialFinish = 4078, kTutorialFinishAnswer = 4079;
constexpr std::uint16_t kStatisticsInsert = 4144, kStatisticsSelect = 4148, kStatisticsSelectAnswer = 4149;
// Values of StoredCard::m_Type as NewTeamCards deals them: the batting line-up, the pitchers
// (rotation and bullpen alike) and the cards not in play.
constexpr std::uint8_t kStartBatter = 2, kStartPitcher = 1, kInventory = 3;
constexpr std::uint8_t kPitcherPosition = 1;
// The inventory of a new team besides its ace: world team 1's second shortstop and centre fielder and
// a starting pitcher.
constexpr std::uint32_t kNewTeamInventory[] = {100114, 100117, 100120};

constexpr std::uint32_t kPitcherMainPosition = 1;

// The bullpen the client gives a team without an account (Bullpen), over the card table's text form
// (NMPlayerBaseTBL: id, name, team number, grade, main position, ...).
std::vector<Bullpen::CARD> ReadBullpen(const std::string& assetsDir, const std::array<std::uint32_t, 3>& rotation) {
    const std::string path = assetsDir + "/TBL/NMPlayerBaseTBL.txt";
    std::vector<Bullpen::ROW> rows;
    for (const std::vector<std::string>& f : TableRows(path, "scripted server")) {
        // The row is read up to f[4], so five fields are the least it needs; further columns are
        // ignored.
        if (f.size() < 5) throw std::runtime_error("scripted server: " + path + ": a row without its main position");
        // Takes the card ID, the team number and whether the main position is the pitcher's: a row
        // with 1 in its fifth field counts as a pitcher, one with 6 does not.
        rows.push_back({TableNumber(f[0], "scripted server", path),
                        static_cast<std::int32_t>(TableNumber(f[2], "scripted server", path)),
                        TableNumber(f[4], "scripted server", path) == kPitcherMainPosition});
    }
    return Bullpen::FromRows(rows, std::vector<std::uint32_t>(rotation.begin(), rotation.end()));
}

// Parses plain decimal digits; a sign, a space or an empty text throws with `what` in front. The
// sum is 64 bits wide and checked before each further digit, so it cannot wrap: 4294967295 is
// accepted, while 4294967296 leaves the loop as too large and is refused by the check after it.
std::uint32_t Number(const std::string& text, const std::string& what) {
    std::uint64_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9' || v > 0xFFFFFFFFull) throw std::runtime_error(what + ": '" + text + "' is not a number");
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (text.empty() || v > 0xFFFFFFFFull) throw std::runtime_error(what + ": '" + text + "' is not a number");
    return static_cast<std::uint32_t>(v);
}

// Two lower-case digits a byte, high half first, so 0x1F becomes "1f". Unhex is the inverse and
// reads lower case only.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char* kDigits = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

// Gives -1 for whatever Hex does not write, upper-case A to F included.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::vector<std::uint8_t> Unhex(const std::string& text) {
    // The even length is checked first because the loop reads text[i + 1] for each i it visits. An
    // empty text passes and gives no bytes, which ReadStoreLine then reports as a line cut short.
    if (text.size() % 2 != 0) throw std::runtime_error("account store: an odd run of hex digits");
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw std::runtime_error("account store: '" + text.substr(i, 2) + "' is not a hex byte");
        // Both halves are known to be 0 to 15 here, so the result fits a byte: "1f" gives 1 * 16 +
        // 15 = 31.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

}  // namespace

// One game channel with its own client connection, sign-in state and wallet-bound answers.
struct ScriptedGameServer::Seat {
    // Members are built in the order they are declared, not the order listed here. The shop is
    // given the channel, and the mail box and achievements are given the shop, so m_Channel,
    // m_Shop and the other two must stay declared in that order.
    Seat(std::size_t index, std::chrono::seconds lifetime, const std::string& assetsDir)
        : m_Index(index), m_Channel(lifetime),
          m_Shop(m_Channel, NewAccountResources().m_Point, NewAccountResources().m_Cash),
          m_Mail(m_Channel, m_Shop), m_Achievements(m_Channel, m_Shop, assetsDir) {}

    std::size_t m_Index = 0;
    GameServerDouble m_Channel;
    ScriptedShop m_Shop;  // the seat's shop answers
    ScriptedMail m_Mail;  // the mail box and rank list answers, paid into the shop's wallet
    ScriptedAchievements m_Achievements;  // the honour list, achievement rewards and event join
    // Under the server's mutex: the member of the last token and the account a unique key was made
    // for, until it is created; the account logged in on the seat; when the channel list last
    // handed the seat out.
    std::string m_Member;
    // Counted by NextUserIndexLocked while it is set, so its user index stays reserved; a new
    // unique key on the seat replaces it.
    std::optional<Account> m_Pending;
    // Held as a name and looked up again for each request, because a pointer into m_Accounts would
    // not outlast the next read of the store. Empty after a token request until the next
    // successful login.
    std::string m_LoggedIn;
    std::optional<std::chrono::steady_clock::time_point> m_HandedOut;
};

// The fields as a packet body would carry them, in hex, so no tab or line end of a name can break
// the line.
std::string ScriptedGameServer::StoreLine(const Account& a) {
    // The order of the fields here is the format: ReadStoreLine reads them back one by one without
    // names or tags. A new field goes at the very end, because the reader tells a shorter, older
    // line by the place where its bytes run out.
    PacketBody b;
    b.Str(a.m_Name).Guid(a.m_Key).U8(a.m_AccountType).Str(a.m_MemberID).U32(a.m_UserIndex).U32(a.m_TeamDBKey);
    b.U32(a.m_TeamIndex).Str(a.m_TeamName).U16(a.m_Nation).U32(a.m_AceCardID).U32(a.m_TeamItemID);
    WritePlayInfoLook(b, a.m_AceLook);
    // The number of cards goes ahead of them, so the reader can size its list before filling it;
    // items, looks, orders, mails and statistics are written the same way.
    b.U32(a.m_Team.m_Point).U16(static_cast<std::uint16_t>(a.m_Team.m_Cards.size()));
    for (const StoredCard& c : a.m_Team.m_Cards)
        b.U8(c.m_Type).U32(c.m_UID).U32(c.m_TblID).U8(c.m_Order).U8(c.m_Position).U8(c.m_Level).U16(c.m_Count).U8(c.m_Rest);
    b.U16(static_cast<std::uint16_t>(a.m_Team.m_Items.size()));
    for (const PlayInfoItem& i : a.m_Team.m_Items) b.U32(i.m_UID).U32(i.m_TblID).U8(i.m_ContainerType).U8(i.m_EquipSlot);
    b.U32(a.m_Team.m_EmblemItemID).U32(a.m_Team.m_EmblemUID).U8(a.m_PracticsCount);
    b.U32(a.m_Team.m_Cash);
    b.U8(static_cast<std::uint8_t>(a.m_LineUpLooks.size()));
    for (const PlayInfoLook& look : a.m_LineUpLooks) WritePlayInfoLook(b, look);
    ScriptedAchievements::WriteProgress(b, a.m_Progress);
    b.U16(static_cast<std::uint16_t>(a.m_Orders.size()));
    for (const auto& [order, gems] : a.m_Orders) b.Str(order).U32(gems);
    b.U16(static_cast<std::uint16_t>(a.m_ReceivedMails.size()));
    for (std::uint32_t mail : a.m_ReceivedMails) b.U32(mail);
    b.U8(a.m_MarketReview).U16(a.m_MarketReviewRemainGames);
    b.U8(a.m_TutorialStep);
    b.U8(a.m_Ads.m_Ladder).U8(a.m_Ads.m_Views).U32(a.m_Ads.m_CoolStart);
    // No count is written for the box times, nor for the reward slots below; the reader loops over
    // arrays of the same fixed size. Changing either size would shift what follows in lines
    // already stored.
    for (std::uint32_t opened : a.m_BoxOpened) b.U32(opened);
    b.U8(static_cast<std::uint8_t>(a.m_Statistics.size()));
    for (const auto& [type, value] : a.m_Statistics) b.U8(type).U8(value);
    b.U32(a.m_WinBalls);
    for (const AccountLedger::RewardSlot& slot : a.m_RewardSlots) b.U32(slot.m_ItemID).U8(slot.m_ItemLv).U8(slot.m_State);
    return Hex(b.bytes);
}

// Reads the fields in StoreLine's order. Everything after the ace's look is optional in blocks:
// before each block the remaining bytes are checked, and a line that ends there keeps the
// defaults. A line that ends inside a block, or goes on after the last one, is an error rather
// than a shorter format.
ScriptedGameServer::Account ScriptedGameServer::ReadStoreLine(const std::string& line) {
    BodyReader r(Unhex(line));
    Account a;
    try {
        a.m_Name = r.Str();
        a.m_Key = r.Guid();
        a.m_AccountType = r.U8();
        a.m_MemberID = r.Str();
        a.m_UserIndex = r.U32();
        a.m_TeamDBKey = r.U32();
        a.m_TeamIndex = r.U32();
        a.m_TeamName = r.Str();
        a.m_Nation = r.U16();
        a.m_AceCardID = r.U32();
        a.m_TeamItemID = r.U32();
        a.m_AceLook = ReadPlayInfoLook(r);
        // Set ahead of the optional part, so a line without gold or gems starts with a new
        // account's 1000 and 100.
        a.m_Team.m_Point = NewAccountResources().m_Point;
        a.m_Team.m_Cash = NewAccountResources().m_Cash;
        if (r.Remaining() != 0) {  // lines written before the store kept the team's cards have none
            a.m_Team.m_Point = r.U32();
            a.m_Team.m_Cards.resize(r.U16());
            for (StoredCard& c : a.m_Team.m_Cards) {
                c.m_Type = r.U8();
                c.m_UID = r.U32();
                c.m_TblID = r.U32();
                c.m_Order = r.U8();
                c.m_Position = r.U8();
                c.m_Level = r.U8();
                c.m_Count = r.U16();
                c.m_Rest = r.U8();
            }
            a.m_Team.m_Items.resize(r.U16());
            for (PlayInfoItem& i : a.m_Team.m_Items) {
                i.m_UID = r.U32();
                i.m_TblID = r.U32();
                i.m_ContainerType = r.U8();
                i.m_EquipSlot = r.U8();
            }
            a.m_Team.m_EmblemItemID = r.U32();
            a.m_Team.m_EmblemUID = r.U32();
            // Lines written before the store counted practices, or kept the cash, end early.
            if (r.Remaining() != 0) a.m_PracticsCount = r.U8();
            if (r.Remaining() != 0) a.m_Team.m_Cash = r.U32();
            if (r.Remaining() != 0) {  // lines written before the store kept the line-up's looks end here
                a.m_LineUpLooks.resize(r.U8());
                for (PlayInfoLook& look : a.m_LineUpLooks) look = ReadPlayInfoLook(r);
            }
            // Lines written before the store kept the achievements and events hold the sample's.
            if (r.Remaining() != 0) a.m_Progress = ScriptedAchievements::ReadProgress(r);
            if (r.Remaining() != 0) {  // lines written before the store kept the grants have none
                // The count is read once, in the loop's initialiser; the body then reads one pair
                // a round. A count of zero reads nothing.
                for (std::uint16_t n = r.U16(); n > 0; --n) {
                    // The key has to be read in a statement of its own. In an assignment the right
                    // side is evaluated first, so reading both in one line would take the amount's
                    // bytes before the order's name.
                    const std::string order = r.Str();
                    a.m_Orders[order] = r.U32();
                }
                a.m_ReceivedMails.resize(r.U16());
                for (std::uint32_t& mail : a.m_ReceivedMails) mail = r.U32();
            }
            if (r.Remaining() != 0) {  // lines written before the store kept the review are asked as new
                a.m_MarketReview = r.U8();
                a.m_MarketReviewRemainGames = r.U16();
            }
            // Lines written before the store kept the tutorial step stand where their logins put
            // them: a team at the lobby guide's first step.
            a.m_TutorialStep = a.m_TeamDBKey != 0 ? kTutorialTeamStep : 0;
            // Replaces the step assumed just above when the line carries one.
            if (r.Remaining() != 0) a.m_TutorialStep = r.U8();
            if (r.Remaining() != 0) {  // lines written before the store kept the advert ladder stand at its start
                a.m_Ads.m_Ladder = r.U8();
                a.m_Ads.m_Views = r.U8();
                a.m_Ads.m_CoolStart = r.U32();
                for (std::uint32_t& opened : a.m_BoxOpened) opened = r.U32();
            }
            if (r.Remaining() != 0)  // lines written before the store kept the statistics have none
                for (std::uint8_t n = r.U8(); n > 0; --n) {
                    // Read ahead of its value for the same reason as the order names above: the
                    // bytes stand as type, then value.
                    const std::uint8_t type = r.U8();
                    a.m_Statistics[type] = r.U8();
                }
            if (r.Remaining() != 0) {  // lines written before the store kept the package slots have them empty
                a.m_WinBalls = r.U32();
                for (AccountLedger::RewardSlot& slot : a.m_RewardSlots) {
                    slot.m_ItemID = r.U32();
                    slot.m_ItemLv = r.U8();
                    slot.m_State = r.U8();
                }
            }
        }
    } catch (const std::out_of_range&) {
        // Turned into a runtime_error on purpose: Guard takes an out_of_range for a cut request
        // and drops it quietly, while a damaged store has to reach StoreFailed.
        throw std::runtime_error("account store: a line is cut short");
    }
    // Bytes left over mean the line does not match this layout, so the values read so far cannot
    // be relied on either.
    if (r.Remaining() != 0) throw std::runtime_error("account store: a line runs past its account");
    return a;
}

// The starting resources, also used for what an account does not store. Gold (m_Point) and gems
// (m_Cash) are kept per account and replaced at login; tickets and the inventory and mission slot
// counts are the same at each login.
AccountResources ScriptedGameServer::NewAccountResources() {
    AccountResources r;
    r.m_Point = 1000;
    r.m_Cash = 100;
    r.m_Ball = 0;
    r.m_PlayTicket = 10;
    r.m_ItemInvenCnt = 100;
    r.m_MissionSlotCnt = 3;
    return r;
}

ScriptedFriends::User ScriptedGameServer::FriendUser(const Account& account, bool bOnline) {
    ScriptedFriends::User user;
    user.m_UserIndex = account.m_UserIndex;
    user.m_UserID = account.m_Name;
    user.m_TeamName = account.m_TeamName;
    // A stored index of 0 falls back to the team key, so a friend entry still carries a number for
    // the team. m_Balls is not set here and stays 0, so the accounts added this way rank equal
    // with one another.
    user.m_TeamIndex = static_cast<std::int32_t>(account.m_TeamIndex ? account.m_TeamIndex : account.m_TeamDBKey);
    user.m_bOnline = bOnline;
    user.m_TeamDBKey = static_cast<std::int32_t>(account.m_TeamDBKey);
    return user;
}

// Tells the friend answers who is on the seat. It takes m_Mutex itself, so it must be called with
// the lock released, as OnLogin and OnTeamCreate do; an unknown name changes nothing.
void ScriptedGameServer::SignInFriends(Seat& seat, const std::string& name) {
    std::optional<ScriptedFriends::User> user;
    ScriptedFriendMail* friendMail = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ReadStoreLocked();
        if (const Account* a = FindByName(name)) user = FriendUser(*a, true);
        // Copied with the user under the lock, so the calls below run without m_Mutex and the
        // friend classes' own locks are not taken inside it.
        friendMail = m_FriendMail;
    }
    if (!user) return;
    // Adding comes before signing in: AddUser replaces the record of that index, so a team created
    // since the last sign-in brings its name, index and key along before the channel is tied to
    // the user.
    m_Friends.AddUser(*user);
    m_Friends.SignIn(seat.m_Channel, user->m_UserIndex);
    if (friendMail)
        friendMail->Attach(seat.m_Channel, static_cast<std::int32_t>(user->m_UserIndex), user->m_TeamDBKey, user->m_TeamName);
}

std::vector<std::unique_ptr<ScriptedGameServer::Seat>> ScriptedGameServer::MakeSeats(int seats, std::chrono::seconds lifetime,
                                                                                 const std::string& assetsDir) {
    // The constructor and NoticeFor use m_Seats.front(), so an empty list must not get past here.
    if (seats < 1) throw std::invalid_argument("scripted server: " + std::to_string(seats) + " seats; it needs one at least");
    std::vector<std::unique_ptr<Seat>> out;
    // Each seat sits on the heap behind its own pointer: the handlers keep references to it, and
    // those must stay good when the vector grows or is moved.
    for (int i = 0; i < seats; ++i) out.push_back(std::make_unique<Seat>(static_cast<std::size_t>(i), lifetime, assetsDir));
    return out;
}

// Members initialise in the order the class declares them. m_Packs uses m_Rules and m_Friends uses
// the first of m_Seats, so m_Rules must be declared before m_Packs and m_Seats before m_Friends.
ScriptedGameServer::ScriptedGameServer(const std::string& assetsDir, const std::string& storeFile,
                                       std::chrono::seconds lifetime, int mainPort, int seats)
    : m_LineUp(ReadLineUp(assetsDir)), m_TeamItemEmblems(ReadTeamItemEmblems(assetsDir)), m_Rules(assetsDir),
      m_Packs(std::make_shared<const PackDraws>(assetsDir, m_Rules.Grades())), m_Main(lifetime, mainPort),
      m_Seats(MakeSeats(seats, lifetime, assetsDir)), m_Friends(m_Seats.front()->m_Channel), m_Lifetime(lifetime) {
    // Without a file name there is no store: m_Accounts is then the record itself and the accounts
    // last as long as the server.
    if (!storeFile.empty()) m_Store.emplace(storeFile);
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // Reading here makes a damaged store throw out of the constructor, ahead of the first
        // client.
        ReadStoreLocked();
    }
    // Accounts that are not signed in are added too, as offline, so that a friend request can name
    // a player who has not come back since the server started.
    for (const Account& a : m_Accounts) m_Friends.AddUser(FriendUser(a, false));
    Script();
    for (const std::unique_ptr<Seat>& seat : m_Seats) {
        // The first seat's channel was already given to m_Friends in its constructor, so just the
        // further ones are added.
        if (seat->m_Index != 0) m_Friends.Serve(seat->m_Channel);
        ScriptSeat(*seat);
        // The clients of the scripted servers buy from their own store stand-in: every order counts
        // as confirmed, and each is granted once.
        seat->m_Shop.AddProducts(assetsDir);
        seat->m_Shop.AddPacks(m_Packs);
        seat->m_Shop.ConfirmEveryOrder(true);
        // The shop, the mail box and the achievements pay from and grant to the seat's signed-in
        // account, so its gold and gems are the ones the play information and the team-card answers
        // carry, and a later start (of this server or another on the store) finds them and the grants.
        Seat* const at = seat.get();
        // Captures the seat's own address by value; `seat` is merely the loop's name for it and is
        // gone when the shop calls this later.
        seat->m_Shop.KeepLedgerWith([this, at](const std::function<bool(AccountLedger&)>& edit) { return EditLedger(*at, edit); });
        seat->m_Mail.SetMails(ScriptedMail::SampleMails(kSampleMails));
        seat->m_Mail.SetTickets(NewAccountResources().m_PlayTicket, NewAccountResources().m_RechargeSec);
    }
}

// Stops the channels before the members are destroyed, because their handlers hold `this` and
// references to the seats.
ScriptedGameServer::~ScriptedGameServer() { Stop(); }

// Runs the edit on the seat's account and returns whether there was one, not whether it changed.
// The edit's own result decides that: true writes the store, false writes nothing. The edit runs
// with m_Mutex held, so it must not call a method that takes the lock; a store failure comes out
// as runtime_error.
bool ScriptedGameServer::EditLoggedIn(const Seat& seat, const std::function<bool(Account&)>& edit) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    bool found = false;
    ChangeStoreLocked([&] {
        Account* a = FindByName(seat.m_LoggedIn);
        found = a != nullptr;
        return found && edit(*a);
    });
    return found;
}

void ScriptedGameServer::StoreFailed(Seat& seat, const std::runtime_error& e) {
    std::cerr << "scripted server: " << e.what() << "; the request is not answered and its connection is closed\n";
    seat.m_Channel.CloseConnection();
}

// Tells two failures apart. out_of_range is a request too short to read, which is dropped without
// an answer; runtime_error is the store, which closes the connection through StoreFailed. The two
// types are unrelated (out_of_range is a logic_error), so neither handler covers for the other,
// and other exceptions pass through.
void ScriptedGameServer::Guard(Seat& seat, const std::function<void()>& handle) {
    try {
        handle();
    } catch (const std::out_of_range&) {
    } catch (const std::runtime_error& e) {
        StoreFailed(seat, e);
    }
}

// Lends the seat's account to the shop, mail box and achievements as a ledger: the fields are
// copied out, the edit works on the copy, and the copy goes back when it returns true. The result
// is true whenever an account is logged in, even if the edit declined, and false for nobody logged
// in or a failed store.
bool ScriptedGameServer::EditLedger(Seat& seat, const std::function<bool(AccountLedger&)>& edit) {
    try {
        return EditLoggedIn(seat, [this, &edit](Account& a) {
            AccountLedger ledger;
            ledger.m_Gold = a.m_Team.m_Point;
            ledger.m_Gems = a.m_Team.m_Cash;
            // An account whose cards were never changed holds the new team's (as its notice shows).
            ledger.m_Cards = a.m_Team.m_Cards.empty() ? NewTeamCards(a.m_AceCardID) : a.m_Team.m_Cards;
            // Kept to see afterwards whether the edit touched the cards.
            const std::vector<StoredCard> cards = ledger.m_Cards;
            ledger.m_Orders = a.m_Orders;
            ledger.m_ReceivedMails = a.m_ReceivedMails;
            ledger.m_Progress = a.m_Progress;
            ledger.m_Ads = a.m_Ads;
            ledger.m_BoxOpened = a.m_BoxOpened;
            ledger.m_RewardSlots = a.m_RewardSlots;
            ledger.m_WinBalls = a.m_WinBalls;
            // Whatever the edit did to the ledger is dropped with it, so a declined purchase
            // leaves the account as it was.
            if (!edit(ledger)) return false;
            // Cards are written back only when they changed. An account with none stored thus
            // stays that way and goes on showing NewTeamCards, instead of having that set frozen
            // by a mere payment.
            if (ledger.m_Cards != cards) a.m_Team.m_Cards = std::move(ledger.m_Cards);
            a.m_Team.m_Point = ledger.m_Gold;
            a.m_Team.m_Cash = ledger.m_Gems;
            a.m_Orders = std::move(ledger.m_Orders);
            a.m_ReceivedMails = std::move(ledger.m_ReceivedMails);
            a.m_Progress = std::move(ledger.m_Progress);
            a.m_Ads = ledger.m_Ads;
            a.m_BoxOpened = ledger.m_BoxOpened;
            a.m_RewardSlots = ledger.m_RewardSlots;
            a.m_WinBalls = ledger.m_WinBalls;
            return true;
        });
    } catch (const std::runtime_error& e) {
        // Handled here because these callers come in through their own handlers and not through
        // Guard.
        StoreFailed(seat, e);
        return false;
    }
}

// Replaces the handler. OnLogin copies it under the lock and calls it with the lock released,
// before the login answer is sent, so the handler may call back into this server.
void ScriptedGameServer::OnSignedIn(std::function<void(std::size_t seat, const Account&)> handler) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_OnSignedIn = std::move(handler);
}

// The mail object is not owned: it has to outlive its use here, or be taken off with a null
// pointer before it goes.
void ScriptedGameServer::UseFriendMail(ScriptedFriendMail* mail) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_FriendMail = mail;
    }
    // Taking the mail off also clears the request handler, whose lambda holds the old pointer.
    if (!mail) {
        m_Friends.OnRequested(nullptr);
        return;
    }
    // Gives the mail its friends before invitations can reach it through the handler set next.
    mail->UseFriends(&m_Friends);
    m_Friends.OnRequested([mail](std::uint32_t from, std::uint32_t to) {
        mail->Invite(static_cast<std::int32_t>(from), static_cast<std::int32_t>(to));
    });
}

// The main line goes first, since it is the one that passes clients to the further lines and names
// seats to them. The destructor calls this again after an explicit Stop, so each step must bear
// being repeated.
void ScriptedGameServer::Stop() {
    m_Main.Stop();
    for (const std::unique_ptr<GameServerDouble>& line : m_MainLines) line->Stop();
    for (const std::unique_ptr<Seat>& seat : m_Seats) seat->m_Channel.Stop();
}

// The single bounds check behind the accessors below. No lock is needed: the list of seats does
// not change after construction, which also keeps the references they return good for the server's
// life.
ScriptedGameServer::Seat& ScriptedGameServer::SeatAt(std::size_t seat) const {
    if (seat >= m_Seats.size())
        throw std::out_of_range("scripted server: no seat " + std::to_string(seat) + " of " + std::to_string(m_Seats.size()));
    return *m_Seats[seat];
}

GameServerDouble& ScriptedGameServer::Channel(std::size_t seat) { return SeatAt(seat).m_Channel; }
ScriptedShop& ScriptedGameServer::Shop(std::size_t seat) { return SeatAt(seat).m_Shop; }
ScriptedMail& ScriptedGameServer::Mail(std::size_t seat) { return SeatAt(seat).m_Mail; }
ScriptedAchievements& ScriptedGameServer::Achievements(std::size_t seat) { return SeatAt(seat).m_Achievements; }

// Returns a copy, because a handler may change the name as soon as the lock is released.
std::string ScriptedGameServer::LoggedIn(std::size_t seat) const {
    const Seat& at = SeatAt(seat);
    std::lock_guard<std::mutex> lock(m_Mutex);
    return at.m_LoggedIn;
}

// Reads the first row alone. Its 22 fields are one that is skipped, nine batters (1 to 9), their
// nine positions (10 to 18) and three pitchers (19 to 21).
ScriptedGameServer::LineUp ScriptedGameServer::ReadLineUp(const std::string& assetsDir) {
    const std::string path = assetsDir + "/TBL/NMCreateTeamTBL.txt";
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line)) throw std::runtime_error("scripted server: cannot read " + path);
    // A file with Windows line ends leaves the carriage return on the last field, where Number
    // would refuse it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> f = TableFields(line);
    if (f.size() != 22) throw std::runtime_error("scripted server: " + path + ": the first row has " +
                                                 std::to_string(f.size()) + " fields, not 22");
    LineUp l;
    for (std::size_t i = 0; i < 9; ++i) {
        // Batter i and its position stand nine fields apart: the first batter is f[1] and its
        // position f[10], the ninth f[9] and f[18].
        l.m_Batters[i] = Number(f[1 + i], path);
        const std::uint32_t position = Number(f[10 + i], path);
        // Checked before narrowing, since a cast alone would turn 257 into position 1.
        if (position > 0xFF) throw std::runtime_error(path + ": position " + f[10 + i] + " is not a byte");
        l.m_Positions[i] = static_cast<std::uint8_t>(position);
    }
    for (std::size_t i = 0; i < 3; ++i) l.m_Pitchers[i] = Number(f[19 + i], path);
    // Comes last because the bullpen is worked out from the rotation read just above.
    l.m_Bullpen = ReadBullpen(assetsDir, l.m_Pitchers);
    return l;
}

// Maps the first column of each row to its seventh, which OnTeamCreate looks up as team item to
// emblem. Blank lines are skipped, a row of another width throws, and the last row wins when an ID
// comes twice.
std::map<std::uint32_t, std::uint32_t> ScriptedGameServer::ReadTeamItemEmblems(const std::string& assetsDir) {
    const std::string path = assetsDir + "/TBL/NMCreateTeamItemTBL.txt";
    std::ifstream in(path);
    if (!in) throw std::runtime_error("scripted server: cannot read " + path);
    std::map<std::uint32_t, std::uint32_t> emblems;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> f = TableFields(line);
        if (f.size() != 7) throw std::runtime_error("scripted server: " + path + ": a row has " + std::to_string(f.size()) +
                                                    " fields, not 7");
        emblems[Number(f[0], path)] = Number(f[6], path);
    }
    return emblems;
}

void ScriptedGameServer::Script() {
    ScriptMain(m_Main);
    // One main line a seat in total: m_Main for the first and a further one for each of the rest,
    // so four seats give three further lines.
    for (std::size_t i = 1; i < m_Seats.size(); ++i) {
        m_MainLines.push_back(std::make_unique<GameServerDouble>(m_Lifetime));
        ScriptMain(*m_MainLines.back());
    }
    // The list of further lines is complete before the hand-off below is registered, so the
    // handler walks a vector that no longer grows.
    if (m_MainLines.empty()) return;
    // A client that comes while the first line is busy takes a free further line.
    m_Main.HandOffWhileConnected([this](int fd) {
        for (const std::unique_ptr<GameServerDouble>& line : m_MainLines)
            if (!line->Connected()) {
                line->Adopt(fd);
                return true;
            }
        // No line is free, so the connection is left with m_Main.
        return false;
    });
}

void ScriptedGameServer::ScriptMain(GameServerDouble& main) {
    // The main lines answer a connect with 1; the seats use 2 and up (see ScriptSeat), so the
    // numbers do not meet.
    main.AnswerConnect(1);
    main.On(kVersion, [](GameServerDouble& s, const GameServerDouble::Frame&) {
        s.Send(kVersionAnswer, PacketBody().U8(0).bytes);
    });
    main.On(kChannelInfo, [this](GameServerDouble& s, const GameServerDouble::Frame&) {
        // Asking for the channel is what reserves a seat: HandOutSeat stamps it and lets go of the
        // lock before the port is sent.
        const int port = HandOutSeat().m_Channel.port();
        s.Send(kChannelInfoAnswer, PacketBody().U8(0).IPv4(GameServerDouble::host()).U16(static_cast<std::uint16_t>(port)).U16(0).bytes);
    });
}

// Picks the first seat, in index order, that is neither connected nor lately handed out, and
// stamps it. It always returns a seat, as there is at least one.
ScriptedGameServer::Seat& ScriptedGameServer::HandOutSeat() {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(m_Mutex);
    Seat* chosen = nullptr;
    for (const std::unique_ptr<Seat>& seat : m_Seats) {
        // A client told of a seat needs a moment to connect, and until then the seat looks free.
        // The hold keeps a second client from being sent to it meanwhile; it lapses after
        // kSeatHoldSeconds if nobody came.
        const bool held = seat->m_HandedOut && now - *seat->m_HandedOut < std::chrono::seconds(kSeatHoldSeconds);
        if (!held && !seat->m_Channel.Connected()) {
            chosen = seat.get();
            break;
        }
    }
    // Every seat is taken or held: the one handed out longest ago, one never handed out first (an
    // empty time orders before any).
    if (!chosen)
        chosen = std::min_element(m_Seats.begin(), m_Seats.end(), [](const auto& a, const auto& b) {
                     return a->m_HandedOut < b->m_HandedOut;
                 })->get();
    // Stamped in the fallback case too, so repeated requests go round the seats: with three busy
    // seats handed out at 10, 20 and 30 seconds, the first is chosen, and the next request gets
    // the second.
    chosen->m_HandedOut = now;
    return *chosen;
}

void ScriptedGameServer::ScriptSeat(Seat& seat) {
    // A different number for each seat: the first answers 2, the second 3.
    seat.m_Channel.AnswerConnect(static_cast<std::uint32_t>(2 + seat.m_Index));
    // A closed connection takes the seat's account offline in the friend answers.
    seat.m_Channel.OnClosed([this, &seat] { m_Friends.Closed(seat.m_Channel); });
    // Wraps a member function as a channel handler that runs under Guard. The inner lambda takes
    // `handler` by value because it outlives this call; the seat may be held by reference, as it
    // lives as long as its channel.
    auto guarded = [this, &seat](Handler handler) {
        return [this, &seat, handler](GameServerDouble&, const GameServerDouble::Frame& f) {
            Guard(seat, [&] { (this->*handler)(seat, f); });
        };
    };
    GameServerDouble& channel = seat.m_Channel;
    channel.On(kToken, guarded(&ScriptedGameServer::OnToken));
    channel.On(kUniqueKey, guarded(&ScriptedGameServer::OnUniqueKey));
    channel.On(kCreate, guarded(&ScriptedGameServer::OnCreateAccount));
    channel.On(kLogin, guarded(&ScriptedGameServer::OnLogin));
    channel.On(kTeamCreate, guarded(&ScriptedGameServer::OnTeamCreate));
    channel.On(kBaseInfo, guarded(&ScriptedGameServer::OnBaseInfo));
    channel.On(kMemberCheck, guarded(&ScriptedGameServer::OnMemberCheck));
    channel.On(kTutorialEnd, guarded(&ScriptedGameServer::OnTutorialEnd));
    channel.On(kTutorialUpdate, guarded(&ScriptedGameServer::OnTutorialUpdate));
    channel.On(kTutorialFinish, guarded(&ScriptedGameServer::OnTutorialFinish));
    channel.On(kPracticeCountUp, guarded(&ScriptedGameServer::OnPracticeCountUp));
    channel.On(kMarketReviewAnswer - 1, guarded(&ScriptedGameServer::OnMarketReview));
    channel.On(kStatisticsInsert, guarded(&ScriptedGameServer::OnStatisticsInsert));
    channel.On(kStatisticsSelect, guarded(&ScriptedGameServer::OnStatisticsSelect));
    // These requests share OnTeamCard, which tells them apart by answer type. A type added here
    // needs its own case there, or it falls to the emblem default.
    for (std::uint16_t answer : {TeamCardRules::kSwapAnswer, TeamCardRules::kAutoSwapAnswer, TeamCardRules::kLevelUpAnswer,
                                 TeamCardRules::kItemEquipAnswer, TeamCardRules::kEmblemEquipAnswer,
                                 TeamCardRules::kChangeAnswer, ScriptedCustomizing::kCustomizeAnswer,
                                 ScriptedCustomizing::kCustomizeNameAnswer}) {
        channel.On(static_cast<std::uint16_t>(answer - 1), [this, &seat, answer](GameServerDouble&, const GameServerDouble::Frame& f) {
            Guard(seat, [&] { OnTeamCard(seat, answer, f); });
        });
    }
}

// Arms a single failure for one answer type. The next team-card or practice-count answer of that
// type takes it, on whichever seat it comes; arming the same type again before that replaces the
// result.
void ScriptedGameServer::FailNext(std::uint16_t answerType, std::uint8_t result) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Failures[answerType] = result;
}

// Lets the team-card and customizing rules work directly on the stored team, then sends their
// answer. The answer is built under the lock but sent after ChangeStoreLocked has returned, so
// when the write fails the client gets a closed connection and not a success that was not stored.
void ScriptedGameServer::OnTeamCard(Seat& seat, std::uint16_t answerType, const GameServerDouble::Frame& f) {
    std::vector<std::uint8_t> answer;
    bool bAnswered = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ChangeStoreLocked([&] {
        Account* a = FindByName(seat.m_LoggedIn);
        if (!a || a->m_TeamDBKey == 0) return false;  // nobody to answer for: no answer, as a cut request
        // Gives the rules a real set to work on where the account has none stored yet; the true
        // returned below writes it along with the change.
        if (a->m_Team.m_Cards.empty()) a->m_Team.m_Cards = NewTeamCards(a->m_AceCardID);
        std::uint8_t forced = TeamCardRules::kNoForce;
        if (const auto it = m_Failures.find(answerType); it != m_Failures.end()) {
            forced = it->second;
            // Removed as it is taken, so the request after this one is treated normally again.
            m_Failures.erase(it);
        }
        switch (answerType) {
            case TeamCardRules::kSwapAnswer: answer = m_Rules.Swap(a->m_Team, f.body, forced); break;
            case TeamCardRules::kAutoSwapAnswer: answer = m_Rules.AutoSwap(a->m_Team, f.body, forced); break;
            case TeamCardRules::kLevelUpAnswer: answer = m_Rules.LevelUp(a->m_Team, f.body, forced); break;
            case TeamCardRules::kItemEquipAnswer:
                // One request type carries two body layouts, and the body itself decides which
                // class answers it.
                answer = ScriptedCustomizing::IsPlayerForm(f.body)
                             ? ScriptedCustomizing::PlayerItemEquip(a->m_Team, a->m_AceCardID, f.body, forced)
                             : m_Rules.ItemEquip(a->m_Team, f.body, forced);
                break;
            case ScriptedCustomizing::kCustomizeAnswer:
            case ScriptedCustomizing::kCustomizeNameAnswer:
                answer = ScriptedCustomizing::Answer(answerType, a->m_Team, a->m_AceCardID, a->m_AceLook, f.body, forced);
                break;
            case TeamCardRules::kChangeAnswer: answer = m_Rules.Change(a->m_Team, f.body, forced, a->m_AceCardID); break;
            // Of the types ScriptSeat registers, kEmblemEquipAnswer is the one left for this
            // branch.
            default: answer = m_Rules.EmblemEquip(a->m_Team, f.body, forced); break;
        }
        bAnswered = true;
        return true;
        });
    }
    // Still false when nobody with a team is logged in; the request then goes without an answer.
    if (bAnswered) seat.m_Channel.Send(answerType, answer);
}

void ScriptedGameServer::OnMemberCheck(Seat& seat, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    // Read to move past it; the strings stand one after the other in the body.
    r.Str();  // the publisher member id
    // An empty ID gets result 0, because FindByMember matches no account for it.
    const std::string socialUser = r.Str();
    std::vector<std::uint8_t> answer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ReadStoreLocked();
        // A social account already linked to a game account answers 1 with that account.
        if (const Account* a = FindByMember(socialUser))
            answer = PacketBody().U8(1).Guid(a->m_Key).Str(a->m_Name).bytes;
        else
            answer = PacketBody().U8(0).bytes;
    }
    seat.m_Channel.Send(kMemberCheckAnswer, answer);
}

void ScriptedGameServer::OnTutorialEnd(Seat& seat, const GameServerDouble::Frame&) {
    // Result 1 stands unless an account is found, in which case the edit replaces the whole body.
    std::vector<std::uint8_t> answer = PacketBody().U8(1).bytes;
    EditLoggedIn(seat, [&](Account& a) {
        // The guide's pitching match ends its first step with its reward package; the match
        // tutorials before a team put the account at the first step; an account further on in the
        // lobby guide stays where it is.
        const std::optional<GameEndPackage> package = GuidePastItsMatch(a);
        // The larger of the two steps, so the report can move an account forward but not back. It
        // runs after GuidePastItsMatch, which may have moved the step already.
        a.m_TutorialStep = std::max(a.m_TutorialStep, kTutorialDoneStep);
        PacketBody b;
        b.U8(0).U8(a.m_TutorialStep).U32(a.m_Team.m_Point).U32(0);
        if (package)
            b.U8(package->m_Slot).U8(package->m_State).U8(package->m_ItemLv).U32(package->m_ItemID);
        else
            b.U8(0);
        answer = b.bytes;
        return true;
    });
    seat.m_Channel.Send(kTutorialEndAnswer, answer);
}

// Ends the guide's match step and puts the reward into a free slot. It acts only on an account
// with a team that stands exactly at kTutorialTeamStep, and moving the step on is what keeps a
// second match from giving a second package. The caller has to have the account written.
std::optional<GameEndPackage> ScriptedGameServer::GuidePastItsMatch(Account& a) {
    constexpr std::uint8_t kOpen = 3;
    if (a.m_TeamDBKey == 0 || a.m_TutorialStep != kTutorialTeamStep) return std::nullopt;
    // Done before a slot is looked for, so the guide moves on even when the slots are full.
    a.m_TutorialStep = kTutorialPackageStep;
    for (std::size_t i = 0; i < a.m_RewardSlots.size(); ++i) {
        AccountLedger::RewardSlot& slot = a.m_RewardSlots[i];
        // An item ID of 0 marks a free slot. Slots are numbered from 1 for the client, so the one
        // at index 0 is reported as 1.
        if (slot.m_ItemID != 0) continue;
        slot = {kTutorialRewardPackage, kTutorialRewardLevel, kOpen};
        return GameEndPackage{static_cast<std::uint8_t>(i + 1), kOpen, kTutorialRewardLevel, kTutorialRewardPackage};
    }
    return std::nullopt;  // every reward slot full: the guide moves on without one
}

// Accepts a body of exactly one non-zero byte; otherwise `step` is left as it was.
bool ScriptedGameServer::TutorialStepReport(const std::vector<std::uint8_t>& body, std::uint8_t& step) {
    if (body.size() != 1 || body[0] == 0) return false;
    step = body[0];
    return true;
}

void ScriptedGameServer::OnTutorialUpdate(Seat& seat, const GameServerDouble::Frame& f) {
    std::uint8_t step = 0;
    if (!TutorialStepReport(f.body, step)) return;  // a cut, long or zero report changes nothing
    EditLoggedIn(seat, [&](Account& a) {
        // The same step again returns false, which spares rewriting the store. Unlike
        // OnTutorialEnd this takes the client's step as sent, lower ones included.
        if (a.m_TeamDBKey == 0 || a.m_TutorialStep == step) return false;
        a.m_TutorialStep = step;
        return true;
    });
}

void ScriptedGameServer::OnTutorialFinish(Seat& seat, const GameServerDouble::Frame&) {
    std::vector<std::uint8_t> answer;
    const bool found = EditLoggedIn(seat, [&](Account& a) {
        if (a.m_TeamDBKey == 0) return false;
        a.m_TutorialStep = kTutorialFinishedStep;
        answer = PacketBody().U8(a.m_TutorialStep).U8(0).bytes;  // no reward package
        return true;
    });
    // An account without a team is found but leaves the answer empty, so both are checked; neither
    // case is answered.
    if (found && !answer.empty()) seat.m_Channel.Send(kTutorialFinishAnswer, answer);
}

// Past every stored account and every account a seat has made a key for, so two devices signing up
// at once get two users.
std::uint32_t ScriptedGameServer::NextUserIndexLocked() const {
    // The caller must have read the store just before, or accounts made by another server on it
    // are missed. With stored indices 5 and 6 and a pending 7, and a first index no higher than
    // that, the result is 8.
    std::uint32_t next = kFirstUserIndex;
    for (const Account& a : m_Accounts) next = std::max(next, a.m_UserIndex + 1);
    for (const std::unique_ptr<Seat>& seat : m_Seats)
        if (seat->m_Pending) next = std::max(next, seat->m_Pending->m_UserIndex + 1);
    return next;
}

// Points into m_Accounts, so the result holds only under the lock and until the list is next read
// or grows.
ScriptedGameServer::Account* ScriptedGameServer::FindByName(const std::string& name) {
    for (Account& a : m_Accounts)
        if (a.m_Name == name) return &a;
    return nullptr;
}

// An empty ID matches nobody; otherwise accounts made without a member ID would all be taken for
// one another's.
ScriptedGameServer::Account* ScriptedGameServer::FindByMember(const std::string& member) {
    for (Account& a : m_Accounts)
        if (!member.empty() && a.m_MemberID == member) return &a;
    return nullptr;
}

// Name and key must both match. Returns a copy, read fresh through StoredLocked, so it also sees
// what another server wrote to the store.
std::optional<ScriptedGameServer::Account> ScriptedGameServer::AccountOf(const std::string& name, const engine::Guid& key) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    for (const Account& a : StoredLocked())
        if (a.m_Name == name && a.m_Key == key) return a;
    return std::nullopt;
}

std::vector<ScriptedGameServer::Account> ScriptedGameServer::Accounts() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return StoredLocked();
}

// Starts a new sign-in on the seat. The member ID is kept for a unique-key request that brings
// none of its own.
void ScriptedGameServer::OnToken(Seat& seat, const GameServerDouble::Frame& f) {
    const TokenRequest q = TokenRequest::Read(f.body);
    std::vector<std::uint8_t> answer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ReadStoreLocked();
        seat.m_Member = q.m_MemberID;
        // The account of the client before must not be open to whoever connects next; until a
        // login the seat has none.
        seat.m_LoggedIn.clear();
        const Account* a = FindByMember(q.m_MemberID);
        // A known member gets its name and key to log in with; an unknown one just gets its
        // account type back and goes on to ask for a unique key.
        answer = a ? TokenAnswer(0, 1, a->m_AccountType, a->m_Name, a->m_Key) : TokenAnswer(0, 1, q.m_AccountType);
    }
    seat.m_Channel.Send(kTokenAnswer, answer);
}

// Makes a name and key for a new player, or returns the known account's with result 1. The new
// account waits in m_Pending and is not stored until OnCreateAccount confirms it, so a client that
// stops here leaves nothing in the store.
void ScriptedGameServer::OnUniqueKey(Seat& seat, const GameServerDouble::Frame& f) {
    const UniqueKeyRequest q = UniqueKeyRequest::Read(f.body);
    std::vector<std::uint8_t> answer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ReadStoreLocked();
        // The member in the request goes before the one remembered from the token. Both may be
        // empty, and then a new account is made each time.
        const std::string member = q.m_HasMember ? q.m_MemberID : seat.m_Member;
        if (const Account* known = FindByMember(member)) {
            answer = UniqueKeyAnswer(1, known->m_Key, known->m_Name);
        } else {
            Account a;
            a.m_UserIndex = NextUserIndexLocked();
            // The name follows from the user index, so it is as unique as the index: user 12
            // becomes "guest-12".
            a.m_Name = "guest-" + std::to_string(a.m_UserIndex);
            a.m_Key = engine::Guid::NewGuid();
            a.m_AccountType = q.m_AccountType;
            a.m_MemberID = member;
            a.m_Team.m_Point = NewAccountResources().m_Point;
            a.m_Team.m_Cash = NewAccountResources().m_Cash;
            answer = UniqueKeyAnswer(0, a.m_Key, a.m_Name);
            seat.m_Pending = a;
        }
    }
    seat.m_Channel.Send(kUniqueKeyAnswer, answer);
}

void ScriptedGameServer::OnCreateAccount(Seat& seat, const GameServerDouble::Frame& f) {
    const CreateAccountRequest q = CreateAccountRequest::Read(f.body);
    std::vector<std::uint8_t> answer;
    bool created = false;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ChangeStoreLocked([&] {
            // The request must repeat the name and key this seat was given. The name is looked up
            // as well, because another server on the same store may have created that user in the
            // meantime.
            if (!seat.m_Pending || seat.m_Pending->m_Name != q.m_Name || seat.m_Pending->m_Key != q.m_Key ||
                FindByName(q.m_Name)) {
                answer = PacketBody().U8(1).bytes;
                return false;
            }
            Account a = *seat.m_Pending;
            a.m_AccountType = q.m_AccountType;
            m_Accounts.push_back(a);
            answer = CreateAccountAnswer(a.m_Name, a.m_Key, a.m_UserIndex, NewAccountResources());
            // Sets the flag and returns true in one step, which has the new account written.
            return created = true;
        });
        if (created) seat.m_Pending.reset();  // written: the account is the store's now
    }
    seat.m_Channel.Send(kCreateAnswer, answer);
}

// Checks name and key, ties the account to the seat and answers with its state. What the later
// calls need is copied out first, as they run with m_Mutex released.
void ScriptedGameServer::OnLogin(Seat& seat, const GameServerDouble::Frame& f) {
    const LoginRequest q = LoginRequest::Read(f.body);
    LoginAnswer answer;
    bool signedIn = false;
    std::optional<Account> account;
    std::function<void(std::size_t, const Account&)> onSignedIn;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        onSignedIn = m_OnSignedIn;
        ReadStoreLocked();
        const Account* a = FindByName(q.m_Name);
        // An unknown name and a wrong key get the same result.
        if (!a || a->m_Key != q.m_Key) {
            answer.m_Result = 1;
        } else {
            seat.m_LoggedIn = a->m_Name;
            answer.m_UserIndex = a->m_UserIndex;
            // Starts from the new account's values and then puts the stored gold, gems and review
            // state over them.
            answer.m_Resources = NewAccountResources();
            answer.m_Resources.m_Point = a->m_Team.m_Point;
            answer.m_Resources.m_Cash = a->m_Team.m_Cash;
            answer.m_TeamDBKey = a->m_TeamDBKey;
            answer.m_TeamName = a->m_TeamName;
            // Without a team the client is told step 0, whatever step the account holds.
            answer.m_TutorialStep = a->m_TeamDBKey ? a->m_TutorialStep : 0;
            answer.m_Resources.m_MarketReview = a->m_MarketReview;
            answer.m_MarketReviewRemainGames = a->m_MarketReviewRemainGames;
            answer.m_PracticsCount = a->m_PracticsCount;
            signedIn = true;
            account = *a;
        }
    }
    // Called before the answer goes out, so a friend request sent in reply to it is already
    // answered for this user.
    if (signedIn) SignInFriends(seat, q.m_Name);
    if (account && onSignedIn) onSignedIn(seat.m_Index, *account);
    seat.m_Channel.Send(kLoginAnswer, answer.Bytes());
}

// Result 0 with the new count for an account, 1 for none, or the forced result. The count stops at
// 255, since it travels and is stored as one byte: 254 becomes 255 and 255 stays. An answer other
// than 0 leaves the count alone.
std::vector<std::uint8_t> ScriptedGameServer::CountUpAnswer(Account* account, std::optional<std::uint8_t> forced) {
    const std::uint8_t result = forced ? *forced : account ? 0 : 1;
    PacketBody answer;
    answer.U8(result);
    if (result != 0 || account == nullptr) return answer.bytes;
    if (account->m_PracticsCount < 0xFF) ++account->m_PracticsCount;
    return answer.U8(account->m_PracticsCount).bytes;
}

void ScriptedGameServer::OnPracticeCountUp(Seat& seat, const GameServerDouble::Frame& /*f*/) {
    std::vector<std::uint8_t> answer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::optional<std::uint8_t> forced;
        // Taken before the account is looked up, so an armed failure is used up even when nobody
        // is logged in.
        if (const auto it = m_Failures.find(kPracticeCountUpAnswer); it != m_Failures.end()) {
            forced = it->second;
            m_Failures.erase(it);
        }
        ChangeStoreLocked([&] {
            Account* a = FindByName(seat.m_LoggedIn);
            answer = CountUpAnswer(a, forced);
            return a != nullptr;
        });
    }
    seat.m_Channel.Send(kPracticeCountUpAnswer, answer);
}

void ScriptedGameServer::OnMarketReview(Seat& seat, const GameServerDouble::Frame& f) {
    constexpr std::uint8_t kLater = 0, kGiven = 2;
    // The size is tested first, which is what makes reading body[0] valid; an empty body or a
    // value above 2 gets result 1.
    const bool valid = f.body.size() == 1 && f.body[0] <= kGiven;
    std::uint8_t state = 0;
    std::uint32_t gems = 0;
    const bool found = valid && EditLoggedIn(seat, [&](Account& a) {
        // "Later" leaves the review state and starts a countdown of games, lowered by CountGame
        // and EndGame; the other two values become the state itself.
        if (f.body[0] == kLater)
            a.m_MarketReviewRemainGames = kReviewLaterGames;
        else
            a.m_MarketReview = f.body[0];
        state = a.m_MarketReview;
        gems = a.m_Team.m_Cash;
        return true;
    });
    seat.m_Channel.Send(kMarketReviewAnswer, found ? PacketBody().U8(0).U8(state).U32(gems).bytes : PacketBody().U8(1).bytes);
}

void ScriptedGameServer::OnStatisticsInsert(Seat& seat, const GameServerDouble::Frame& f) {
    // A notice: nothing is answered, a cut one is only refused.
    if (f.body.size() != 2) throw std::out_of_range("N_STATISTICS_INSERT: " + std::to_string(f.body.size()) + " bytes, not 2");
    // One value is kept for each type: body[0] is the type, body[1] its value, and a later report
    // replaces the earlier one.
    EditLoggedIn(seat, [&](Account& a) {
        a.m_Statistics[f.body[0]] = f.body[1];
        return true;
    });
}

void ScriptedGameServer::OnStatisticsSelect(Seat& seat, const GameServerDouble::Frame& /*f*/) {
    PacketBody answer;
    const bool found = EditLoggedIn(seat, [&](Account& a) {
        // The answer is result, count, then the pairs in order of type: values 5 for type 1 and 7
        // for type 3 give the bytes 0, 2, 1, 5, 3, 7.
        answer.U8(0).U8(static_cast<std::uint8_t>(a.m_Statistics.size()));
        for (const auto& [type, value] : a.m_Statistics) answer.U8(type).U8(value);
        return false;  // a read changes nothing
    });
    seat.m_Channel.Send(kStatisticsSelectAnswer, found ? answer.bytes : PacketBody().U8(1).bytes);
}

// Lowers the wait until the review is asked for again, stopping at 0; an unknown name or a
// finished wait leaves the store unwritten.
void ScriptedGameServer::CountGame(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    ChangeStoreLocked([&] {
        Account* a = FindByName(name);
        if (!a || a->m_MarketReviewRemainGames == 0) return false;
        --a->m_MarketReviewRemainGames;
        return true;
    });
}

// Books a finished game on the named account and returns the guide's package if this game earned
// one. It counts the review wait down itself, so a game reported here must not be passed to
// CountGame as well.
std::optional<GameEndPackage> ScriptedGameServer::EndGame(const std::string& name, GameEndKind kind, std::uint8_t result) {
    constexpr std::uint8_t kWin = 0;
    const std::uint32_t goal = ScriptedShop::WinBallGoal(m_Packs);
    std::optional<GameEndPackage> package;
    std::lock_guard<std::mutex> lock(m_Mutex);
    ChangeStoreLocked([&] {
        package.reset();
        Account* a = FindByName(name);
        if (!a) return false;
        if (a->m_MarketReviewRemainGames != 0) --a->m_MarketReviewRemainGames;
        // A win fills the win-ball box as the client counts it: two a win, held at the goal.
        if (result == kWin && kind != GameEndKind::Friend) {
            a->m_WinBalls += AccountLedger::kWinBallsPerWin;
            // A goal of 0 means no limit is known and the count runs on. Otherwise it is cut at
            // the goal: with a goal of 9 and 8 held, a win makes 10, kept as 9.
            if (goal != 0) a->m_WinBalls = std::min(a->m_WinBalls, goal);
        }
        // A first normal match ends the guide's match step (the client ends it itself at its first
        // counted match against the substitute), as the guide's pitching match does.
        if (kind == GameEndKind::Normal) package = GuidePastItsMatch(*a);
        return true;
    });
    return package;
}

// Results: 1 for nobody logged in, 2 for an account that has a team, 3 for an unusable request, 0
// with the new team. The checks come before the first change to the account, so a refusal leaves
// it untouched.
void ScriptedGameServer::OnTeamCreate(Seat& seat, const GameServerDouble::Frame& f) {
    const TeamCreateRequest q = TeamCreateRequest::Read(f.body);
    std::vector<std::uint8_t> answer;
    std::string created;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ChangeStoreLocked([&] {
            Account* a = FindByName(seat.m_LoggedIn);
            if (!a) {
                answer = TeamCreateAnswer(1);  // no account logged in on this connection
                return false;
            }
            if (a->m_TeamDBKey != 0) {
                answer = TeamCreateAnswer(2);  // the account has its team
                return false;
            }
            // The sign is tested before the cast, which would turn -1 into a huge index.
            if (q.m_TeamName.empty() || q.m_AceIndex < 0 || static_cast<std::size_t>(q.m_AceIndex) >= q.m_Looks.size()) {
                answer = TeamCreateAnswer(3);  // no name, or no look at the ace's index
                return false;
            }
            // Derived from the user index, so two users cannot get the same key. Elsewhere a key
            // of 0 stands for "no team yet".
            a->m_TeamDBKey = kTeamKeyBase + a->m_UserIndex;
            a->m_TeamIndex = q.m_TeamIndex != 0 ? q.m_TeamIndex : a->m_UserIndex;
            a->m_TeamName = q.m_TeamName;
            a->m_Nation = q.m_Nation;
            a->m_AceCardID = q.m_AceCardID;
            a->m_TeamItemID = q.m_TeamItemID;
            // The team wears the emblem of the item set drawn on the create-team screen.
            const auto emblem = m_TeamItemEmblems.find(q.m_TeamItemID);
            // An item set missing from the table gives the team emblem 0.
            a->m_Team.m_EmblemItemID = emblem != m_TeamItemEmblems.end() ? emblem->second : 0;
            a->m_Team.m_EmblemUID = 0;
            const auto ace = static_cast<std::size_t>(q.m_AceIndex);
            a->m_AceLook = q.m_Looks[ace];
            // The ace's look is kept apart and the others close up in order: with the ace at index
            // 2 of four looks, looks 0, 1 and 3 become 0, 1 and 2. NoticeFor pairs them with the
            // line-up by that place.
            a->m_LineUpLooks.clear();
            for (std::size_t i = 0; i < q.m_Looks.size(); ++i)
                if (i != ace) a->m_LineUpLooks.push_back(q.m_Looks[i]);
            a->m_Team.m_Cards = NewTeamCards(a->m_AceCardID);
            a->m_TutorialStep = kTutorialTeamStep;
            answer = TeamCreateAnswer(0, a->m_TeamDBKey, a->m_TeamIndex, a->m_TeamName);
            // The name is copied because `a` must not be used once the lock is released.
            created = a->m_Name;
            return true;
        });
    }
    // The friend answers know the new team (its name, index and key) from now on.
    if (!created.empty()) SignInFriends(seat, created);
    seat.m_Channel.Send(kTeamCreateAnswer, answer);
}

// Answers for the seat's own team alone. The requested key is echoed, and the play information
// follows as a second message when the team was found.
void ScriptedGameServer::OnBaseInfo(Seat& seat, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint32_t teamKey = r.U32();
    BaseInfoAnswer base;
    base.m_TeamDBKey = teamKey;
    std::optional<Account> found;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        ReadStoreLocked();
        const Account* a = FindByName(seat.m_LoggedIn);
        // Accounts without a team hold key 0, so a request for 0 would match them; it is ruled out
        // here.
        if (a && a->m_TeamDBKey == teamKey && teamKey != 0) found = *a;
    }
    if (!found) {
        seat.m_Channel.Send(kBaseInfoAnswer, base.Bytes());  // team index 0: no team of that key
        return;
    }
    base.m_TeamIndex = found->m_TeamIndex;
    base.m_TeamName = found->m_TeamName;
    base.m_CountryCode = found->m_Nation;
    base.m_AceCardUID = found->m_AceCardID;
    base.m_EmblemItemID = found->m_Team.m_EmblemItemID;
    seat.m_Channel.Send(kBaseInfoAnswer, base.Bytes());
    seat.m_Channel.Send(kPlayInfo, NoticeFor(*found).Bytes());
}

// The set depends on nothing but the ace's ID and the tables read at start, so it can be built
// again whenever an account has no cards stored and comes out the same, card UIDs included.
std::vector<StoredCard> ScriptedGameServer::NewTeamCards(std::uint32_t aceCardID) const {
    std::vector<StoredCard> cards;
    // UIDs run on in dealing order: batters 1 to 9, rotation 10 to 12, the ace 13, the three
    // inventory cards 14 to 16, the bullpen from 17. Without an ace the later ones move down by
    // one.
    std::uint32_t uid = 1;
    auto card = [&](std::uint8_t type, std::uint32_t tbl, std::uint8_t position, std::uint8_t order) {
        StoredCard c;
        c.m_Type = type;
        c.m_UID = uid++;
        c.m_TblID = tbl;
        c.m_Position = position;
        c.m_Order = order;
        cards.push_back(c);
    };
    for (std::uint8_t i = 0; i < 9; ++i) card(kStartBatter, m_LineUp.m_Batters[i], m_LineUp.m_Positions[i], i);
    for (std::uint8_t i = 0; i < 3; ++i) card(kStartPitcher, m_LineUp.m_Pitchers[i], kPitcherPosition, i);
    // The ace starts in the inventory, not in the line-up.
    if (aceCardID != 0) card(kInventory, aceCardID, 0, 0);
    for (std::uint32_t tbl : kNewTeamInventory) card(kInventory, tbl, 0, 0);
    for (const Bullpen::CARD& relief : m_LineUp.m_Bullpen)
        card(kStartPitcher, relief.m_CardID, kPitcherPosition, static_cast<std::uint8_t>(relief.m_OrderNumber));
    return cards;
}

// Lists the filled reward slots, then the free box and the win-ball box, which are always there.
std::vector<PlayInfoBody::PackageSlot> ScriptedGameServer::PackageSlotsOf(const Account& account) const {
    constexpr std::uint8_t kUnlocking = 2, kOpen = 3;
    std::vector<PlayInfoBody::PackageSlot> slots;
    for (std::size_t i = 0; i < account.m_RewardSlots.size(); ++i) {
        const AccountLedger::RewardSlot& held = account.m_RewardSlots[i];
        // Empty slots are left out, but the number still comes from the place: with the first and
        // third filled, the list holds slots 1 and 3.
        if (held.m_ItemID == 0) continue;
        PlayInfoBody::PackageSlot slot;
        slot.m_Number = static_cast<std::uint8_t>(i + 1);
        slot.m_State = held.m_State;
        slot.m_ItemID = held.m_ItemID;
        slot.m_ItemLv = held.m_ItemLv;
        slots.push_back(slot);
    }
    // The free box: open once its wait since its last opening has run, else unlocking for the rest.
    PlayInfoBody::PackageSlot freeBox;
    freeBox.m_Number = PackDraws::kFreeBoxSlot;
    const std::uint32_t opened = account.m_BoxOpened[0];
    const std::uint32_t now = ScriptedShop::NowSeconds();
    // Taking the smaller time keeps the unsigned difference from wrapping when the clock stands
    // before the stored opening: opened at 100 and now 90 gives 0 waited.
    const std::uint32_t waited = opened == 0 ? 0 : now - std::min(now, opened);
    const std::uint32_t wait = ScriptedShop::BoxWait(m_Packs, PackDraws::kFreeBoxSlot);
    freeBox.m_State = opened == 0 || waited >= wait ? kOpen : kUnlocking;
    // The subtraction happens only while waited is below wait, so it cannot go under zero: a wait
    // of 3600 with 1000 gone leaves 2600.
    freeBox.m_RemainSec = freeBox.m_State == kOpen ? 0 : wait - waited;
    slots.push_back(freeBox);
    // The win-ball box with its count; the client opens it at the goal.
    PlayInfoBody::PackageSlot win;
    win.m_Number = PackDraws::kWinBallBoxSlot;
    win.m_Count = account.m_WinBalls;
    const std::uint32_t goal = ScriptedShop::WinBallGoal(m_Packs);
    // Without a goal the box stays closed, however many balls are held.
    win.m_State = goal != 0 && account.m_WinBalls >= goal ? kOpen : 0;
    slots.push_back(win);
    return slots;
}

PlayInfoBody ScriptedGameServer::NoticeFor(const Account& account) const {
    PlayInfoBody notice;
    notice.m_Achievements = m_Seats.front()->m_Achievements.HeldAchievements(account.m_Progress);
    notice.m_EventLeague = kSampleEventSeconds;  // a challenge event runs
    notice.m_Challenges = account.m_Progress.m_Challenges;
    notice.m_EventRewards = account.m_Progress.m_PastRewards;
    notice.m_PackageSlots = PackageSlotsOf(account);
    notice.m_Cards = m_Rules.NoticeCards(account.m_Team.m_Cards.empty() ? NewTeamCards(account.m_AceCardID)
                                                                              : account.m_Team.m_Cards);
    // Each line-up card and the ace wear the look sent at team creation, wherever they stand now.
    std::vector<std::uint32_t> lineUp(m_LineUp.m_Batters.begin(), m_LineUp.m_Batters.end());
    // Batters at 0 to 8, then pitchers at 9 to 11, the places the kept looks are matched with. The
    // cards are found by their table ID, so one that was swapped elsewhere keeps its look.
    lineUp.insert(lineUp.end(), m_LineUp.m_Pitchers.begin(), m_LineUp.m_Pitchers.end());
    for (std::size_t i = 0; i < account.m_LineUpLooks.size() && i < lineUp.size(); ++i)
        for (PlayInfoCard& c : notice.m_Cards)
            if (c.m_TblCardID == lineUp[i]) {
                // Given to the first card of that ID; a second copy of it keeps the look it had.
                c.m_Look = account.m_LineUpLooks[i];
                break;
            }
    // Runs after the line-up's looks, so the ace's own look wins when the same card is in the
    // line-up too.
    for (PlayInfoCard& c : notice.m_Cards)
        if (account.m_AceCardID != 0 && c.m_TblCardID == account.m_AceCardID) {
            c.m_Look = account.m_AceLook;
            break;
        }
    return notice;
}

namespace {

// One unreadable line throws for the whole store; the caller's assignment then does not happen and
// its list stays as it was.
std::vector<ScriptedGameServer::Account> AccountsOf(const std::vector<std::string>& lines) {
    std::vector<ScriptedGameServer::Account> accounts;
    for (const std::string& line : lines) accounts.push_back(ScriptedGameServer::ReadStoreLine(line));
    return accounts;
}

}  // namespace

// Replaces the list, which ends the life of pointers got from FindByName or FindByMember. Without
// a store it does nothing.
void ScriptedGameServer::ReadStoreLocked() {
    if (m_Store) m_Accounts = AccountsOf(m_Store->Read());
}

// Serves the const readers: it returns the store's accounts without touching m_Accounts.
std::vector<ScriptedGameServer::Account> ScriptedGameServer::StoredLocked() const {
    return m_Store ? AccountsOf(m_Store->Read()) : m_Accounts;
}

// Reads the store, applies the change to m_Accounts and writes the result, with one Change object
// held from the read to the write. m_Mutex must be held by the caller.
void ScriptedGameServer::ChangeStoreLocked(const std::function<bool()>& change) {
    if (!m_Store) {
        change();
        return;
    }
    StoreFile::Change held = m_Store->Begin();
    m_Accounts = AccountsOf(held.Lines());
    // Nothing is written, and the next read drops what the change did in memory. Without a store
    // there is no such read, so a change that returns false must leave the accounts untouched.
    if (!change()) return;
    std::vector<std::string> lines;
    // The whole list is written anew, which also brings shorter, older lines to the full layout.
    for (const Account& a : m_Accounts) lines.push_back(StoreLine(a));
    held.Write(lines);
}

}  // namespace ballpark::server
