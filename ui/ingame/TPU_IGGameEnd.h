#pragma once
// TPU_IGGameEnd: the overlay that closes a match, on the template "UIPrefabs/TPU_GameEnd". Page 1
// ("GameResultGroup") shows both teams with their scores and trophies, the win reward and the
// rematch and detail buttons; page 2 ("GameResultDetailGroup") shows the same score board over a
// nine-row table of today's batter or pitcher records. The overlay fades in, then page 1 plays the
// result animation of the result, the user's side and the kind of online match, and over the online
// in-game screen its emoticon panel plays its own. While shown it follows the rematch handshake of
// an online match. The opponent's trophies are those the online match received with its team,
// moved by the grade's win and defeat trophies. TPU_IGGameEnd_SoundEvent, on the same template,
// plays the sounds the result animations name.
//
//     gameEnd.SetUIObject(groupRoot->Find("TPU_GameEnd"));
//     gameEnd.ShowData();
//     gameEnd.DelayActive(true);
#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "cards/RecordManager.h"
#include "engine/anim/Animator.h"
#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "foundation/MATCH_INFO.h"
#include "net/E_REQUEST_GAME_TYPE.h"
#include "ui/framework/TPUIObject.h"
#include "ui/framework/UGUITweener.h"

namespace ballpark {

class MATCH_GRADE_DATA;

// The sound cues of the result animations' events.
#define ENUM_TYPE eMATCHING_GAME_END
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/ingame/eMATCHING_GAME_END.def"
#include "engine/enum/EnumDefine.inc"

// A score in digit images: one centred digit below 10; tens and ones from 10; the hundreds digit
// of our templates from 100, so no score loses a digit.
struct STNUMBER_2 {
    Ref<engine::Image> number0;    // ones of a number from 10
    Ref<engine::Image> number1;    // tens
    Ref<engine::Image> number00;   // the single digit below 10
    Ref<engine::Image> number100;  // hundreds

    void SetNumber(int32_t n);
    void SetColor(const Color& color);
};

struct UITEAM_RESULT {
    Ref<engine::RawImage> m_Photo;
    Ref<engine::Image> m_Flag;
    Ref<engine::Image> m_Level;
    Ref<engine::Text> m_TeamName;
    Ref<engine::Text> m_TrophyCount;
    Ref<engine::Text> m_GoldCount;
    STNUMBER_2 m_Point;
    Ref<GameObject> m_RMRequest;
    Ref<GameObject> m_QuitStatus;
    Ref<GameObject> m_GiveupStatus;
};

struct UI_RECORD {
    std::array<Ref<engine::Text>, 6> m_Text;
};

class TPU_IGGameEndPage1 : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_GAME_END_PAGE1; }

    void FillData();
    void FillDataEvent();
    void FillDataFriend();
    void OnPlayEvent(int32_t ePlayEvent, const std::any& obj);
    void PlayResultAni(const std::string& name);
    void PlayRankAni(const std::string& name);
    bool IsPlaying_ResultAni() const;
    bool IsPlaying_RankAni() const;
    // The opponent's trophies after the match: up by the grade's win trophies after the user's loss,
    // down by its defeat trophies (not below 0) after the user's win, unchanged after a draw.
    static int64_t CalcVsTeamTrophyCount(uint8_t result, int64_t count, const MATCH_GRADE_DATA& grade);
    void Destory();
    void SetParent(RectTransform* parent);

    Transform* ROOT() const { return m_RootObj.get(); }
    const UITEAM_RESULT& Team(int side) const { return m_TeamGroup[static_cast<size_t>(side)]; }
    GameObject* REWARD_GROUP() const { return m_RewardGroup.get(); }
    engine::Text* REWARD_GOLD() const { return m_RewardGold.get(); }
    engine::Text* REWARD_GOLD2() const { return m_RewardGold2.get(); }
    GameObject* RM_BUTTON() const { return m_RMButton.get(); }
    GameObject* RM_DISABLE_BUTTON() const { return m_RMDisableButton.get(); }
    RectTransform* DETAIL_BUTTON() const { return m_DetailBtRect.get(); }
    const std::string& PLAY_ANI_NAME() const { return m_PlayAniName; }
    engine::RawImage* REWARD_PACKAGE_ICON() const { return m_RewardPackageIcon.get(); }

    // A won package's icon, and the icon of a win that found every package slot full.
    static constexpr const char* kPackageIcon = "UIPrefabs/Texture/ShopItemIcon/{0}";
    static constexpr const char* kFullSlotIcon = "UIPrefabs/Texture/ShopItemIcon/fullslot";

