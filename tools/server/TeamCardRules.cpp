/*
 * Answers team-screen requests against an account the caller passes in, using tables loaded once
 * at construction. Each answer method reads its request fields in order, settles a result code
 * from the forced value or its own checks, and only then changes the account and writes the values
 * the client needs. Checks come before changes, so a refused request leaves the account as it was.
 * Swap and AutoSwap share Exchange, which works on any card list and so can also run on a trial
 * copy.
 */
#include "tools/server/TeamCardRules.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace ballpark::server {

namespace {

// These match StoredCard's m_Type, and requests name slots by the same values.
constexpr std::uint8_t kStartPitcher = 1, kStartBatter = 2, kInventory = 3;
// kNotHeld is also the answer for a card at the top level or with too few copies.
constexpr std::uint8_t kNotHeld = 1, kNoGold = 3, kBadType = 4;

std::uint32_t Number(const std::string& text, const std::string& path) { return TableNumber(text, "team card rules", path); }

std::vector<std::vector<std::string>> Rows(const std::string& path) { return TableRows(path, "team card rules"); }

// The pointer marks a place in the list, not a card: once Exchange has swapped two elements, it
// refers to the other card, so look the card up again by uid.
StoredCard* Find(std::vector<StoredCard>& cards, std::uint32_t uid) {
    for (StoredCard& c : cards)
        if (c.m_UID == uid) return &c;
    return nullptr;
}

PlayInfoItem* FindItem(std::vector<PlayInfoItem>& items, std::uint32_t uid) {
    for (PlayInfoItem& i : items)
        if (i.m_UID == uid) return &i;
    return nullptr;
}

bool Lineup(std::uint8_t slot) { return slot == kStartBatter || slot == kStartPitcher; }

}  // namespace

// Nine digits reach at most 999999999, which fits 32 bits, so neither stoul nor the cast can
// overflow. Signs, spaces and empty fields are refused.
std::uint32_t TableNumber(const std::string& text, const std::string& who, const std::string& path) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        throw std::runtime_error(who + ": " + path + ": '" + text + "' is not a number");
    return static_cast<std::uint32_t>(std::stoul(text));
}

// Blank lines are dropped, so a row's index counts only the non-empty lines; the level rows and
// the game rules are found by that index.
std::vector<std::vector<std::string>> TableRows(const std::string& path, const std::string& who) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(who + ": cannot read " + path);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a CRLF file, which would otherwise cling to the
        // last field and make TableNumber refuse it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) rows.push_back(TableFields(line));
    }
    return rows;
}

// Empty fields are kept, so columns do not shift: "1ㆍㆍ3" gives "1", "" and "3". A line without a
// separator is one field, so the result is never empty.
std::vector<std::string> TableFields(const std::string& line) {
    static const std::string kSeparator = "ㆍ";
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = line.find(kSeparator, start);
        out.push_back(line.substr(start, at - start));
        if (at == std::string::npos) return out;
        // The separator takes several bytes, so the step is its size, not 1.
        start = at + kSeparator.size();
    }
}

CardGrades::CardGrades(const std::string& assetsDir, const std::string& who) {
    const std::string base = assetsDir + "/TBL/NMPlayerBaseTBL.txt";
    for (const std::vector<std::string>& f : TableRows(base, who)) {
        if (f.size() < 5) throw std::runtime_error(who + ": " + base + ": a row without its grade");
        const std::uint32_t id = TableNumber(f[0], who, base);
        const std::uint32_t grade = TableNumber(f[3], who, base);
        // Capped before the cast, since a grade of 300 would otherwise wrap to 44.
        m_Grades[id] = static_cast<std::uint8_t>(std::min<std::uint32_t>(grade, 255));
        // A grade outside 1 to 5 can still be found by id but appears in no ByGrade list.
        if (grade >= 1 && grade <= kGrades) m_ByGrade[grade - 1].push_back(id);
    }
    for (std::vector<std::uint32_t>& ids : m_ByGrade) std::sort(ids.begin(), ids.end());
}

std::optional<std::uint8_t> CardGrades::Find(std::uint32_t tblID) const {
    const auto it = m_Grades.find(tblID);
    if (it == m_Grades.end()) return std::nullopt;
    return it->second;
}

