// The message list format: the byte layout of header, record header and every payload kind, the
// round trip of each kind, what a cut, corrupt or oversized list does, and the values the writer
// refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/Binary.h"
#include "engine/io/Stream.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBEMessageSave.h"
#include "support/TestTempDir.h"
#include "support/match/TimelineFixture.h"
#include "support/match/TimelinePayloads.h"

namespace ballpark::test {
namespace {

using Bytes = std::vector<uint8_t>;
using DT = TBE_DATA_TYPE;

// Builds message lists, saves them to bytes and loads them back, so the format is checked from
// both directions. Expected bytes are composed by hand from small helpers and compared with the
// writer's output, while damaged lists are made by patching or cutting bytes the writer has just
// produced. Multi-byte values are little-endian: this helper copies the bit pattern and emits the
// low byte first, so 0.5f (0x3F000000) becomes 00 00 00 3F. A list is an 11-byte header followed
// by records with 11 bytes of their own before the payload, and the byte offsets used in the tests
// rest on those two sizes.
Bytes F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, 4);
    return {uint8_t(bits), uint8_t(bits >> 8), uint8_t(bits >> 16), uint8_t(bits >> 24)};
}
void Append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }
// Four zero bytes, the three marker bytes, then a four-byte count of zero. With no records after
// it, this is the shortest list the tests load.
const Bytes kEmptyList = {0, 0, 0, 0, 0x5A, 0x52, 0x58, 0, 0, 0, 0};

class TBEMessageSaveTest : public TimelineFixture {
protected:
    // Each call uses a new TBEMessageSave, so nothing carries over from one save to the next.
    // Messages stay owned by the caller's list.
    static Bytes Save(const TBEMessageList& list) {
        MemoryStream stream;
        TBEMessageSave().SaveTBEMsg2MemStream(stream, list);
        return stream.ToArray();
    }
    // An exception from the loader leaves through here and the partly filled list is lost, so
    // tests that inspect the list after a failure call the loader directly.
    static TBEMessageList Load(const Bytes& bytes) {
        TBEMessageList list;
        TBEMessageSave().LoadTBEMessageromBufferBin(list, bytes);
        return list;
    }
    // Takes ownership of the message, and the caller's pointer is empty afterwards. The list is
    // filled by push_back because an initializer list would have to copy the unique_ptr.
    static TBEMessageList One(std::unique_ptr<TBEMessage> msg) {
        TBEMessageList list;
        list.push_back(std::move(msg));
        return list;
    }
    // The header of a list of n records.
    static Bytes Header(int32_t n) {
        Bytes b = {0, 0, 0, 0, 0x5A, 0x52, 0x58};
        // Writes the count low byte first: 1 becomes 01 00 00 00. The unsigned cast keeps the
        // shifts working on the plain bit pattern.
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(uint32_t(n) >> (8 * i)));
        return b;
    }
    // A message of every payload kind, at distinct time lines.
    static TBEMessageList EveryKind() {
        TBEMessageList list;
        for (int t = 0; t <= static_cast<int>(TBE_DATA::kLastType); ++t) {
            // The slots run from -1 to 11 and start again at -1 when t is 13, so the byte form of
            // -1 is covered along with ordinary slots.
            auto msg = Msg(100 * t + 7, TBE_MSG::eTMSG_DEF_MOVE, t % 13 - 1);
            // Multiples of a quarter are exact in float, so the round trip can be compared with
            // plain equality.
            msg->fDur = 0.25f * t;
            msg->eNotify = NOTIFY_COMMAND::eNC_DEF_REACHED;
            // The record at index t carries payload type t. The round-trip test relies on this
            // when it finds the ball record by using its type value as the index.
            msg->eDType = static_cast<DT>(t);
            msg->D = SamplePayload(msg->eDType);
            list.push_back(std::move(msg));
        }
        return list;
    }
};

TEST_F(TBEMessageSaveTest, EveryPayloadKindRoundTripsWithItsSize) {
    TBEMessageList list = EveryKind();
    Bytes bytes = Save(list);
    size_t expected = 11;
    // A record costs 11 bytes for time line (2), duration (4), kind (2), slot, notification and
    // payload type (1 each), plus the fixed payload size of its type.
    for (const auto& m : list) expected += 11 + TBE_DATA::EncodedSize(m->eDType);
    EXPECT_EQ(bytes.size(), expected);

    TBEMessageList back = Load(bytes);
    ASSERT_EQ(back.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(Enum<DT>::ToString(list[i]->eDType));
        EXPECT_EQ(back[i]->tLine, list[i]->tLine);
        EXPECT_EQ(back[i]->fDur, list[i]->fDur);
        EXPECT_EQ(back[i]->eTMsg, list[i]->eTMsg);
        EXPECT_EQ(back[i]->RoleIndex, list[i]->RoleIndex);
        EXPECT_EQ(back[i]->eNotify, list[i]->eNotify);
        EXPECT_EQ(back[i]->eDType, list[i]->eDType);
        EXPECT_EQ(PayloadText(*back[i]), PayloadText(*list[i]));
    }
    // The extra force of the hit ball is not stored; a message from the pool reads it as zero.
    const TBE_BALL ball = back[static_cast<size_t>(DT::eTDT_BALL)]->D.Get<TBE_BALL>();
    EXPECT_TRUE(ball.v3EForce.Equals(Vector3::zero()));
}

