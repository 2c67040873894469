#pragma once
// The bodies of sign-in as the game channel and the client lay them out: the answers the server
// sends, built from plain records, and the requests it receives, read into plain records. They are
// the one encoding of these packets on the server side, shared by the scripted server and the tests
// that script answers of their own.
//
//   A_TOKEN_AUTH 4134                    uint8 server-account flag; int32 result; uint8 type; string
//                                        name; GUID key
//   A_GAMEACCOUNT_UNIQUEKEY_CREATE 4002  uint8 result; results 0 and 1: GUID key; string name
//   A_GAMEACCOUNT_CREATE_THIRD_PARTY 4004  uint8 result; 0: string name; GUID key; uint32 user index;
//                                        uint32 points, cash, balls, tickets; uint16 inventory
//   A_GAMEACCOUNT_LOGIN_THIRD_PARTY 4006 uint8 result; 0: int32 user index; resources; int32 team key;
//                                        string team name; uint16 new mails; uint32 flags; int32
//                                        attendance; uint8 tutorial step; uint8 change device; uint16
//                                        games before the review prompt; uint8 advert views; uint8
//                                        practice count. 3: int32 user index; resources; int32 team
//                                        index; string team name
//     resources                          int32 points, cash, balls; uint32 tickets; uint32 recharge
//                                        seconds; uint16 inventory; uint8 mission slots; uint8 review
//   A_TEAM_CREATE 4012                   uint8 result; 0: uint32 team key; uint32 team index; string name
//   A_GAME_BASEINFO 4014                 uint32 team key; uint32 team index (0 ends it); string name;
//                                        uint16 level; uint32 exp; uint16 country; uint32 ace card id;
//                                        uint32 emblem item id; uint16 0; uint8 customising used;
//                                        string emblem name; 10 bytes customising data
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/guid/Guid.h"
#include "tools/server/GameServerDouble.h"
#include "tools/server/PlayInfoBody.h"

namespace ballpark::server {

std::vector<std::uint8_t> TokenAnswer(std::uint8_t serverAccount, std::int32_t result, std::uint8_t type = 0,
                                      const std::string& name = "", const engine::Guid& key = engine::Guid());
std::vector<std::uint8_t> UniqueKeyAnswer(std::uint8_t result, const engine::Guid& key = engine::Guid(),
                                          const std::string& name = "");

struct AccountResources {
    std::uint32_t m_Point = 0;
    std::uint32_t m_Cash = 0;
    std::uint32_t m_Ball = 0;
    std::uint32_t m_PlayTicket = 0;
    std::uint32_t m_RechargeSec = 0;
    std::uint16_t m_ItemInvenCnt = 0;
    std::uint8_t m_MissionSlotCnt = 0;
    std::uint8_t m_MarketReview = 0;
};

// Result 0: the new account.
std::vector<std::uint8_t> CreateAccountAnswer(const std::string& name, const engine::Guid& key, std::uint32_t userIndex,
                                              const AccountResources& res);

struct LoginAnswer {
    std::uint8_t m_Result = 0;
    std::uint32_t m_UserIndex = 0;
    AccountResources m_Resources;
    std::uint32_t m_TeamDBKey = 0;   // result 0
    std::uint32_t m_TeamIndex = 0;   // result 3
    std::string m_TeamName;
    std::uint16_t m_NewMailCount = 0;
    std::uint32_t m_Flags = 0;
    std::int32_t m_AttendanceCount = 0;
    std::uint8_t m_TutorialStep = 0;
    std::uint8_t m_ChangeDevice = 0;
    std::uint16_t m_MarketReviewRemainGames = 0;
    std::uint8_t m_AdsViewCount = 0;
    std::uint8_t m_PracticsCount = 0;

    // Results 0 and 3 carry their fields; any other result is the result byte alone.
    std::vector<std::uint8_t> Bytes() const;
};

std::vector<std::uint8_t> TeamCreateAnswer(std::uint8_t result, std::uint32_t teamKey = 0, std::uint32_t teamIndex = 0,
                                           const std::string& name = "");

struct BaseInfoAnswer {
    std::uint32_t m_TeamDBKey = 0;
    std::uint32_t m_TeamIndex = 0;
    std::string m_TeamName;
    std::uint16_t m_TeamLevel = 1;
    std::uint32_t m_TeamExp = 0;
    std::uint16_t m_CountryCode = 0;
    std::uint32_t m_AceCardUID = 0;
    std::uint32_t m_EmblemItemID = 0;
    std::uint8_t m_UsedCustomizing = 0;
    std::string m_TeamEmblemName;
    std::array<std::uint8_t, 10> m_TCDataList{};

    std::vector<std::uint8_t> Bytes() const;
};

// ---------------------------------------------------------------- requests

// R_TOKEN_AUTH 4133.
struct TokenRequest {
    std::uint8_t m_AccountType = 0;
    std::string m_ProjectID;
    std::string m_MemberID;
    std::string m_Token;
    static TokenRequest Read(const std::vector<std::uint8_t>& body);
};

// R_GAMEACCOUNT_UNIQUEKEY_CREATE 4001.
struct UniqueKeyRequest {
    std::uint8_t m_AccountType = 0;
    bool m_HasMember = false;
    std::string m_MemberID;
    std::string m_UserID;
    static UniqueKeyRequest Read(const std::vector<std::uint8_t>& body);
};

// R_GAMEACCOUNT_CREATE_THIRD_PARTY 4003.
struct CreateAccountRequest {
    std::uint8_t m_AccountType = 0;
    std::string m_Name;
    engine::Guid m_Key;
    static CreateAccountRequest Read(const std::vector<std::uint8_t>& body);
};

// R_GAMEACCOUNT_LOGIN_THIRD_PARTY 4005.
struct LoginRequest {
    std::string m_Name;
    std::uint8_t m_AccountType = 0;
    engine::Guid m_Key;
    std::string m_Version;
    std::string m_DeviceID;
    static LoginRequest Read(const std::vector<std::uint8_t>& body);
};

// R_TEAM_CREATE 4011: the team and the looks of its players (the ace's at m_AceIndex).
struct TeamCreateRequest {
    std::uint32_t m_TeamIndex = 0;
    std::string m_TeamName;
    std::uint16_t m_Nation = 0;
    std::uint32_t m_AceCardID = 0;
    std::int32_t m_AceIndex = 0;
    std::uint32_t m_TeamItemID = 0;
    std::vector<PlayInfoLook> m_Looks;
    static TeamCreateRequest Read(const std::vector<std::uint8_t>& body);
};

}  // namespace ballpark::server