TeamCardRules::TeamCardRules(const std::string& assetsDir, std::shared_ptr<const CardGrades> grades)
    : m_Grades(grades ? std::move(grades) : std::make_shared<const CardGrades>(assetsDir, "team card rules")) {
    const std::string upgrade = assetsDir + "/TBL/NMPlayerUpgradeTBL.txt";
    for (const std::vector<std::string>& f : Rows(upgrade)) {
        if (f.size() != 11) throw std::runtime_error("team card rules: " + upgrade + ": a row without 11 fields");
        UpgradeRow row;
        // Field 0 is passed over; counts and costs then alternate, so g = 2 reads its count from
        // field 5 and its cost from field 6.
        for (std::size_t g = 0; g < 5; ++g) {
            row.m_Count[g] = Number(f[1 + g * 2], upgrade);
            row.m_Cost[g] = Number(f[2 + g * 2], upgrade);
        }
        // Row order is the level order: the row at index 0 is the step from level 1 to 2.
        m_Upgrade.push_back(row);
    }
    const std::string positions = assetsDir + "/TBL/NMPlayerPositionTBL.txt";
    for (const std::vector<std::string>& f : Rows(positions)) {
        if (f.size() != 14) throw std::runtime_error("team card rules: " + positions + ": a row without 14 fields");
        // Six pairs follow the first two fields, the last at 12 and 13. A pair whose first number
        // is 0 offers nothing.
        for (std::size_t i = 0; i < 6; ++i)
            if (Number(f[2 + i * 2], positions) != 0) m_ChangeOffers.push_back(Number(f[3 + i * 2], positions));
    }
    // The game rules are one value a line, the line's index the rule's.
    const std::string rules = assetsDir + "/TBL/SIGameRuleTBL.txt";
    const std::vector<std::vector<std::string>> ruleRows = Rows(rules);
    // Counted from 0, so this is the 121st non-empty line.
    constexpr std::size_t kChangePriceRule = 120;
    if (ruleRows.size() <= kChangePriceRule || ruleRows[kChangePriceRule].empty())
        throw std::runtime_error("team card rules: " + rules + ": no rule 120 (the position change price)");
    m_ChangePrice = Number(ruleRows[kChangePriceRule][0], rules);
}

// A card the table lacks counts as grade 1 instead of failing.
std::uint8_t TeamCardRules::GradeOf(std::uint32_t tblID) const {
    return m_Grades->Find(tblID).value_or(1);
}

// Every check stands before the first swap, so a non-zero result means the list is untouched. The
// slot kinds the client names must agree with the stored ones, which catches a request built on an
// outdated line-up.
std::uint8_t TeamCardRules::Exchange(std::vector<StoredCard>& cards, std::uint8_t firstSlot, std::uint32_t firstID,
                                     std::uint8_t secondSlot, std::uint32_t secondID, std::uint8_t kind) {
    StoredCard* a = Find(cards, firstID);
    StoredCard* b = Find(cards, secondID);
    if (!a || !b || a == b) return kNotHeld;
    if (a->m_Type != firstSlot || b->m_Type != secondSlot) return kBadType;
    if (kind == 0) {
        // A card change brings an inventory card into a line-up slot (or trades two starters).
        if (!Lineup(firstSlot) && !Lineup(secondSlot)) return kBadType;
        // Swapping the slot values and then the whole records leaves the slot values at their
        // place in the list while the cards move. With batter 10 (order 3, position 5) at place 0
        // and inventory card 20 at place 7, place 0 ends with card 20 as batter, order 3, position
        // 5, and card 10 takes over place 7's values. Level and count travel with the card.
        std::swap(a->m_Type, b->m_Type);
        std::swap(a->m_Order, b->m_Order);
        std::swap(a->m_Position, b->m_Position);
        std::swap(*a, *b);  // the places in the list: each card stands where the other stood
        return 0;
    }
    // The other kinds work within one line-up group: batter with batter or pitcher with pitcher.
    if (firstSlot != secondSlot || !Lineup(firstSlot) || kind > 2) return kBadType;
    if (kind == 1) {
        // The order stays with the list place, while the position moves along with its card.
        std::swap(a->m_Order, b->m_Order);
        std::swap(*a, *b);
    } else {
        // Only the positions trade; both cards keep their place and batting order.
        std::swap(a->m_Position, b->m_Position);
    }
    return 0;
}

std::vector<std::uint8_t> TeamCardRules::Swap(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                              std::uint8_t forced) const {
    BodyReader r(request);
    const std::uint8_t firstSlot = r.U8();
    const std::uint32_t firstID = r.U32();
    const std::uint8_t secondSlot = r.U8();
    const std::uint32_t secondID = r.U32();
    const std::uint8_t kind = r.U8();
    PacketBody b;
    // The request is echoed ahead of the result, so a refusal carries it too.
    b.U8(firstSlot).U32(firstID).U8(secondSlot).U32(secondID).U8(kind);
    // A forced result, even 0, skips Exchange altogether.
    const std::uint8_t result =
        forced != kNoForce ? forced : Exchange(a.m_Cards, firstSlot, firstID, secondSlot, secondID, kind);
    b.U8(result);
    if (result != 0) return b.bytes;
    // After the exchange the first card holds the second slot's values and the other way round.
    const StoredCard* first = Find(a.m_Cards, firstID);
    const StoredCard* second = Find(a.m_Cards, secondID);
    if (!first || !second) return b.bytes;  // a forced 0 for cards the store does not hold
    b.U8(first->m_Order).U8(first->m_Position).U8(second->m_Order).U8(second->m_Position);
    return b.bytes;
}

