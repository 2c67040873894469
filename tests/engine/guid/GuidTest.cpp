/*
 * Checks that Guid reads its accepted text forms, writes one lower-case form, refuses malformed
 * text and makes random values of version 4.
 */
#include "engine/guid/Guid.h"

#include <gtest/gtest.h>

#include <string>

using engine::Guid;
using engine::GuidFormatError;

namespace {

TEST(GuidTest, TextFormRoundTrips) {
    const Guid g = Guid::Parse("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    EXPECT_EQ(g.ToString(), "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");
    // The bytes follow the order of the text, with no group swapped for byte order.
    EXPECT_EQ(g.bytes()[0], 0x0F);
    EXPECT_EQ(g.bytes()[15], 0xF0);
    EXPECT_EQ(Guid::Parse(g.ToString()), g);
    EXPECT_EQ(Guid::Parse("0f1e2d3c4b5a69788796a5b4c3d2e1f0"), g);
    EXPECT_EQ(Guid::Parse("{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}"), g);
    EXPECT_EQ(Guid::Parse("(0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0)"), g);
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
    EXPECT_TRUE(Guid().IsEmpty());
}

TEST(GuidTest, MalformedTextIsRejected) {
    // Besides the plain misfits, these are one digit short, one digit long, a wrong separator, a
    // non-hex digit and brackets that do not match.
    const char* bad[] = {"", "not a guid", "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f",
                         "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0a", "0f1e2d3c+4b5a-6978-8796-a5b4c3d2e1f0",
                         "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg", "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0)"};
    for (const char* text : bad) {
        // A random start value shows that a failed TryParse leaves its output untouched.
        Guid out = Guid::NewGuid();
        const Guid before = out;
        EXPECT_FALSE(Guid::TryParse(text, out)) << text;
        EXPECT_EQ(out, before);
        EXPECT_THROW(Guid::Parse(text), GuidFormatError) << text;
    }
}

TEST(GuidTest, NewGuidsAreVersion4AndDistinct) {
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    EXPECT_NE(a, b);
    // Index 14 is the first digit of the third group (8 + 1 + 4 + 1), which holds the version.
    EXPECT_EQ(a.ToString()[14], '4');
    // The top two bits of byte 8 must be 10, the variant of RFC 4122.
    EXPECT_EQ(a.bytes()[8] & 0xC0, 0x80);
}

}  // namespace
