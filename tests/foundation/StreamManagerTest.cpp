/*
 * Drives one stream pool through its life: Initialize fills it, PopStream and PushStream pass
 * ownership out and back, and Destroy makes both refuse further work.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

#include "foundation/StreamManager.h"

namespace ballpark::test {
namespace {

TEST(StreamManagerTest, PoolsStreamsOfTheBufferSizeAndNeverRunsDry) {
    StreamManager pool;
    pool.Initialize(5, 4096);
    EXPECT_EQ(pool.m_BufferSize, 4096);
    EXPECT_EQ(pool.PoolCount(), 5);
    std::vector<std::unique_ptr<MemoryStream>> taken;
    // Six pops against a stock of five: the sixth finds the pool empty and still gets a stream of
    // 4096 bytes, and the count stays at 0.
    for (int i = 0; i < 6; ++i) {
        taken.push_back(pool.PopStream());
        ASSERT_NE(taken.back(), nullptr);
        EXPECT_EQ(taken.back()->Capacity(), 4096u);
        EXPECT_EQ(taken.back()->Length(), 0);
    }
    EXPECT_EQ(pool.PoolCount(), 0);

    std::vector<std::uint8_t> bytes(300, 9);
    // The raw address outlives the move of its owner, so it can prove that the same object
    // returns, with its 300 bytes rewound.
    MemoryStream* used = taken[0].get();
    used->Write(bytes.data(), bytes.size());
    pool.PushStream(std::move(taken[0]));
    std::unique_ptr<MemoryStream> back = pool.PopStream();
    EXPECT_EQ(back.get(), used);  // reused, not dropped
    EXPECT_EQ(back->Position(), 0);
    EXPECT_EQ(back->Length(), 0);

    StreamManager none;
    none.Initialize(0, 16);
    EXPECT_EQ(none.PoolCount(), 0);
    none.Initialize(-3, 16);
    EXPECT_EQ(none.PopStream()->Capacity(), 16u);
}

TEST(StreamManagerTest, BadUseFailsClearly) {
    StreamManager pool;
    EXPECT_THROW(pool.Initialize(2, -1), std::invalid_argument);
    EXPECT_THROW(pool.PushStream(nullptr), std::invalid_argument);
    pool.Initialize(2, 64);
    pool.Destroy();
    EXPECT_THROW(pool.PopStream(), std::logic_error);
    EXPECT_THROW(pool.PushStream(std::make_unique<MemoryStream>()), std::logic_error);
    pool.Destroy();  // twice is harmless
}

TEST(StreamManagerTest, TakesAndReturnsFromTwoThreadsKeepEveryStream) {
    StreamManager pool;
    pool.Initialize(5, 256);
    auto work = [&pool] {
        for (int i = 0; i < 2000; ++i) pool.PushStream(pool.PopStream());
    };
    std::thread other(work);
    // The two threads hold at most one stream each at a time, so the five never run out, no extra
    // one is made, and the count must end at exactly 5.
    work();
    other.join();
    EXPECT_EQ(pool.PoolCount(), 5);
}

}  // namespace
}  // namespace ballpark::test
