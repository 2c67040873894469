#pragma once
// The mail box's and the rank list's answers of a scripted game channel. The box is the same for
// every account (SetMails) but for the mails an account has received, which its ledger (the shop's,
// AccountLedger) keeps, so a received mail stays received across sign-ins and the server's restarts.
//
//   R_MAIL_LIST 4022   uint8 page from 1: 4023 result 0, the page, the total, and mails
//                      (page - 1) * kPageSize to page * kPageSize - 1 of the account's box, in order
//                      (none past the end).
//   R_MAIL_RECV 4024   uint32 mail id, uint32 item id, uint32 count, uint32 random-grade id: the mail
//                      leaves the box and its attachment is granted, both kept on the ledger before
//                      the answer: gold (item 10000001) and gems (10000002, the shipped item table's
//                      money rows) to the wallet, a stack to the one record of its table id (its count
//                      grows), anything else as a new item record. 4025 result 0 with the wallet's
//                      totals, the mail id removed, the granted record (none for money), the tickets
//                      and recharge seconds (SetTickets) and a further amount of 0. A mail id the box
//                      lacks (never there, or received): result 1.
//   R_RANK_LIST 4068   uint8 page (RANK_PAGE), uint8 league level: 4069 with the page SetRankPage gave
//                      for that page and level, else SampleRankPage's.
// A request that cannot be read, or whose ledger cannot be kept, gets no answer.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

class ScriptedShop;

class ScriptedMail {
public:
    static constexpr std::uint8_t kPageSize = 20;
    static constexpr std::uint32_t kGoldItemID = 10000001;
    static constexpr std::uint32_t kGemItemID = 10000002;
    static constexpr std::uint32_t kFirstItemUID = 700000;

    struct Mail {
        std::uint32_t m_MailUID = 0;
        std::uint8_t m_Kind = 0;
        std::string m_Title;
        std::string m_Body;
        std::uint32_t m_ItemID = 0;
        std::uint32_t m_Count = 0;
        std::uint32_t m_RandomGradeID = 0;
        std::uint16_t m_RemainHour = 0;
        bool m_bStack = false;  // the attachment stacks on the record of its table id
    };
    struct Rank {
        std::uint32_t m_Rank = 0;
        std::int32_t m_RankVar = 0;
        std::uint16_t m_CountryCode = 0;
        std::string m_Name;
        std::uint32_t m_RankPoint = 0;
    };
    struct RankPage {
        std::uint8_t m_Result = 0;
        std::uint32_t m_MyRank = 0;
        std::uint32_t m_RankerCount = 0;
        std::uint32_t m_SeasonRemainSec = 0;
        std::vector<Rank> m_ListA;  // the previous season's top rankers
        std::vector<Rank> m_ListB;  // the top of the ranking
        std::vector<Rank> m_ListC;  // around the user
    };

    // The mails answer from and grant to the ledger of the shop (gold and gems a mail brings are the
    // shop's to spend).
    ScriptedMail(GameServerDouble& channel, ScriptedShop& wallet);

    // Every account's box before it receives any.
    void SetMails(const std::vector<Mail>& mails);
    void SetTickets(std::uint32_t tickets, std::uint32_t rechargeSec);
    void SetRankPage(std::uint8_t page, std::uint8_t leagueLevel, const RankPage& answer);

    // A box of `count` mails, one of each kind of thing a mail gives in turn: gold, gems, a stack
    // of emblem coins (table id 10000003), a piece of team equipment (50000100), a piece of player
    // equipment (20009001) and an emblem (70000001), ids from 1.
    static std::vector<Mail> SampleMails(std::uint32_t count);
    // A ranking of 40 entries for the page and level, the user 32nd in it: list A the previous
    // season's first three, list B ranks 1 to 10, list C ranks 31 to 33. The country pages rank
    // the countries of the shipped country table's first rows.
    static RankPage SampleRankPage(std::uint8_t page, std::uint8_t leagueLevel);
    static std::vector<std::uint8_t> RankBody(std::uint8_t page, const RankPage& answer);

private:
    void OnMailList(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnMailRecv(GameServerDouble& s, const GameServerDouble::Frame& f);
    void OnRankList(GameServerDouble& s, const GameServerDouble::Frame& f);

    ScriptedShop& m_Wallet;
    mutable std::mutex m_Mutex;  // everything below; taken after the ledger's lock, never before
    std::vector<Mail> m_Mails;
    std::uint32_t m_Tickets = 5;
    std::uint32_t m_RechargeSec = 0;
    std::uint32_t m_NextItemUID = kFirstItemUID;
    std::map<std::uint32_t, std::pair<std::uint32_t, std::uint32_t>> m_Stacks;  // table id -> uid, count
    std::map<std::pair<std::uint8_t, std::uint8_t>, RankPage> m_RankPages;
};

}  // namespace ballpark::server
