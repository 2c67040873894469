#pragma once
// RecordItemContentFiller: the record popups' list, a filler of a list view (ListScrollRect) with one
// row (RecordItem) per card record, every row of kind 0. The list always shows at least 8 rows: a
// shorter record list is padded with empty records (card uid 0), drawn as empty rows.
//
//     filler->SetDataList(records->GetRecordList(RECORD_DATA_TYPE::E_SEASON_BATTER));
//     filler->SetPage(1);       // the second five columns
//     filler->RefreshItems();
//
// A row's background alternates slotColor[0] (even rows) and slotColor[1] (odd rows); its texts are
// the card's name and five columns by the card's side (batter or pitcher, by its main position) and
// the page. A record whose card the user no longer owns is an empty row.
//
// TeamRecordListParts: what both record popups (the group and the older widget) bind below their
// root: the filler "InBox/RecordGroup/RecordItemFiller" with its row template "RowTemplate", the
// five titles, the page text and buttons and the season / total toggles, with the titles and page
// buttons they share.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/RecordManager.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/Engine.h"
#include "ui/framework/ListScrollRect.h"

namespace ballpark {

class RecordItem : public Cloneable<RecordItem> {
public:
    static constexpr int kTexts = 6;

    RecordItem() = default;

    Ref<engine::Image> m_BG;
    std::array<Ref<engine::Text>, kTexts> m_Record;
    std::array<Color, 2> slotColor{Color(0.051f, 0.078f, 0.118f, 0.2f), Color(0.051f, 0.078f, 0.118f, 0.0f)};

    void Awake() override { useGUILayout(false); }
    // Colours the row by its index and writes the record's card (none: six empty texts).
    void InitItem(int32_t index, int32_t page, const PLAYER_CARD_RECORD& record);
    // The five column texts of a record for a card side and page; only the name for other pages.
    static std::array<std::string, 5> Columns(const PLAYER_CARD_RECORD& record, bool bPitcher, int32_t page);
};

class RecordItemContentFiller : public Cloneable<RecordItemContentFiller>, public IContentFiller {
public:
    static constexpr int kMinRows = 8;

    RecordItemContentFiller() = default;

    Ref<ListScrollRect> listScrollRect;
    Ref<RecordItem> listItemPrefab;

    void Awake() override { useGUILayout(false); }

    GameObject* GetListItem(int32_t index, int32_t itemType, GameObject* obj) override;
    int32_t GetItemCount() override { return static_cast<int32_t>(m_ItemList.size()); }
    int32_t GetItemType(int32_t) override { return 0; }

    // Copies the records in order, padded to 8 with empty ones.
    void SetDataList(const CardRecordList& records);
    void SetPage(int32_t page) { m_CurrentPage = page; }
    void RefreshItems();
    void GoToListItem(int32_t index);

    int32_t PAGE() const { return m_CurrentPage; }
    const std::vector<PLAYER_CARD_RECORD>& ITEMS() const { return m_ItemList; }

private:
    std::vector<PLAYER_CARD_RECORD> m_ItemList;
    int32_t m_CurrentPage = 0;
};

struct TeamRecordListParts {
    static constexpr int kTitles = 5;

    Ref<RecordItemContentFiller> m_RecordListFiller;
    std::array<Ref<engine::Text>, kTitles> m_RecordTitle;
    Ref<engine::Text> m_Text_CurPage;
    Ref<Transform> m_NextBtn;
    Ref<Transform> m_PrevBtn;
    Ref<engine::Toggle> m_SeasonBtn;
    Ref<engine::Toggle> m_TotalBtn;

    // Binds the parts below the root, the filler and its row made when the template lacks them;
    // page 0 shown ("1/2", no previous button).
    void Bind(Transform* root);
    // The five titles of a kind's side and page (kinds above 3 change nothing). The older widget's
    // second batter page heads its third column with 1100084.
    void SetTitleText(RECORD_DATA_TYPE eKind, int32_t page, bool bOlderWidget);
    // The page buttons and text of a page (0: "1/2", 1: "2/2").
    void ShowPage(int32_t page);
    // Turns the list to a page: buttons, text, the filler's page, the titles of the kind, redrawn.
    void TurnPage(RECORD_DATA_TYPE eKind, int32_t page, bool bOlderWidget);
    // The season toggle on, the total toggle off and page 0's buttons and text.
    void Reset();
    // The records of a kind from the record manager into the list, redrawn.
    void FillList(RECORD_DATA_TYPE eKind);
};

}  // namespace ballpark
