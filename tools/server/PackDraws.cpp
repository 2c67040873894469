/*
 * Turns the pack tables into lookups and pays packages out of them. The constructor reads five
 * pack tables into maps keyed by id and two plain box settings, and the const lookups answer from
 * those, with 0 or an empty optional for an id the tables lack. Grant takes a package item id,
 * changes the caller's ledger and returns copies of the drawn cards, which WritePack then lays out
 * as answer bytes. No draw state stays in the object: the sequence is rebuilt from the ledger at
 * each Grant.
 */
#include "tools/server/PackDraws.h"

#include <algorithm>
#include <stdexcept>

namespace ballpark::server {

namespace {

constexpr const char* kWho = "pack draws";
constexpr std::uint8_t kInventory = 3;

// One step of splitmix64: the draw's pseudo-random sequence.
std::uint64_t Next(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace

PackDraws::PackDraws(const std::string& assetsDir, std::shared_ptr<const CardGrades> grades)
    : m_Grades(grades ? std::move(grades) : std::make_shared<const CardGrades>(assetsDir, kWho)) {
    const std::string tables = assetsDir + "/TBL/";
    const std::string info = tables + "NMDPPackageInfoTBL.txt";
    // Field 1 is the gold and fields 3 to 7 are the card counts of grades 1 to 5; field 2 is not
    // read. A repeated package id keeps its last row.
    for (const std::vector<std::string>& f : TableRows(info, kWho)) {
        if (f.size() != 8) throw std::runtime_error(std::string(kWho) + ": " + info + ": a row without 8 fields");
        Content c;
        c.m_Gold = TableNumber(f[1], kWho, info);
        for (std::size_t g = 0; g < c.m_Count.size(); ++g) c.m_Count[g] = TableNumber(f[3 + g], kWho, info);
        m_Contents[TableNumber(f[0], kWho, info)] = c;
    }
    const std::string shop = tables + "NMShopTBL.txt";
    for (const std::vector<std::string>& f : TableRows(shop, kWho)) {
        // Fields 0 and 2 are the ones used, so longer rows pass. The item is stored whether or not
        // it is a package; ShopPackage checks that at lookup.
        if (f.size() < 3) throw std::runtime_error(std::string(kWho) + ": " + shop + ": a row without its item");
        m_ShopPackages[TableNumber(f[0], kWho, shop)] = TableNumber(f[2], kWho, shop);
    }
    const std::string events = tables + "NMEventMatchTBL.txt";
    for (const std::vector<std::string>& f : TableRows(events, kWho)) {
        if (f.size() != 17) throw std::runtime_error(std::string(kWho) + ": " + events + ": a row without 17 fields");
        // Fields 7 to 16 hold the rewards of clear levels 1 to 10, so level 3 is read from field 9
        // into rewards[2].
        std::array<std::uint32_t, 10> rewards{};
        for (std::size_t i = 0; i < rewards.size(); ++i) rewards[i] = TableNumber(f[7 + i], kWho, events);
        m_Events[TableNumber(f[0], kWho, events)] = rewards;
    }
    const std::string ads = tables + "NMAdsTBL.txt";
    for (const std::vector<std::string>& f : TableRows(ads, kWho)) {
        if (f.size() != 3 + 2 * kAdsRewards) throw std::runtime_error(std::string(kWho) + ": " + ads + ": a row without 17 fields");
        Ladder ladder;
        // Kinds and values alternate from field 2: reward 0 is in fields 2 and 3, reward 6 in
        // fields 14 and 15, and the cool-down follows in field 16.
        for (std::size_t k = 0; k < kAdsRewards; ++k) {
            ladder.m_Rewards[k].m_Type = static_cast<std::uint8_t>(TableNumber(f[2 + 2 * k], kWho, ads));
            ladder.m_Rewards[k].m_Value = TableNumber(f[3 + 2 * k], kWho, ads);
        }
        ladder.m_CoolTimeSec = TableNumber(f[2 + 2 * kAdsRewards], kWho, ads);
        const std::uint32_t uid = TableNumber(f[0], kWho, ads);
        // A ladder id is one byte; the first row of an id is the one that counts.
        if (uid <= 0xFF) m_Ladders.emplace(static_cast<std::uint8_t>(uid), ladder);
    }
    const std::string open = tables + "NMPackageOpenTBL.txt";
    constexpr std::uint32_t kFreeType = 2, kWinBallType = 4, kByTime = 1;
    // A flag rather than a test for 0, so a first win-ball row whose goal is 0 still counts as the
    // one found.
    bool winBallFound = false;
    for (const std::vector<std::string>& f : TableRows(open, kWho)) {
        if (f.size() != 6) throw std::runtime_error(std::string(kWho) + ": " + open + ": a row without 6 fields");
        const std::uint32_t type = TableNumber(f[1], kWho, open);
        if (TableNumber(f[2], kWho, open) != 1) continue;
        // Here 0 means not set yet, so a matching row with a wait of 0 is passed over and the
        // first nonzero wait is kept.
        if (type == kFreeType && TableNumber(f[3], kWho, open) == kByTime && m_FreeBoxWait == 0)
            m_FreeBoxWait = TableNumber(f[4], kWho, open);
        // The first win-ball row at level 1 is the one the client finds too.
        if (type == kWinBallType && !winBallFound) {
            m_WinBallGoal = TableNumber(f[4], kWho, open);
            winBallFound = true;
        }
    }
}

std::uint32_t PackDraws::BoxPackage(std::uint8_t slot) {
    constexpr std::uint32_t kBoxPackages[] = {7601, 7701, 7801};
    // Slot 5 gives 7601, 6 gives 7701 and 7 gives 7801; the range test keeps other slots from
    // indexing outside the array.
    return slot >= kFreeBoxSlot && slot <= kWinBallBoxSlot ? kBoxPackages[slot - kFreeBoxSlot] : 0;
}

std::optional<PackDraws::AdsReward> PackDraws::AdsRewardOf(std::uint8_t ladder, std::uint8_t view) const {
    const auto it = m_Ladders.find(ladder);
    if (it == m_Ladders.end() || view >= kAdsRewards) return std::nullopt;
    return it->second.m_Rewards[view];
}

std::uint32_t PackDraws::AdsCoolTime(std::uint8_t ladder) const {
    const auto it = m_Ladders.find(ladder);
    return it == m_Ladders.end() ? 0 : it->second.m_CoolTimeSec;
}

std::uint32_t PackDraws::ShopPackage(std::uint32_t shopID) const {
    const auto it = m_ShopPackages.find(shopID);
    // An item without a content row also gives 0, so a nonzero result is always a package Grant
    // can find.
    return it == m_ShopPackages.end() || m_Contents.count(it->second) == 0 ? 0 : it->second;
}

std::uint32_t PackDraws::EventPackage(std::uint32_t leagueID, std::uint8_t clearLevel) const {
    const auto it = m_Events.find(leagueID);
    // Level 0 must be refused before 1 is subtracted for the index.
    if (it == m_Events.end() || clearLevel < 1 || clearLevel > it->second.size()) return 0;
    return it->second[clearLevel - 1];
}

std::vector<StoredCard> PackDraws::Grant(AccountLedger& ledger, std::uint32_t packageItemID) const {
    const auto content = m_Contents.find(packageItemID);
    if (content == m_Contents.end()) return {};
    ledger.m_Gold += content->second.m_Gold;
    // The sequence starts from the account's cards, so each opening draws afresh.
    std::uint64_t state = packageItemID;
    // Both the cards and their order feed the start value, which wraps at 64 bits. Package 7601
    // with one held card of uid 1 and count 1 starts from 7601 * 31 + 7 + 1 = 235639.
    for (const StoredCard& c : ledger.m_Cards) state = state * 31 + c.m_UID * 7 + c.m_Count;
    std::vector<StoredCard> drawn;
    for (std::size_t g = 0; g < CardGrades::kGrades; ++g) {
        const std::vector<std::uint32_t>& ids = m_Grades->ByGrade()[g];
        // A grade with no cards in the table is skipped, which also keeps the remainder below from
        // dividing by zero.
        for (std::uint32_t n = 0; n < content->second.m_Count[g] && !ids.empty(); ++n) {
            const std::uint32_t tbl = ids[Next(state) % ids.size()];
            // Searches the live ledger, so a card added earlier in this same opening is found and
            // counted up instead of added twice.
            auto held = std::find_if(ledger.m_Cards.begin(), ledger.m_Cards.end(),
                                     [tbl](const StoredCard& c) { return c.m_TblID == tbl; });
            if (held != ledger.m_Cards.end()) {
                // The count stops at 65535 instead of wrapping to 0; the draw is still reported.
                if (held->m_Count < 0xFFFF) ++held->m_Count;
            } else {
                StoredCard card;
                card.m_Type = kInventory;
                // The new uid is one above the highest held, so gaps left by lower uids are not
                // filled.
                for (const StoredCard& c : ledger.m_Cards) card.m_UID = std::max(card.m_UID, c.m_UID);
                ++card.m_UID;
                card.m_TblID = tbl;
                ledger.m_Cards.push_back(card);
                // push_back may move the vector's storage, so the iterator is taken again before
                // it is read.
                held = ledger.m_Cards.end() - 1;
            }
            // This is a copy of the card at this moment: a card drawn twice appears twice, the
            // second time with the higher count.
            drawn.push_back(*held);
        }
    }
    return drawn;
}

void PackDraws::WritePack(PacketBody& b, const std::vector<StoredCard>& cards) const {
    // The count byte and the loop share the limit of 255, so the count matches the records that
    // follow.
    b.U8(static_cast<std::uint8_t>(std::min<std::size_t>(cards.size(), 255)));
    for (std::size_t i = 0; i < cards.size() && i < 255; ++i) {
        const StoredCard& c = cards[i];
        const std::optional<std::uint8_t> grade = m_Grades->Find(c.m_TblID);
        const PlayInfoCard defaults;
        b.U8(c.m_Type).U32(c.m_UID).U32(c.m_TblID);
        for (int s = 0; s < 4; ++s) b.U32(0);  // no skills
        b.U8(0);                                // no skill entries
        b.U16(defaults.m_RemainAP).U16(defaults.m_StatChangeCount).U8(c.m_Level);
        // PlayInfoCard carries this count as a signed 16-bit number, so larger counts are sent as
        // 32767.
        b.U16(static_cast<std::uint16_t>(std::min<std::uint16_t>(c.m_Count, 0x7FFF)));
        b.U32(0).U8(grade.value_or(defaults.m_Grade)).U32(0);
        // The fields run in WritePlayInfoCard's order up to the condition, but this record has no
        // F64 after it and ends at the rest count, without level-up stats or look. That function
        // therefore cannot be used in its place.
        b.U8(c.m_Order).U8(c.m_Position).U8(defaults.m_Stamina).U8(defaults.m_Condition);
        b.U8(defaults.m_LastStatType).U8(c.m_Rest);
    }
    b.U8(0);  // no items
}

}  // namespace ballpark::server
