// The status recorder: grouping by start millisecond at its boundaries, the final list's order,
// the one-millisecond tolerance, popping against a replay clock, clearing back to the object
// cache, and loading and converting a stored list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/File.h"
#include "engine/io/Stream.h"
#include "match/timeline/TBARecoder.h"
#include "support/TestTempDir.h"
#include "support/match/TimelineFixture.h"

namespace ballpark::test {
namespace {

class TBARecoderTest : public TimelineFixture {
protected:
    void SetUp() override {
        TimelineFixture::SetUp();
        for (int i = 0; i < 10; ++i) PushStatusToCache(std::make_unique<TBAStatus>());
        R27_GLOBAL::SetFixedTime(100.0f);  // the statuses here end well after they start
    }
    void TearDown() override {
        R27_GLOBAL::ResetFixedTime();
        TimelineFixture::TearDown();
    }
    // A finished status that started at `start` seconds; its key tells statuses apart.
    static std::unique_ptr<TBAStatus> Started(float start, uint64_t key = 0) {
        std::unique_ptr<TBAStatus> s = PopStatusFromCache();
        s->m_eStatus = TBA_STATUS::eTBA_DEF_MOVE;
        s->m_fStartTime = start;
        s->SetDuration(0.5f);
        s->m_PlayerKey = key;
        s->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
        return s;
    }
    static std::vector<uint64_t> Keys(const TBAStatusList& list) {
        std::vector<uint64_t> keys;
        for (const auto& s : list) keys.push_back(s->m_PlayerKey);
        return keys;
    }
    static int Pooled() { return R27_GLOBAL::TBAE_CACHE()->GetCacheSize(TBAE_CACHE_TYPE::eCT_TBA_STATUS); }

