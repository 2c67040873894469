#pragma once
// FieldPlayFixture with the services above the match replaced by recording ones, so that a test of
// the play state reads the achievement counts it hands on (`services.calls`).
#include "support/match/FieldPlayFixture.h"
#include "support/match/RecordingMatchServices.h"

namespace ballpark::test {

class PlayStateFixture : public FieldPlayFixture {
protected:
    void SetUp() override {
        FieldPlayFixture::SetUp();
        services.Install();
    }
    void TearDown() override {
        services.Uninstall();
        FieldPlayFixture::TearDown();
    }
    RecordingMatchServices services;
};

}  // namespace ballpark::test
