/*
 * Fills the record popups' list and drives the titles, page buttons and toggles around it. Bind
 * finds or builds the filler and its row template, FillList copies the records of a kind into the
 * filler, and the list view then obtains its rows through GetListItem. The filler keeps the
 * current page, while kind and page reach the title code as arguments, so TurnPage changes them
 * together. Texts, images and toggles that the layout lacks are skipped.
 */
#include "ui/team/RecordItemContentFiller.h"

#include "cards/PlayerCardManager.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Format.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/NMStringTBL.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

namespace {

using B = BATTER_RECORD_TYPE;
using P = PITCHER_RECORD_TYPE;

std::string Counter(const PLAYER_CARD_RECORD& record, int32_t type) { return std::to_string(record.GetRecord(type)); }
// The enum is cast to the plain index GetRecord takes, so the compiler does not check that a
// batter counter is read from a batter's record.
template <class E>
std::string Counter(const PLAYER_CARD_RECORD& record, E type) { return Counter(record, static_cast<int32_t>(type)); }

// Any value other than the two pitcher kinds counts as batter.
bool IsPitcherKind(RECORD_DATA_TYPE eKind) {
    return eKind == RECORD_DATA_TYPE::E_TOTAL_PITCHER || eKind == RECORD_DATA_TYPE::E_SEASON_PITCHER;
}

// Titles by side (batter, pitcher) and page (0, other); 0 is an empty title.
constexpr std::array<std::array<std::array<uint32_t, 5>, 2>, 2> kTitleIDs{{
    {{{1100047, 1100083, 1100054, 1100084, 1100055}, {1100085, 1100086, 1100056, 1100087, 1100057}}},
    {{{1100046, 1100088, 1100089, 1100090, 1100091}, {1100092, 1100093, 1100094, 1100095, 0}}},
}};
// Takes the place of 1100056, the third title of the batters' second page; the same string also
// heads the fourth column of their first page.
constexpr uint32_t kOlderSecondBatterTitle2 = 1100084;

}  // namespace

// The order must match kTitleIDs, which heads these columns position by position. Every page other
// than 0 yields the second set, so the caller checks the page range first.
std::array<std::string, 5> RecordItem::Columns(const PLAYER_CARD_RECORD& r, bool bPitcher, int32_t page) {
    if (!bPitcher && page == 0)
        return {Format("{0:F3}", r.GetBA()), Counter(r, B::E_BATS), Counter(r, B::E_HIT1), Counter(r, B::E_RBI),
                Counter(r, B::E_HOMERUN)};
    if (!bPitcher)
        return {Counter(r, B::E_HIT2), Counter(r, B::E_HIT3), Counter(r, B::E_RUNS), Counter(r, B::E_BALLS),
                Counter(r, B::E_STEAL_SUCCESS)};
    if (page == 0)
        return {Format("{0:F3}", r.GetERA()), Format("{0:F1}", r.GetInningCount()), Counter(r, P::E_WIN),
                Counter(r, P::E_LOSE), Counter(r, P::E_STRIKEOUTS)};
    // Four counters only: the empty fifth text pairs with title id 0 and wipes what a reused row
    // showed there.
    return {Counter(r, P::E_HITS), Counter(r, P::E_HOMERUN), Counter(r, P::E_BALLS), Counter(r, P::E_RUNS), ""};
}

// The card is looked up again on each call, so a card that has left the manager blanks its row at
// the next redraw. Padding records have uid 0 and skip the lookup.
void RecordItem::InitItem(int32_t index, int32_t page, const PLAYER_CARD_RECORD& record) {
    if (engine::Image* bg = m_BG.get()) bg->color(slotColor[static_cast<size_t>(index % 2 == 0 ? 0 : 1)]);
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    const PlayerCard* card = cards && record.m_CardUID != 0 ? cards->GetPlayerCard(record.m_CardUID) : nullptr;
    // A reused row still holds the texts of its former record, so all six are wiped.
    if (!card) {
        for (const Ref<engine::Text>& text : m_Record)
            if (engine::Text* t = text.get()) t->text("");
        return;
    }
    if (engine::Text* name = m_Record[0].get()) name->text(card->GetPlayerName());
    // Outside pages 0 and 1 only the name is written; the column texts stay as they were.
    if (page != 0 && page != 1) return;
    const std::array<std::string, 5> columns = Columns(record, card->IsMainPitcher(), page);
    // Text 0 is the name, so columns 0 to 4 go to texts 1 to 5.
    for (size_t i = 0; i < columns.size(); ++i)
        if (engine::Text* t = m_Record[i + 1].get()) t->text(columns[i]);
}

// A null obj asks for a new row, copied from the template. Bind leaves that template inactive, so
// the copy has to be switched on here.
GameObject* RecordItemContentFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    if (obj == nullptr) {
        RecordItem* row = listItemPrefab.get();
        if (row == nullptr) return nullptr;
        obj = Object::Instantiate(row->gameObject());
        obj->SetActive(true);
    }
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<RecordItem>()) item->InitItem(index, m_CurrentPage, m_ItemList[static_cast<size_t>(index)]);
    return obj;
}

