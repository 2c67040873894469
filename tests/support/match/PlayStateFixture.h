#pragma once
// FieldPlayFixture with the match framework's outlet replaced by a recording one, so that a test of
// the play state reads the achievement counts it hands on (`outlet.calls`).
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingMatchOutlet.h"

namespace ballpark::test {

class PlayStateFixture : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        TINFO::MATCH_OUTLET(&outlet);
    }
    void TearDown() override {
        TINFO::MATCH_OUTLET(nullptr);
        FieldPlayFixture::TearDown();
    }
    RecordingMatchOutlet outlet;
};

}  // namespace ballpark::test
