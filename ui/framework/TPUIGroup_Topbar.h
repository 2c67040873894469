#pragma once
// TPUIGroup_Topbar (eTG_TOPBAR): the strip above the lobby screens with the user's points, cash and
// trophies, team name, overall rating, league emblem, flag and league rank, and the menu's open and
// close buttons. It never becomes current: the UI manager handles its controls and refreshes, locks
// and destroys it (TopbarOutlet). Its values are the widget TPU_Resources on the child "Root".
//
// TPU_Resources: counts as "{0:n0}"; the rank display shows only for ranks 1 to 100, with the gold,
// silver or bronze medal for 1 to 3; the name is the account's team name, or, after a social
// sign-in, the name and photo of the signed-in user's profile in the publisher adapter's cache.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/framework/TPUIObject.h"
#include "ui/framework/TopbarOutlet.h"

namespace ballpark {

class SD_GAME_ACCOUNT_INFO;

class TPU_Resources : public TPUIObject {
public:
    // The rank text (string table), with the rank in place of {0}.
    static constexpr unsigned kRankStringID = 20017;

    void SetUIObject(Transform* root) override;
    void SetActive(bool /*bActive*/) override {}
    void DelayActive(bool /*bActive*/) override {}
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_RESOURCES; }
    void FillResource();
    // Refills the values when the account's points, cash or balls differ from the figures last
    // written, so the bar follows every change of the wallet, whichever answer made it.
    void FollowWallet();
    void SetActiveMenu(bool bOpen);
    // The medal sprite of a rank; empty for ranks without one.
    static std::string MedalOfRank(int32_t rank);

private:
    void FillTeamName(const SD_GAME_ACCOUNT_INFO& info);

    // The points, cash and balls the texts show; unset until the first fill.
    struct Wallet {
        uint32_t point = 0, cash = 0, ball = 0;
        bool operator==(const Wallet&) const = default;
    };
    std::optional<Wallet> m_Shown;
    Ref<Text> m_Point;
    Ref<Text> m_Cash;
    Ref<Text> m_Trophy;
    Ref<Text> m_TeamName;
    Ref<Text> m_TeamOverall;
    Ref<Text> m_Rank;
    Ref<Image> m_RankMedal;
    Ref<GameObject> m_RankGroup;
    Ref<Image> m_Grade;
    Ref<Image> m_Country;
    Ref<RawImage> m_FaceBookPic;
    Ref<GameObject> m_MenuOpenBtn;
    Ref<GameObject> m_MenuCloseBtn;
    Ref<GameObject> m_MenuPopup;
    Ref<engine::Animator> m_Ani_Rank;
};

class TPUIGroup_Topbar : public TPUIGroup, public TopbarOutlet {
public:
    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_TOPBAR; }
    // Only the hide-and-destroy action hides it.
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;

    // TopbarOutlet.
    void SetUILock(bool bLock) override { SetLock(bLock); }
    void RefreshData() override { m_ResourceUI.FillResource(); }
    void OpenMenuPopup(bool bOpen) override;
    void PlayGetGoldAni(bool bGold) override;

    TPU_Resources& RESOURCES() { return m_ResourceUI; }

    void OnUpdate() override;

protected:
    void BindUIObjects(Transform* root) override;

private:
    TPU_Resources m_ResourceUI;
    Ref<engine::Animator> m_Ani_Menu;
    Ref<engine::Animator> m_Ani_GetCoin;
};

}  // namespace ballpark
