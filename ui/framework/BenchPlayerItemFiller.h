#pragma once
// BenchPlayerItemFiller: the bench list of the substitution pages, a filler of a list view
// (ListScrollRect) with one row (BenchPlayerItem) per card, every row of kind 0. A tap on a row makes
// its card the selected one, redraws the list and reports the card's id to the handler as a value
// change of the filler's control:
//
//     filler->AddPlayerData(card);
//     filler->RefreshItems();
//     // a tap on row 2: Handler->OnValueChange(BTEventString's id, table id of card 2)
//
// The filter (FILTER_POSITION) names the kind of bench player the owner lists, substitute batters
// or substitute pitchers; storing it changes nothing else, the owner clears or refills the list.
// FillBench lists a team's bench of the filter's kind:
//
//     filler->FILTER_POSITION(DEF_POSITION::ePDP_SUB_PITCHER);
//     filler->FillBench(myTeam);   // the substitute pitchers who have not entered the match
// The cards are kept as copies, so a row never reads a card its team has let go of.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "engine/enum/Enum.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class TBAETeam;

// Which id of a card a list reports: its unique id or its table id.
#define ENUM_TYPE ID_TYPE
#define ENUM_BASE int32_t
#define ENUM_DEF "ui/framework/ID_TYPE.def"
#include "engine/enum/EnumDefine.inc"

// One row of the bench list: the player's name and position; a tap on its button calls back with
// the row's index.
class BenchPlayerItem : public Cloneable<BenchPlayerItem> {
public:
    BenchPlayerItem() = default;

    Ref<engine::Text> m_PlayerName;
    Ref<engine::Text> m_PlayerPosition;
    Ref<engine::Image> m_PlayerCondition;  // a condition icon; nothing sets it
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;

    // The button on the row's object calls OnClick from the row's first showing, so a row is live as
    // soon as the list puts it in view.
    void Awake() override;

    // The row shows the card: its name, and the English short name of its main position for a
    // substitute (current position ePDP_SUB_BATTER or ePDP_SUB_PITCHER), else of its current one.
    // The selected flag is not shown.
    void Initialize(int32_t index, bool bSelected, std::function<void(int32_t)> callBack, const PlayerCard& card);
    // Calls back with the row's index, when a callback is set.
    void OnClick();
};

class BenchPlayerItemFiller : public Cloneable<BenchPlayerItemFiller>, public IContentFiller {
public:
    BenchPlayerItemFiller() = default;

    // Settings (as in a template).
    Ref<ListScrollRect> listScrollRect;
    Ref<BenchPlayerItem> m_BenchPlayerItem;  // the row template
    std::string BTEventString;               // the control name the choice is reported with
    Ref<BehaviourExt> Handler;               // the play manager (TINFO::PMANAGER) when none is set
    ID_TYPE m_eIDType = ID_TYPE::eIT_TBL_ID;

    void Awake() override { useGUILayout(false); }
    // Parses the control name, which must be a substitution page's (eBTC_COMMON_ATTACK_CHANGE_SUB or
    // eBTC_COMMON_DEFENSE_CHANGE_SUB): another or an unknown one is logged, the control stays
    // eBTC_NONE and a choice reports nothing. Takes the play manager as the handler when none is set.
    void Start() override;

    DEF_POSITION FILTER_POSITION() const { return m_ePosition; }
    void FILTER_POSITION(DEF_POSITION value) { m_ePosition = value; }

    // Empties the card list and redraws the list view.
    void Clear();
    // Appends a card (a copy); the list is redrawn by RefreshItems.
    void AddPlayerData(const PlayerCard& card) { m_PlayerDataList.push_back(card); }
    // Empties the list, appends the team's substitutes of the filter's kind (the players whose
    // card's current position is the filter) who are on neither line-up and have not entered the
    // match, in the order they joined the team, and redraws the list. None leaves the list empty.
    void FillBench(const TBAETeam* team);
    void RefreshItems();

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_PlayerDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    // Selects the card of the row, redraws the list and reports the card's table id (or unique id,
    // as m_eIDType says) to the handler with the filler's control. An index outside the list is
    // ignored.
    void OnListItemClicked(int32_t index);
    // The selected card; none when the selected index lies outside the list (the index outlives
    // Clear).
    const PlayerCard* GetSelectItem() const;
    // Selects the last card and jumps the list view to it.
    void SetSelectLastItem();

    BTC_TYPE CONTROL() const { return m_eBType; }
    int32_t SELECTED_INDEX() const { return m_SelectedIndex; }

private:
    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE;
    DEF_POSITION m_ePosition = DEF_POSITION::ePDP_SUB_BATTER;
    std::vector<PlayerCard> m_PlayerDataList;
    int32_t m_SelectedIndex = 0;
};

}  // namespace ballpark
