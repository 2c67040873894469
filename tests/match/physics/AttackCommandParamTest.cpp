// The batting side's command record: its defaults and reset, the bunt and steal flags, and the
// seven-byte attack command status as it is written and read, including bytes a peer could send
// out of range.
#include "match/physics/AttackCommandParam.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "engine/log/Console.h"
#include "match/players/BASE_ROLE.h"

namespace ballpark {
namespace {

using Bytes = std::vector<std::uint8_t>;
using ST = CP_SWING_TYPE;
using SR = CP_SWING_RESULT_TYPE;

// Goes through the record's own writer, so the tests compare the status as its seven bytes: six
// lead and steal bytes, then the ready type. The const reference means that looking at the status
// cannot alter it.
Bytes StatusOf(const AttackCommandParam& command) {
    engine::BinaryWriter writer;
    command.CopyCommandStatus(writer);
    return writer.ToArray();
}

// Reads into the record in place. The result is true when the ready type was taken and false when
// it was ignored; input shorter than the status throws instead of returning.
bool Read(AttackCommandParam& command, const Bytes& bytes) {
    engine::BinaryReader reader(bytes);
    return command.ReadCommandStatus(reader);
}

TEST(AttackCommandParamTest, ANewRecordTakesNoSwingAComputedResultNoStealsAndTheDefaultStatus) {
    AttackCommandParam command;
    EXPECT_EQ(command.SWING_TYPE(), ST::eCST_NONE);
    EXPECT_EQ(command.SWING_RESULT(), SR::eCSRT_AI);
    for (BASE_ROLE base : {BASE_ROLE::eBR_1BASE, BASE_ROLE::eBR_2BASE, BASE_ROLE::eBR_3BASE})
        EXPECT_FALSE(command.GetStealStatus(base));
    EXPECT_EQ(command.HIT_POS(), Vector3::zero());
    // The default is not all zeros: the ready type in the last byte starts at 1.
    EXPECT_EQ(StatusOf(command), (Bytes{0, 0, 0, 0, 0, 0, 1}));
}

TEST(AttackCommandParamTest, InitializeResetsTheSwingAndStealsButKeepsTheForcedValuesAndTheStatus) {
    AttackCommandParam command;
    command.SWING_TYPE(ST::eCST_BUNT_3B_SWING);
    command.SWING_RESULT(SR::eCSRT_FORCE_HIT);
    command.SetStealStatus(BASE_ROLE::eBR_2BASE, true);
    command.SetForceHit(Vector3(0.1f, 0.8f, 0.4f), 25.0f, -10.0f, 150.0f);
    // Each byte but the sixth differs from its default, so a reset of the status by Initialize
    // would show in the comparison below.
    ASSERT_TRUE(Read(command, {3, 2, 1, 1, 1, 0, 2}));

    command.Initialize();
    // Initialize does not restore the state of a new record, whose swing type is eCST_NONE.
    EXPECT_EQ(command.SWING_TYPE(), ST::eCST_NORMAL_SWING);
    EXPECT_EQ(command.SWING_RESULT(), SR::eCSRT_AI);
    EXPECT_FALSE(command.GetStealStatus(BASE_ROLE::eBR_2BASE));
    EXPECT_EQ(command.HIT_POS(), Vector3(0.1f, 0.8f, 0.4f));
    EXPECT_EQ(command.LHVALUE(), 25.0f);
    EXPECT_EQ(command.LRVALUE(), -10.0f);
    EXPECT_EQ(command.HIT_FORCE(), 150.0f);
    EXPECT_EQ(StatusOf(command), (Bytes{3, 2, 1, 1, 1, 0, 2}));

    // The status has its own reset, so a caller that wants the whole record fresh needs this call
    // as well as Initialize.
    command.ClearCommandStaus();
    EXPECT_EQ(StatusOf(command), (Bytes{0, 0, 0, 0, 0, 0, 1}));
}

TEST(AttackCommandParamTest, OnlyTheTwoBuntsAndTheSuddenBuntAreBunts) {
    AttackCommandParam command;
    for (int value = 0; value <= 9; ++value) {
        const auto type = static_cast<ST>(value);
        command.SWING_TYPE(type);
        const bool bunt = type == ST::eCST_BUNT_1B_SWING || type == ST::eCST_BUNT_3B_SWING ||
                          type == ST::eCST_SUDDEN_BUNT_SWING;
        EXPECT_EQ(command.CheckBunt(), bunt) << value;
    }
}

TEST(AttackCommandParamTest, StealFlagsExistForFirstToThirdOnly) {
    AttackCommandParam command;
    command.SetStealStatus(BASE_ROLE::eBR_3BASE, true);
    command.SetStealStatus(BASE_ROLE::eBR_HOME_BASE, true);  // no such flag: nothing
    command.SetStealStatus(BASE_ROLE::eBR_NONE, true);
    EXPECT_TRUE(command.GetStealStatus(BASE_ROLE::eBR_3BASE));
    // The two ignored writes must not land on a neighbouring flag either.
    EXPECT_FALSE(command.GetStealStatus(BASE_ROLE::eBR_1BASE));
    EXPECT_FALSE(command.GetStealStatus(BASE_ROLE::eBR_HOME_BASE));
    EXPECT_FALSE(command.GetStealStatus(BASE_ROLE::eBR_NONE));
}

TEST(AttackCommandParamTest, TheSevenBytesReadBackAsTheyWereWritten) {
    AttackCommandParam sender;
    AttackCommandParam receiver;
    // Five of these bytes differ from the defaults, so a receiver that stored nothing could not
    // match.
    ASSERT_TRUE(Read(sender, {1, 0, 3, 1, 0, 1, 3}));
    const Bytes sent = StatusOf(sender);
    EXPECT_EQ(sent, (Bytes{1, 0, 3, 1, 0, 1, 3}));
    EXPECT_TRUE(Read(receiver, sent));
    EXPECT_EQ(StatusOf(receiver), sent);
}

TEST(AttackCommandParamTest, AReadyTypeOutsideTheSwingModesIsIgnoredWithAWarning) {
    // Lead and steal bytes out of range are kept as they came (applying them ignores a lead byte
    // above 3 and takes any steal byte but 0 as on); only the ready type must be a swing mode.
    for (std::uint8_t ready : {std::uint8_t{5}, std::uint8_t{200}, std::uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(ready));
        AttackCommandParam command;
        // Sets the ready type to 4 first, so that keeping the old value can be told from falling
        // back to the default 1.
        ASSERT_TRUE(Read(command, {0, 0, 0, 0, 0, 0, 4}));
        engine::ConsoleCapture log;
        EXPECT_FALSE(Read(command, {9, 1, 2, 7, 0, 1, ready}));
        // A false result does not mean an unchanged record: the first six bytes are already
        // replaced by 9, 1, 2, 7, 0, 1, and only the ready type stays at 4.
        EXPECT_EQ(StatusOf(command), (Bytes{9, 1, 2, 7, 0, 1, 4}));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no swing mode"));
    }
    // Every swing mode is taken.
    for (std::uint8_t ready = 0; ready <= 4; ++ready) {
        AttackCommandParam command;
        EXPECT_TRUE(Read(command, {0, 0, 0, 0, 0, 0, ready}));
        EXPECT_EQ(StatusOf(command).back(), ready);
    }
}

TEST(AttackCommandParamTest, ACutStatusThrowsAndLeavesTheRecordAsItWas) {
    AttackCommandParam command;
    ASSERT_TRUE(Read(command, {1, 1, 1, 1, 1, 1, 2}));
    // Covers lengths 0 to 6. At 6 only the ready type is absent, yet the six bytes before it must
    // not be stored, so the read has to take in all seven before it changes the record.
    for (std::size_t size = 0; size < AttackCommandParam::kCommandStatusSize; ++size) {
        // The filler 3 differs from every stored byte, so even one byte written early would show.
        // The record is shared by all the lengths, and such a change would persist into the later
        // rounds.
        const Bytes cut(size, 3);
        EXPECT_THROW(Read(command, cut), engine::EndOfStream) << size;
        EXPECT_EQ(StatusOf(command), (Bytes{1, 1, 1, 1, 1, 1, 2}));
    }
}

}  // namespace
}  // namespace ballpark
