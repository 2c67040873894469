/*
 * Runs the team chooser through a context that the list shares with its cells. A cell's press goes
 * through the context's callback to the list, which moves the selection and refreshes the cells;
 * CellSelected does the same and also reports to the UI manager.
 */
#include "ui/lobby/TeamScrollView.h"

#include "foundation/BTC_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/TINFO.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void TeamScrollViewCell::Bind() {
    if (Transform* t = transform()->Find("Text")) message = t->gameObject()->GetComponent<engine::Text>();
    if (Transform* t = transform()->Find("Image")) m_Image = t->gameObject()->GetComponent<engine::RawImage>();
    button = gameObject()->GetComponent<engine::Button>();
    // The listener captures this, so the cell must outlive its button's use of it.
    if (engine::Button* b = button.get()) b->onClick().AddListener([this] { OnPressedCell(); });
}

void TeamScrollViewCell::UpdateContent(const TeamScrollCell& item) {
    if (engine::Text* t = message.get()) t->text(item.Message);
    engine::RawImage* image = m_Image.get();
    if (!image) return;
    image->texture(GameUtil::GetTeamEmbelmBig(item.TeamIndex));
    // The tint compares DataIndex with the shared selection, so both must be current before this
    // call.
    if (context)
        image->color(context->SelectedIndex == DataIndex ? Color32(255, 255, 255, 255) : Color32(128, 128, 128, 255));
}

void TeamScrollViewCell::OnPressedCell() {
    if (context && context->OnPressedCell) context->OnPressedCell(this);
}

TeamScrollView::TeamScrollView() {
    Context().OnPressedCell = [this](TeamScrollViewCell* cell) { OnPressedCell(cell); };
}

void TeamScrollView::UpdateData(std::vector<TeamScrollCell> items) { UpdateContents(transform(), std::move(items)); }

void TeamScrollView::OnPressedCell(TeamScrollViewCell* cell) {
    ScrollTo(cell->DataIndex, kPressScrollTime);
    Context().SelectedIndex = cell->DataIndex;
    // The tint is set only in UpdateContent, so the cells are refreshed once the index has
    // changed. The UI manager is not told yet; CellSelected does that.
    RefreshCells();
}

void TeamScrollView::CellSelected(int32_t index) {
    Context().SelectedIndex = index;
    RefreshCells();
    if (TPUIManager* ui = TINFO::UI_MANAGER())
        ui->OnValueChange(static_cast<int32_t>(BTC_TYPE::eBTC_TEAMLOGO_SELECT_CHANGE), index);
}

}  // namespace ballpark
