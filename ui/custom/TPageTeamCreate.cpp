/*
 * Dresses, shapes and places two models of one card, both through one helper that differs only in
 * side, position, look-at point and motion. BuildPlayer refreshes the team's item parts before
 * either model is made, and DestroyPlayer, which the destructor also calls, takes both down.
 */
#include "ui/custom/TPageTeamCreate.h"

#include "cards/PlayerCard.h"
#include "data/ItemManager.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "ui/custom/TBAEUIPlayer.h"

namespace ballpark {

namespace {

// The order matters: the data records are set first, then body and equipment are built, and only
// then are height, body and face shapes applied to them. The card must have a costume record,
// since it is dereferenced unchecked.
std::unique_ptr<TBAEUIPlayer> BuildModel(const SD_GAME_ACCOUNT_INFO& account, const PlayerCard& card, bool bAttacker,
                                         const Vector3& position, const Vector3& lookAt, PLAYER_MOTION_TYPE motion) {
    auto model = std::make_unique<TBAEUIPlayer>();
    const PlayerCostumeData& costume = *card.COSTUME_INFO();
    model->TCDATA(&account.m_TCData);
    model->SetPlayerCard(&card);
    model->CSDATA(&costume);
    model->BuildPlayerByDisplay(costume, bAttacker);
    model->BuildEquipByDisplay(card, costume, bAttacker ? TEAM_TYPE::eTM_AWAY : TEAM_TYPE::eTM_HOME, bAttacker, 0);
    model->ApplyHeight();
    model->ApplyBodyData();
    model->ApplyFaceCostumeData();
    model->BuildMotionList(bAttacker);
    model->SetPosition(position);
    model->LookAt(lookAt);
    model->PlayAnimation(motion);
    return model;
}

}  // namespace

// Defined here because the header only forward-declares TBAEUIPlayer, and unique_ptr needs the
// complete type to delete it.
TPageTeamCreate::TPageTeamCreate() = default;
TPageTeamCreate::~TPageTeamCreate() { DestroyPlayer(); }

void TPageTeamCreate::DestroyPlayer() {
    // Iterates over the members' addresses so that reset empties the members themselves; a second
    // call finds both null and does nothing.
    for (std::unique_ptr<TBAEUIPlayer>* model : {&m_HomePlayer, &m_AwayPlayer}) {
        if (*model) (*model)->Destroy();
        model->reset();
    }
}

void TPageTeamCreate::BuildPlayer(const SD_GAME_ACCOUNT_INFO& account, const PlayerCard& card) {
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->RefreshTeamItemParts(account.m_TeamIndex);
    m_HomePlayer = BuildModel(account, card, false, Vector3(0.4f, 0.0f, -0.4f), Vector3::zero(),
                              PLAYER_MOTION_TYPE::ePMT_DI_DEFENSE_READY);
    m_AwayPlayer = BuildModel(account, card, true, Vector3(-0.4f, 0.0f, -0.4f), Vector3(-1.0f, 0.0f, 0.4f),
                              PLAYER_MOTION_TYPE::ePMT_B_APPEARANCE_1);
}

}  // namespace ballpark
