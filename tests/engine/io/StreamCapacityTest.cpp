/*
 * Checks that a stream made with a capacity starts empty and growable, and that setting its length
 * to zero rewinds the position but keeps the room reserved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/io/Stream.h"

namespace engine {
namespace {

TEST(StreamCapacityTest, AStreamMadeWithCapacityIsEmptyGrowableAndKeepsItsRoom) {
    MemoryStream s = MemoryStream::WithCapacity(4096);
    EXPECT_EQ(s.Length(), 0);
    EXPECT_TRUE(s.expandable());
    EXPECT_EQ(s.Capacity(), 4096u);
    std::vector<std::uint8_t> bytes(100, 7);
    s.Write(bytes.data(), bytes.size());
    s.SetLength(0);
    EXPECT_EQ(s.Length(), 0);
    EXPECT_EQ(s.Position(), 0);
    EXPECT_EQ(s.Capacity(), 4096u);
}

}  // namespace
}  // namespace engine