std::vector<std::uint8_t> TeamCardRules::AutoSwap(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                                  std::uint8_t forced) const {
    BodyReader r(request);
    struct Entry {
        std::uint8_t firstSlot;
        std::uint32_t firstID;
        std::uint8_t secondSlot;
        std::uint32_t secondID;
    };
    // The count is one byte, so at most 255 entries. All are read before any check, so a cut
    // request throws with the account unchanged.
    std::vector<Entry> entries(r.U8());
    for (Entry& e : entries) {
        e.firstSlot = r.U8();
        e.firstID = r.U32();
        e.secondSlot = r.U8();
        e.secondID = r.U32();
    }
    if (forced != kNoForce) return PacketBody().U8(forced).bytes;
    // All or nothing: the entries are tried on a copy first.
    std::vector<StoredCard> trial = a.m_Cards;
    // Each entry sees the outcome of those before it: after batter 10 trades with inventory card
    // 20, a second entry may trade 20 as batter with 30, but one naming 10 as batter fails with
    // kBadType.
    for (const Entry& e : entries) {
        if (e.firstSlot != kStartBatter || e.secondSlot != kInventory)
            return PacketBody().U8(kBadType).bytes;
        if (const std::uint8_t result = Exchange(trial, e.firstSlot, e.firstID, e.secondSlot, e.secondID, 0))
            return PacketBody().U8(result).bytes;
    }
    a.m_Cards = trial;
    PacketBody b;
    b.U8(0).U8(static_cast<std::uint8_t>(entries.size()));
    for (const Entry& e : entries) {
        // Both lookups succeed, because Exchange found each card and never removes one.
        const StoredCard* first = Find(a.m_Cards, e.firstID);
        const StoredCard* second = Find(a.m_Cards, e.secondID);
        // Each card's slot values follow it: the first card's are those the second card takes.
        b.U8(e.firstSlot).U32(e.firstID).U8(second->m_Order).U8(second->m_Position);
        b.U8(e.secondSlot).U32(e.secondID).U8(first->m_Order).U8(first->m_Position);
    }
    return b.bytes;
}

std::vector<std::uint8_t> TeamCardRules::LevelUp(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                                 std::uint8_t forced) const {
    BodyReader r(request);
    const std::uint32_t uid = r.U32();
    // This byte is read to keep the request's length check but not used; the answer carries 0 in
    // its place.
    r.U8();
    PacketBody b;
    b.U32(uid).U8(0);
    StoredCard* card = Find(a.m_Cards, uid);
    std::uint8_t result = forced;
    std::uint32_t need = 0, cost = 0;
    if (result == kNoForce) {
        // With 9 table rows the top level is 10, so levels 1 to 9 can rise. This check also keeps
        // the row index below within the table; stored levels start at 1.
        if (!card || card->m_Level >= MaxLevel()) {
            result = kNotHeld;
        } else {
            const std::uint8_t grade = GradeOf(card->m_TblID);
            const UpgradeRow& row = m_Upgrade[static_cast<std::size_t>(card->m_Level - 1)];
            // A grade outside 1 to 5 pays the first column's price.
            const std::size_t g = grade >= 1 && grade <= 5 ? grade - 1u : 0u;
            need = row.m_Count[g];
            cost = row.m_Cost[g];
            // Gold is checked first, so a card short of both gold and copies answers kNoGold.
            // Having exactly the needed amount is enough.
            result = a.m_Point < cost ? kNoGold : card->m_Count < need ? kNotHeld : 0;
        }
    }
    b.U8(result);
    if (result != 0) return b.bytes;
    if (card && forced == kNoForce) {
        card->m_Level = static_cast<std::uint8_t>(card->m_Level + 1);
        // The check above ensured m_Count is at least need, so this cannot go below zero; the same
        // holds for the gold.
        card->m_Count = static_cast<std::uint16_t>(card->m_Count - need);
        a.m_Point -= cost;
    }
    // Sends the values after the change. A forced 0 reports the current ones, or level 1 and count
    // 0 for an unknown card.
    b.U8(card ? card->m_Level : 1).U32(card ? card->m_Count : 0).U32(a.m_Point);
    return b.bytes;
}