TEST_F(TBEMessageSaveTest, LayoutOfHeaderAndBallRecord) {
    EXPECT_EQ(Save({}), kEmptyList);
    EXPECT_TRUE(Load(kEmptyList).empty());

    // The hit-ball creation: slot -1 is the byte 255 and comes back as -1; the horizontal angle
    // is written before the vertical one; the extra force is left out.
    auto msg = Msg(1250, TBE_MSG::eTMSG_HITBALL_CREATE, -1);
    msg->fDur = 0.5f;
    msg->eDType = DT::eTDT_BALL;
    // The extra force is deliberately not zero: if the writer stored it, the record would be 12
    // bytes longer and the comparison would fail.
    msg->D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_TIMEMACHINE, 30.0f, -10.0f, 40.0f, Vector3(0, 1, 0), Vector3(5, 5, 5)));
    Bytes expected = Header(1);
    // 1250 is 0x04E2, so the two-byte time line is E2 04.
    Append(expected, {0xE2, 0x04});
    Append(expected, F32(0.5f));
    // Kind 135 in two bytes, slot -1 as FF, notification 0 and payload type 6 end the record
    // header. The last 1 is already payload, the ball type.
    Append(expected, {135, 0, 0xFF, 0, 6, 1});
    for (float f : {-10.0f, 30.0f, 40.0f, 0.0f, 1.0f, 0.0f}) Append(expected, F32(f));
    const Bytes bytes = Save(One(std::move(msg)));
    EXPECT_EQ(bytes, expected);
    // Header, record header, then a payload of one type byte and six floats: 1 + 6 * 4 = 25.
    EXPECT_EQ(bytes.size(), 11u + 11u + 25u);

    TBEMessageList back = Load(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->RoleIndex, -1);
    const TBE_BALL ball = back[0]->D.Get<TBE_BALL>();
    EXPECT_EQ(ball.fLHDegree, 30.0f);
    EXPECT_EQ(ball.fLRDegree, -10.0f);
    EXPECT_EQ(ball.fForce, 40.0f);
    EXPECT_TRUE(ball.v3StartPos.Equals(Vector3(0, 1, 0)));
}

TEST_F(TBEMessageSaveTest, SignedSmallFieldsAndFlagBytes) {
    // A motion kind of -1 is the two bytes FF FF and comes back -1; one-byte values of -1
    // (eUPT_NONE, ePR_NONE) come back -1; a flag byte other than 1 reads as false.
    auto move = Msg(0, TBE_MSG::eTMSG_DEF_MOTION_MOVE, 3);
    move->eDType = DT::eTDT_MOTION_MOVE;
    move->D.Set(TBE_MOTION_MOVE({}, {}, {}, PROCESS_ROLE::ePR_BASE2, PLAYER_MOTION_TYPE::ePMT_NONE, AI_COMMAND::eAC_NONE));
    Bytes bytes = Save(One(std::move(move)));
    // The payload starts at byte 22. Three vectors take 36 bytes and the role one more, so the
    // motion is at bytes 59 and 60.
    EXPECT_EQ(bytes[11 + 11 + 36 + 1], 0xFF);
    EXPECT_EQ(bytes[11 + 11 + 36 + 2], 0xFF);
    EXPECT_EQ(Load(bytes)[0]->D.Get<TBE_MOTION_MOVE>().ePMotion, PLAYER_MOTION_TYPE::ePMT_NONE);

    auto umpire = Msg(0, TBE_MSG::eTMSG_NONE, -1);
    umpire->eDType = DT::eTDT_UMPIRE;
    TBE_UMPIRE u;
    u.eUType = UMPIRE_TYPE::eUPT_NONE;
    // This value does not fit in 16 bits, so getting it back shows that the umpire's motion is
    // stored wider than a player's two-byte motion.
    u.ePMotion = 4000008;
    umpire->D.Set(u);
    auto pitch = Msg(0, TBE_MSG::eTMSG_PIT_TBPARAM, 1);
    pitch->eDType = DT::eTDT_TBPARAM;
    pitch->D.Set(TBE_TBPARAM{});  // ePR_NONE
    TBEMessageList list;
    list.push_back(std::move(umpire));
    list.push_back(std::move(pitch));
    TBEMessageList back = Load(Save(list));
    EXPECT_EQ(back[0]->D.Get<TBE_UMPIRE>().eUType, UMPIRE_TYPE::eUPT_NONE);
    EXPECT_EQ(back[0]->D.Get<TBE_UMPIRE>().ePMotion, 4000008);
    EXPECT_EQ(back[1]->D.Get<TBE_TBPARAM>().ePitcherRelease, PITCHER_RELEASE::ePR_NONE);

    auto target = Msg(0, TBE_MSG::eTMSG_NONE, 0);
    target->eDType = DT::eTDT_TARGET;
    target->D.Set(TBE_TARGET(4, true, PLAYER_MOTION_TYPE::ePMT_B_HIT, Vector3(1, 2, 3)));
    bytes = Save(One(std::move(target)));
    const size_t checkAt = 11 + 11 + 3;
    // Confirms that the offset really hits the flag before the byte is patched; otherwise the last
    // check could pass or fail because of some other field.
    ASSERT_EQ(bytes[checkAt], 1);
    EXPECT_TRUE(Load(bytes)[0]->D.Get<TBE_TARGET>().bCheck);
    bytes[checkAt] = 2;
    EXPECT_FALSE(Load(bytes)[0]->D.Get<TBE_TARGET>().bCheck);
}

