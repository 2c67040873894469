#pragma once
// TPUIGroup_UserProfile (eTG_USER_PROFILE): the signed-in user's profile popup, filled once from the
// client's managers when it is built: base information (name, user id, points, balls, rank points,
// league level, flag, ace card), league statistics and the deck (nine batters, three pitchers), and
// the name-change panel, which renames the team through the game server:
//   R_TEAMINFO_TEAMNAME 4072 (plain)  string: the new name (uint16 byte count, UTF-16LE)
//   A_TEAMINFO_TEAMNAME 4073          uint8 result: 0 accepted, 2 refused, other failures
// A name is sent trimmed, with 4 to 12 UTF-16 units, and only when the word filter finds no listed
// word in it; otherwise the panel stays open with the refusal message and nothing is sent. A cut
// answer shows the failure message and changes nothing.
#include <array>
#include <cstdint>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/Engine.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIObject.h"

namespace ballpark {

class PlayerCard;

// The small card widget of the profile (held by value).
struct UI_USER_PROFILE_PLAYER {
    Ref<GameObject> m_RootObj;
    Ref<engine::Image> m_GradeBG;                    // "Image_BG"
    Ref<engine::RawImage> m_Photo;                   // "Image_BG/Photo"
    std::array<Ref<engine::Image>, 2> m_ImageLevel;  // "LevelGroup/Image_Level0", "...1"
    std::array<Ref<engine::Image>, 3> m_Overall;     // "OverallGroup/Image0" to "Image2"
    Ref<engine::Image> m_Position;                   // "Image_Position"
    Ref<engine::Text> m_PlayerName;                  // "Text_Name"
    Ref<engine::Image> m_BarColor;                   // "Image_Line"

    void SetUIObj(Transform* root);
    // The card's grade, level, overall, photo, name, position and line colour; nothing for a card
    // whose enchant type has no row when bCheckEnchant is set.
    void FillData(const PlayerCard& card, bool bCheckEnchant = true);
};

class TPU_UserProfileBaseInfo : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_USER_PROFILE_BASEINFO; }
    void FillDataMe();

private:
    Ref<Transform> m_Root;
    Ref<engine::Text> m_Name, m_UserID, m_Point, m_Ball, m_RankPoint;
    Ref<engine::Image> m_Country, m_LeagueLv;
    Ref<engine::RawImage> m_FaceBookPic;
    Ref<GameObject> m_EditNameBtn;
    UI_USER_PROFILE_PLAYER m_AcePlayerCard;
};

class TPU_UserProfileStats : public TPUIObject {
public:
    enum class PROFILE_STATS_TYPE : int32_t {
        E_GAMES = 0, E_WIN, E_WINRATE, E_BEST_STREAK, E_CUR_STREAK, E_BEST_LEAGUELV, E_CUR_RP, E_PREV_RP, E_MAX
    };
    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_USER_PROFILE_STATS; }
    void FillData();

private:
    Ref<Transform> m_Root;
    std::array<Ref<engine::Text>, 8> m_StatsTextList;
    Ref<engine::Image> m_BestLeagueLv;
};

class TPU_UserProfileDeck : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_USER_PROFILE_DECK; }
    void FillData();

private:
    Ref<Transform> m_Root;
    std::array<UI_USER_PROFILE_PLAYER, 12> m_PlayerCardList;
};

class TPU_UserProfileChangeName : public TPUIObject {
public:
    void SetUIObject(Transform* root) override;
    void SetActive(bool bActive) override;
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_USER_PROFILE_CHANGE_NAME; }
    // The current team name as the input's placeholder.
    void FillData();
    std::string InputText() const;
    void ClearInputString();

private:
    Ref<Transform> m_Root;
    Ref<engine::InputField> m_TeamNameInput;  // "InBoxGroup/NickNameInputField"
};

class TPUIGroup_UserProfile : public TPUIGroup {
public:
    static constexpr int32_t kMinNameUnits = 4;
    static constexpr int32_t kMaxNameUnits = 12;
    static constexpr uint32_t kRefusedStringID = 1101425;
    static constexpr uint32_t kFailStringID = 558316;
    static constexpr const char* kNameRuleText = "이름은 4자~12자 사이어야 하며, 비속어가 포함되어서는 안됩니다.";

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_USER_PROFILE; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    // The candidate name: the input trimmed of white space at both ends.
    std::string GetInputStringByMod() const;
    // Whether the word filter finds a listed word in the text; such a name is refused, not sent with
    // the word cut out.
    static bool HasListedWord(const std::string& text);
    // Whether the candidate may be sent: 4 to 12 UTF-16 units.
    static bool IsSendableName(const std::string& name);

protected:
    void BindUIObjects(Transform* root) override;

private:
    void ConfirmName();
    // Locks the screen and sends the new name (nothing without a connection).
    void REQ_TEAMINFO_TEAMNAME(const std::string& name);
    void ANS_TEAMINFO_TEAMNAME();

    TPU_UserProfileBaseInfo m_BaseInfo;
    TPU_UserProfileStats m_StatsInfo;
    TPU_UserProfileDeck m_DeckInfo;
    TPU_UserProfileChangeName m_ChangeNamePopup;
    std::string m_SentName;
};

}  // namespace ballpark
