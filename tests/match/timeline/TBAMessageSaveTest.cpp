// The status list format and its text form: the 20-byte record header, the record sizes by
// payload, the round trip of every payload kind, the checks of a list read from outside and the
// text lines.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "match/timeline/TBAMessageSave.h"
#include "support/TestTempDir.h"
#include "support/match/TimelineFixture.h"
#include "support/match/TimelinePayloads.h"

namespace ballpark::test {
namespace {

using Bytes = std::vector<uint8_t>;
using DT = TBE_DATA_TYPE;
// Builds statuses with sample payloads, saves them to a memory stream, loads them back and
// compares the two sides, mostly through their text lines. A saved list is an 11-byte head
// followed by one record per status: 20 bytes of fixed fields, then a payload whose size depends
// on its type. The byte offsets used in the tests all rest on that layout, so a change to the
// format moves them together. The text form has no reader here and is checked against literal
// strings joined with this separator.
const std::string kSep = "\xE3\x86\x8D";  // ㆍ

class TBAMessageSaveTest : public TimelineFixture {
protected:
    // Takes a status from the cache and sets eDType and D from the same type, so the tag and the
    // payload always agree at first. A test that wants particular payload values replaces D
    // afterwards.
    static std::unique_ptr<TBAStatus> Status(TBA_STATUS e, float start, float target, uint64_t key,
                                             TBA_STATUS_APPLY_TYPE apply, DT type) {
        std::unique_ptr<TBAStatus> s = PopStatusFromCache();
        s->m_eStatus = e;
        s->m_fStartTime = start;
        s->m_fTargetTime = target;
        s->m_PlayerKey = key;
        s->m_ApplyType = apply;
        s->eDType = type;
        s->D = SamplePayload(type);
        return s;
    }
    static Bytes Save(const TBAStatusList& list) {
        MemoryStream stream;
        TBAMessageSave().SaveTBAMsg2MemStream(stream, list);
        return stream.ToArray();
    }
    static TBAStatusList Load(const Bytes& bytes) {
        MemoryStream stream(bytes);
        TBAStatusList list;
        TBAMessageSave().LoadTBAMessageBin(list, stream);
        return list;
    }
    // The string starts with old text because the builder must replace what it is given; one that
    // only appended would fail each exact comparison.
    static std::string Line(const TBAStatus& s) {
        std::string line = "stale text";
        TBAMessageSave().BuildTBAMessageString(line, s);
        return line;
    }
};

TEST_F(TBAMessageSaveTest, RecordHeaderBytesAndSizesByPayload) {
    TBAStatusList list;
    list.push_back(Status(TBA_STATUS::eTBA_HIT_START, 1.5f, 2.25f, 5, TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE,
                          DT::eTDT_NO_BODY));
    const Bytes bytes = Save(list);
    // Skips the 11-byte list head, leaving the one record. A status without a body is just the
    // fixed part, so the 20 bytes compared here are the whole record.
    const Bytes record(bytes.begin() + 11, bytes.end());
    EXPECT_EQ(record, (Bytes{0x3A, 0x00, 0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x10, 0x40, 0x05, 0x00, 0x00, 0x00,
                             0x00, 0x00, 0x00, 0x00, 0x01, 0x01}));

    // Sizes count the fixed 20 bytes, so a move or a ball carries 25 bytes of payload, a setinfo
    // 26 and the none type nothing.
    const struct {
        DT type;
        size_t size;
    } sizes[] = {{DT::eTDT_MOVE, 45}, {DT::eTDT_BALL, 45}, {DT::eTDT_SETINFO, 46}, {DT::eTDT_NONE, 20}};
    for (const auto& c : sizes) {
        TBAStatusList one;
        one.push_back(Status(TBA_STATUS::eTBA_DEF_MOVE, 0, 1, 1, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, c.type));
        EXPECT_EQ(Save(one).size(), 11 + c.size) << Enum<DT>::ToString(c.type);
    }
    // An empty list still writes its 11-byte head, and reading that back gives an empty list and
    // no error.
    EXPECT_EQ(Save({}), (Bytes{0, 0, 0, 0, 0x5A, 0x52, 0x58, 0, 0, 0, 0}));
    EXPECT_TRUE(Load(Save({})).empty());
}

TEST_F(TBAMessageSaveTest, EveryPayloadKindRoundTrips) {
    TBAStatusList list;
    // Runs through each payload type number up to kLastType, so a type added below that limit is
    // covered without a change here. The kind and the times vary with t, and t % 3 cycles the
    // apply type through 0, 1 and 2. The key is wider than 32 bits, so a shortened one would not
    // come back equal.
    for (int t = 0; t <= static_cast<int>(TBE_DATA::kLastType); ++t)
        list.push_back(Status(static_cast<TBA_STATUS>(t * 9), 0.125f * t, 0.125f * t + 3.0f,
                              0x0123456789ABCDEFull + uint64_t(t), TBA_STATUS_APPLY_TYPE(t % 3), static_cast<DT>(t)));
    TBAStatusList back = Load(Save(list));
    ASSERT_EQ(back.size(), list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(Enum<DT>::ToString(list[i]->eDType));
        // The text line holds kind, times, key, apply type and payload, so one string comparison
        // stands in for an equality test per payload type.
        EXPECT_EQ(Line(*back[i]), Line(*list[i]));
        EXPECT_EQ(back[i]->m_PlayerKey, list[i]->m_PlayerKey);
    }
}

TEST_F(TBAMessageSaveTest, ListFromOutsideIsChecked) {
    // Saves two equal move records, 11 + 45 + 45 = 101 bytes. The cases damage only the second, so
    // a valid record has been passed before the error is met.
    auto good = [] {
        TBAStatusList list;
        for (int i = 0; i < 2; ++i)
            list.push_back(Status(TBA_STATUS::eTBA_DEF_MOVE, 1, 2, 7, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, DT::eTDT_MOVE));
        return Save(list);
    };
    const size_t second = 11 + 45;
    // Gives the four bytes of a float as they lie in memory, so that NaN and infinity can be laid
    // over a time or a vector part.
    auto f32 = [](float f) {
        Bytes b(4);
        std::memcpy(b.data(), &f, 4);
        return b;
    };
    // Offsets count from the second record at byte 56: kind at 0, start at 2, target at 6, apply
    // type at 18, payload type at 19 and payload from 20. The process role is the move's last
    // byte, 56 + 44 = 100.
    const struct {
        const char* what;
        size_t at;
        Bytes patch;
    } cases[] = {
        {"status kind", second, {143, 0}},
        {"start time", second + 2, f32(std::numeric_limits<float>::quiet_NaN())},
        {"target time", second + 6, f32(-std::numeric_limits<float>::infinity())},
        {"apply type", second + 18, {3}},
        {"payload type", second + 19, {200}},
        {"payload vector", second + 20, f32(std::numeric_limits<float>::infinity())},
        {"process role", second + 44, {44}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes bytes = good();
        std::copy(c.patch.begin(), c.patch.end(), bytes.begin() + static_cast<long>(c.at));
        MemoryStream stream(bytes);
        TBAStatusList into;
        EXPECT_THROW(TBAMessageSave().LoadTBAMessageBin(into, stream), InvalidDataError);
        // The valid first record must not stay behind either: a list with a bad value is refused
        // as a whole.
        EXPECT_TRUE(into.empty());
    }

    Bytes cut = good();
    cut.resize(cut.size() - 1);
    MemoryStream stream(cut);
    TBAStatusList into;
    EXPECT_THROW(TBAMessageSave().LoadTBAMessageBin(into, stream), EndOfStream);
    // Here the second record lacks its last byte. Unlike a bad value, a stream that ends early
    // leaves the records already read in the list, so a caller that catches EndOfStream may hold a
    // partial list.
    EXPECT_EQ(into.size(), 1u);
}

TEST_F(TBAMessageSaveTest, TextLines) {
    auto plain = Status(TBA_STATUS::eTBA_HIT_START, 1.5f, 2.25f, 5, TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE,
                        DT::eTDT_NO_BODY);
    EXPECT_EQ(Line(*plain), "eTBA_HIT_START" + kSep + "1.5" + kSep + "2.25" + kSep + "5" + kSep + "eTSAT_REPLACE" +
                                kSep + "eTDT_NO_BODY");

    // Flags as True/False, enumerations by name (a value outside one by its number), numbers in
    // invariant form, the hit ball's horizontal angle first.
    auto target = Status(TBA_STATUS::eTBA_PLAYER_MOTION, 0.1f, 1234567.0f, 100, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL,
                         DT::eTDT_TARGET);
    // The constructor takes the flag before the motion, but the line writes the motion first: 3,
    // 9999, False.
    target->D.Set(TBE_TARGET(3, false, static_cast<PLAYER_MOTION_TYPE>(9999), Vector3(0.5f, -1.0f, 2.75f)));
    EXPECT_EQ(Line(*target), "eTBA_PLAYER_MOTION" + kSep + "0.1" + kSep + "1234567" + kSep + "100" + kSep +
                                 "eTSAT_NORMAL" + kSep + "eTDT_TARGET" + kSep + "3" + kSep + "9999" + kSep + "False" +
                                 kSep + "0.5" + kSep + "-1" + kSep + "2.75");
    auto ball = Status(TBA_STATUS::eTBA_CREATE_HITBALL, 0, 0, 1, TBA_STATUS_APPLY_TYPE::eTSAT_NORMAL, DT::eTDT_BALL);
    // The angles are passed as 30, -10 and appear in the text as -10, 30. The search stops after
    // the first vector, so the second is not pinned here.
    ball->D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, 30.0f, -10.0f, 40.0f, Vector3(0, 1, 0), Vector3()));
    EXPECT_NE(Line(*ball).find("eTDT_BALL" + kSep + "0" + kSep + "-10" + kSep + "30" + kSep + "40" + kSep + "0" + kSep +
                               "1" + kSep + "0"),
              std::string::npos)
        << Line(*ball);

    TestTempDir dir("tbatext");
    TBAStatusList list;
    // The list takes ownership and leaves plain and target null, so the expected text below is
    // built from the list's entries.
    list.push_back(std::move(plain));
    list.push_back(std::move(target));
    TBAMessageSave().SaveTBAMessageTxt(list, dir / "ReplayData.txt");
    EXPECT_EQ(File::ReadAllText(dir / "ReplayData.txt"), Line(*list[0]) + "\n" + Line(*list[1]) + "\n");
}

}  // namespace
}  // namespace ballpark::test