// Null entries are dropped before the padding: five records with one null give four rows and four
// empty ones, while twelve valid records get no padding. The rows are copies, so later changes to
// the source need another call.
void RecordItemContentFiller::SetDataList(const CardRecordList& records) {
    m_ItemList.clear();
    for (const CardRecordPtr& record : records)
        if (record) m_ItemList.push_back(*record);
    while (m_ItemList.size() < static_cast<size_t>(kMinRows)) m_ItemList.emplace_back(0u);
}

void RecordItemContentFiller::RefreshItems() {
    if (ListScrollRect* list = listScrollRect.get()) list->RefreshContent();
}

void RecordItemContentFiller::GoToListItem(int32_t index) {
    if (ListScrollRect* list = listScrollRect.get()) list->GoToListItem(index);
}

void TeamRecordListParts::Bind(Transform* root) {
    if (Transform* list = root ? root->Find("InBox/RecordGroup/RecordItemFiller") : nullptr) {
        GameObject* go = list->gameObject();
        auto* filler = go->GetComponent<RecordItemContentFiller>();
        if (!filler) filler = go->AddComponent<RecordItemContentFiller>();
        filler->listScrollRect = go->GetComponent<ListScrollRect>();
        if (Transform* row = list->Find("RowTemplate")) {
            auto* item = row->gameObject()->GetComponent<RecordItem>();
            // Only a RecordItem added here gets its image and texts looked up, from the children
            // Text0 to Text5; one already on the template keeps its own references.
            if (!item) {
                item = row->gameObject()->AddComponent<RecordItem>();
                item->m_BG = row->gameObject()->GetComponent<engine::Image>();
                for (int i = 0; i < RecordItem::kTexts; ++i)
                    item->m_Record[static_cast<size_t>(i)] = ComponentAt<engine::Text>(row, "Text" + std::to_string(i));
            }
            // Hidden so that the template does not appear as a row itself.
            row->gameObject()->SetActive(false);
            filler->listItemPrefab = item;
        }
        m_RecordListFiller = filler;
    }
    for (int i = 0; i < kTitles; ++i)
        m_RecordTitle[static_cast<size_t>(i)] = ComponentAt<engine::Text>(root, Format("InBox/TitleGroup/Title{0}/Text", i));
    m_Text_CurPage = ComponentAt<engine::Text>(root, "InBox/PageGroup/Text");
    m_NextBtn = root ? root->Find("InBox/PageGroup/NextBtn") : nullptr;
    m_PrevBtn = root ? root->Find("InBox/PageGroup/PrevBtn") : nullptr;
    m_SeasonBtn = ComponentAt<engine::Toggle>(root, "InBox/MenuGroup/Menu0");
    m_TotalBtn = ComponentAt<engine::Toggle>(root, "InBox/MenuGroup/Menu1");
    ShowObject(m_PrevBtn.get(), false);
    if (engine::Text* text = m_Text_CurPage.get()) text->text("1/2");
}

void TeamRecordListParts::SetTitleText(RECORD_DATA_TYPE eKind, int32_t page, bool bOlderWidget) {
    const int32_t kind = static_cast<int32_t>(eKind);
    if (kind > 3) return;
    const bool pitcher = IsPitcherKind(eKind);
    // A copy, so the swap below leaves the shared table alone. A pitcher kind on page 1 reads
    // kTitleIDs[1][1], whose last id 0 blanks the fifth title.
    std::array<uint32_t, 5> ids = kTitleIDs[pitcher ? 1 : 0][page == 0 ? 0 : 1];
    if (bOlderWidget && !pitcher && page != 0) ids[2] = kOlderSecondBatterTitle2;
    for (size_t i = 0; i < ids.size(); ++i)
        if (engine::Text* title = m_RecordTitle[i].get()) title->text(ids[i] == 0 ? "" : NMStringTBL::GetString(ids[i]));
}

// With two pages, one button is shown at a time. The filler's page and the titles are not touched
// here.
void TeamRecordListParts::ShowPage(int32_t page) {
    ShowObject(m_PrevBtn.get(), page != 0);
    ShowObject(m_NextBtn.get(), page == 0);
    if (engine::Text* text = m_Text_CurPage.get()) text->text(page == 0 ? "1/2" : "2/2");
}

// The filler's page must be set before RefreshItems, because GetListItem passes it to each row it
// fills.
void TeamRecordListParts::TurnPage(RECORD_DATA_TYPE eKind, int32_t page, bool bOlderWidget) {
    ShowPage(page);
    RecordItemContentFiller* filler = m_RecordListFiller.get();
    if (filler) filler->SetPage(page);
    SetTitleText(eKind, page, bOlderWidget);
    if (filler) filler->RefreshItems();
}

// The toggles are set without notifying, so their change handlers do not run and start no further
// list change.
void TeamRecordListParts::Reset() {
    if (engine::Toggle* season = m_SeasonBtn.get()) season->SetIsOnWithoutNotify(true);
    if (engine::Toggle* total = m_TotalBtn.get()) total->SetIsOnWithoutNotify(false);
    ShowPage(0);
}

void TeamRecordListParts::FillList(RECORD_DATA_TYPE eKind) {
    RecordItemContentFiller* filler = m_RecordListFiller.get();
    if (!filler) return;
    const RecordManager* records = R27_GLOBAL::RECORD_MANAGER();
    // Without a record manager the empty list becomes eight blank rows, so the rows of a former
    // kind do not linger.
    filler->SetDataList(records ? records->GetRecordList(eKind) : CardRecordList{});
    filler->RefreshItems();
}

}  // namespace ballpark
