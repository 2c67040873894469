#pragma once
// The fixture of the in-game widget tests that build their own match from cards (CardFixture): the
// shipped resources read from the source tree and the options file in a folder of the test's own,
// both put back as the test ends. The test adds its sides, starts its match and puts its widget on
// a canvas (ShippedWidgetOnCanvas) in its own SetUp, after this one's.
#include <string>

#include "cards/CardFixture.h"
#include "engine/io/Application.h"
#include "engine/resources/Resources.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "support/TestTempDir.h"

namespace ballpark::test {

class ShippedWidgetMatchFixture : public CardFixture {
protected:
    explicit ShippedWidgetMatchFixture(const std::string& dirName) : m_dir(dirName) {}
    void SetUp() override {
        CardFixture::SetUp();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        engine::Application::persistentDataPath(m_dir.str());
        GAME_OPTION_MANAGER::Initialize();
    }
    void TearDown() override {
        GAME_OPTION_MANAGER::ResetToInitialValues();
        engine::Resources::Reset();
        CardFixture::TearDown();
    }

    TestTempDir m_dir;
};

}  // namespace ballpark::test
