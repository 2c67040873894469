/*
 * Routes mail, invitations and battle requests between accounts that sit on different game
 * channels. Attach ties a channel to an account and registers one handler per request type; each
 * handler reads its body, works on the accounts under m_Mutex and returns a list of pushes, which
 * are sent in order once the lock is released. Accounts are created on first use and never erased,
 * so a box outlives the channel it was attached to, and mail for an account without a channel
 * waits there. Accepted invitations are passed on to ScriptedFriends, which keeps the friendships.
 */
#include "tools/server/ScriptedFriendMail.h"

#include <algorithm>
#include <stdexcept>

#include "engine/text/Utf.h"
#include "engine/time/DateTime.h"

namespace ballpark::server {
namespace {

constexpr std::uint16_t kMailList = 4106, kMailListAnswer = 4107;
constexpr std::uint16_t kMessage = 4119, kMessageAnswer = 4120, kMessagePush = 4121;
constexpr std::uint16_t kInvite = 4104, kInviteAnswer = 4105, kInvitePush = 4101;
constexpr std::uint16_t kInviteResponse = 4102, kInviteResponseAnswer = 4103;
constexpr std::uint16_t kBattleRequest = 4108, kBattleRequestAnswer = 4109;
constexpr std::uint16_t kBattleResponse = 4110, kBattleResponseAnswer = 4111;
constexpr std::uint16_t kBattleCancel = 4116;
constexpr std::uint16_t kFriendInfo = 4115;
constexpr std::uint8_t kNotFound = 4;
constexpr std::uint8_t kNoInvitation = 1, kFriendsFull = 10;
constexpr std::uint8_t kAccept = 0;

PacketBody& I32(PacketBody& b, std::int32_t v) { return b.U32(static_cast<std::uint32_t>(v)); }
std::int32_t ReadI32(BodyReader& r) { return static_cast<std::int32_t>(r.U32()); }

// Packs year, month and day into one number, so a change of day is a plain inequality.
int Today() {
    const engine::DateTime now = engine::DateTime::Now();
    return now.year * 10000 + now.month * 100 + now.day;
}

}  // namespace

void ScriptedFriendMail::SetBattleListener(const std::string& host, int port) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_BattleHost = host;
    m_BattlePort = port;
}

// Creates the account when it is not attached yet. Attach leaves battlePort alone, so the two
// calls may come in either order.
void ScriptedFriendMail::SetBattleSeat(std::int32_t userIndex, int port) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Accounts[userIndex].battlePort = port;
}

// The account map keeps the channel's address and the channel's handlers keep this object's, so
// both must live for as long as requests can arrive.
void ScriptedFriendMail::Attach(GameServerDouble& channel, std::int32_t userIndex, std::int32_t teamIndex,
                                const std::string& teamName) {
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        // One client a channel: an account signed in on it before is no longer reached there.
        for (auto& [index, held] : m_Accounts)
            if (held.channel == &channel) held.channel = nullptr;
        // Only the channel and the team are replaced, so a returning account keeps its box, its
        // daily count and its battle port.
        Account& account = m_Accounts[userIndex];
        account.channel = &channel;
        account.teamIndex = teamIndex;
        account.teamName = teamName;
    }
    // Each request is answered under the lock; what it sends goes out after it, a cut body sends nothing.
    auto on = [this, &channel, userIndex](std::uint16_t type, std::vector<Push> (ScriptedFriendMail::*handler)(std::int32_t, const Frame&)) {
        channel.On(type, [this, userIndex, handler](GameServerDouble&, const Frame& f) {
            std::vector<Push> pushes;
            try {
                std::lock_guard<std::mutex> lock(m_Mutex);
                // The handlers read all their fields before they change anything, so a cut body
                // throws with the accounts untouched and pushes still empty.
                pushes = (this->*handler)(userIndex, f);
            } catch (const std::out_of_range&) {
                return;
            }
            // A push without a channel is dropped; a mail it announced is already in the box.
            for (const Push& push : pushes)
                if (push.channel) push.channel->Send(push.type, push.body);
        });
    };
    on(kMailList, &ScriptedFriendMail::OnMailList);
    on(kMessage, &ScriptedFriendMail::OnMessage);
    on(kInvite, &ScriptedFriendMail::OnInvite);
    on(kInviteResponse, &ScriptedFriendMail::OnInviteAnswer);
    on(kBattleRequest, &ScriptedFriendMail::OnBattleRequest);
    on(kBattleResponse, &ScriptedFriendMail::OnBattleResponse);
    on(kBattleCancel, &ScriptedFriendMail::OnBattleCancel);
}

void ScriptedFriendMail::UseFriends(ScriptedFriends* friends) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Friends = friends;
}

void ScriptedFriendMail::Invite(std::int32_t from, std::int32_t to) {
    Push push;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const Account* inviter = Find(from);
        if (!inviter || from == to) return;
        const Account copy = *inviter;
        // An unknown target gets an account here, so the invitation waits in a box without a
        // channel until that account attaches.
        push = InviteLocked(from, copy, m_Accounts[to]);
    }
    if (push.channel) push.channel->Send(push.type, push.body);
}