TEST_F(TBEMessageSaveTest, CutListKeepsItsWholeRecordsAndThrows) {
    TBEMessageList list;
    for (int i = 0; i < 4; ++i) {
        auto m = Msg(i * 10, TBE_MSG::eTMSG_DEF_MOVE, i);
        m->eDType = DT::eTDT_MOVE;
        m->D.Set(TBE_MOVE(Vector3(float(i), 0, 0), Vector3(0, 0, float(i)), PROCESS_ROLE::ePR_BASE1));
        list.push_back(std::move(m));
    }
    Bytes bytes = Save(list);
    // Byte 7 is the low byte of the count, so the loader expects six records more than the data
    // holds.
    bytes[7] = 10;  // the count says 10
    Bytes partial = bytes;
    partial.resize(partial.size() - 5);  // and the fourth record is cut as well

    // The first list runs out where a fifth record would begin, the second inside its fourth.
    // Either way the records finished before the end stay in the list, in order, although the
    // loader throws.
    for (const auto& [data, whole] : {std::pair{bytes, 4u}, std::pair{partial, 3u}}) {
        TBEMessageList into;
        EXPECT_THROW(TBEMessageSave().LoadTBEMessageromBufferBin(into, data), EndOfStream);
        ASSERT_EQ(into.size(), whole);
        for (size_t i = 0; i < whole; ++i) EXPECT_EQ(into[i]->tLine, int32_t(i * 10));
    }
}

TEST_F(TBEMessageSaveTest, CorruptListIsRejectedWhole) {
    auto good = [] {
        TBEMessageList list;
        for (int i = 0; i < 3; ++i) {
            auto m = Msg(i, TBE_MSG::eTMSG_DEF_THROW_START, 2);
            m->eDType = DT::eTDT_THROW;
            m->D.Set(TBE_THROW(3, THROW_TYPE::eTT_BASE, PLAYER_MOTION_TYPE::ePMT_B_HIT, 20.0f,
                               THROW_BALL_SPEED_TYPE::eTBS_NORMAL));
            list.push_back(std::move(m));
        }
        return Save(list);
    };
    // A throw payload is 9 bytes: receiver slot 1, motion 2, type 1, distance 4, ball speed 1. A
    // record is therefore 20 bytes and the third starts at byte 51.
    const size_t third = 11 + 2 * (11 + 9);  // the third record
    struct Case {
        const char* what;
        size_t at;
        Bytes patch;
    } cases[] = {
        {"leading value", 0, {1}},
        {"magic", 5, {'Q'}},
        {"negative count", 10, {0x80}},
        {"kind", third + 6, {178, 0}},
        {"slot", third + 8, {13}},
        {"notification", third + 9, {37}},
        {"payload type", third + 10, {16}},
        {"duration", third + 2, F32(std::numeric_limits<float>::quiet_NaN())},
        {"throw receiver slot", third + 11, {0xF0}},
        {"throw motion", third + 12, {0x70, 0x01}},
        {"throw type", third + 14, {4}},
        {"distance", third + 15, F32(std::numeric_limits<float>::infinity())},
        {"ball speed", third + 19, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good();
        // The patch overwrites bytes in place and the length stays the same, so the loader must
        // object to the value and not to missing data.
        std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + static_cast<long>(c.at));
        TBEMessageList into;
        // Counted after good() has built and released its own list, so only the load stands
        // between the two readings.
        int pooled = Recorder().QUEUE().CACHE_SIZE();
        EXPECT_THROW(TBEMessageSave().LoadTBEMessageromBufferBin(into, bytes), InvalidDataError);
        // In the record cases two valid records come before the damaged one and are dropped too,
        // unlike a cut list, which keeps what was read.
        EXPECT_TRUE(into.empty());
        EXPECT_EQ(Recorder().QUEUE().CACHE_SIZE(), pooled);  // what was read went back to the pool
    }
}

