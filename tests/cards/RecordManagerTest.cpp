// The card record store: rates of the 15-counter record, folding, per-counter adds, the server's
// record blocks, and the season totals with their title holders.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CardFixture.h"
#include "cards/RecordManager.h"
#include "engine/io/Binary.h"
#include "engine/log/Console.h"

namespace ballpark::test {
namespace {

using K = RECORD_DATA_TYPE;
using B = BATTER_RECORD_TYPE;
using P = PITCHER_RECORD_TYPE;

// Builds a record from only the counters a test names; the others keep what the constructor gave
// them, which the tests rely on reading as 0. The B type keeps pitcher indices out, so pitcher
// records are filled through SetRecord directly.
PLAYER_CARD_RECORD Batter(uint32_t uid, std::vector<std::pair<B, int32_t>> counters) {
    PLAYER_CARD_RECORD r(uid);
    for (auto [type, value] : counters) r.SetRecord(static_cast<int32_t>(type), value);
    return r;
}

TEST(CardRecordTest, BatterRatesHaveNoSacrificeCounter) {
    // The four plate appearances include one walk, so at-bats are 4 - 1 = 3. Hits are one double
    // plus one single, 2, which gives BA 2/3. OBP counts the walk on both sides, (2 + 1) / 4 =
    // 0.75. SLG weighs the double twice, (2 + 1) / 3 = 1.0, and OPS is the sum of the two.
    const PLAYER_CARD_RECORD r = Batter(1, {{B::E_BATS, 4}, {B::E_BALLS, 1}, {B::E_HIT2, 1}, {B::E_HIT1, 1}});
    EXPECT_EQ(r.GetAB(), 3);
    EXPECT_EQ(r.GetHits(), 2);
    // The tolerance accepts both the exact 2/3 and a value rounded to three decimals.
    EXPECT_NEAR(r.GetBA(), 0.667f, 0.0005f);
    EXPECT_FLOAT_EQ(r.GetOBP(), 0.75f);
    EXPECT_FLOAT_EQ(r.GetSLG(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetOPS(), 1.75f);
    EXPECT_FLOAT_EQ(PLAYER_CARD_RECORD(2).GetBA(), 0.0f);
    EXPECT_FLOAT_EQ(PLAYER_CARD_RECORD(2).GetOBP(), 0.0f);  // 0/0 reads as 0
}

TEST(CardRecordTest, PitcherRatesUseTheirOwnIndices) {
    PLAYER_CARD_RECORD r(1);
    r.SetRecord(static_cast<int32_t>(P::E_RUNS), 4);
    r.SetRecord(static_cast<int32_t>(P::E_HITS), 5);
    // Without outs there are no innings to divide by, so both rates return the fixed 99.99 instead
    // of infinity.
    EXPECT_FLOAT_EQ(r.GetERA(), 99.99f);
    EXPECT_FLOAT_EQ(r.GetWHIP(), 99.99f);
    // Twelve outs make 12 / 3 = 4 innings. ERA is then 4 runs over 4 innings, 1.0 with no
    // nine-inning factor, and WHIP is 5 hits over 4 innings, 1.25.
    r.SetRecord(static_cast<int32_t>(P::E_OUTS), 12);
    EXPECT_FLOAT_EQ(r.GetERA(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetWHIP(), 1.25f);
    EXPECT_FLOAT_EQ(r.GetInningCount(), 4.0f);
    // The counters have indices 0 to 14, so 15 is the first index that must throw.
    EXPECT_THROW(r.GetRecord(15), std::out_of_range);
}

TEST(RecordManagerTest, FoldingAndCounterAddsKeepInsertionOrder) {
    RecordManager store;
    store.Initialize();
    // A whole record is folded in even when its card is new, so the -5 is dropped here and the
    // counter starts from 0. Had it been kept, the later +2 would give -3 instead of 2.
    store.AddRecord(K::E_SEASON_BATTER, Batter(30, {{B::E_HIT1, 2}, {B::E_RBI, -5}}));
    store.AddRecord(K::E_SEASON_BATTER, Batter(10, {{B::E_HIT1, 1}}));
    store.AddRecord(K::E_SEASON_BATTER, Batter(30, {{B::E_HIT1, 1}, {B::E_RBI, 2}}));
    const PLAYER_CARD_RECORD* r = store.GetRecord(K::E_SEASON_BATTER, 30);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->m_CardUID, 30u);
    EXPECT_EQ(r->GetRecord(static_cast<int32_t>(B::E_HIT1)), 3);
    EXPECT_EQ(r->GetRecord(static_cast<int32_t>(B::E_RBI)), 2);  // the negative never carried

    // Unlike the fold of a whole record, the overload for a single counter takes negative values
    // as they are.
    store.AddRecord(K::E_TODAY_PITCHER, 7, static_cast<int32_t>(P::E_RUNS), -1);  // new: the counter is -1
    EXPECT_EQ(store.GetRecordCount(K::E_TODAY_PITCHER, 7, static_cast<int32_t>(P::E_RUNS)), -1);
    store.AddRecord(K::E_TODAY_PITCHER, 7, static_cast<int32_t>(P::E_RUNS), -1);  // present: subtracts
    EXPECT_EQ(store.GetRecordCount(K::E_TODAY_PITCHER, 7, static_cast<int32_t>(P::E_RUNS)), -2);
    // Asking for the counter of a card that is not stored gives 0 and does not throw.
    EXPECT_EQ(store.GetRecordCount(K::E_TODAY_PITCHER, 8, 0), 0);

    // Card 30 was added first and folding into it later does not move it, so it stays ahead of
    // card 10. Sorting by uid would reverse the two.
    const CardRecordList list = store.GetRecordList(K::E_SEASON_BATTER);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->m_CardUID, 30u);
    EXPECT_EQ(list[1]->m_CardUID, 10u);
    EXPECT_TRUE(store.GetRecordList(K::E_TOTAL_PITCHER).empty());
    EXPECT_EQ(store.GetBatterRecord_Today(K::E_SEASON_BATTER, 99), "0/0");

    // E_MAX stands for every kind at once when clearing, which the loop checks kind by kind. It
    // does not make larger values acceptable: reading a list for kind 11 throws instead of
    // returning an empty one.
    store.ClearRecord(K::E_MAX);
    for (int kind = 0; kind < RecordManager::kKindCount; ++kind)
        EXPECT_TRUE(store.GetRecordList(static_cast<K>(kind)).empty());
    EXPECT_THROW(store.GetRecordList(static_cast<K>(11)), std::out_of_range);
}

TEST(RecordManagerTest, SetRecordStoresTheObjectAndRefusesDuplicates) {
    engine::ConsoleCapture console;
    RecordManager store;
    store.Initialize();
    auto first = std::make_shared<PLAYER_CARD_RECORD>(Batter(5, {{B::E_BATS, 4}, {B::E_HIT1, 2}}));
    store.SetRecord(K::E_TODAY_BATTER, first);
    // The second object has the same uid but no counters. If it replaced or was merged into the
    // first, the pointer check or the "2/4" text below would show it; the store keeps the first
    // object itself, not a copy, and logs the duplicate.
    store.SetRecord(K::E_TODAY_BATTER, std::make_shared<PLAYER_CARD_RECORD>(Batter(5, {})));
    EXPECT_EQ(store.GetRecord(K::E_TODAY_BATTER, 5), first.get());
    EXPECT_TRUE(console.Contains(engine::LogLevel::Error, "CardUID is duplication id = 5"));
    EXPECT_EQ(store.GetBatterRecord_Today(K::E_TODAY_BATTER, 5), "2/4");
}

TEST(RecordManagerTest, RecordBlocksReadWholeBeforeStoring) {
    // The negative value sits in the last counter, so it tests both the sign handling and the end
    // of a record's layout.
    std::vector<PLAYER_CARD_RECORD> records = {Batter(11, {{B::E_GAMES, 3}, {B::E_EMPTY3, -2}}), Batter(12, {{B::E_HIT1, 7}})};
    engine::BinaryWriter out;
    RecordManager::WriteRecordBlock(out, records);
    const std::vector<uint8_t> bytes = out.ToArray();
    // One count byte, then per record 16 little-endian 4-byte values (uid first).
    ASSERT_EQ(bytes.size(), 1u + 2u * 64u);
    EXPECT_EQ(bytes[0], 2);
    // The first record starts at offset 1, after the count byte: uid 11 in bytes 1 to 4, then
    // counter 0, the games, in bytes 5 to 8.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 1, bytes.begin() + 9)),
              (std::vector<uint8_t>{11, 0, 0, 0, 3, 0, 0, 0}));
    // Counter i begins at 5 + 4 * i, so offset 61 is counter 14, the last of the record. -2 is
    // written in two's complement, lowest byte first.
    EXPECT_EQ((std::vector<uint8_t>(bytes.begin() + 61, bytes.begin() + 65)), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));

