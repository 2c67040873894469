#pragma once
// The friend mail, messages, invitations and friend-battle requests of scripted game channels. One
// ScriptedFriendMail holds every attached account's mail box; each game channel (one account, one
// client) is attached with its account, and what one account sends another arrives on the other's
// channel as the server's push. Every rule below is the server's own: the client's checks come on top.
//
//   R_FRIEND_SELECT_MAIL_LIST 4106  int32 start mail id, int32 start row, uint8 page size (30 at most):
//                                   4107 result 0 with that page of the account's mails, newest last
//   R_FRIEND_MESSAGE 4119           int32 receiver, int32 receiver's team, string text: 1 to 24 UTF-16
//                                   units and ten a day per sender; 4120 result 0 with the stored
//                                   message (kind 2, the receiver's index), and 4121 to the receiver
//                                   (kind 1, the sender's index); result 1 past ten, 2 for a length
//                                   outside 1-24, 3 for a receiver not attached
//   R_FRIEND_MAIL_ADD 4104          int32 team key: an invitation (kind 0, titled with the inviter's
//                                   team name) into that team's box, 4105 result 0 and 4101 to it;
//                                   result 3 for a team not attached
//   R_FRIEND_REQUEST_RESPONSE 4102  uint8 response (0 accept, else decline), int32 mail id, int32
//                                   inviter: the invitation leaves the box; 4103 with the mail id and
//                                   result 0, 1 when the box holds no invitation of that id from that
//                                   inviter; with the friend answers given (UseFriends) an accepted
//                                   invitation makes the two friends on both sides (result 10, no
//                                   friendship, when either has ScriptedFriends::kMaxFriends; 1 for a
//                                   user the friend answers do not know) and each
//                                   gets N_FRIEND_INFO 4115 with the other as its new friend (the
//                                   invited one's carrying the invitation's mail id, the inviter's -1)
//   R_FRIEND_BATTLE_REQUEST 4108    int32 friend: 4108 to the friend (requester's index and team
//                                   name) and 4109 result 0; 4 (not found) for a friend not attached
//   R_FRIEND_BATTLE_RESPONSE 4110   uint8 response, int32 requester: accepted (0), 4111 to both with
//                                   the battle listener (127.0.0.1 and the port SetBattleListener
//                                   gave) and a new friend battle id; else 4111 to the requester
//                                   with the response and no address
//   N_FRIEND_BATTLE_CANCEL 4116     uint8 0, int32 own, int32 friend: 4116 to the friend (flag 0)
//
// Invite puts an invitation into an account's box as 4104 does, for the friend answers' add-by-ID.
// Mails keep 72 hours. The day of the ten-a-day count is the server's local date.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tools/server/GameServerDouble.h"
#include "tools/server/ScriptedFriends.h"

namespace ballpark::server {

class ScriptedFriendMail {
public:
    static constexpr int kMessagesADay = 10;
    static constexpr std::size_t kMinUnits = 1;
    static constexpr std::size_t kMaxUnits = 24;
    static constexpr std::uint8_t kMailPage = 30;
    static constexpr std::uint16_t kRemainHours = 72;

    struct Mail {
        std::int32_t uid = 0;
        std::int32_t sender = 0;  // the other account's user index
        std::string text;
        std::uint8_t kind = 0;    // 0 invitation, 1 received, 2 sent
    };

    // The battle room the accepted friend battles go to; an account given a seat of its own (a battle
    // room's seat port) is sent there instead.
    void SetBattleListener(const std::string& host, int port);
    void SetBattleSeat(std::int32_t userIndex, int port);
    // Answers the friend requests of this channel for the account (an account attached to the channel
    // before is no longer reached there).
    void Attach(GameServerDouble& channel, std::int32_t userIndex, std::int32_t teamIndex, const std::string& teamName);
    // The friendships an accepted invitation makes (borrowed; none: the invitation only leaves the box).
    void UseFriends(ScriptedFriends* friends);
    // An invitation from one account into the other's box, pushed (4101) to its channel when it is
    // attached; nothing for an inviter never attached.
    void Invite(std::int32_t from, std::int32_t to);
    // The account's mail box, in arrival order.
    std::vector<Mail> Mails(std::int32_t userIndex) const;

private:
    struct Account {
        GameServerDouble* channel = nullptr;
        std::int32_t teamIndex = 0;
        std::string teamName;
        std::vector<Mail> box;
        int sentToday = 0;
        int day = 0;
        int battlePort = 0;  // 0: the listener's
    };
    struct Push {
        GameServerDouble* channel = nullptr;
        std::uint16_t type = 0;
        std::vector<std::uint8_t> body;
    };
    using Frame = GameServerDouble::Frame;

    std::vector<Push> OnMailList(std::int32_t self, const Frame& f);
    std::vector<Push> OnMessage(std::int32_t self, const Frame& f);
    std::vector<Push> OnInvite(std::int32_t self, const Frame& f);
    std::vector<Push> OnInviteAnswer(std::int32_t self, const Frame& f);
    std::vector<Push> OnBattleRequest(std::int32_t self, const Frame& f);
    std::vector<Push> OnBattleResponse(std::int32_t self, const Frame& f);
    std::vector<Push> OnBattleCancel(std::int32_t self, const Frame& f);
    static void Entry(PacketBody& b, const Mail& mail);
    // The invitation into the target's box and its push.
    Push InviteLocked(std::int32_t self, const Account& inviter, Account& target);
    Account* Find(std::int32_t userIndex);

    mutable std::mutex m_Mutex;
    std::map<std::int32_t, Account> m_Accounts;
    std::int32_t m_NextMailUID = 1;
    std::int32_t m_NextBattleID = 1;
    std::string m_BattleHost = GameServerDouble::host();
    int m_BattlePort = 0;
    ScriptedFriends* m_Friends = nullptr;
};

}  // namespace ballpark::server
