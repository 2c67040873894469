// A WAV file read as a clip: its rate, channels and length from the format and data chunks, and a
// clear AssetFormatError for a file that is not one or whose format no device plays.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/io/File.h"

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Shipped() { return File::ReadAllBytes(std::string(BALLPARK_SOURCE_DIR) + "/assets/Sound/eff_btn_ok.wav"); }

TEST(AudioClipTest, AShippedFileReadsItsFormatAndLength) {
    auto clip = AudioClip::FromWav("eff_btn_ok", Shipped());
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples(), static_cast<int>((Shipped().size() - 44) / 2));
}

TEST(AudioClipTest, ABrokenFileIsAClearError) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> bend;
        const char* error;
    };
    const Case cases[] = {
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, "not a RIFF/WAVE file"},
        {"cut inside the header", [](Bytes& b) { b.resize(10); }, "not a RIFF/WAVE file"},
        {"data chunk longer than the file", [](Bytes& b) { b[43] = 0x7F; }, "runs past the end"},
        {"no data chunk", [](Bytes& b) { b.resize(36); }, "format or data chunk missing"},
        {"no channels", [](Bytes& b) { b[22] = 0; }, "bad sample format"},
        {"a rate beyond any device's", [](Bytes& b) { b[27] = 0xA1; }, "out of range"},
        {"a thousand channels", [](Bytes& b) { b[22] = 0xE8, b[23] = 0x03; }, "out of range"},
    };
    for (const Case& c : cases) {
        Bytes bytes = Shipped();
        c.bend(bytes);
        try {
            AudioClip::FromWav("bent", bytes);
            ADD_FAILURE() << c.what << ": read as a clip";
        } catch (const AssetFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace engine