    RecordManager store;
    store.Initialize();
    engine::BinaryReader in(bytes);
    // Setting a block stores the values as sent, so the -2 survives. The fold of the same bytes
    // further down gives 0 for that counter.
    store.SetRecordBlock(K::E_SEASON_BATTER, in);
    EXPECT_EQ(store.GetRecordCount(K::E_SEASON_BATTER, 11, static_cast<int32_t>(B::E_EMPTY3)), -2);
    EXPECT_EQ(store.GetRecordCount(K::E_SEASON_BATTER, 12, static_cast<int32_t>(B::E_HIT1)), 7);

    // The opposing team's block folds: the negative counter is left out.
    engine::BinaryReader again(bytes);
    store.AddRecordBlock(K::E_VSTEAM_SEASON_BATTER, again);
    EXPECT_EQ(store.GetRecordCount(K::E_VSTEAM_SEASON_BATTER, 11, static_cast<int32_t>(B::E_EMPTY3)), 0);

    // A cut block is an error and stores nothing of it.
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 3);
    // Only the last counter of the second record is incomplete, yet the intact first record must
    // not be stored either. The block is therefore parsed to its end before the store is changed.
    engine::BinaryReader short_in(cut);
    EXPECT_THROW(store.SetRecordBlock(K::E_TOTAL_BATTER, short_in), engine::EndOfStream);
    EXPECT_TRUE(store.GetRecordList(K::E_TOTAL_BATTER).empty());

    engine::BinaryWriter big;
    // The count is a single byte, so 255 records is the most a block can hold. A 256th would wrap
    // the count to 0, hence the exception.
    EXPECT_THROW(RecordManager::WriteRecordBlock(big, std::vector<PLAYER_CARD_RECORD>(256)), std::length_error);
}

