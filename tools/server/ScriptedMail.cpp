/*
 * Answers the mail list, mail receive and rank list requests of one game channel. The constructor
 * registers a handler for each. The two mail handlers build their answer inside the wallet's Keep,
 * on the account's ledger, and send it only when Keep returns true. The ledger holds the received
 * mail ids, gold and gems, while this object holds the mails, tickets, item stacks and rank pages
 * under m_Mutex, which is taken inside the Keep callback. Rank lists use no ledger: a page set by
 * SetRankPage comes first, else a sample page is built.
 */
#include "tools/server/ScriptedMail.h"

#include <algorithm>
#include <stdexcept>

#include "tools/server/ScriptedShop.h"

namespace ballpark::server {

namespace {

constexpr std::uint16_t kMailList = 4022;
constexpr std::uint16_t kMailListAnswer = 4023;
constexpr std::uint16_t kMailRecv = 4024;
constexpr std::uint16_t kMailRecvAnswer = 4025;
constexpr std::uint16_t kRankList = 4068;
constexpr std::uint16_t kRankListAnswer = 4069;
// Answered both for an unknown mail id and for a mail the account has already received.
constexpr std::uint8_t kResultNoMail = 1;
constexpr std::uint8_t kCountryPage = 2;
constexpr std::uint32_t kCoin = 10000003;
constexpr std::uint32_t kEquipment = 50000100;
constexpr std::uint32_t kPlayerEquipment = 20009001;
constexpr std::uint32_t kEmblem = 70000001;
constexpr std::uint32_t kSeasonSec = 3 * 86400 + 3600;
constexpr std::uint16_t kCountries[] = {410, 392, 158, 156, 840};

// The signed rank change goes out as its 32-bit pattern, so -2 is sent as 4294967294.
PacketBody& Entry(PacketBody& b, const ScriptedMail::Rank& r) {
    return b.U32(r.m_Rank).U32(static_cast<std::uint32_t>(r.m_RankVar)).U16(r.m_CountryCode).Str(r.m_Name).U32(r.m_RankPoint);
}

}  // namespace

ScriptedMail::ScriptedMail(GameServerDouble& channel, ScriptedShop& wallet) : m_Wallet(wallet) {
    // Wraps a handler so that std::out_of_range ends the request with no answer; other exceptions
    // pass through. The inner lambda copies `this` and the member pointer, so it outlives the
    // constructor, but this object must stay in place as long as the channel can call it.
    auto guarded = [this](void (ScriptedMail::*handler)(GameServerDouble&, const GameServerDouble::Frame&)) {
        return [this, handler](GameServerDouble& s, const GameServerDouble::Frame& f) {
            try {
                (this->*handler)(s, f);
            } catch (const std::out_of_range&) {
            }
        };
    };
    channel.On(kMailList, guarded(&ScriptedMail::OnMailList));
    channel.On(kMailRecv, guarded(&ScriptedMail::OnMailRecv));
    channel.On(kRankList, guarded(&ScriptedMail::OnRankList));
}

// Received mails are matched by id against the ledger, so a new mail that reuses a received id
// stays hidden.
void ScriptedMail::SetMails(const std::vector<Mail>& mails) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Mails = mails;
}

void ScriptedMail::SetTickets(std::uint32_t tickets, std::uint32_t rechargeSec) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Tickets = tickets;
    m_RechargeSec = rechargeSec;
}

void ScriptedMail::SetRankPage(std::uint8_t page, std::uint8_t leagueLevel, const RankPage& answer) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_RankPages[{page, leagueLevel}] = answer;
}

