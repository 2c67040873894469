// The strike-zone overlay headless: the markers the play reads stand where they were last moved.
#include <gtest/gtest.h>

#include "match/physics/PitchTrack.h"

namespace ballpark::test {
namespace {

TEST(PitchTrackTest, ThePitchAndContactMarkersStandWhereTheyWereMoved) {
    PitchTrack track;
    EXPECT_EQ(track.GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos), Vector3::zero());
    track.SetObjectPosition(E_SZONE_OBJECT::PitcherBallPos, Vector3(0.1f, 0.8f, -1.4f));
    track.SetObjectPosition(E_SZONE_OBJECT::BContact, Vector3(-0.2f, 0.7f, 0.0f));
    track.SetObjectPosition(E_SZONE_OBJECT::Bat, Vector3(5.0f, 5.0f, 5.0f));  // not a marker the play reads
    EXPECT_EQ(track.GetObjectPosition(E_SZONE_OBJECT::PitcherBallPos), Vector3(0.1f, 0.8f, -1.4f));
    EXPECT_EQ(track.GetObjectPosition(E_SZONE_OBJECT::BContact), Vector3(-0.2f, 0.7f, 0.0f));
    EXPECT_EQ(track.GetObjectPosition(E_SZONE_OBJECT::Bat), Vector3::zero());
}

}  // namespace
}  // namespace ballpark::test