TEST(SeasonTotalTest, ThousandthsOfRateAndAverages) {
    using S = SEASON_TOTAL_RECORD_TYPE;
    SEASON_TOTAL_RECORD_INFO info;
    info.SetSeasonTotalRecord(S::E_WIN, 5);
    info.SetSeasonTotalRecord(S::E_LOSE, 3);
    info.SetSeasonTotalRecord(S::E_RUNS, 36);
    info.SetSeasonTotalRecord(S::E_P_RUNS, 29);
    // A stale rate is planted so that the check below proves the calculation overwrites it with 0
    // rather than skipping the field when there are no games.
    info.SetSeasonTotalRecord(S::E_WIN_RATE, 111);
    info.CalcSeasonTotalRecord();  // no games: rate and averages 0
    EXPECT_EQ(info.GetSeasonTotalRecord(S::E_WIN_RATE), 0u);
    info.SetSeasonTotalRecord(S::E_GAME, 8);
    // The rate is 5 / (5 + 3) = 0.625, stored as 625. The averages divide by games: 36 / 8 = 4.5
    // becomes 4500 and 29 / 8 = 3.625 becomes 3625.
    info.CalcSeasonTotalRecord();
    EXPECT_EQ(info.GetSeasonTotalRecord(S::E_WIN_RATE), 625u);
    EXPECT_EQ(info.GetSeasonTotalRecord(S::E_AVG_RUNS), 4500u);
    EXPECT_EQ(info.GetSeasonTotalRecord(S::E_AVG_P_RUNS), 3625u);
    // The games stay at 8 while wins plus losses drop to 0, so a guard on games alone would not
    // prevent a division by zero in the rate.
    info.SetSeasonTotalRecord(S::E_WIN, 0);
    info.SetSeasonTotalRecord(S::E_LOSE, 0);
    info.CalcSeasonTotalRecord();  // games but no decisions (all draws)
    EXPECT_EQ(info.GetSeasonTotalRecord(S::E_WIN_RATE), 0u);
    info.SetSeasonTotalRecord(S::E_SEASON, 0xFFFFFFFFu);
    info.AddSeasonTotalRecord(S::E_SEASON, 2);  // unsigned, wrapping
    EXPECT_EQ(info.GetSeasonTotalRecord(S::E_SEASON), 1u);
}

