/*
 * Fills up to six pitch buttons from a pitcher's card, one per slot of his pitching style.
 * SetUIObject must run before FillData, which skips any button that was not found. The speed unit
 * and the arrow's mirroring come from game options read during the fill, so a changed option shows
 * only after the next FillData.
 */
#include "ui/ingame/TPU_IGBallType.h"

#include "cards/PlayerCard.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/GAME_OPTION_MANAGER.h"
#include "foundation/GameUtil.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/GameUtilText.h"
#include "tables/SIBallDataTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/SpriteManager.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

std::shared_ptr<engine::Sprite> FixedSprite(const std::string& name) {
    SpriteManager* sprites = R27_GLOBAL::SPR_MANAGER();
    return sprites ? sprites->GetSprite(SPRITE_PACK::eSP_Q9_FIXED_A, name) : nullptr;
}

}  // namespace

void TPU_IGBallType::SetUIObject(Transform* root) {
    m_RootObj = root;
    // Cleared ahead of the null check, so a null root leaves no old buttons bound and FillData
    // then changes nothing.
    m_BallType = {};
    if (root == nullptr) return;
    for (int i = 0; i < kButtons; ++i) {
        Transform* button = root->Find(engine::Format("BType{0}", i));
        BALL_TYPE& ball = m_BallType[static_cast<size_t>(i)];
        if (button == nullptr) continue;
        ball.m_Button = button->gameObject()->GetComponent<engine::Button>();
        ball.m_Grade = ComponentAt<engine::Image>(button, "Back/Grade");
        ball.m_SpinDir = ComponentAt<engine::Image>(button, "Dir");
        ball.m_MaxSpeed = ComponentAt<engine::Text>(button, "Speed");
        ball.m_PitchNmae = ComponentAt<engine::Text>(button, "Name");
    }
}

void TPU_IGBallType::SetActive(bool bActive) {
    ShowObject(m_RootObj.get(), bActive);
}

void TPU_IGBallType::FillData(const PlayerCard& card) {
    const NM_PITCHING_STYLE& style = card.PITCHING_STYLE();
    const int32_t count = style.GetPitchingStyleCount();
    for (int i = 0; i < kButtons; ++i) {
        BALL_TYPE& ball = m_BallType[static_cast<size_t>(i)];
        engine::Button* button = ball.m_Button.get();
        if (button == nullptr) continue;
        // With four pitches, buttons 0 to 3 are shown and filled while 4 and 5 are hidden and keep
        // their old contents.
        const bool shown = i < count;
        ShowObject(button->transform(), shown);
        if (!shown) continue;
        // Two lookups are chained here: the slot gives the pitch, and the pitch, not the slot,
        // indexes m_Pitch for the ball id that the speed needs.
        const int32_t pitch = style.GetPitchByOrder(i);
        if (engine::Text* name = ball.m_PitchNmae.get()) name->text(GameUtilText::GetPitchName(pitch));
        if (engine::Image* grade = ball.m_Grade.get())
            grade->sprite(FixedSprite(GameUtil::GetPitchGradeSprName(card.GetPitchingStat(pitch))));
        if (engine::Image* dir = ball.m_SpinDir.get()) dir->sprite(FixedSprite(GetSpinDirSprName(pitch, card.IS_LEFT_PITCHER())));
        if (engine::Text* speed = ball.m_MaxSpeed.get())
            speed->text(GetMaxBallSpeed(card, style.m_Pitch[static_cast<size_t>(pitch)]));
    }
}

std::string TPU_IGBallType::GetSpinDirSprName(int32_t pitch, bool leftPitcher) {
    const bool batterCamera = GAME_OPTION_MANAGER::USE_BATTER_CAMERA();
    // Equality covers both mirrored cases. Pitch 3 of a right-hander gives "ico_pitch3" with the
    // batter camera on and "ico_pitch3_2" with it off.
    const bool mirrored = batterCamera == leftPitcher;
    return engine::Format(mirrored ? "ico_pitch{0}_2" : "ico_pitch{0}", pitch);
}

std::string TPU_IGBallType::GetMaxBallSpeed(const PlayerCard& card, int32_t ballID) {
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIBallDataTBL* table = tables ? tables->GetTable<SIBallDataTBL>(TBL::eTBL_BALLDTA_TBL) : nullptr;
    const SIBallData* row = nullptr;
    // The sign is checked before the cast, since -1 would become 4294967295 as an unsigned id.
    if (table == nullptr || ballID < 0 || !table->FindFromTBL(static_cast<uint32_t>(ballID), row)) return "None";
    const float rate = card.GetPitcherPitchRate(ballID);
    // The card's rate places the speed between the row's limits: 120 and 150 at a rate of 0.5 give
    // 135. Both outputs drop the fraction, so that reads "135KM", or "83MPH" from 83.88.
    const float v = Mathf::Lerp(row->m_fMinSpeed * 1000.0f, row->m_fMaxSpeed * 1000.0f, rate) * 0.001f;
    // Kept whole in an int: a top speed above 255 shows as it is, not wrapped to 8 bits.
    if (GAME_OPTION_MANAGER::METRIC_SYSTEM() != 0) return engine::Format("{0}MPH", static_cast<int32_t>(v / 1.609344f));
    return engine::Format("{0}KM", static_cast<int32_t>(v));
}

}  // namespace ballpark
