/*
 * Shows the practice count as a carousel with a single card. SetUIObject has to run first, since
 * it finds or creates the scroll view that PrepareMatchSelect fills; without a view the later
 * calls do nothing. A press travels from the card's button through the cell to the callback in the
 * shared context, and from there to the view, which scrolls, selects and refreshes.
 */
#include "ui/lobby/TPU_PracticsGameList.h"

#include "engine/text/Format.h"
#include "foundation/GameUtil.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "tables/NMStringTBL.h"
#include "ui/ingame/IGWidgetBinding.h"

namespace ballpark {

void PracticsScrollViewCell::Bind() {
    Transform* root = transform();
    m_TitleName = ComponentAt<engine::Text>(root, "TitleName");
    m_InfoGroup = ObjectAt(root, "InfoGroup");
    m_CompleteGroup = ObjectAt(root, "CompleteGroup");
    m_TotalCount = ComponentAt<engine::Text>(root, "TotalCount");
    for (size_t i = 0; i < m_Count.size(); ++i)
        m_Count[i] = ComponentAt<engine::Image>(root, Format("Count/Count{0}", i));
    button = gameObject()->GetComponent<engine::Button>();
    // The listener holds a raw pointer to this cell, so the cell must live as long as the button
    // can fire. Each call of Bind adds another listener, so binding twice would handle one press
    // twice.
    if (engine::Button* b = button.get()) b->onClick().AddListener([this] { OnPressedCell(); });
}

void PracticsScrollViewCell::UpdateContent(const PracticsScrollDataCell& item) {
    if (!context || item.Type != PRACTICS_MODE_TYPE::E_HITTING) return;
    if (engine::Text* t = m_TitleName.get()) t->text(NMStringTBL::GetString(kTitleStringID));
    // A count above the maximum also counts as complete, and exactly one of the two groups is
    // shown.
    const bool complete = item.CurrentCount >= item.MaxCount;
    if (GameObject* g = m_InfoGroup.get()) g->SetActive(!complete);
    if (GameObject* g = m_CompleteGroup.get()) g->SetActive(complete);
    if (engine::Text* t = m_TotalCount.get()) t->text(Format("{0}/{1}", item.CurrentCount, item.MaxCount));
    const Color done = GameUtil::HexToColor("4CAFF7");
    const Color open = GameUtil::HexToColor("797979");
    // The second bound keeps a maximum larger than the image array from running past its end. With
    // 2 of 6 done, images 0 and 1 get the done colour and 2 to 5 the open one.
    for (uint32_t i = 0; i < item.MaxCount && i < m_Count.size(); ++i)
        if (engine::Image* image = m_Count[i].get()) image->color(i < item.CurrentCount ? done : open);
}

void PracticsScrollViewCell::OnPressedCell() {
    if (context && context->OnPressedCell) context->OnPressedCell(this);
}

PracticsScrollView::PracticsScrollView() {
    // Cells know only the context, so this callback is their way back to the view.
    Context().OnPressedCell = [this](PracticsScrollViewCell* cell) { OnPressedCell(cell); };
}

void PracticsScrollView::OnPressedCell(PracticsScrollViewCell* cell) {
    // The selection changes at once, while the scroll to the card is given its own duration.
    ScrollTo(cell->DataIndex, kPressScrollTime);
    Context().SelectedIndex = cell->DataIndex;
    RefreshCells();
}

void PracticsScrollView::CellSelected(int32_t index) {
    Context().SelectedIndex = index;
    RefreshCells();
}

void TPU_PracticsGameList::SetUIObject(Transform* root) {
    m_Root = root;
    Transform* view = root ? root->Find("ScrollView") : nullptr;
    if (!view) return;
    // A view already on the object is reused, so binding again does not add a second one.
    PracticsScrollView* list = view->gameObject()->GetComponent<PracticsScrollView>();
    m_PracticsScrollView = list ? list : view->gameObject()->AddComponent<PracticsScrollView>();
}

void TPU_PracticsGameList::SetActive(bool bActive) {
    if (Transform* root = m_Root.get()) root->gameObject()->SetActive(bActive);
}

void TPU_PracticsGameList::PrepareMatchSelect() {
    PracticsScrollDataCell item;
    item.Type = PRACTICS_MODE_TYPE::E_HITTING;
    item.MaxCount = kMaxPracticeCount;
    // Without an account the count stays at its default of 0.
    if (const SD_GAME_ACCOUNT_INFO* account = TINFO::ACCOUNT_INFO()) item.CurrentCount = account->m_PracticsCount;
    if (PracticsScrollView* view = m_PracticsScrollView.get()) view->UpdateData({item});
    RefreshData();
}

void TPU_PracticsGameList::RefreshData() {
    // Item 0 is the only item PrepareMatchSelect creates.
    if (PracticsScrollView* view = m_PracticsScrollView.get()) view->ForceSelect(0);
}

}  // namespace ballpark
