/*
 * Runs a team-creation form: it draws up a provisional account and player card, follows the team
 * carousel and sends the creation request. The state shared by the steps is m_Account, a local
 * copy that SetUIObject fills, OnValueChange updates with the chosen team and RequestTeamCreate
 * completes with the name. PrepareTeamSelect needs the scroll view that SetUIObject binds. Its
 * first selection goes out through the UI manager, and the models are built once a value change
 * reaches OnValueChange.
 */
#include "ui/custom/TPU_TeamCreate.h"

#include <vector>

#include "engine/enum/Enum.h"
#include "engine/text/Format.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/SingularMgr.h"
#include "tables/SIProhibitWordTBL.h"
#include "tables/SIRegionNameTBL.h"
#include "tables/TBLManager.h"
#include "ui/custom/TPageTeamCreate.h"
#include "ui/custom/TeamPlayerBuilder.h"
#include "ui/framework/TPUIManager.h"
#include "ui/lobby/TeamScrollView.h"

namespace ballpark {

// The constructor and destructor are defined here because the header only forward-declares
// TPageTeamCreate, and its unique_ptr needs the complete type.
TPU_TeamCreate::TPU_TeamCreate() : m_PageTeamCreate(std::make_unique<TPageTeamCreate>()) {}

TPU_TeamCreate::~TPU_TeamCreate() { Destroy(); }

void TPU_TeamCreate::SetUIObject(Transform* root) {
    m_Root = root;
    if (!root) return;
    if (Transform* view = root->Find(kScrollViewPath)) m_TeamScrollView = view->gameObject()->GetComponent<TeamScrollView>();
    if (Transform* input = root->Find(kInputPath)) m_TeamName = input->gameObject()->GetComponent<engine::InputField>();
    if (const SD_GAME_ACCOUNT_INFO* signedIn = TINFO::ACCOUNT_INFO()) m_Account = *signedIn;
    // Has to come before the card and the name field, which are both made from m_Account. A
    // failure is only logged, and binding goes on.
    if (!TeamPlayerBuilder::CreateAccountInfo(m_Account))
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED,
                              "TPU_TeamCreate: no joinable country, region or team item set; the team values stay");
    try {
        m_PlayerCard = TeamPlayerBuilder::CreateTeamPlayerCard(m_Account);
    } catch (const std::exception& e) {
        // A card that can't be built doesn't stop the page: m_PlayerCard stays null and
        // OnValueChange then builds no models.
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, e.what());
        m_PlayerCard.reset();
    }
    if (engine::InputField* name = m_TeamName.get()) name->text(m_Account.TEAM_NAME());
}

void TPU_TeamCreate::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_TeamCreate::Destroy() {
    // The page goes before the card, since its models were built from that card. With the pointer
    // reset, a later value change skips the models.
    if (m_PageTeamCreate) m_PageTeamCreate->Destroy();
    m_PageTeamCreate.reset();
    if (m_PlayerCard) m_PlayerCard->Destory();
}

void TPU_TeamCreate::PrepareTeamSelect() {
    std::vector<TeamScrollCell> cells;
    for (int i = 0; i < TeamPlayerBuilder::kTeamCells; ++i)
        cells.push_back({static_cast<uint8_t>(i), "Cell " + std::to_string(i)});
    TeamScrollView* view = m_TeamScrollView.get();
    if (!view) return;
    view->UpdateData(std::move(cells));
    // The selection is read after the cells are in, and is announced here so that the initial team
    // takes the same path as a later pick.
    if (TPUIManager* ui = TINFO::UI_MANAGER())
        ui->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE), view->GetSelectedIndex());
}

void TPU_TeamCreate::SelectTeam(int32_t value) {
    // Carousel values count from 0: cell 0 gives kFirstTeamIndex itself and cell 19 gives
    // kFirstTeamIndex + 19.
    m_Account.m_TeamIndex = static_cast<uint32_t>(value) + TeamPlayerBuilder::kFirstTeamIndex;
}

void TPU_TeamCreate::OnValueChange(int32_t iControl, int32_t iValue) {
    if (iControl != static_cast<int32_t>(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("버튼 핸들링이 없습니다. 버튼타입 = {0}",
                                                          Enum<BTC_TYPE>::ToString(static_cast<BTC_TYPE>(iControl))));
        return;
    }
    // The account is updated before the rebuild because BuildPlayer reads it; the old models are
    // destroyed first.
    TeamPlayerBuilder::UpdateAccountTeamIndex(m_Account, iValue);
    if (m_PageTeamCreate) {
        m_PageTeamCreate->DestroyPlayer();
        if (m_PlayerCard) m_PageTeamCreate->BuildPlayer(m_Account, *m_PlayerCard);
    }
    // Runs last, so the index it computes is the one left in m_Account.
    SelectTeam(iValue);
}

void TPU_TeamCreate::OnClick(int32_t iButton) {
    if (iButton == static_cast<int32_t>(BTC_TYPE::eBTC_TEAM_CREATE_OK)) RequestTeamCreate();
}

void TPU_TeamCreate::RequestTeamCreate() {
    const std::string name = m_TeamName ? m_TeamName->text() : std::string();
    TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const auto* words = tables ? tables->GetTable<SIProhibitWordTBL>(TBL::eTBL_SIPROHIBIT_WORD_TBL) : nullptr;
    // Without the word table, only the empty and character tests apply.
    if (name.empty() || !SIProhibitWordTBL::IsValidString(name) || (words && words->IsProhibitWord(name))) return;
    if (SingularMgr* analytics = TINFO::singular()) analytics->Event_CreateName();
    // The region row comes from the fixed constants 410 and 1, not from the account's own values.
    // Without that row the function returns before the name is stored.
    const SI_REGION_NAME_INFO* region = SIRegionNameTBL::GetRegionInfo(kNameCountry, kNameRegion);
    if (!region) return;  // logged by the table
    m_Account.m_TeamName = name;
    m_Account.m_CountryCode = region->m_UID;
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client) return;
    client->_REQ_TEAM_CREATE(m_Account, region->m_UID, kAceCardUID, 0, 0, TeamPlayerBuilder::LineUpLooks());
}

}  // namespace ballpark