// Ids start at 1 and the six kinds repeat in order, so mails 1 and 7 are both gold. Only the coins
// stack.
std::vector<ScriptedMail::Mail> ScriptedMail::SampleMails(std::uint32_t count) {
    std::vector<Mail> mails;
    for (std::uint32_t i = 0; i < count; ++i) {
        Mail m;
        m.m_MailUID = i + 1;
        m.m_RemainHour = static_cast<std::uint16_t>(24 + i);
        switch (i % 6) {
            case 0: m.m_Title = "Gold"; m.m_ItemID = kGoldItemID; m.m_Count = 500; break;
            case 1: m.m_Title = "Gems"; m.m_ItemID = kGemItemID; m.m_Count = 10; break;
            case 2: m.m_Title = "Coins"; m.m_ItemID = kCoin; m.m_Count = 3; m.m_bStack = true; break;
            case 3: m.m_Title = "Equipment"; m.m_ItemID = kEquipment; m.m_Count = 1; break;
            case 4: m.m_Title = "Player equipment"; m.m_ItemID = kPlayerEquipment; m.m_Count = 1; break;
            default: m.m_Title = "Emblem"; m.m_ItemID = kEmblem; m.m_Count = 1; break;
        }
        m.m_Body = m.m_Title + " from the league office";
        mails.push_back(m);
    }
    return mails;
}

ScriptedMail::RankPage ScriptedMail::SampleRankPage(std::uint8_t page, std::uint8_t leagueLevel) {
    const bool country = page >= kCountryPage;
    // `previous` only changes the name, so it has no effect on country pages, whose names are
    // empty.
    auto rank = [&](std::uint32_t r, bool previous) {
        Rank e;
        e.m_Rank = r;
        // The change cycles from -2 to 2 (rank 4 gives 2, rank 5 gives -2), except for rank 33,
        // which gets a very large one.
        e.m_RankVar = r == 33 ? 100000000 : static_cast<std::int32_t>(r % 5) - 2;
        e.m_CountryCode = kCountries[(r - 1) % std::size(kCountries)];
        e.m_Name = country ? "" : "League " + std::to_string(leagueLevel) + (previous ? " Old " : " Team ") + std::to_string(r);
        // Unsigned arithmetic: the ranks used here end at 33 (1700 points), and a rank above 50
        // would wrap.
        e.m_RankPoint = 5000 - r * 100;
        return e;
    };
    RankPage p;
    p.m_MyRank = 32;
    p.m_RankerCount = 40;
    p.m_SeasonRemainSec = kSeasonSec;
    for (std::uint32_t r = 1; r <= 3; ++r) p.m_ListA.push_back(rank(r, true));
    for (std::uint32_t r = 1; r <= 10; ++r) p.m_ListB.push_back(rank(r, page == 1 || page == 3));
    // The player's own rank, 32, with one neighbour on each side.
    for (std::uint32_t r = 31; r <= 33; ++r) p.m_ListC.push_back(rank(r, page == 1 || page == 3));
    return p;
}

std::vector<std::uint8_t> ScriptedMail::RankBody(std::uint8_t page, const RankPage& answer) {
    PacketBody b;
    b.U8(answer.m_Result).U8(page).U32(answer.m_MyRank).U32(answer.m_RankerCount).U32(answer.m_SeasonRemainSec);
    // A refused page ends after the header, without even the list counts.
    if (answer.m_Result != 0) return b.bytes;
    for (const std::vector<Rank>* list : {&answer.m_ListA, &answer.m_ListB, &answer.m_ListC}) {
        b.U8(static_cast<std::uint8_t>(list->size()));
        for (const Rank& r : *list) Entry(b, r);
    }
    return b.bytes;
}