TEST_F(TBEMessageSaveTest, BytesAfterTheListAreNotPartOfIt) {
    // A sync buffer is longer than the list it carries.
    auto m = Msg(40, TBE_MSG::eTMSG_TURN_END, -1);
    Bytes bytes = Save(One(std::move(m)));
    // The list itself is 22 bytes and the rest is zero filling. The loader has to stop at the
    // count and not at the end of the data.
    bytes.resize(TBEMessageSave::kSyncBufferSize, 0);
    TBEMessageList back = Load(bytes);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0]->eTMsg, TBE_MSG::eTMSG_TURN_END);
}

TEST_F(TBEMessageSaveTest, TheSyncBufferOverflowsCleanly) {
    // 8,181 bytes of records fit after the header: 743 bare records are 8,173 bytes; one more
    // does not fit and nothing at all is written.
    auto list = [](int n) {
        TBEMessageList l;
        for (int i = 0; i < n; ++i) l.push_back(Msg(i, TBE_MSG::eTMSG_NONE, 0));
        return l;
    };
    MemoryStream fits = MemoryStream::FixedSize(TBEMessageSave::kSyncBufferSize);
    TBEMessageSave().SaveTBEMsg2MemStream(fits, list(743));
    EXPECT_EQ(fits.Position(), 11 + 743 * 11);

    MemoryStream full = MemoryStream::FixedSize(TBEMessageSave::kSyncBufferSize);
    try {
        TBEMessageSave().SaveTBEMsg2MemStream(full, list(744));
        ADD_FAILURE() << "an oversized list was written";
    } catch (const IoError& e) {
        // The size in the message includes the header: 11 + 744 * 11 = 8195, three bytes more than
        // the buffer holds.
        EXPECT_NE(std::string(e.what()).find("8195 bytes does not fit"), std::string::npos) << e.what();
    }
    EXPECT_EQ(full.Position(), 0);
    // Position alone would not show bytes written and then rewound, so the content is compared as
    // well.
    EXPECT_EQ(full.ToArray(), Bytes(TBEMessageSave::kSyncBufferSize, 0));
}

TEST_F(TBEMessageSaveTest, WriterRefusesWhatTheFormatCannotHold) {
    const struct {
        const char* what;
        int32_t tLine;
        int32_t slot;
        float fDur;
    } cases[] = {
        {"a play past 65,535 ms", 65536, 0, 0.0f},
        {"a negative time line", -1, 0, 0.0f},
        {"slot 13", 10, 13, 0.0f},
        {"an infinite duration", 10, 0, std::numeric_limits<float>::infinity()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TBEMessageList list;
        // A valid message goes first, so the empty stream below shows that the whole list is
        // checked before the header or any record is written.
        list.push_back(Msg(0, TBE_MSG::eTMSG_NONE, 0));
        auto bad = Msg(c.tLine, TBE_MSG::eTMSG_NONE, c.slot);
        bad->fDur = c.fDur;
        list.push_back(std::move(bad));
        MemoryStream stream;
        EXPECT_THROW(TBEMessageSave().SaveTBEMsg2MemStream(stream, list), InvalidDataError);
        EXPECT_EQ(stream.Length(), 0);
    }
    // The largest time line two bytes can hold is still accepted; 65536 in the cases above is the
    // first one refused.
    TBEMessageList last = One(Msg(TBEMessageSave::kMaxTimeLine, TBE_MSG::eTMSG_TURN_END, -1));
    EXPECT_EQ(Load(Save(last))[0]->tLine, 65535);
}

TEST_F(TBEMessageSaveTest, FileAndMissingSources) {
    TestTempDir dir("tbemsg");
    const std::string path = dir.Write("DirectorData.dat", Save(EveryKind()));
    TBEMessageList fromFile;
    TBEMessageSave().LoadTBEMessageBin(fromFile, path);
    // One record for each payload type from 0 to 15, which is why the corrupt-list test uses 16 as
    // an invalid type.
    EXPECT_EQ(fromFile.size(), 16u);

    TBEMessageList none;
    EXPECT_THROW(TBEMessageSave().LoadTBEMessageBin(none, dir / "missing.dat"), FileNotFoundError);
    EXPECT_THROW(TBEMessageSave().LoadTBEMessageromResourceBin(none, "DirectorData/D999"), FileNotFoundError);
    // Both failed loads used this list, and neither may leave a message in it.
    EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace ballpark::test