// The caller holds m_Mutex, which guards the uid counter and the box, and sends the returned push
// after releasing it.
ScriptedFriendMail::Push ScriptedFriendMail::InviteLocked(std::int32_t self, const Account& inviter, Account& target) {
    const Mail invitation{m_NextMailUID++, self, inviter.teamName, 0};
    target.box.push_back(invitation);
    PacketBody push;
    push.U8(0);
    I32(push, 0);
    I32(push, 0);
    I32(push, self);
    push.Str(inviter.teamName);
    Entry(push, invitation);
    return {target.channel, kInvitePush, push.bytes};
}

std::vector<ScriptedFriendMail::Mail> ScriptedFriendMail::Mails(std::int32_t userIndex) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    auto it = m_Accounts.find(userIndex);
    return it == m_Accounts.end() ? std::vector<Mail>{} : it->second.box;
}

// The caller holds m_Mutex. The pointer stays valid when further accounts are added, since
// std::map does not move its elements.
ScriptedFriendMail::Account* ScriptedFriendMail::Find(std::int32_t userIndex) {
    auto it = m_Accounts.find(userIndex);
    return it == m_Accounts.end() ? nullptr : &it->second;
}

void ScriptedFriendMail::Entry(PacketBody& b, const Mail& mail) {
    I32(b, mail.uid);
    I32(b, mail.sender);
    b.Str(mail.text).U8(mail.kind).U16(kRemainHours);
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnMailList(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    // The start mail id is only echoed; the start row alone decides where the page begins.
    const std::int32_t startMail = ReadI32(r);
    const std::int32_t startRow = std::max(0, ReadI32(r));
    const std::uint8_t page = std::min(r.U8(), kMailPage);
    // Not null in any handler: Attach creates the entry for self before it registers them.
    Account& account = *Find(self);
    const auto from = static_cast<std::size_t>(startRow);
    // The comparison guards the subtraction, which would wrap for a row past the end. In a box of
    // 35 mails, start row 30 with page 30 gives 5 entries and start row 40 gives none.
    const std::size_t count = from < account.box.size() ? std::min<std::size_t>(page, account.box.size() - from) : 0;
    PacketBody b;
    b.U8(0);
    I32(b, startMail);
    I32(b, startRow);
    b.U8(page);
    I32(b, 0);
    b.U8(static_cast<std::uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) Entry(b, account.box[from + i]);
    return {{account.channel, kMailListAnswer, b.bytes}};
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnMessage(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    const std::int32_t receiver = ReadI32(r);
    // Read and dropped, to bring the reader to the text.
    ReadI32(r);
    const std::string text = r.Str();
    Account& sender = *Find(self);
    // A new account has day 0, which no date equals, so its first message starts the count too.
    if (sender.day != Today()) {
        sender.day = Today();
        sender.sentToday = 0;
    }
    const std::size_t units = engine::Utf16Length(text);
    Account* target = Find(receiver);
    std::uint8_t result = 0;
    // The first failing test decides: once ten are sent, the result is 1 whatever the text or the
    // receiver. A refused message does not raise sentToday.
    if (sender.sentToday >= kMessagesADay)
        result = 1;
    else if (units < kMinUnits || units > kMaxUnits)
        result = 2;
    else if (!target || receiver == self)
        result = 3;
    PacketBody answer;
    answer.U8(result);
    I32(answer, receiver);
    answer.U8(0);
    if (result != 0) return {{sender.channel, kMessageAnswer, answer.bytes}};
    ++sender.sentToday;
    // One message becomes two mails with uids of their own: with the counter at 5, the sender's
    // copy gets 5 and the receiver's 6. In each, the sender field names the other side.
    const Mail sent{m_NextMailUID++, receiver, text, 2};
    const Mail received{m_NextMailUID++, self, text, 1};
    sender.box.push_back(sent);
    target->box.push_back(received);
    Entry(answer, sent);
    PacketBody push;
    Entry(push, received);
    return {{sender.channel, kMessageAnswer, answer.bytes}, {target->channel, kMessagePush, push.bytes}};
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnInvite(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    const std::int32_t teamKey = ReadI32(r);
    Account& inviter = *Find(self);
    // Leaving out self means that inviting one's own team gives result 3, unless another account
    // has the same key. Among several matches the lowest user index wins, that being the map's
    // order.
    auto it = std::find_if(m_Accounts.begin(), m_Accounts.end(),
                           [&](const auto& held) { return held.second.teamIndex == teamKey && held.first != self; });
    PacketBody answer;
    I32(answer, teamKey);
    if (it == m_Accounts.end()) {
        answer.U8(3);
        return {{inviter.channel, kInviteAnswer, answer.bytes}};
    }
    answer.U8(0);
    return {{inviter.channel, kInviteAnswer, answer.bytes}, InviteLocked(self, inviter, it->second)};
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnInviteAnswer(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t response = r.U8();
    const std::int32_t mailUID = ReadI32(r);
    const std::int32_t inviterIndex = ReadI32(r);
    Account& account = *Find(self);
    const std::size_t held = account.box.size();
    // The id alone is not enough: a message, or an invitation from someone else, stays in the box
    // and gives result 1. An unchanged box size shows that nothing matched.
    std::erase_if(account.box, [&](const Mail& mail) { return mail.uid == mailUID && mail.kind == 0 && mail.sender == inviterIndex; });
    std::uint8_t result = held == account.box.size() ? kNoInvitation : 0;
    std::vector<Push> pushes;
    // The invitation has left the box by now, so an acceptance refused for a full list uses it up
    // as well. The calls below take the lock of ScriptedFriends while m_Mutex is held; code
    // holding that lock must therefore not call into this class, or the two can deadlock.
    if (result == 0 && response == kAccept && m_Friends) {
        const auto me = static_cast<std::uint32_t>(self), inviter = static_cast<std::uint32_t>(inviterIndex);
        const bool made = m_Friends->MakeFriends(me, inviter);
        // A pair that are friends already stay so; otherwise a refusal is the cap's or a user the
        // friend answers do not know.
        if (!made && !m_Friends->FriendInfo(me, inviter, mailUID)) {
            const bool full = m_Friends->FriendsOf(me).size() >= ScriptedFriends::kMaxFriends ||
                              m_Friends->FriendsOf(inviter).size() >= ScriptedFriends::kMaxFriends;
            result = full ? kFriendsFull : kNoInvitation;
        }
        if (made) {
            if (const auto info = m_Friends->FriendInfo(me, inviter, mailUID)) pushes.push_back({account.channel, kFriendInfo, *info});
            if (const Account* other = Find(inviterIndex))
                if (const auto info = m_Friends->FriendInfo(inviter, me, -1)) pushes.push_back({other->channel, kFriendInfo, *info});
        }
    }
    PacketBody answer;
    answer.U8(result);
    I32(answer, 0);
    I32(answer, mailUID);
    // Puts the answer ahead of the friend notices collected above, so the client gets its result
    // first.
    pushes.insert(pushes.begin(), Push{account.channel, kInviteResponseAnswer, answer.bytes});
    return pushes;
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnBattleRequest(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    const std::int32_t target = ReadI32(r);
    r.Str();
    Account& requester = *Find(self);
    // An account that asks itself is treated as not found.
    Account* asked = target != self ? Find(target) : nullptr;
    PacketBody answer;
    I32(answer, target);
    answer.Str(asked ? asked->teamName : "").U8(asked ? 0 : kNotFound);
    if (!asked) return {{requester.channel, kBattleRequestAnswer, answer.bytes}};
    PacketBody push;
    I32(push, self);
    push.Str(requester.teamName);
    // The friend's push goes out before the requester's answer and carries the same type number as
    // the request.
    return {{asked->channel, kBattleRequest, push.bytes}, {requester.channel, kBattleRequestAnswer, answer.bytes}};
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnBattleResponse(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t response = r.U8();
    const std::int32_t requesterIndex = ReadI32(r);
    Account& responder = *Find(self);
    Account* requester = Find(requesterIndex);
    // Builds the body for one side. Each side gets the port of its own seat, or the listener's
    // when battlePort is 0, so the two may be sent to different ports.
    auto body = [&](std::int32_t own, std::int32_t other, std::int32_t battleID) {
        const Account* to = Find(own);
        const int port = to && to->battlePort ? to->battlePort : m_BattlePort;
        PacketBody b;
        b.U8(0);
        I32(b, own);
        I32(b, other);
        b.U8(response);
        if (response == 0) {
            b.Str(m_BattleHost);
            I32(b, port);
            I32(b, battleID);
        }
        return b.bytes;
    };
    // With an unknown requester nothing is sent, not even to the responder.
    if (!requester) return {};
    if (response != 0) return {{requester->channel, kBattleResponseAnswer, body(requesterIndex, self, 0)}};
    // Both sides get the same id; a declined request uses none up.
    const std::int32_t battleID = m_NextBattleID++;
    return {{requester->channel, kBattleResponseAnswer, body(requesterIndex, self, battleID)},
            {responder.channel, kBattleResponseAnswer, body(self, requesterIndex, battleID)}};
}

std::vector<ScriptedFriendMail::Push> ScriptedFriendMail::OnBattleCancel(std::int32_t self, const Frame& f) {
    BodyReader r(f.body);
    // The flag and the own index in the body are skipped: the push names the account this channel
    // was attached with.
    r.U8();
    ReadI32(r);
    const std::int32_t target = ReadI32(r);
    Account* asked = Find(target);
    if (!asked) return {};
    PacketBody push;
    push.U8(0);
    I32(push, 0);
    I32(push, self);
    return {{asked->channel, kBattleCancel, push.bytes}};
}

}  // namespace ballpark::server