void ScriptedMail::OnMailList(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t page = r.U8();
    PacketBody b;
    const bool kept = m_Wallet.Keep([&](AccountLedger& l) {
        const std::vector<std::uint32_t>& received = l.m_ReceivedMails;
        // Held until the body is written, because `box` points into m_Mails.
        std::lock_guard<std::mutex> lock(m_Mutex);
        std::vector<const Mail*> box;
        for (const Mail& m : m_Mails)
            if (std::find(received.begin(), received.end(), m.m_MailUID) == received.end()) box.push_back(&m);
        // Pages count from 1. Page 0, or one past the end, starts at box.size() and so lists no
        // mails but still carries the total; the clamping also keeps end - first from going below
        // zero.
        const std::size_t first = page == 0 ? box.size() : std::min<std::size_t>((page - 1u) * kPageSize, box.size());
        const std::size_t end = std::min<std::size_t>(first + kPageSize, box.size());
        b.U8(0).U8(page).U32(static_cast<std::uint32_t>(box.size())).U8(static_cast<std::uint8_t>(end - first));
        for (std::size_t i = first; i < end; ++i) {
            const Mail& m = *box[i];
            b.U32(m.m_MailUID).U8(m.m_Kind).Str(m.m_Title).Str(m.m_Body).U32(m.m_ItemID).U32(m.m_Count)
                .U32(m.m_RandomGradeID).U16(m.m_RemainHour);
        }
        // Tells Keep that the ledger is unchanged; the answer still goes out when Keep itself
        // succeeds.
        return false;
    });
    if (kept) s.Send(kMailListAnswer, b.bytes);
}

void ScriptedMail::OnMailRecv(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint32_t mailID = r.U32();
    PacketBody b;
    const bool kept = m_Wallet.Keep([&](AccountLedger& l) {
        std::vector<std::uint32_t>& received = l.m_ReceivedMails;
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto it = std::find_if(m_Mails.begin(), m_Mails.end(), [mailID](const Mail& m) { return m.m_MailUID == mailID; });
        if (it == m_Mails.end() || std::find(received.begin(), received.end(), mailID) != received.end()) {
            b.U8(kResultNoMail);
            return false;
        }
        const Mail& mail = *it;
        // Recorded in the same ledger change as the gold or gems, so a repeated request finds the
        // id and grants nothing more.
        received.push_back(mailID);
        if (mail.m_ItemID == kGoldItemID) l.m_Gold += mail.m_Count;
        if (mail.m_ItemID == kGemItemID) l.m_Gems += mail.m_Count;
        // Written after the additions above, so the answer carries the new totals.
        b.U8(0).U32(l.m_Gold).U32(l.m_Gems).U8(1).U32(mail.m_MailUID);
        if (mail.m_ItemID == kGoldItemID || mail.m_ItemID == kGemItemID) {
            b.U8(0);
        } else {
            std::uint32_t uid = m_NextItemUID;
            std::uint32_t count = mail.m_Count;
            if (mail.m_bStack) {
                // A stack keeps one unique id, and 0 marks one that has none yet. Two coin mails
                // of 3 answer the same id, first with count 3, then with 6.
                auto& stack = m_Stacks[mail.m_ItemID];
                if (stack.first == 0) stack.first = m_NextItemUID++;
                stack.second += mail.m_Count;
                uid = stack.first;
                count = stack.second;
            } else {
                // A mail that does not stack uses up the id read above, so the next item gets a
                // fresh one.
                ++m_NextItemUID;
            }
            // unique id, table id, count, grade, level, experience, base option, no training, unused,
            // duration, expiry
            b.U8(1).U32(uid).U32(mail.m_ItemID).U32(count).U8(1).U8(0).U32(0).U8(0).U8(0).U8(0).U8(0).U32(0).F64(0.0);
        }
        b.U32(m_Tickets).U32(m_RechargeSec).U32(0);
        return true;
    });
    if (kept) s.Send(kMailRecvAnswer, b.bytes);
}

void ScriptedMail::OnRankList(GameServerDouble& s, const GameServerDouble::Frame& f) {
    BodyReader r(f.body);
    const std::uint8_t page = r.U8();
    const std::uint8_t level = r.U8();
    RankPage answer;
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        const auto it = m_RankPages.find({page, level});
        // Copied under the lock, so the body is built and sent after the lock is released.
        answer = it != m_RankPages.end() ? it->second : SampleRankPage(page, level);
    }
    s.Send(kRankListAnswer, RankBody(page, answer));
}

}  // namespace ballpark::server
