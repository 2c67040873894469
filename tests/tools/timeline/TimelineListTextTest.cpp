// print_timeline_list: both kinds of list as text, and what it prints and returns for a cut or
// corrupt file and for a bad command line.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/io/Stream.h"
#include "match/timeline/TBAMessageSave.h"
#include "match/timeline/TBEMessageSave.h"
#include "support/TestTempDir.h"
#include "tools/timeline/TimelineListText.h"

namespace ballpark::test {
namespace {

// Each expected line puts these three bytes between two fields, with none before the first or
// after the last.
const std::string kSep = "\xE3\x86\x8D";

// What one run of the tool left behind. An rc of -1 means it did not exit by itself, so it can
// match none of the codes 0, 1 and 2 that the tests expect.
struct ToolRun {
    int rc;
    std::string out;
};
// Runs the tool; stdout only (its error line goes to the test's stderr).
ToolRun Tool(const std::string& args) {
    std::string out;
    // popen hands the string to a shell, which splits it at spaces, so a path put into args must
    // not hold any.
    FILE* pipe = ::popen((std::string(PRINT_TIMELINE_LIST) + " " + args).c_str(), "r");
    // Reads until fread returns 0 at the end of the output. Closing the pipe earlier could stop a
    // tool that is still writing and change its exit code.
    std::array<char, 4096> buffer{};
    while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) out.append(buffer.data(), n);
    int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// One message with a body and one without, 58 bytes encoded. The tests cut or damage these bytes
// at fixed places, so a change to the fields here must keep those places in step.
std::vector<uint8_t> TwoMessages() {
    TBEMessageList list;
    auto move = std::make_unique<TBEMessage>();
    move->tLine = 250;
    move->fDur = 1.5f;
    move->eTMsg = TBE_MSG::eTMSG_DEF_MOVE;
    move->RoleIndex = 6;
    move->eNotify = NOTIFY_COMMAND::eNC_DEF_REACHED;
    move->eDType = TBE_DATA_TYPE::eTDT_MOVE;
    move->D.Set(TBE_MOVE(Vector3(0.5f, 0, 60), Vector3(-3, 0, 72.25f), PROCESS_ROLE::ePR_CATCH_PLAYER));
    list.push_back(std::move(move));
    // Duration, role and notify are left at their defaults, which kEndLine expects as 0, -1 and
    // eNC_NONE.
    auto end = std::make_unique<TBEMessage>();
    end->tLine = 4000;
    end->eTMsg = TBE_MSG::eTMSG_TURN_END;
    end->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    list.push_back(std::move(end));
    return TBEMessageSave::EncodeList(list);
}

// The common fields come first, then the move's two points and its role. Fractions such as 0.5 and
// 72.25 are exact in a float, so the text needs no rounding.
const std::string kMoveLine = "250" + kSep + "1.5" + kSep + "eTMSG_DEF_MOVE" + kSep + "6" + kSep + "eNC_DEF_REACHED" +
                              kSep + "eTDT_MOVE" + kSep + "0.5" + kSep + "0" + kSep + "60" + kSep + "-3" + kSep + "0" +
                              kSep + "72.25" + kSep + "ePR_CATCH_PLAYER";
const std::string kEndLine =
    "4000" + kSep + "0" + kSep + "eTMSG_TURN_END" + kSep + "-1" + kSep + "eNC_NONE" + kSep + "eTDT_NO_BODY";

TEST(TimelineListTextTest, MessageListAsText) {
    TestTempDir dir("tltext");
    const std::string file = dir.Write("play.bin", TwoMessages());
    ToolRun run = Tool("messages " + file);
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.out, kMoveLine + "\n" + kEndLine + "\n");
}

TEST(TimelineListTextTest, StatusListAsText) {
    TBAStatusList list;
    auto s = std::make_unique<TBAStatus>();
    s->m_eStatus = TBA_STATUS::eTBA_HIT_START;
    s->m_fStartTime = 1.5f;
    s->m_fTargetTime = 2.25f;
    s->m_PlayerKey = 5;
    s->m_ApplyType = TBA_STATUS_APPLY_TYPE::eTSAT_REPLACE;
    s->eDType = TBE_DATA_TYPE::eTDT_NO_BODY;
    list.push_back(std::move(s));
    MemoryStream stream;
    TBAMessageSave().SaveTBAMsg2MemStream(stream, list);
    TestTempDir dir("tltext");
    ToolRun run = Tool("statuses " + dir.Write("replay.bin", stream.ToArray()));
    EXPECT_EQ(run.rc, 0);
    EXPECT_EQ(run.out, "eTBA_HIT_START" + kSep + "1.5" + kSep + "2.25" + kSep + "5" + kSep + "eTSAT_REPLACE" + kSep +
                           "eTDT_NO_BODY\n");
}

TEST(TimelineListTextTest, BadFilesAndCommandLines) {
    TestTempDir dir("tltext");
    std::vector<uint8_t> cut = TwoMessages();
    cut.pop_back();  // into the second record's header
    // 58 bytes less one is 57. The sum also guards the offset written to in the corrupt case
    // below, since a changed layout would move it.
    EXPECT_EQ(cut.size(), 11u + 36u + 10u);
    ToolRun partial = Tool("messages " + dir.Write("cut.bin", cut));
    EXPECT_EQ(partial.rc, 1);
    // The whole first record is still printed although the run fails.
    EXPECT_EQ(partial.out, kMoveLine + "\n");

    std::vector<uint8_t> corrupt = TwoMessages();
    corrupt[11 + 8] = 40;  // the first message's slot
    ToolRun rejected = Tool("messages " + dir.Write("corrupt.bin", corrupt));
    EXPECT_EQ(rejected.rc, 1);
    // Unlike the cut file, the bad value lies in the first message, so not even one line comes
    // out.
    EXPECT_EQ(rejected.out, "");

    EXPECT_EQ(Tool("messages " + dir / "missing.bin").rc, 1);
    // The file is missing here too, yet the answer is 2 and not 1: an unknown kind of list counts
    // as a command line error.
    EXPECT_EQ(Tool("replays " + dir / "missing.bin").rc, 2);
    EXPECT_EQ(Tool("").rc, 2);
}

TEST(TimelineListTextTest, LinesKeptBeforeTheError) {
    std::vector<uint8_t> cut = TwoMessages();
    cut.resize(cut.size() - 3);
    std::string text;
    // Called without the tool: the exception leaves the lines already appended in the caller's
    // string.
    EXPECT_THROW(tools::AppendListText(tools::TimelineListKind::Messages, cut, text), EndOfStream);
    EXPECT_EQ(text, kMoveLine + "\n");
}

}  // namespace
}  // namespace ballpark::test
