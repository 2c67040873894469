/*
 * Tests the coloured console logger and the exception watcher that reports failures to the server.
 * The watcher takes an exception, shows a quit popup and writes one report, which travels through
 * the client's writer into a CapturingSend, where the frame is taken apart byte by byte. SetUp
 * must connect a real client to the server double first, because the connection guard otherwise
 * stops the report. The UI manager, account and client are shared through TINFO, so a test changes
 * the watcher's surroundings by replacing them there.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/RegistryFixture.h"
#include "engine/io/Binary.h"
#include "engine/scene/GameObject.h"
#include "foundation/Debug.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/WatchException.h"
#include "net/NetworkClient.h"
#include "net/TAccountManager.h"
#include "net/TPClientNetwork.h"
#include "support/CapturingSend.h"
#include "support/RunFramesUntil.h"
#include "support/net/FakeNetworkUI.h"
#include "tools/server/GameServerDouble.h"
#include "tables/TBLSource.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark::test {
namespace {

using server::GameServerDouble;

using engine::LogLevel;

// ---------------------------------------------------------------- console logger

class LogManagerTest : public RegistryFixture {};

TEST_F(LogManagerTest, ColouredLogWritesOnlyItsColourTypes) {
    const char* names[] = {"white", "grey", "yellow", "blue", "cyan", "black", "red",
                           "green", "lime", "orange", "silver", "olive", "magenta", "cyan"};
    // The loop runs one past the fourteen names; names[type] is read for a written type alone, and
    // the highest of those is 13.
    for (int type = 0; type <= 14; ++type) {
        console.Clear();
        LOG_MANAGER::Log(static_cast<COLOR_TYPE>(type), "abc");
        bool written = type == 2 || type == 4 || type == 9 || type == 11 || type == 12 || type == 13;
        ASSERT_EQ(console.Count(), written ? 1u : 0u) << type;
        if (written) {
            EXPECT_EQ(console.lines()[0].level, LogLevel::Info);
            EXPECT_EQ(console.lines()[0].text, std::string("<color=") + names[type] + ">abc</color>");
        }
    }
    console.Clear();
    // Without a colour type the line is written in white, although type 0, whose name in the table
    // is white, writes nothing.
    LOG_MANAGER::Log("plain");
    ASSERT_EQ(console.Count(), 1u);
    EXPECT_EQ(console.lines()[0].text, "<color=white>plain</color>");
}

TEST_F(LogManagerTest, ErrorsAndWarningsWriteEveryColourType) {
    LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, "abc");
    // 20 has no colour name, yet the line is still written, with an empty name in the tag.
    LOG_MANAGER::LogError(static_cast<COLOR_TYPE>(20), "abc");
    LOG_MANAGER::LogWarning(COLOR_TYPE::eCT_GREY, "w");
    int context = 0;
    LOG_MANAGER::Log(COLOR_TYPE::eCT_RED, "with context", &context);
    ASSERT_EQ(console.Count(), 4u);
    EXPECT_EQ(console.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(console.lines()[0].text, "<color=red>abc</color>");
    EXPECT_EQ(console.lines()[1].text, "<color=>abc</color>");
    EXPECT_EQ(console.lines()[2].level, LogLevel::Warning);
    EXPECT_EQ(console.lines()[2].text, "<color=grey>w</color>");
    EXPECT_EQ(console.lines()[3].text, "<color=red>with context</color>");
}

TEST_F(LogManagerTest, DebugFacadeAndLogTextWriteNothing) {
    Debug::Log("x");
    Debug::LogError("x", 3);
    Debug::LogWarning(1.5);
    // A false condition neither writes nor stops the test; the facade accepts strings, numbers and
    // several arguments, and none of it reaches the console.
    Debug::Assert(false, "message");
    Debug::DrawLine(1, 2);
    LOG_MANAGER::LogText(COLOR_TYPE::eCT_YELLOW, "x");
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(LogManagerTest, FileLogAppendsDatedLines) {
    LOG_MANAGER::PrepareLog();
    EXPECT_EQ(LOG_MANAGER::LogPath(), dir / "Log_Android.txt");
    EXPECT_EQ(TestTempDir::Read(dir / "Log_Android.txt"), "");
    LOG_MANAGER::FileLog("first");
    LOG_MANAGER::FileLog("second");
    // One or two digits are allowed for month, day, hour and minute, as in (3월:7일:9시:5분), so the
    // test holds at whatever time it runs.
    const std::regex line("\\(\\d{1,2}월:\\d{1,2}일:\\d{1,2}시:\\d{1,2}분\\) ");
    std::string text = TestTempDir::Read(dir / "Log_Android.txt");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, line));
    EXPECT_EQ(m.position(0), 0);
    EXPECT_NE(text.find(" first\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    // Each FileLog call also echoes its stamped line to the console as a warning.
    ASSERT_EQ(console.Count(LogLevel::Warning), 2u);
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "분) second"));

    LOG_MANAGER::PrepareLog();  // truncates
    EXPECT_EQ(TestTempDir::Read(dir / "Log_Android.txt"), "");
}

// ---------------------------------------------------------------- exception watcher

class WatchExceptionTest : public RegistryFixture {
public:
    void SetUp() override {
        RegistryFixture::SetUp();
        TINFO::UI_MANAGER(std::make_unique<TPUIManager>());
        auto account = std::make_unique<TAccountManager>();
        account->ACCOUNT_INFO().m_UserIndex = 1234;
        account->ACCOUNT_INFO().m_TeamDBKey = 5;
        account->ACCOUNT_INFO().m_AccountType = 3;
        TINFO::ACCOUNT(std::move(account));
        engine::GameObject* manager = engine::GameObject::Create("NetworkManager");
        client = manager->AddComponent<NetworkClient>();
        client->SetUI(&ui);
        TINFO::NET_CLIENT(client);
        // A real connection, so the watcher finds the client connected.
        client->Connect(GameServerDouble::host(), server.port(), false);
        // Connecting is finished by running frames, so the loop is pumped until both ends report
        // the connection.
        ASSERT_TRUE(RunFramesUntil([&] { return client->IsConnected() && server.Count(1) == 1; }));
        // From here the frames land in send and not on the connection. Resetting the counter makes
        // the first report of a test carry sequence 1, whatever was sent while connecting.
        NetworkClient::WRITER()->Initialize(&send);
        NetworkClient::WRITER()->ResetSendCount();
    }
    void TearDown() override {
        // This must happen before send, a member of this fixture, is gone, since the writer is
        // reached through a static call and would keep pointing at it.
        NetworkClient::WRITER()->Initialize(NetworkClient::CLIENT());  // frames go to the connection again
        RegistryFixture::TearDown();
    }
    TPU_Popup* Popup() { return TINFO::UI_MANAGER()->POPUP(); }

    // The three texts of a report body: unit count, then the byte count and bytes of the writer.
    struct Report {
        std::vector<int32_t> units;
        std::vector<uint16_t> byteCounts;
        std::vector<std::string> texts;
    };
    // Skips the eight header bytes and reads three records, each a 32-bit unit count, a 16-bit
    // byte count and the UTF-16 bytes. The text "first" takes 4 + 2 + 10 bytes. For an exception
    // the order on the wire is message, stack, source.
    static Report ParseBody(const std::vector<uint8_t>& frame) {
        engine::BinaryReader reader(std::vector<uint8_t>(frame.begin() + 8, frame.end()));
        Report r;
        for (int i = 0; i < 3; ++i) {
            r.units.push_back(reader.ReadInt32());
            uint16_t count = reader.ReadUInt16();
            r.byteCounts.push_back(count);
            r.texts.push_back(reader.ReadText(count, engine::Encoding::Unicode));
        }
        // Bytes left over would mean a wrong length or an extra field. A non-fatal check is used
        // because the ASSERT macros need a function returning void.
        EXPECT_FALSE(reader.HasMore());
        return r;
    }

    GameServerDouble server;
    FakeNetworkUI ui;
    CapturingSend send;
    NetworkClient* client = nullptr;
};

// An exception that names where it was raised.
class TracedError : public std::runtime_error, public ExceptionOrigin {
public:
    // Takes the source before the stack, while the report sends the stack before the source.
    TracedError(const std::string& message, std::string source, std::string stack)
        : std::runtime_error(message), m_source(std::move(source)), m_stack(std::move(stack)) {}
    std::string Source() const override { return m_source; }
    std::string StackTrace() const override { return m_stack; }

private:
    std::string m_source;
    std::string m_stack;
};

TEST_F(WatchExceptionTest, KeepsTheFirstExceptionShowsOnePopupAndSendsOneReport) {
    WatchException watcher;
    EXPECT_FALSE(watcher.CheckHasException());
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, TracedError("first", "Update", "at Update"));
    // The watcher already holds an exception, so this one adds no popup and no frame.
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("second"));

    EXPECT_TRUE(watcher.CheckHasException());
    EXPECT_EQ(Popup()->ShowCount(), 1);
    EXPECT_EQ(Popup()->PCASE(), POPUP_CASE::ePC_APPLICATION_QUIT);
    EXPECT_EQ(Popup()->NoticeText(), "1101379");  // no string table loaded: the id's digits
    ASSERT_EQ(send.frames.size(), 1u);

    const std::vector<uint8_t>& frame = send.frames[0];
    ASSERT_GE(frame.size(), 8u);
    // The length is little-endian and counts the header too. Here the body is 3 * 6 + 10 + 18 + 12
    // = 58 bytes, so the frame is 66 long and its first two bytes are 66 and 0.
    EXPECT_EQ(frame[0] | (frame[1] << 8), static_cast<int>(frame.size()));
    EXPECT_EQ(frame[2], 10);  // not encrypted
    EXPECT_EQ(frame[3], 1);   // first sequence
    // The checksum is the plain sum of the body bytes, header excluded, cut to its low 16 bits.
    uint32_t sum = 0;
    for (size_t i = 8; i < frame.size(); ++i) sum += frame[i];
    EXPECT_EQ(frame[4] | (frame[5] << 8), static_cast<int>(sum & 0xFFFF));
    EXPECT_EQ(frame[6] | (frame[7] << 8), 4303);

    Report r = ParseBody(frame);
    EXPECT_EQ(r.texts, (std::vector<std::string>{"first", "at Update", "Update"}));
    EXPECT_EQ(r.units, (std::vector<int32_t>{5, 9, 6}));
    EXPECT_EQ(r.byteCounts, (std::vector<uint16_t>{10, 18, 12}));

    EXPECT_TRUE(console.Contains(LogLevel::Error, "Exception = first"));
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "CallStack = at Update"));
    EXPECT_TRUE(console.Contains(LogLevel::Warning, "Source = Update"));
}

TEST_F(WatchExceptionTest, KindNoneRecordsNothingAndLeavesTheWatcherReady) {
    WatchException watcher;
    watcher.SetException(WATCH_EXCEPTION::eWE_NONE, std::runtime_error("ignored"));
    EXPECT_FALSE(watcher.CheckHasException());
    EXPECT_EQ(Popup()->ShowCount(), 0);
    EXPECT_TRUE(send.frames.empty());

    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("taken"));
    EXPECT_TRUE(watcher.CheckHasException());
    EXPECT_EQ(Popup()->ShowCount(), 1);
    ASSERT_EQ(send.frames.size(), 1u);
    EXPECT_EQ(ParseBody(send.frames[0]).texts[0], "taken");
    // A plain exception has no stack or source: those lines are left out, not printed empty.
    EXPECT_TRUE(console.Contains(LogLevel::Error, "Exception = taken"));
    EXPECT_FALSE(console.Contains(LogLevel::Warning, "CallStack ="));
    EXPECT_FALSE(console.Contains(LogLevel::Warning, "Source ="));
}

TEST_F(WatchExceptionTest, TextsAreCutToTheirLimits) {
    WatchException watcher;
    const std::string message(300, 'm');
    const std::string stack(1500, 's');
    const std::string source(200, 'o');
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, TracedError(message, source, stack));
    ASSERT_EQ(send.frames.size(), 1u);
    Report r = ParseBody(send.frames[0]);
    EXPECT_EQ(r.units, (std::vector<int32_t>{254, 1022, 126}));
    EXPECT_EQ(r.byteCounts, (std::vector<uint16_t>{508, 2044, 252}));
    EXPECT_EQ(r.texts[0], std::string(254, 'm'));
    // Header, three pairs of counts at 6 bytes, then the texts: 2830 bytes in all, enough to need
    // both bytes of the length field.
    EXPECT_EQ(send.frames[0].size(), 8u + 3 * 6 + 508 + 2044 + 252);
    // The watcher keeps the whole texts; only the report is cut.
    EXPECT_EQ(watcher.ExceptionString(), message);
}

TEST_F(WatchExceptionTest, EmptyTextsAndCutSurrogatePairs) {
    WatchException watcher;
    // 253 units and a character of two units: the cut leaves half a pair, sent as U+FFFD.
    std::string message(253, 'a');
    message += "\xF0\x9F\x98\x80";
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error(message));
    ASSERT_EQ(send.frames.size(), 1u);
    Report r = ParseBody(send.frames[0]);
    // The message has 255 units and loses the last. U+FFFD takes one unit like the half it
    // replaces, so the count of 254 and the 508 bytes still agree.
    EXPECT_EQ(r.units[0], 254);
    EXPECT_EQ(r.byteCounts[0], 508);
    EXPECT_EQ(r.texts[0], std::string(253, 'a') + "\xEF\xBF\xBD");
    // A plain exception has no stack text and leaves the source as it was (empty).
    EXPECT_EQ(r.units[1], 0);
    EXPECT_EQ(r.byteCounts[1], 0);
    EXPECT_EQ(r.units[2], 0);
    EXPECT_EQ(r.byteCounts[2], 0);
}

TEST_F(WatchExceptionTest, ExceptionOfAnyTypeIsTaken) {
    WatchException watcher;
    try {
        throw 42;
    } catch (...) {
        // An int is no std::exception, so it is handed on as an exception_ptr, and a fixed text
        // stands in for the missing message.
        watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::current_exception());
    }
    EXPECT_TRUE(watcher.CheckHasException());
    ASSERT_EQ(send.frames.size(), 1u);
    EXPECT_EQ(ParseBody(send.frames[0]).texts[0], "unknown exception");
}

TEST_F(WatchExceptionTest, ClientErrorReportCarriesTheAccountAsSource) {
    WatchException watcher;
    // The first argument lands in the stack field and the second in the message field.
    watcher.SetClientLogError_For_Debug("NOTIFY_GAME_PLAYINFO", "R27_GLOBAL.PLAYERCARD_MANAGER == null");
    // A single argument goes to the stack field, and the message field then reads 3, the account
    // type given in SetUp.
    watcher.SetClientLogError_For_Debug("stack only");
    EXPECT_FALSE(watcher.CheckHasException());
    EXPECT_EQ(Popup()->ShowCount(), 0);
    ASSERT_EQ(send.frames.size(), 2u);
    Report first = ParseBody(send.frames[0]);
    EXPECT_EQ(first.texts, (std::vector<std::string>{"R27_GLOBAL.PLAYERCARD_MANAGER == null", "NOTIFY_GAME_PLAYINFO",
                                                     "1234 ( 5 ) "}));
    Report second = ParseBody(send.frames[1]);
    EXPECT_EQ(second.texts, (std::vector<std::string>{"3", "stack only", "1234 ( 5 ) "}));
    EXPECT_EQ(send.frames[1][3], 2);  // the send counter moves on

    // A client report leaves the watcher ready for a real exception.
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("real"));
    EXPECT_EQ(Popup()->ShowCount(), 1);
    EXPECT_EQ(send.frames.size(), 3u);
}

TEST_F(WatchExceptionTest, NothingIsSentWithoutAConnection) {
    // E_EN picks the third column of the row, which gives the guard's popup the text "Not
    // connected".
    dir.Write("SISystemStringTBL", std::string("1101408ㆍKRㆍNot connectedㆍJPㆍESPㆍCN1ㆍCN2\n"));
    TBLFolderSource folder(dir.str());
    TBLSource* previous = TBLSource::SetCurrent(&folder);
    GAME_OPTION_MANAGER::LANGUAGE_TYPE(SI_LANGUAGE_TYPE::E_EN);
    client->DisConnect();

    WatchException watcher;
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("lost"));
    // folder is a local, so the former source must be current again before the test ends.
    TBLSource::SetCurrent(previous);
    EXPECT_TRUE(send.frames.empty());
    // A refused report uses up no sequence number.
    EXPECT_EQ(NetworkClient::WRITER()->SEND_COUNT(), 0);
    // The connection guard shows its own popup.
    EXPECT_EQ(ui.PopupCase(), POPUP_CASE::ePC_RTPLAY_NETWORK_NOT_CONNECTED);
    EXPECT_EQ(ui.PopupText(), "Not connected No.1");

    // No network client at all: nothing is sent either.
    TINFO::NET_CLIENT(nullptr);
    WatchException other;
    other.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("early"));
    EXPECT_TRUE(send.frames.empty());
}

TEST_F(WatchExceptionTest, WithoutUIManagerNoPopupIsShown) {
    TINFO::UI_MANAGER(nullptr);
    WatchException watcher;
    watcher.SetException(WATCH_EXCEPTION::eWE_PLAY_SCENE_DETECT, std::runtime_error("first steps"));
    EXPECT_TRUE(watcher.CheckHasException());
    // The report does not depend on the popup: it goes out even when there is nothing to show it
    // on.
    EXPECT_EQ(send.frames.size(), 1u);
}

}  // namespace
}  // namespace ballpark::test