class TitleHolderTest : public CardFixture {};

// Titles are added by the first number given to Info, 1 and 2 here, not by the card numbers 101
// and 201. A holder's entry appears with its first title, and a repeated title raises the count in
// that entry, so three additions leave two entries.
TEST_F(TitleHolderTest, TitlesCountPerCardOfTheCollection) {
    cards = {Batter(101, 6, 70), Pitcher(201, 80, {{0, 70}})};
    Start();
    Cards().AddPlayerCard(Info(1, 101, PLAYERCARD_SLOT_TYPE::ePCT_START_BATTER, 6));
    Cards().AddPlayerCard(Info(2, 201, PLAYERCARD_SLOT_TYPE::ePCT_START_PITCHER, 1));
    SEASON_TOTAL_RECORD_INFO info;
    info.AddTitleHolderRecord(99, 0);  // not in the collection: nothing
    EXPECT_TRUE(info.TITLE_HOLDER_LIST().empty());
    info.AddTitleHolderRecord(1, 1);
    info.AddTitleHolderRecord(1, 1);
    info.AddTitleHolderRecord(2, 2);
    ASSERT_EQ(info.TITLE_HOLDER_LIST().size(), 2u);
    EXPECT_FALSE(info.TITLE_HOLDER_LIST()[0].m_IsPitcher);
    EXPECT_EQ(info.TITLE_HOLDER_LIST()[0].m_TitleHolder[1], 2);
    EXPECT_TRUE(info.TITLE_HOLDER_LIST()[1].m_IsPitcher);
    // These totals run over the whole list: the batter's title index 1 is counted as E_HOMERUN and
    // the pitcher's index 2 as E_SOUT.
    EXPECT_EQ(info.GetTitleHolderCount((SEASON_TITLEHOLD_TYPE::E_HOMERUN)), 2);
    EXPECT_EQ(info.GetTitleHolderCount((SEASON_TITLEHOLD_TYPE::E_SOUT)), 1);
    EXPECT_EQ(info.GetTitleHolderCount((SEASON_TITLEHOLD_TYPE::E_RBI)), 0);
    EXPECT_EQ(info.GetPlayerRecordCount(true), 1);
    // An entry position past the end gives a null pointer, while a title index past the end
    // throws, so callers have to handle the two differently.
    EXPECT_EQ(info.GetPlayerRecord(true, 5), nullptr);
    EXPECT_THROW(info.AddTitleHolderRecord(1, 5), std::out_of_range);
}

}  // namespace
}  // namespace ballpark::test
