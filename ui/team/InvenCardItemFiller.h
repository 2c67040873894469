#pragma once
// The inventory card list of the batter and pitcher pages. InvenCardItemFiller holds the entries
// (Teaminfo_CardData records the page adds, in display order), feeds its list view as the content
// filler, marks entries inactive for a pending swap and turns row taps into value changes of the
// scene's handler (the play manager unless one is set), so they reach the team screen like any
// control. InvenCardItem is one row: the card face below "ActiveGroup" (TeamCardFace) and
//
//     RemainGame, RemainGame/Text   the rest cover and its text (string 1100167 with the rest)
//     Checked, Selected             the change mark (E_TARGET) and the selected frame (E_SELECT,
//                                   E_TARGET)
//     InActiveCover                 E_INACTIVE
//     AddFBCard, AddFBCard/Text     an empty entry (E_FB_CARD_SLOT), its text empty
//     MenuPopup/Menu0, Menu1        the row's own detail and change buttons (E_SELECT only)
//
// The row's own button is the row tap. The three ids (row, detail, change) come from the page as
// BTC_TYPE names; a name outside the ids the page allows (AllowControls) is refused at start with a
// log line and that button then sends nothing. A tap on an empty or inactive entry sends nothing.
// The rows are made from the row template `listItemPrefab`; each row object binds its own parts by
// path when it wakes.
#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "cards/PlayerCardManager.h"
#include "engine/scene/Behaviour.h"
#include "foundation/BTC_TYPE.h"
#include "foundation/BehaviourExt.h"
#include "foundation/Engine.h"
#include "foundation/PlayerTypes.h"
#include "ui/framework/ListScrollRect.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark {

// A list's control name parsed at start: the id, or eBTC_NONE for an empty name, a name that is no
// control id (logged by the parser) or an id outside `allowed` (logged here; an empty set allows
// every id). The inventory lists send nothing for eBTC_NONE.
BTC_TYPE ParseListControl(const std::string& text, const std::set<BTC_TYPE>& allowed, const Component& binding);
// The row object a list view asks a team list to fill: `obj` itself, or a new active copy of the
// row template when the view passes none (none without a template).
GameObject* ListRowObject(GameObject* obj, GameObject* rowTemplate);
// Makes the list view (set up on first use) rebuild its visible rows.
void RefreshListRows(ListScrollRect* list);

// The entries of an inventory list filler in display order, with the list's stored position filter
// (FILTER_POSITION: only kept, the pages choose the entries). An entry stays at its address until
// the entries are cleared.
template <class Entry>
class InvenListEntries : public IContentFiller {
public:
    int32_t GetItemCount() override { return static_cast<int32_t>(m_PlayerDataList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }
    // Appends an entry (no rebuild).
    Entry& AddPlayerData(const Entry& entry) {
        m_PlayerDataList.push_back(entry);
        return m_PlayerDataList.back();
    }
    DEF_POSITION FILTER_POSITION() const { return m_ePosition; }
    void FILTER_POSITION(DEF_POSITION value) { m_ePosition = value; }

protected:
    // The entry at the index, none outside the list.
    Entry* EntryAt(int32_t index) {
        return index < 0 || index >= GetItemCount() ? nullptr : &m_PlayerDataList[static_cast<size_t>(index)];
    }

    std::deque<Entry> m_PlayerDataList;
    DEF_POSITION m_ePosition = DEF_POSITION::ePDP_SUB_BATTER;
};

class InvenCardItem : public Cloneable<InvenCardItem> {
public:
    InvenCardItem() = default;

    // The row's own parts. The card's (background, photo, name, level and overall digits, position,
    // count text and gauge, upgrade and card marks) are the face's.
    Ref<GameObject> m_ActiveGroup, m_RemainGameCover, m_Checked, m_Selected, m_InActiveCover, m_AddFBCard, m_MenuPopup;
    Ref<engine::Text> m_RemainGame, m_FBCardDesc;
    TeamCardFace m_Face;
    int32_t m_ItemIndex = 0;
    std::function<void(int32_t)> m_CallBack;   // row tap
    std::function<void(int32_t)> m_CallBack1;  // detail
    std::function<void(int32_t)> m_CallBack2;  // change

    void Awake() override;
    // Draws the entry and keeps the index and the three handlers.
    void Initialize(int32_t index, std::function<void(int32_t)> tap, std::function<void(int32_t)> detail,
                    std::function<void(int32_t)> change, const Teaminfo_CardData& entry);
    void OnClick();
    void OnClick_DetailInfo();
    void OnClick_ChangeCard();
};

class InvenCardItemFiller : public Cloneable<InvenCardItemFiller>, public InvenListEntries<Teaminfo_CardData> {
public:
    InvenCardItemFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<GameObject> listItemPrefab;  // carries an InvenCardItem
    std::string BTEventString, BTEventString1, BTEventString2;
    Ref<BehaviourExt> Handler;

    void Awake() override { useGUILayout(false); }
    // Parses the three names and takes the play manager as the handler when none is set.
    void Start() override;
    // The ids the three names may give (the page's own controls).
    void AllowControls(std::set<BTC_TYPE> allowed) { m_Allowed = std::move(allowed); }

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;

    // Empties the entries and rebuilds the rows.
    void Clear();
    // The entry at the index, none outside the list.
    Teaminfo_CardData* GetInvenCardItem(int32_t index) { return EntryAt(index); }
    void RefreshItems();
    // Marks the entries for a pending swap of the page's target t (see the page), then rebuilds.
    void UpdateInvenCardList(LIST_CARD_STATE eState, const Teaminfo_CardData* t);

    void OnListItemClicked(int32_t index);
    void OnListItemClicked_Info(int32_t index);
    void OnListItemClicked_Change(int32_t index);

    BTC_TYPE CONTROL(int which) const { return which == 0 ? m_eBType : which == 1 ? m_eBType1 : m_eBType2; }

private:
    void Send(BTC_TYPE id, int32_t index);

    BTC_TYPE m_eBType = BTC_TYPE::eBTC_NONE, m_eBType1 = BTC_TYPE::eBTC_NONE, m_eBType2 = BTC_TYPE::eBTC_NONE;
    std::set<BTC_TYPE> m_Allowed;
};

}  // namespace ballpark
