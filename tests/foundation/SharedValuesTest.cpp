/*
 * Checks timers, composite ids, the enumeration converters and the background job driver. Three
 * sample enumerations are generated first, shaped so that each leads to a different converter
 * behind the same Enum<T> calls. The timer tests feed times in by hand or advance the player loop.
 * The job tests share the static CoRutineManager, which holds one current worker: a job is
 * registered, then stepped directly or by a coroutine until it completes or is removed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "engine/loop/PlayerLoop.h"
#include "engine/scene/GameObject.h"
#include "foundation/BuildCompositeID.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/CoRutineManager.h"
#include "foundation/ContentsData.h"
#include "foundation/CustomTimer.h"
#include "foundation/Enum.h"
#include "foundation/NotBuilt.h"
#include "foundation/TODAY_PLAYCHECK_INFO.h"
#include "ui/framework/CoWorkers.h"

namespace ballpark::test {

// EnumDefine.inc builds an enumeration from these macros and the .def file. The same macro names
// are defined anew for each enumeration, which relies on the include undefining them after use.
#define ENUM_TYPE SAMPLE_TEN
#define ENUM_BASE int32_t
#define ENUM_DEF "tests/foundation/SAMPLE_TEN.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SAMPLE_SPARSE
#define ENUM_BASE int32_t
#define ENUM_DEF "tests/foundation/SAMPLE_SPARSE.def"
#include "engine/enum/EnumDefine.inc"

#define ENUM_TYPE SAMPLE_BITS
#define ENUM_BASE uint32_t
#define ENUM_DEF "tests/foundation/SAMPLE_BITS.def"
// Marks the enumeration as a set of bits, which gives it the flags converter and the | operator
// used below.
#define ENUM_FLAGS 1
#include "engine/enum/EnumDefine.inc"

namespace {

// ---------------------------------------------------------------- timers

TEST(CustomTimerTest, RaisesTheSecondFlagWhenTheWholePartChanges) {
    CustomTimer timer;
    timer.TIME(0.5f);
    // 0.5 and 0.9 both truncate to 0, the value the timer starts with, so no change of second is
    // raised.
    timer.TIME(0.9f);
    EXPECT_FALSE(timer.CheckAndClearChangeSec());
    timer.TIME(1.2f);
    EXPECT_EQ(timer.iTime, 1);
    EXPECT_TRUE(timer.CheckAndClearChangeSec());
    // Reading the flag also clears it, so one change is reported once.
    EXPECT_FALSE(timer.CheckAndClearChangeSec());
    timer.TIME(-0.5f);  // truncated toward zero: 0
    EXPECT_TRUE(timer.CheckAndClearChangeSec());
    timer.TIME(-0.9f);
    EXPECT_FALSE(timer.CheckAndClearChangeSec());
    timer.TIME(std::numeric_limits<float>::quiet_NaN());
    // Infinity has no integer value; the whole part is clamped to the largest int32_t instead of
    // going through an undefined cast.
    timer.TIME(std::numeric_limits<float>::infinity());
    EXPECT_EQ(timer.iTime, std::numeric_limits<int32_t>::max());
}

TEST(CustomTimerTest, ActiveRestartsAndResetKeepsTheFlags) {
    CustomTimer timer;
    // Advances to about 3.7 s in steps of 0.1 and leaves the change flag unread, so that the
    // restart below has something to clear.
    for (float t = 0.0f; t < 3.7f; t += 0.1f) timer.TIME(timer.TIME() + 0.1f);
    ASSERT_TRUE(timer.bChangeSec);
    // Activating starts over completely: time, whole second and pending flag are all cleared.
    // ResetTimer below zeroes only the first two and leaves the timer active.
    timer.ACTIVE(true);
    EXPECT_TRUE(timer.ACTIVE());
    EXPECT_EQ(timer.TIME(), 0.0f);
    EXPECT_EQ(timer.iTime, 0);
    EXPECT_FALSE(timer.CheckAndClearChangeSec());

    timer.TIME(2.5f);
    timer.ResetTimer();
    EXPECT_EQ(timer.TIME(), 0.0f);
    EXPECT_EQ(timer.iTime, 0);
    EXPECT_TRUE(timer.ACTIVE());
    EXPECT_TRUE(timer.CheckAndClearChangeSec());  // the change to 2 is still pending
}

class RealTimerTest : public RegistryFixture {};

TEST_F(RealTimerTest, MeasuresRealTimeWhateverTheTimeScale) {
    // Moves the clock off its start, so a timer that forgot to subtract its starting time would
    // show a wrong value.
    engine::PlayerLoop::RunFrames(3);
    RealTimer timer;
    timer.ACTIVE(true);
    EXPECT_TRUE(timer.ACTIVE());
    // A scale of 0 freezes scaled time; a timer built on that would stay at 0 through the six
    // frames.
    engine::Time::timeScale(0.0f);
    const float start = engine::Time::realtimeSinceStartup();
    engine::PlayerLoop::RunFrames(6);
    EXPECT_FLOAT_EQ(timer.TIME(), engine::Time::realtimeSinceStartup() - start);
    // Six frames amount to 0.1 s, so the fixture's clock runs at 60 frames a second.
    EXPECT_NEAR(timer.TIME(), 0.1f, 1e-4f);
    timer.ResetTimer();
    EXPECT_EQ(timer.TIME(), 0.0f);
}

// ---------------------------------------------------------------- composite ids and small records

TEST(BuildCompositeIDTest, FirstIdLowSecondIdHigh) {
    const uint64_t id = BuildCompositeID::ConvertToLID(5, 7);
    // The second id is shifted up by 32 bits: 7 * 4294967296 + 5 = 30064771077.
    EXPECT_EQ(id, 7ull * 4294967296ull + 5ull);
    uint32_t low = 0, high = 0;
    BuildCompositeID::ConvertToCID(id, low, high);
    EXPECT_EQ(low, 5u);
    EXPECT_EQ(high, 7u);
    // The largest ids fill all 64 bits, which fails if the high half is shifted while still 32
    // bits wide.
    EXPECT_EQ(BuildCompositeID::ConvertToLID(0xFFFFFFFFu, 0xFFFFFFFFu), ~0ull);

    BuildCompositeID both;
    // The pair and the 64-bit number are two views of one value: writing either changes what the
    // other reads, with teamID in the low half and cardID in the high half.
    both.cID(CompositeID{5, 7});
    EXPECT_EQ(both.lID.LID, id);
    both.lID.LID = BuildCompositeID::ConvertToLID(9, 1);
    EXPECT_EQ(both.cID().teamID, 9u);
    EXPECT_EQ(both.cID().cardID, 1u);
}

TEST(SmallRecordsTest, StartEmpty) {
    TODAY_PLAYCHECK_INFO check;
    EXPECT_EQ(check.m_AttendanceCount, 0);
    EXPECT_EQ(check.m_AttendanceItemUID, 0u);
    EXPECT_EQ(check.m_AttendanceItemTBLID, 0u);
    EXPECT_EQ(check.m_AttendanceItemCount, 0);
    EXPECT_EQ(ContentsData().m_eContentsType, CONTENTS_TYPE::eCT_NONE);
}

// ---------------------------------------------------------------- enumeration converter

TEST(EnumConverterTest, ChoosesTheConverterByTheValues) {
    EXPECT_NE(dynamic_cast<const ArrayEnumConverter*>(&Enum<SAMPLE_TEN>::Converter()), nullptr);
    EXPECT_NE(dynamic_cast<const DictionaryEnumConverter*>(&Enum<SAMPLE_SPARSE>::Converter()), nullptr);
    // The cast above would also succeed for a flags converter derived from the dictionary one;
    // this check rules that out.
    EXPECT_EQ(dynamic_cast<const FlagsEnumConverter*>(&Enum<SAMPLE_SPARSE>::Converter()), nullptr);
    EXPECT_NE(dynamic_cast<const FlagsEnumConverter*>(&Enum<SAMPLE_BITS>::Converter()), nullptr);
}

TEST(EnumConverterTest, ToStringGivesNamesOrNumbers) {
    EXPECT_EQ(Enum<SAMPLE_TEN>::ToString(SAMPLE_TEN::eST_TWO), "eST_TWO");
    EXPECT_EQ(Enum<SAMPLE_TEN>::ToString(9), "eST_NINE");
    // A value outside the named ones is written as its decimal digits, below zero as well as above
    // the last name.
    EXPECT_EQ(Enum<SAMPLE_TEN>::ToString(12), "12");
    EXPECT_EQ(Enum<SAMPLE_TEN>::ToString(-1), "-1");
    EXPECT_EQ(Enum<SAMPLE_SPARSE>::ToString(SAMPLE_SPARSE::eSS_NONE), "eSS_NONE");
    EXPECT_EQ(Enum<SAMPLE_SPARSE>::ToString(20), "eSS_Low");
    EXPECT_EQ(Enum<SAMPLE_SPARSE>::ToString(30), "30");
    EXPECT_EQ(Enum<COLOR_TYPE>::ToString(COLOR_TYPE::eCT_FRIEND), "eCT_FRIEND");
}

TEST(EnumConverterTest, ParseNamesAndNumbers) {
    // One row of input and expected outcome. On failure value is 0, and error is a part of the
    // exception text; on success error is not looked at.
    struct Case {
        const char* text;
        bool ignoreCase;
        bool numeric;
        bool ok;
        int32_t value;
        const char* error;
    };
    // Numbers may carry a sign and trailing blanks, but a name must match without surrounding
    // blanks. Text that starts like a number gets a number error, "12x" for instance, while other
    // text is reported as not found. With numeric off, "-3" is treated as a name and fails as one.
    const Case cases[] = {
        {"eST_NINE", false, true, true, 9, ""},
        {"-3", false, true, true, -3, ""},  // a number need not be a value
        {"+7", false, true, true, 7, ""},
        {"7 ", false, true, true, 7, ""},
        {"-3", false, false, false, 0, "Enum value wasn't found"},
        {"", false, true, false, 0, "Value is empty"},
        {"est_nine", false, true, false, 0, "Enum value wasn't found"},
        {"est_nine", true, true, true, 9, ""},
        {" eST_ONE", false, true, false, 0, "Enum value wasn't found"},
        {"12x", false, true, false, 0, "not a valid number"},
        {"-", false, true, false, 0, "not a valid number"},
        {"99999999999", false, true, false, 0, "out of range"},
        {"2147483647", false, true, true, 2147483647, ""},
        {"-2147483648", false, true, true, -2147483647 - 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SAMPLE_TEN out{};
        // TryParse and Parse run on the same row, so the two forms cannot drift apart: one reports
        // failure by its result, the other by an exception.
        EXPECT_EQ(Enum<SAMPLE_TEN>::TryParse(c.text, c.ignoreCase, c.numeric, out), c.ok);
        EXPECT_EQ(static_cast<int32_t>(out), c.value);
        if (c.ok) {
            EXPECT_EQ(static_cast<int32_t>(Enum<SAMPLE_TEN>::Parse(c.text, c.ignoreCase, c.numeric)), c.value);
        } else {
            try {
                Enum<SAMPLE_TEN>::Parse(c.text, c.ignoreCase, c.numeric);
                // Reached only when Parse returned although the row expects an error.
                ADD_FAILURE() << "no error";
            } catch (const engine::EnumParseError& e) {
                EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            }
        }
    }
    SAMPLE_TEN out{};
    // The short overloads respect case and accept numbers unless told otherwise, which is why "42"
    // succeeds without a matching name.
    EXPECT_TRUE(Enum<SAMPLE_TEN>::TryParse("eST_ONE", out));
    EXPECT_EQ(out, SAMPLE_TEN::eST_ONE);
    EXPECT_FALSE(Enum<SAMPLE_TEN>::TryParse("est_one", out));
    EXPECT_TRUE(Enum<SAMPLE_TEN>::TryParse("est_one", true, out));
    EXPECT_TRUE(Enum<SAMPLE_TEN>::TryParse("42", out));
    EXPECT_EQ(static_cast<int32_t>(out), 42);
}

TEST(EnumConverterTest, DictionaryTakesTheFirstMatchInValueOrder) {
    EXPECT_EQ(Enum<SAMPLE_SPARSE>::Parse("eSS_Low"), SAMPLE_SPARSE::eSS_Low);
    // Ignoring case, the text fits both eSS_LOW and eSS_Low; the first in value order, eSS_LOW,
    // wins. The exact spelling above still reaches eSS_Low.
    EXPECT_EQ(Enum<SAMPLE_SPARSE>::Parse("ESS_LOW", true), SAMPLE_SPARSE::eSS_LOW);
    EXPECT_EQ(Enum<SAMPLE_SPARSE>::Parse("eSS_NONE"), SAMPLE_SPARSE::eSS_NONE);
    EXPECT_EQ(static_cast<int32_t>(Enum<SAMPLE_SPARSE>::Parse("55")), 55);
}

TEST(EnumConverterTest, FlagsListTheirBits) {
    EXPECT_EQ(Enum<SAMPLE_BITS>::ToString(SAMPLE_BITS::A | SAMPLE_BITS::B), "A, B");
    // 7 is 1 + 2 + 4, so all three names are listed, lowest bit first.
    EXPECT_EQ(Enum<SAMPLE_BITS>::ToString(7), "A, B, C");
    EXPECT_EQ(Enum<SAMPLE_BITS>::ToString(SAMPLE_BITS::C), "C");
    EXPECT_EQ(Enum<SAMPLE_BITS>::ToString(8), "8");
    // 9 is 8 + 1, and 8 has no name. One unnamed bit turns the whole result into a number rather
    // than "A, 8".
    EXPECT_EQ(Enum<SAMPLE_BITS>::ToString(9), "9");
    EXPECT_EQ(Enum<SAMPLE_BITS>::ToString(0), "0");

    EXPECT_EQ(Enum<SAMPLE_BITS>::Parse("A, C"), SAMPLE_BITS::A | SAMPLE_BITS::C);
    EXPECT_EQ(Enum<SAMPLE_BITS>::Parse(" A , B "), SAMPLE_BITS::A | SAMPLE_BITS::B);
    // Pieces may be numbers too, and they are combined by OR: 1 | 4 = 5, which is A and C.
    EXPECT_EQ(Enum<SAMPLE_BITS>::Parse("1, 4"), SAMPLE_BITS::A | SAMPLE_BITS::C);
    // Empty pieces are skipped, so commas alone give zero, as does empty text. The other two
    // enumerations treat empty text as an error.
    EXPECT_EQ(Enum<SAMPLE_BITS>::Parse(",,"), SAMPLE_BITS{});
    EXPECT_EQ(Enum<SAMPLE_BITS>::Parse(""), SAMPLE_BITS{});
    // One piece is parsed as the whole text stands.
    EXPECT_THROW(Enum<SAMPLE_BITS>::Parse("A,"), engine::EnumParseError);
    EXPECT_THROW(Enum<SAMPLE_BITS>::Parse("A, X"), engine::EnumParseError);
    // Starts from a value other than zero to show that a failed parse resets the result instead of
    // leaving the old one.
    SAMPLE_BITS out = SAMPLE_BITS::C;
    EXPECT_FALSE(Enum<SAMPLE_BITS>::TryParse("A, X", out));
    EXPECT_EQ(out, SAMPLE_BITS{});
    EXPECT_TRUE(Enum<SAMPLE_BITS>::TryParse("", out));
    EXPECT_EQ(out, SAMPLE_BITS{});
    EXPECT_TRUE(Enum<SAMPLE_BITS>::TryParse("B,C", out));
    EXPECT_EQ(out, SAMPLE_BITS::B | SAMPLE_BITS::C);
}

// ---------------------------------------------------------------- background jobs

class CoRutineManagerTest : public RegistryFixture {};

TEST_F(CoRutineManagerTest, RegistersTheWorkerOfEachKind) {
    CoRutineManager::RegistWorker(CORUTINE_WORKER::eCW_NONE);
    EXPECT_EQ(CoRutineManager::CURRENT_WORKER(), nullptr);
    EXPECT_EQ(CoRutineManager::GetValue(), 0);
    // Without a worker, reading gives 0 and writing is ignored, so callers need no check of their
    // own.
    CoRutineManager::SetValue(3);  // no worker: nothing

    CoRutineManager::RegistWorker(CORUTINE_WORKER::eCW_LOADING_STADIUM);
    auto* stadium = dynamic_cast<CWStadiumLoad*>(CoRutineManager::CURRENT_WORKER());
    ASSERT_NE(stadium, nullptr);
    CoRutineManager::SetValue(10000);
    EXPECT_EQ(CoRutineManager::GetValue(), 10000);
    // 9 is no known kind. Registering it must leave the current worker in place, which the pointer
    // comparison below confirms.
    CoRutineManager::RegistWorker(static_cast<CORUTINE_WORKER>(9));
    EXPECT_EQ(CoRutineManager::CURRENT_WORKER(), stadium);

    CoRutineManager::RegistWorker(CORUTINE_WORKER::eCW_SEASON_INSTANCE);
    EXPECT_NE(dynamic_cast<CWSeasonInstace*>(CoRutineManager::CURRENT_WORKER()), nullptr);
    CoRutineManager::RegistWorker(CORUTINE_WORKER::eCW_MAKE_PHOTO_LOGO);
    EXPECT_NE(dynamic_cast<CWPlayerPhotoMakeForLogo*>(CoRutineManager::CURRENT_WORKER()), nullptr);
    CoRutineManager::WorkComplete();
    EXPECT_EQ(CoRutineManager::CURRENT_WORKER(), nullptr);
}

TEST_F(CoRutineManagerTest, TheScreensJobsAreNotBuiltAndSayWhichOnStepping) {
    CoRutineManager::RegistWorker(CORUTINE_WORKER::eCW_SEASON_HIGHLIGHT);
    try {
        // Registering the job succeeds; the exception comes with the first step and names the
        // class.
        CoRutineManager::WorkdProcess(0);
        ADD_FAILURE() << "a job that is not built took a step";
    } catch (const NotBuilt& e) {
        EXPECT_STREQ(e.what(), "the background job CWSeasonHighlight is not built");
    }
    // The step threw before the job could complete, so the worker is taken out by hand; the
    // manager is static and would otherwise still hold it.
    CoRutineManager::RemoveWorker();
}

// A job of four steps that yields after the second.
class StepWorker : public ICoWorker {
public:
    // The log is borrowed, not owned: it must outlive the worker, which the manager owns once
    // registered.
    explicit StepWorker(std::vector<int>* log) : m_log(log) {}
    CORUTINE_RESULT WorkdProcess(int32_t count) override {
        // Packs frame and step into one number: step 2 taken in frame 2 is logged as 202.
        m_log->push_back(engine::Time::frameCount() * 100 + count);
        switch (count) {
            case 0: return CORUTINE_RESULT::eCR_CONTINUE;
            case 1: return CORUTINE_RESULT::eCR_CONTINUE_YIELD;
            // eCR_NONE neither ends the job nor waits a frame: step 3 follows within the same
            // frame.
            case 2: return CORUTINE_RESULT::eCR_NONE;
            default: return CORUTINE_RESULT::eCR_COMPLETE;
        }
    }
    bool WorkCompleteProcess() override { return true; }
    int32_t GetValue() override { return 0; }
    void SetValue(int32_t) override {}

private:
    std::vector<int>* m_log;
};

// Coroutines are started on a component, so the driver needs this small host on a game object.
class JobRunner : public engine::Cloneable<JobRunner> {
public:
    void Begin() { StartCoroutine(CoRutineManager::WorkProcessRoutine()); }
};

TEST_F(CoRutineManagerTest, DriverWaitsAFrameOnlyAfterAYield) {
    std::vector<int> log;
    CoRutineManager::RegistWorker(std::make_unique<StepWorker>(&log));
    // Brings the frame count to 1, which gives the first log entries their 100.
    engine::PlayerLoop::RunFrame();
    auto* runner = engine::GameObject::Create("jobs")->AddComponent<JobRunner>();
    // StartCoroutine runs at once up to the first yield. Step 0 goes straight on to step 1, whose
    // yield ends the work for this frame.
    runner->Begin();  // frame 1: steps 0 and 1
    EXPECT_EQ(log, (std::vector<int>{100, 101}));
    engine::PlayerLoop::RunFrame();  // frame 2: steps 2 and 3, then the worker is done
    EXPECT_EQ(log, (std::vector<int>{100, 101, 202, 203}));
    // Completion clears the worker without a call from the test, and the coroutine ends with it.
    EXPECT_EQ(CoRutineManager::CURRENT_WORKER(), nullptr);
    EXPECT_EQ(runner->runningCoroutineCount(), 0);
}

}  // namespace
}  // namespace ballpark::test
