// The engine's log notification: console lines reach the handlers on the main thread with their kind,
// and lines from another thread wait for the main thread's next frame.
#include "engine/log/LogMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/context/EngineContext.h"
#include "engine/log/Console.h"
#include "engine/loop/PlayerLoop.h"

namespace engine {
namespace {

// One handler call; thread is the one the handler ran on, which may differ from the one that
// logged.
struct Heard {
    std::string text;
    LogType type;
    std::thread::id thread;
};

// The order of the members matters: client is built before the scope that enters it and outlives
// that scope. The capture takes the console's lines, while handlers are still told of them.
class LogMessagesTest : public ::testing::Test {
protected:
    EngineContext client;
    EngineContext::Scope scope{client};
    ConsoleCapture quiet;
    std::vector<Heard> heard;
    // Returns the subscription's id, which a test needs if the handler is to leave before the test
    // ends.
    int Listen() {
        return LogMessages::Subscribe([this](const std::string& text, const std::string&, LogType type) {
            heard.push_back(Heard{text, type, std::this_thread::get_id()});
        });
    }
};

TEST_F(LogMessagesTest, ConsoleLinesArriveWithTheirKindUntilTheHandlerLeaves) {
    const int id = Listen();
    Console::Log("one");
    Console::LogWarning("two");
    Console::LogError("three");
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].type, LogType::Log);
    EXPECT_EQ(heard[1].type, LogType::Warning);
    EXPECT_EQ(heard[2].type, LogType::Error);
    EXPECT_EQ(heard[2].text, "three");
    LogMessages::Unsubscribe(id);
    Console::Log("after");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(LogMessagesTest, ALineFromAnotherThreadIsHandedOverOnTheMainThreadsNextFrame) {
    Listen();
    std::thread worker([this] {
        // The worker enters the same context, so that its line belongs to the client whose handler
        // is listening.
        EngineContext::Scope on(client);
        Console::LogWarning("from the worker");
    });
    // After the join the line has surely been logged, so an empty list means that it is waiting,
    // not that the worker is late.
    worker.join();
    EXPECT_TRUE(heard.empty());
    PlayerLoop::RunFrame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].text, "from the worker");
    EXPECT_EQ(heard[0].thread, std::this_thread::get_id());
}

TEST_F(LogMessagesTest, AHandlerThatLogsSeesItsLineAfterTheOneItHandles) {
    LogMessages::Subscribe([this](const std::string& text, const std::string&, LogType type) {
        // The entry is stored before the nested log call, and "echo" does not match "first", so
        // the handler logs once more and then stops.
        heard.push_back(Heard{text, type, {}});
        if (text == "first") Console::Log("echo");
    });
    Console::Log("first");
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].text, "echo");
    EXPECT_STREQ(LogTypeName(LogType::Exception), "Exception");
    EXPECT_STREQ(LogTypeName(LogType::Assert), "Assert");
}

}  // namespace
}  // namespace engine