    TBARecoder recorder;
};

TEST_F(TBARecoderTest, GroupsByStartMillisecond) {
    // 1.2344 s and 1.2349 s share group 1234 in push order; 1.2351 s is group 1235. Finished
    // statuses arrive out of start order; the final list follows start milliseconds.
    recorder.PushStatus(Started(1.2351f, 3));
    recorder.PushStatus(Started(1.2349f, 2));
    recorder.PushStatus(Started(1.2344f, 1));
    recorder.PushStatus(Started(0.0004f, 4));
    EXPECT_EQ(recorder.GROUP_COUNT(), 3);
    EXPECT_EQ(recorder.GetFirstTimeLine(), 0);
    recorder.PrepareRecorder();
    EXPECT_EQ(Keys(recorder.FINAL_LIST()), (std::vector<uint64_t>{4, 2, 1, 3}));
    EXPECT_EQ(recorder.GetFirstTimeLine(), -1);
    EXPECT_EQ(recorder.GROUP_CACHE_SIZE(), TBARecoder::kStartGroups);
}

TEST_F(TBARecoderTest, AStatusStillRunningWhenThePitchResetsTheClockIsNotRecorded) {
    R27_GLOBAL::SetFixedTime(35.0f);
    std::unique_ptr<TBAStatus> running = Started(34.8f, 1);  // the fielder's wait of the play before
    R27_GLOBAL::ResetFixedTime();                             // the next pitch
    std::unique_ptr<TBAStatus> setUp = Started(0.0f, 2);
    std::unique_ptr<TBAStatus> ahead = Started(0.9f, 3);  // a real-time clock set back a little
    R27_GLOBAL::SetFixedTime(0.4f);
    const int pooled = Pooled();
    recorder.PushStatus(std::move(running));
    recorder.PushStatus(std::move(setUp));
    recorder.PushStatus(std::move(ahead));
    EXPECT_EQ(Pooled(), pooled + 1);
    recorder.PrepareRecorder();
    EXPECT_EQ(Keys(recorder.FINAL_LIST()), (std::vector<uint64_t>{2, 3}));  // no tail up to 34.8 s
}

TEST_F(TBARecoderTest, ProcessTimeLineTakesTheNextMillisecondToo) {
    recorder.PushStatus(Started(2.0f, 3));
    recorder.PushStatus(Started(1.001f, 2));
    recorder.PushStatus(Started(1.0f, 1));
    recorder.ProcessTimeLine(1000);
    EXPECT_EQ(Keys(recorder.FINAL_LIST()), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(recorder.GetFirstTimeLine(), 2000);

    bool bNoData = false;
    EXPECT_EQ(recorder.PopStatus(1.998f, bNoData), nullptr);  // group 2000 is due from 1.999 s
    EXPECT_FALSE(bNoData);
    EXPECT_NE(recorder.PopStatus(1.999f, bNoData), nullptr);
    EXPECT_EQ(recorder.PopStatus(5.0f, bNoData), nullptr);
    EXPECT_TRUE(bNoData);
}

TEST_F(TBARecoderTest, NegativeStartIsStillMovedToTheFinalList) {
    recorder.PushStatus(Started(0.5f, 2));
    recorder.PushStatus(Started(-0.25f, 1));
    EXPECT_EQ(recorder.GetFirstTimeLine(), -250);
    recorder.PrepareRecorder();
    EXPECT_EQ(Keys(recorder.FINAL_LIST()), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(recorder.GROUP_COUNT(), 0);
}

TEST_F(TBARecoderTest, PopFromTheFinalListAgainstTheClock) {
    bool bNoData = false;
    EXPECT_EQ(recorder.PopStatusFromList(0, bNoData), nullptr);
    EXPECT_TRUE(bNoData);
    EXPECT_EQ(recorder.CalcStartTimeInFinalList(), 0.0f);

    recorder.Push2List(Started(2.0f, 1));
    recorder.Push2List(Started(3.0f, 2));
    EXPECT_EQ(recorder.CalcStartTimeInFinalList(), 2.0f);
    EXPECT_EQ(recorder.PopStatusFromList(1.99f, bNoData), nullptr);
    EXPECT_FALSE(bNoData);
    std::unique_ptr<TBAStatus> first = recorder.PopStatusFromList(2.0f, bNoData);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_PlayerKey, 1u);
    EXPECT_EQ(recorder.FindStatus(TBA_STATUS::eTBA_DEF_MOVE)->m_PlayerKey, 2u);
    EXPECT_EQ(recorder.FindStatus(TBA_STATUS::eTBA_HIT_START), nullptr);
}

TEST_F(TBARecoderTest, ClearDataReturnsEveryStatusToTheCache) {
    const int before = Pooled();
    recorder.PushStatus(Started(1.0f));
    recorder.PushStatus(Started(2.0f));
    recorder.Push2List(Started(0.5f));
    recorder.PLAYED(true);
    EXPECT_EQ(Pooled(), before - 3);
    recorder.ClearData();
    EXPECT_EQ(Pooled(), before);
    EXPECT_FALSE(recorder.PLAYED());
    EXPECT_EQ(recorder.GROUP_COUNT(), 0);
    EXPECT_TRUE(recorder.FINAL_LIST().empty());
    EXPECT_EQ(recorder.GROUP_CACHE_SIZE(), TBARecoder::kStartGroups);
}

TEST_F(TBARecoderTest, PooledStatusesComeBackWithoutTheirOldPayload) {
    std::unique_ptr<TBAStatus> s = Started(1.0f);
    s->eDType = TBE_DATA_TYPE::eTDT_BALL;
    s->D.Set(TBE_BALL(TMSG_BALL_TTYPE::eTBT_NORMAL, 1, 2, 3, Vector3(4, 5, 6), Vector3(7, 8, 9)));
    PushStatusToCache(std::move(s));
    // The cache is first in, first out: take every waiting status to reach the one just returned.
    for (int n = Pooled(); n > 0; --n) {
        std::unique_ptr<TBAStatus> taken = PopStatusFromCache();
        EXPECT_EQ(taken->eDType, TBE_DATA_TYPE::eTDT_NONE);
        EXPECT_EQ(taken->D.Bytes(), TBE_DATA().Bytes());
    }
}

TEST_F(TBARecoderTest, SaveLoadAndConvert) {
    recorder.PushStatus(Started(1.5f, 2));
    recorder.PushStatus(Started(1.0f, 1));
    recorder.PrepareRecorder();
    MemoryStream stored;
    recorder.SaveMsg(stored);

    // Loading replaces what the final list held; the old statuses go back to the cache.
    TBARecoder other;
    other.Push2List(Started(9.0f, 9));
    const int before = Pooled();
    stored.Position(0);  // the list is read from the stream's position
    other.LoadMsg(stored);
    EXPECT_EQ(Keys(other.FINAL_LIST()), (std::vector<uint64_t>{1, 2}));
    EXPECT_EQ(Pooled(), before + 1 - 2);

    TestTempDir dir("tbarec");
    MemoryStream again(stored.ToArray());
    other.SaveConvertStream2Txt(again, dir / "ReplayData.txt");
    const std::string text = File::ReadAllText(dir / "ReplayData.txt");
    EXPECT_EQ(text.substr(0, text.find('\n')), "eTBA_DEF_MOVE\xE3\x86\x8D" "1\xE3\x86\x8D" "1.5\xE3\x86\x8D" "1"
                                               "\xE3\x86\x8D" "eTSAT_NORMAL\xE3\x86\x8D" "eTDT_NO_BODY");
    EXPECT_EQ(other.FINAL_LIST().size(), 2u);  // the converted list was a list of its own
    EXPECT_EQ(Pooled(), before + 1 - 2);       // and went back to the cache
}

}  // namespace
}  // namespace ballpark::test
