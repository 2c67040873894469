/*
 * Resets six build switches and pushes the frame-rate and quality settings to the engine; the two
 * jobs are independent.
 */
#include "foundation/OptionManager.h"

#include "engine/io/Application.h"
#include "engine/render/QualitySettings.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameQualityOutlet.h"
#include "foundation/TINFO.h"

namespace ballpark {

void OptionManager::Initialize() { InitializeBuild(); }

void OptionManager::InitializeBuild() {
    m_bUseDeveloperBuild = false;
    m_SeasonCheet = false;
    m_bCheetMenu = false;
    // The members start with this switch and the asset bundles on, so both change here; other
    // switches keep their values.
    m_bFacebookForAndroid = false;
    m_bGooglePlusForAndroid = true;
    m_bUseAssetBundles = false;
}

void OptionManager::SetOptionSetting() {
    SetFrameRate();
    SetGameQuality();
}

void OptionManager::SetFrameRate() {
    QualitySettings::vSyncCount(0);
    Application::targetFrameRate(GAME_OPTION_MANAGER::VSYNC_COUNT() == 0 ? 30 : 60);
}

void OptionManager::SetGameQuality() {
    // Without an outlet the call does nothing and is not retried.
    if (GameQualityOutlet* quality = TINFO::GAME_QUALITY_OUTLET()) quality->SetGameQuality();
}

}  // namespace ballpark
