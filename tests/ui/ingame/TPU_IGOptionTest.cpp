// The in-match options page on its shipped template: the toggles filled from the options, the music
// stopped and started by its toggle, and every change, push notifications included, saved so that a
// fresh start of the options reads it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/TemplateAsset.h"
#include "engine/ui/Canvas.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "support/RecordingSound.h"
#include "support/RegistryFixture.h"
#include "ui/framework/UITemplateComponents.h"
#include "ui/ingame/TPU_IGOption.h"

namespace ballpark {
namespace {

using GOM = GAME_OPTION_MANAGER;

int32_t Control(BTC_TYPE type) { return static_cast<int32_t>(type); }

class TPU_IGOptionTest : public test::RegistryFixture {
protected:
    void SetUp() override {
        RegistryFixture::SetUp();
        engine::Resources::root(BALLPARK_SOURCE_DIR "/assets");
        RegisterUITemplateComponents();
        GOM::Initialize();
        TINFO::SOUND(&sound);
        GameObject* canvas = GameObject::Create("NormalUI");
        canvas->AddComponent<engine::Canvas>();
        auto asset = engine::Resources::Load<engine::TemplateAsset>("UIPrefabs/IGOption");
        ASSERT_NE(asset, nullptr);
        m_root = asset->Instantiate();
        m_root->transform()->SetParent(canvas->transform(), false);
    }
    void TearDown() override {
        TINFO::SOUND(nullptr);
        engine::Resources::Reset();
        RegistryFixture::TearDown();
    }
    // The options as a fresh start reads them from the file.
    static void Reload() {
        GOM::ResetToInitialValues();
        GOM::Initialize();
    }

    test::RecordingSound sound;
    GameObject* m_root = nullptr;
    TPU_IGOption page;
};

TEST_F(TPU_IGOptionTest, TogglesStartFromTheOptions) {
    GOM::BGM_SOUND_ON(false);
    GOM::COMMENTARY_SOUND_ON(false);
    page.SetUIObject(m_root->transform());
    EXPECT_FALSE(page.SoundBack()->isOn());
    EXPECT_TRUE(page.SoundEnv()->isOn());
    EXPECT_TRUE(page.SoundEffect()->isOn());
    EXPECT_FALSE(page.SoundComentary()->isOn());
    EXPECT_TRUE(sound.calls.empty());  // filling changes no sound
    EXPECT_EQ(page.GetUIType(), TPUI_TYPE::eTUIT_IG_OPTION);
}

TEST_F(TPU_IGOptionTest, MusicToggleStopsAndStartsTheMusicAndIsSaved) {
    page.SetUIObject(m_root->transform());
    page.OnValueChange(Control(BTC_TYPE::eBTC_SOUND_BGM), false);
    EXPECT_EQ(sound.calls, std::vector<std::string>{"Stop eST_BGM"});
    Reload();
    EXPECT_FALSE(GOM::BGM_SOUND_ON());
    page.OnValueChange(Control(BTC_TYPE::eBTC_SOUND_BGM), true);
    EXPECT_EQ(sound.calls, (std::vector<std::string>{"Stop eST_BGM", "PlayBGM"}));
    Reload();
    EXPECT_TRUE(GOM::BGM_SOUND_ON());
}

TEST_F(TPU_IGOptionTest, EveryToggleIsSavedPushIncludedAndOtherControlsAreIgnored) {
    page.SetUIObject(m_root->transform());
    for (BTC_TYPE control : {BTC_TYPE::eBTC_SOUND_ENV, BTC_TYPE::eBTC_SOUND_EFFECT, BTC_TYPE::eBTC_SOUND_COMMENTARY,
                             BTC_TYPE::eBTC_SETTING_PUSH_TOGGLE, BTC_TYPE::eBTC_SETTING_NIGHT_PUSH_TOGGLE})
        page.OnValueChange(Control(control), false);
    Reload();
    EXPECT_FALSE(GOM::AMBIENT_SOUND_ON());
    EXPECT_FALSE(GOM::EFFECT_SOUND_ON());
    EXPECT_FALSE(GOM::COMMENTARY_SOUND_ON());
    EXPECT_FALSE(GOM::PUSH_ON());
    EXPECT_FALSE(GOM::NIGHT_PUSH_ON());
    EXPECT_TRUE(GOM::BGM_SOUND_ON());

    GOM::BGM_SOUND_ON(false);  // in memory only: an ignored control must not save it
    page.OnValueChange(604, true);
    Reload();
    EXPECT_TRUE(GOM::BGM_SOUND_ON());
    EXPECT_TRUE(sound.calls.empty());
}

}  // namespace
}  // namespace ballpark
