#pragma once
// TPU_MainLobbyList: the lobby's three-entry carousel (practice, league match, event), one card per
// MAIN_LOBBY_ENTER_TYPE with its caption ("Caption", string table) and picture ("Picture", a copy of
// the entry's texture from the UI template bundle). Pressing a card centres and selects it; the
// lobby's control eBTC_MAINS_LOBBY then opens the selected entry.
#include <cstdint>

#include "ui/lobby/LobbyScrollView.h"

namespace ballpark {

enum class MAIN_LOBBY_ENTER_TYPE : int32_t { E_PRACTICS = 0, E_LEAGUE = 1, E_EVENT = 2 };

class MainLobbyScrollDataCell {
public:
    MAIN_LOBBY_ENTER_TYPE m_EnterType = MAIN_LOBBY_ENTER_TYPE::E_PRACTICS;
};

using MainLobbyScrollViewContext = LobbyScrollContext<MainLobbyScrollDataCell>;
using MainLobbyScrollView = LobbyScrollView<MainLobbyScrollDataCell>;

class MainLobbyScrollViewCell : public LobbyScrollCell<MainLobbyScrollDataCell> {
public:
    // The caption's string id and the picture's path of an entry.
    static uint32_t CaptionStringID(MAIN_LOBBY_ENTER_TYPE eType);
    static const char* PicturePath(MAIN_LOBBY_ENTER_TYPE eType);

protected:
    void Bind() override;
    void Fill(const MainLobbyScrollDataCell& data) override;

private:
    Ref<engine::Text> m_Caption;
    Ref<engine::RawImage> m_Picture;
};

class TPU_MainLobbyList : public LobbyList<MainLobbyScrollDataCell, MainLobbyScrollViewCell> {
public:
    TPUI_TYPE GetUIType() const override { return TPUI_TYPE::eTUIT_MATCHUP_LIST; }
    // The three entries.
    void PrepareMatchSelect();
    uint8_t GetSelected() const { return GetSelectedLeague(); }
    void ForceSelect(int index) { m_MatchUpScrollView.ForceSelect(index, 0.0f); }
};

}  // namespace ballpark