private:
    void FillHeaders();
    // The icon of the package the win put in the newest reward slot; the all-full icon when the
    // win found no free slot; left as it is for a slot the item table does not know.
    void FillRewardPackageIcon();

    Ref<Transform> m_RootObj;
    std::array<UITEAM_RESULT, 2> m_TeamGroup;
    Ref<GameObject> m_RewardGroup;
    Ref<engine::Text> m_RewardGold;
    Ref<engine::Text> m_RewardGold2;
    Ref<engine::RawImage> m_RewardPackageIcon;
    Ref<GameObject> m_RMDisableButton;
    Ref<GameObject> m_RMButton;
    Ref<GameObject> m_RankGroup;
    Ref<RectTransform> m_DetailBtRect;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    Ref<engine::Animator> m_ResultAni;
    Ref<engine::Animator> m_ResultRankAni;
    std::string m_PlayAniName;
};

class TPU_IGGameEndPage2 : public TPUIObject {
public:
    static constexpr int kRows = 9;
    static constexpr int kColumns = 6;

    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_GAME_END_PAGE2; }

    void FillData();
    void FillDataEvent();
    void FillDataFriend() { FillDataEvent(); }
    // The tab colours, the column titles and the nine rows from the list (blanks past its end and
    // for cards the collection does not know).
    void FillData_Record(bool bPitcher, const CardRecordList& list);
    void OnPlayEvent(int32_t ePlayEvent, const std::any& obj);
    void Destory();
    void SetParent(RectTransform* parent);

    Transform* ROOT() const { return m_RootObj.get(); }
    const UITEAM_RESULT& Team(int side) const { return m_TeamGroup[static_cast<size_t>(side)]; }
    engine::Text* Cell(int row, int column) const {
        return m_RecordList[static_cast<size_t>(row)].m_Text[static_cast<size_t>(column)].get();
    }
    engine::Text* Title(int column) const { return m_TitleGroup.m_Text[static_cast<size_t>(column)].get(); }
    engine::Text* MenuText(int i) const { return m_MenuText[static_cast<size_t>(i)].get(); }
    GameObject* RM_BUTTON() const { return m_RMButton.get(); }
    GameObject* RM_DISABLE_BUTTON() const { return m_RMDisableButton.get(); }

    std::array<Color, 2> MenuTextColor = {Color::white(), Color(0x34 / 255.0f, 0x3D / 255.0f, 0x4B / 255.0f, 1.0f)};

private:
    Ref<Transform> m_RootObj;
    std::array<UITEAM_RESULT, 2> m_TeamGroup;
    std::array<Ref<engine::Text>, 2> m_MenuText;
    UI_RECORD m_TitleGroup;
    std::array<UI_RECORD, kRows> m_RecordList;
    Ref<GameObject> m_RMDisableButton;
    Ref<GameObject> m_RMButton;
};

// Plays the effect a result animation's event names; an unknown name plays nothing.
class TPU_IGGameEnd_SoundEvent : public Cloneable<TPU_IGGameEnd_SoundEvent, Behaviour> {
public:
    void GameEnd_Anim_SoundPlay(const std::string& name);
};

class TPU_IGGameEnd : public TPUIObject {
public:
    TPU_IGGameEnd() = default;
    TPU_IGGameEnd(const TPU_IGGameEnd&) = delete;
    TPU_IGGameEnd& operator=(const TPU_IGGameEnd&) = delete;
    ~TPU_IGGameEnd() override;

    // Binds the root and its fade (whose end starts the result animation) and both pages; a missing
    // page root is logged and that page stays unbound.
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    // Fades in over 1 s or out over 0.5 s, only when that changes the root.
    void DelayActive(bool bActive) override;
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_IG_GAME_END; }

    // Page 1 shown, page 2 hidden, both filled for the kind of online match.
    void ShowData();
    // Page 2 shown with today's batter records, page 1 hidden.
    void ViewDetail();
    // Refills the table with the other list when the kind changes.
    void SetRecordData(bool bPitcher);
    void OnPlayEvent(int32_t ePlayEvent, const std::any& obj);
    // The state page 1 plays for a result (GAME_END_RESULT_TYPE value), the user's side and the kind
    // of online match; empty for a result that is none of the three.
    static std::string GetResultAniName(uint8_t result, TEAM_TYPE mySide, E_REQUEST_GAME_TYPE eType);
    // The state the online screen's emoticon panel plays for a result: "Hi" after a win or a loss,
    // "Center" after a draw, empty for any other value.
    static std::string GetEmoticonAniName(uint8_t result);
    void OnFinishAlphaActive();
    void Destory();
    void SetParent(RectTransform* parent);

    Transform* ROOT() const { return m_RootObj.get(); }
    TPU_IGGameEndPage1& PAGE1() { return m_Page1; }
    TPU_IGGameEndPage2& PAGE2() { return m_Page2; }
    bool IS_PITCHER() const { return m_bPitcher; }

private:
    void FillRecord();

    Ref<Transform> m_RootObj;
    TPU_IGGameEndPage1 m_Page1;
    TPU_IGGameEndPage2 m_Page2;
    Ref<UGUITweenCanvasGroupAlphaActive> m_GroupAlphaActive;
    FinishedCallbackRef m_OnFinish;
    bool m_bPitcher = true;
};

}  // namespace ballpark