std::vector<std::uint8_t> TeamCardRules::ItemEquip(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                                   std::uint8_t forced) const {
    BodyReader r(request);
    const std::uint32_t cardID = r.U32();
    const std::uint8_t slot = r.U8();
    const std::uint32_t itemID = r.U32();
    PlayInfoItem* item = FindItem(a.m_Items, itemID);
    std::uint32_t sub = 0;
    // Only card id 0 is accepted. Slot 0 is refused because it marks an item that is not worn.
    std::uint8_t result = forced != kNoForce ? forced : (!item || cardID != 0 || slot == 0 || slot == 0xFF) ? kNotHeld : 0;
    if (result == 0 && forced == kNoForce) {
        // Whatever else is worn in the slot comes off first, and its uid goes back as sub. Putting
        // an item on again in its own slot displaces nothing, so sub stays 0.
        for (PlayInfoItem& worn : a.m_Items)
            if (worn.m_ContainerType == 1 && worn.m_EquipSlot == slot && worn.m_UID != itemID) {
                sub = worn.m_UID;
                worn.m_ContainerType = 0;
                worn.m_EquipSlot = 0;
            }
        item->m_ContainerType = 1;
        item->m_EquipSlot = slot;
    }
    // Unlike the other answers, this one has the same length on failure, with sub 0.
    return PacketBody().U32(cardID).U8(slot).U32(itemID).U8(result).U32(sub).bytes;
}

std::vector<std::uint8_t> TeamCardRules::EmblemEquip(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                                     std::uint8_t forced) const {
    BodyReader r(request);
    const std::uint32_t itemID = r.U32();
    PlayInfoItem* item = FindItem(a.m_Items, itemID);
    const std::uint8_t result = forced != kNoForce ? forced : item ? 0 : kNotHeld;
    PacketBody b;
    b.U32(itemID).U8(result);
    if (result != 0) return b.bytes;
    // Taken before m_EmblemUID is overwritten; equipping the current emblem again reports 0, as
    // nothing was replaced.
    const std::uint32_t sub = a.m_EmblemUID == itemID ? 0 : a.m_EmblemUID;
    if (item && forced == kNoForce) {
        if (PlayInfoItem* old = FindItem(a.m_Items, sub)) {
            old->m_ContainerType = 0;
            old->m_EquipSlot = 0;
        }
        item->m_ContainerType = 1;
        item->m_EquipSlot = 1;
        // Both ids are kept: the uid finds the item to take off next time, the table id is what
        // the answer sends.
        a.m_EmblemUID = itemID;
        a.m_EmblemItemID = item->m_TblID;
    }
    b.U32(a.m_EmblemItemID).U32(sub);
    return b.bytes;
}

std::vector<PlayInfoCard> TeamCardRules::NoticeCards(const std::vector<StoredCard>& cards) const {
    std::vector<PlayInfoCard> out;
    for (const StoredCard& s : cards) {
        PlayInfoCard c;
        c.m_CardType = s.m_Type;
        c.m_CardUID = s.m_UID;
        c.m_TblCardID = s.m_TblID;
        c.m_BattingOrder = s.m_Order;
        c.m_DefPosition = s.m_Position;
        c.m_Level = s.m_Level;
        c.m_Grade = GradeOf(s.m_TblID);
        // The notice's count is signed 16-bit, so 40000 copies are sent as 32767 instead of
        // turning negative.
        c.m_CardCount = static_cast<std::int16_t>(std::min<std::uint16_t>(s.m_Count, 0x7FFF));
        c.m_RestCount = s.m_Rest;
        out.push_back(c);
    }
    return out;
}

std::vector<std::uint8_t> TeamCardRules::Change(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                                std::uint8_t forced, std::uint32_t& aceCardID) const {
    BodyReader r(request);
    const std::uint32_t uid = r.U32();
    const std::uint32_t newID = r.U32();
    StoredCard* card = Find(a.m_Cards, uid);
    std::uint8_t result = forced;
    if (result == kNoForce) {
        const bool offered = std::find(m_ChangeOffers.begin(), m_ChangeOffers.end(), newID) != m_ChangeOffers.end();
        // An offered id must also have a grade, since GradeOf would otherwise pass it off as grade
        // 1. Cash is compared last, so an invalid target answers kBadType even when the account
        // cannot pay.
        if (!card)
            result = kNotHeld;
        else if (!offered || !m_Grades->Find(newID) || newID == card->m_TblID)
            result = kBadType;
        else
            result = a.m_Cash < m_ChangePrice ? kNoGold : 0;
    }
    PacketBody b;
    b.U8(result);
    if (result != 0) return b.bytes;
    if (card && forced == kNoForce) {
        // The ace is compared while the card still has its old table id; after the next line the
        // match would be lost.
        if (aceCardID == card->m_TblID) aceCardID = newID;
        card->m_TblID = newID;
        // Only the table id and the cash change; the card keeps its uid, slot, level and count.
        a.m_Cash -= m_ChangePrice;
    }
    b.U32(uid).U32(newID).U32(a.m_Cash);
    return b.bytes;
}

}  // namespace ballpark::server
