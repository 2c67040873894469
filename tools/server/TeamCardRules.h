#pragma once
// The game channel's answers to the team screen's five requests and the position change, over one
// account's cards, gold, cash and items: the card swap (4027 -> 4028), the automatic swap
// (4090 -> 4091), the card level-up (4054 -> 4055), the team equipment change (4050 -> 4051), the
// emblem change (4052 -> 4053) and the position change (4029 -> 4030).
// Each takes the request's body and gives the answer's body; on success it changes the account
// as the answer tells the client, so the next play-information notice carries the change.
//
// What the server decides: a card change trades the two cards' slot kind, batting order, position
// and their places in the card list (the list's order is the clients' slot order); a line-up
// change trades batting orders and places; a position change trades positions. A level-up costs
// the upgrade table's cards and gold of the card's grade and level (NMPlayerUpgradeTBL of the
// shipped data, grades from NMPlayerBaseTBL). A position change turns a card into a card the
// position table (NMPlayerPositionTBL) offers, for the game rule's price 120 in cash; the account's
// ace id (a card table id) follows the card when it was the ace. Failures: 1 a card or item it does not hold, 3 not
// enough gold or cash, 4 a card id the position table does not offer or slot kinds that do not match the cards or form no exchange; a result forced by the
// test (Forced) answers in place of any check and changes nothing.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/server/PlayInfoBody.h"

namespace ballpark::server {

// The fields of one row of a shipped text table (separated by "ㆍ").
std::vector<std::string> TableFields(const std::string& line);
// Every non-empty row of the shipped text table at `path`, split into fields; std::runtime_error
// naming `who` when the file cannot be read.
std::vector<std::vector<std::string>> TableRows(const std::string& path, const std::string& who);
// A field that holds a decimal number of up to 9 digits; std::runtime_error naming `who` and the
// table otherwise.
std::uint32_t TableNumber(const std::string& text, const std::string& who, const std::string& path);

// The grade of every card of the player table (NMPlayerBaseTBL below `assetsDir`/TBL), read once
// for a server double and shared by the answers that need it (the team screen's, the packs').
class CardGrades {
public:
    static constexpr std::size_t kGrades = 5;
    // std::runtime_error naming `who` when the table is missing or a row lacks its grade.
    CardGrades(const std::string& assetsDir, const std::string& who);

    // The card's grade (up to 255), none for a table id the table lacks.
    std::optional<std::uint8_t> Find(std::uint32_t tblID) const;
    // The table ids of the cards of grade g (1 to kGrades) at [g - 1], rising.
    const std::array<std::vector<std::uint32_t>, kGrades>& ByGrade() const { return m_ByGrade; }

private:
    std::map<std::uint32_t, std::uint8_t> m_Grades;
    std::array<std::vector<std::uint32_t>, kGrades> m_ByGrade;
};

struct StoredCard {
    std::uint8_t m_Type = 3;  // 1 starting pitcher, 2 starting batter, 3 inventory
    std::uint32_t m_UID = 0;
    std::uint32_t m_TblID = 0;
    std::uint8_t m_Order = 0;
    std::uint8_t m_Position = 0;
    std::uint8_t m_Level = 1;
    std::uint16_t m_Count = 1;
    std::uint8_t m_Rest = 0;

    bool operator==(const StoredCard&) const = default;
};

// The part of an account the team screen changes.
struct TeamCardAccount {
    std::vector<StoredCard> m_Cards;
    std::uint32_t m_Point = 0;
    std::vector<PlayInfoItem> m_Items;
    std::uint32_t m_EmblemItemID = 0;  // the table id of the equipped emblem
    std::uint32_t m_EmblemUID = 0;     // the item uid of the equipped emblem, 0 for none
    std::uint32_t m_Cash = 0;
};

class TeamCardRules {
public:
    static constexpr std::uint16_t kSwap = 4027, kSwapAnswer = 4028;
    static constexpr std::uint16_t kAutoSwap = 4090, kAutoSwapAnswer = 4091;
    static constexpr std::uint16_t kLevelUp = 4054, kLevelUpAnswer = 4055;
    static constexpr std::uint16_t kItemEquip = 4050, kItemEquipAnswer = 4051;
    static constexpr std::uint16_t kEmblemEquip = 4052, kEmblemEquipAnswer = 4053;
    static constexpr std::uint16_t kChange = 4029, kChangeAnswer = 4030;
    static constexpr std::uint8_t kNoForce = 0xFF;

    // Reads the upgrade table and the position table below `assetsDir`/TBL, with the cards' grades
    // given (read here when none are); std::runtime_error when a file is missing or a row broken.
    explicit TeamCardRules(const std::string& assetsDir, std::shared_ptr<const CardGrades> grades = nullptr);
    // The cards' grades these answers use.
    const std::shared_ptr<const CardGrades>& Grades() const { return m_Grades; }

    // Each reads the request (std::out_of_range for a cut one) and answers it; `forced` other than
    // kNoForce is the result sent instead, with nothing changed.
    std::vector<std::uint8_t> Swap(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                   std::uint8_t forced = kNoForce) const;
    std::vector<std::uint8_t> AutoSwap(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                       std::uint8_t forced = kNoForce) const;
    std::vector<std::uint8_t> LevelUp(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                      std::uint8_t forced = kNoForce) const;
    std::vector<std::uint8_t> ItemEquip(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                        std::uint8_t forced = kNoForce) const;
    std::vector<std::uint8_t> EmblemEquip(TeamCardAccount& a, const std::vector<std::uint8_t>& request,
                                          std::uint8_t forced = kNoForce) const;
    // `aceCardID` is the account's ace (a card table id), moved to the new id with its card.
    std::vector<std::uint8_t> Change(TeamCardAccount& a, const std::vector<std::uint8_t>& request, std::uint8_t forced,
                                     std::uint32_t& aceCardID) const;
    std::uint32_t ChangePrice() const { return m_ChangePrice; }

    // The cards as the notice's card block carries them, in list order, each with its grade from the
    // player table.
    std::vector<PlayInfoCard> NoticeCards(const std::vector<StoredCard>& cards) const;
    // The top card level: the upgrade table's row count + 1.
    int MaxLevel() const { return static_cast<int>(m_Upgrade.size()) + 1; }

private:
    struct UpgradeRow {
        std::array<std::uint32_t, 5> m_Count{};
        std::array<std::uint32_t, 5> m_Cost{};
    };
    // The result of a card change of the two cards (0 when it can be made); trades them on 0.
    static std::uint8_t Exchange(std::vector<StoredCard>& cards, std::uint8_t firstSlot, std::uint32_t firstID,
                                 std::uint8_t secondSlot, std::uint32_t secondID, std::uint8_t kind);
    std::uint8_t GradeOf(std::uint32_t tblID) const;

    std::vector<UpgradeRow> m_Upgrade;
    std::shared_ptr<const CardGrades> m_Grades;
    std::vector<std::uint32_t> m_ChangeOffers;  // the card ids the position table offers
    std::uint32_t m_ChangePrice = 0;
};

}  // namespace ballpark::server
