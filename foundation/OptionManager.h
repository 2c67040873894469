#pragma once
// The build switches (developer build, cheat menus, social logins, asset bundles, string tables from
// files), created after the patch download and reached as R27_GLOBAL::OPTION_MANAGER(). It also applies
// the frame-rate and post-processing settings to the engine.
#include <cstdint>

#include "engine/enum/Enum.h"
#include "foundation/Engine.h"

namespace ballpark {

#define ENUM_TYPE DAILY_FLOW
#define ENUM_BASE int32_t
#define ENUM_DEF "foundation/DAILY_FLOW.def"
#include "engine/enum/EnumDefine.inc"

class OptionManager {
public:
    OptionManager() = default;
    virtual ~OptionManager() = default;

    // The switches of a release build.
    void Initialize();
    // The same six switches as Initialize.
    void InitializeBuild();

    // SetFrameRate, then SetGameQuality.
    void SetOptionSetting();
    // Vertical sync off; 30 frames a second when VSYNC_COUNT is 0, else 60.
    void SetFrameRate();
    // The game camera's post-processing layer enabled when it has one (through the registry's
    // game-quality outlet; nothing before the scene has a camera manager). The quality level itself
    // is applied by the graphics quality screen and the resolution manager.
    void SetGameQuality();

    bool SEASON_CHEET_ON() const { return m_SeasonCheet; }
    void SEASON_CHEET_ON(bool value) { m_SeasonCheet = value; }
    bool CHEET_MENU_ON() const { return m_bCheetMenu; }
    void CHEET_MENU_ON(bool value) { m_bCheetMenu = value; }
    bool USE_MSHADOW() const { return m_bUseMaterialShadow; }
    void USE_MSHADOW(bool value) { m_bUseMaterialShadow = value; }
    bool USE_DEVELOPER_BUILD() const { return m_bUseDeveloperBuild; }
    bool USE_REPLAY() const { return m_bUseReplay; }
    bool SIM_PHYSIC_CALC() const { return m_USE_SIMULATION_PHYSIC_CALC; }
    void SIM_PHYSIC_CALC(bool value) { m_USE_SIMULATION_PHYSIC_CALC = value; }
    bool ANDROID_FACEBOOK_ON() const { return m_bFacebookForAndroid; }
    bool ANDROID_GOOGLEPLUS_ON() const { return m_bGooglePlusForAndroid; }
    bool USE_AUTO_PROGRESS() const { return m_bUseAutoProgress; }
    void USE_AUTO_PROGRESS(bool value) { m_bUseAutoProgress = value; }
    bool USE_ASSET_BUNDLE_DATA() const { return m_bUseAssetBundles; }
    void USE_ASSET_BUNDLE_DATA(bool value) { m_bUseAssetBundles = value; }
    bool USE_FILE_LOAD_STRING_TBL() const { return m_bFileLoadStringTBL; }
    void USE_FILE_LOAD_STRING_TBL(bool value) { m_bFileLoadStringTBL = value; }
    bool M_ISFIRST_NAVERCAFE_OPEN() const { return m_IsFirstNaverCafeOpen; }
    void M_ISFIRST_NAVERCAFE_OPEN(bool value) { m_IsFirstNaverCafeOpen = value; }
    DAILY_FLOW DAILY_FLOW_CONTROL() const { return m_eDailyFlow; }
    void DAILY_FLOW_CONTROL(DAILY_FLOW value) { m_eDailyFlow = value; }
    int32_t COPY_LINE() const { return m_CopyLine; }
    void COPY_LINE(int32_t value) { m_CopyLine = value; }
    int32_t BALL_SPEED_LINE() const { return m_CalcBallSpeedLine; }
    void BALL_SPEED_LINE(int32_t value) { m_CalcBallSpeedLine = value; }

private:
    bool m_SeasonCheet = false;
    bool m_bCheetMenu = false;
    bool m_bUseMaterialShadow = true;
    bool m_bUseDeveloperBuild = false;
    bool m_bUseReplay = false;
    bool m_USE_SIMULATION_PHYSIC_CALC = true;
    bool m_bFacebookForAndroid = true;
    bool m_bGooglePlusForAndroid = true;
    bool m_bUseAutoProgress = false;
    bool m_bUseAssetBundles = true;
    bool m_bFileLoadStringTBL = false;
    bool m_IsFirstNaverCafeOpen = false;
    DAILY_FLOW m_eDailyFlow = DAILY_FLOW::eDF_MANUAL;
    int32_t m_CopyLine = 0;
    int32_t m_CalcBallSpeedLine = 0;
};

}  // namespace ballpark
