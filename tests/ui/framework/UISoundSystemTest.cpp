#include "ui/framework/UISoundSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioRecording.h"
#include "engine/context/EngineContext.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "support/TestTempDir.h"

namespace ballpark {
namespace {

// Each test is a client of its own (its own scene, preferences and sound state) on a fresh data
// folder, heard on the headless device.
class UISoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }
    void TearDown() override {
        engine::AudioOutput::Current(nullptr);
        m_scope.reset();
        m_client.reset();
    }
    // A new client on the same data folder (a restart).
    void Start() {
        if (m_scope) engine::AudioOutput::Current(nullptr);
        m_scope.reset();
        m_client = std::make_unique<engine::EngineContext>();
        m_scope.emplace(*m_client);
        engine::Application::persistentDataPath(dir.str());
        engine::AudioOutput::Current(&heard);
    }
    static std::shared_ptr<engine::AudioClip> Click() { return std::make_shared<engine::AudioClip>("eff_btn_ok", 1000, 1, 100); }

    test::TestTempDir dir{"uisound"};
    engine::AudioRecording heard;
    std::unique_ptr<engine::EngineContext> m_client;
    std::optional<engine::EngineContext::Scope> m_scope;
};

TEST_F(UISoundSystemTest, TheVolumeIsReadOnceAndStoredWhenItChanges) {
    EXPECT_FALSE(UISoundSystem::mLoaded());
    EXPECT_EQ(UISoundSystem::soundVolume(), 1.0f);  // nothing stored
    EXPECT_TRUE(UISoundSystem::mLoaded());
    UISoundSystem::soundVolume(1.0f);  // unchanged: nothing stored
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Sound"));
    UISoundSystem::soundVolume(0.5f);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Sound"), 0.5f);

    Start();
    EXPECT_EQ(UISoundSystem::mGlobalVolume(), 1.0f);  // not read yet
    EXPECT_EQ(UISoundSystem::soundVolume(), 0.5f);
    // A write before any read is compared with the stored volume: back to 1 is a change and is kept.
    Start();
    UISoundSystem::soundVolume(1.0f);
    Start();
    EXPECT_EQ(UISoundSystem::soundVolume(), 1.0f);
}

TEST_F(UISoundSystemTest, SoundsPlayOnceOnTheListenersSourceAtTheStoredVolume) {
    GameObject* ears = GameObject::Create("Ears");
    ears->AddComponent<engine::AudioListener>();
    UISoundSystem::soundVolume(0.5f);
    engine::AudioSource* source = UISoundSystem::PlaySound(Click(), 0.8f, 1.25f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->gameObject(), ears);
    ASSERT_EQ(heard.started.size(), 1u);
    EXPECT_EQ(heard.started[0].clip, "eff_btn_ok");
    EXPECT_TRUE(heard.started[0].oneShot);
    EXPECT_FLOAT_EQ(heard.started[0].volume, 0.4f);
    EXPECT_EQ(heard.started[0].pitch, 1.25f);
    EXPECT_EQ(heard.started[0].priority, 50);
    EXPECT_EQ(UISoundSystem::mListener(), ears->GetComponent<engine::AudioListener>());

    // Nothing for no clip, or once the heard volume is 0.01 or less.
    EXPECT_EQ(UISoundSystem::PlaySound(nullptr), nullptr);
    EXPECT_EQ(UISoundSystem::PlaySound(Click(), 0.02f), nullptr);
    EXPECT_NE(UISoundSystem::PlaySound(Click(), 0.03f), nullptr);
    EXPECT_EQ(heard.started.size(), 2u);
}

TEST_F(UISoundSystemTest, TheListenerIsTheRememberedOneThenAnotherThenOneOnTheMainCamera) {
    GameObject* first = GameObject::Create("First");
    auto* firstEars = first->AddComponent<engine::AudioListener>();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<engine::AudioListener>();
    EXPECT_EQ(UISoundSystem::PlaySound(Click())->gameObject(), first);
    firstEars->enabled(false);
    EXPECT_EQ(UISoundSystem::PlaySound(Click())->gameObject(), second);
    second->SetActive(false);

    // No usable listener: one is added to the main camera, before any other camera.
    GameObject* other = GameObject::Create("OtherCamera");
    other->AddComponent<engine::Camera>();
    GameObject* main = GameObject::Create("MainCamera");
    main->tag("MainCamera");
    main->AddComponent<engine::Camera>();
    EXPECT_EQ(UISoundSystem::PlaySound(Click())->gameObject(), main);
    EXPECT_NE(main->GetComponent<engine::AudioListener>(), nullptr);

    // Without it, any active camera.
    Object::DestroyImmediate(main);
    EXPECT_EQ(UISoundSystem::PlaySound(Click())->gameObject(), other);
    // With no listener and no camera nothing plays.
    Object::DestroyImmediate(other);
    const std::size_t played = heard.started.size();
    EXPECT_EQ(UISoundSystem::PlaySound(Click()), nullptr);
    EXPECT_EQ(heard.started.size(), played);
}

}  // namespace
}  // namespace ballpark
