/*
 * Supplies the content of a carousel with three fixed cards. PrepareMatchSelect hands the scroll
 * view one data cell per entry type, and a card's Fill then turns that type into a caption id and
 * a picture path through the two static lookups. A new entry type needs a case in both lookups as
 * well as a place in the list.
 */
#include "ui/lobby/TPU_MainLobbyList.h"

#include <vector>

#include "foundation/DataReadManager.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"

namespace ballpark {

uint32_t MainLobbyScrollViewCell::CaptionStringID(MAIN_LOBBY_ENTER_TYPE eType) {
    switch (eType) {
        case MAIN_LOBBY_ENTER_TYPE::E_PRACTICS: return 1100212;
        case MAIN_LOBBY_ENTER_TYPE::E_LEAGUE: return 1100210;
        case MAIN_LOBBY_ENTER_TYPE::E_EVENT: return 1100038;
    }
    return 0;
}

const char* MainLobbyScrollViewCell::PicturePath(MAIN_LOBBY_ENTER_TYPE eType) {
    switch (eType) {
        case MAIN_LOBBY_ENTER_TYPE::E_PRACTICS: return "UIPrefabs/Texture/UI/main_pannel_training";
        case MAIN_LOBBY_ENTER_TYPE::E_LEAGUE: return "UIPrefabs/Texture/UI/main_pannel_match";
        case MAIN_LOBBY_ENTER_TYPE::E_EVENT: return "UIPrefabs/Texture/UI/main_pannel_event";
    }
    return "";
}

void MainLobbyScrollViewCell::Bind() {
    m_Caption = CellChild<engine::Text>(gameObject(), "Caption");
    m_Picture = CellChild<engine::RawImage>(gameObject(), "Picture");
    BindPress("");
}

void MainLobbyScrollViewCell::Fill(const MainLobbyScrollDataCell& data) {
    SetCardText(m_Caption.get(), NMStringTBL::GetString(CaptionStringID(data.m_EnterType)));
    DataReadManager* reader = TINFO::data();
    // Without a reader the picture keeps its earlier texture, while the caption has already
    // changed.
    if (m_Picture && reader) m_Picture->texture(reader->LoadTexture2D(PicturePath(data.m_EnterType)));
}

void TPU_MainLobbyList::PrepareMatchSelect() {
    std::vector<MainLobbyScrollDataCell> cells;
    // The order follows the enum's values 0, 1, 2, so an item's index equals its entry type:
    // ForceSelect(2) picks the event card.
    for (auto eType : {MAIN_LOBBY_ENTER_TYPE::E_PRACTICS, MAIN_LOBBY_ENTER_TYPE::E_LEAGUE, MAIN_LOBBY_ENTER_TYPE::E_EVENT})
        cells.push_back(MainLobbyScrollDataCell{eType});
    m_MatchUpScrollView.UpdateData(std::move(cells));
}

}  // namespace ballpark
