#pragma once
// A fresh process for the registries: empty TINFO and R27_GLOBAL, the options at their start
// values, an empty scene, a reset clock, and a fresh data folder. Console lines are captured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "foundation/CoRutineManager.h"
#include "foundation/DBManager.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "support/TestTempDir.h"

namespace ballpark::test {

inline void ResetProcessState() {
    R27_GLOBAL::Release();
    TINFO::Release();
    GAME_OPTION_MANAGER::ResetToInitialValues();
    CoRutineManager::RemoveWorker();
    engine::Scene::Reset();
    engine::Time::Reset();
    engine::QualitySettings::Reset();
}

class RegistryFixture : public ::testing::Test {
public:
    void SetUp() override {
        ::setenv(DBManager::kPassPhraseEnvironment, "registry-test-pass-phrase", 1);
        engine::Application::persistentDataPath(dir.str());
        engine::Application::systemLanguageCode("en");
        ResetProcessState();
    }
    void TearDown() override {
        ResetProcessState();
        ::unsetenv(DBManager::kPassPhraseEnvironment);
        engine::Application::Reset();
    }

    TestTempDir dir{"registry"};
    engine::ConsoleCapture console;
};

}  // namespace ballpark::test
