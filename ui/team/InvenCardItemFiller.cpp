/*
 * Draws the inventory card rows, marks which cards cannot take part in a swap, and passes row
 * presses on as value changes. Start resolves the three control names, GetListItem binds each row
 * to an entry and to the filler's callbacks, and Initialize picks the visible parts from the
 * entry's state. State changes are written into the entries first and become visible only through
 * RefreshItems. The free functions for parsing a control name, making a row object and refreshing
 * a view are shared with the equipment list.
 */
#include "ui/team/InvenCardItemFiller.h"

#include "cards/GameUtilCard.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "ui/framework/BTClickEvent.h"
#include "ui/team/TeamCardFace.h"

namespace ballpark {

namespace {

using S = LIST_CARD_STATE;

void Show(GameObject* go, bool bShow) {
    if (go && go->activeSelf() != bShow) go->SetActive(bShow);
}

GameObject* ObjectAt(Transform* root, const std::string& path) {
    Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::Text* TextAt(Transform* root, const std::string& path) {
    GameObject* go = ObjectAt(root, path);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// An empty path means the root itself, which is how the row's own button gets its tap. A path
// without an object or without a button is skipped silently.
void Listen(Transform* root, const std::string& path, std::function<void()> call) {
    Transform* t = path.empty() ? root : root ? root->Find(path) : nullptr;
    if (engine::Button* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr)
        button->onClick().AddListener(std::move(call));
}

// An entry can lack a card without being an E_FB_CARD_SLOT, so both are tested before the card
// pointer is used.
bool HasCard(const Teaminfo_CardData& e) { return e.m_PlayerCard && e.m_eCardState != S::E_FB_CARD_SLOT; }

}  // namespace

// ---- InvenCardItem ----

void InvenCardItem::Awake() {
    useGUILayout(false);
    Transform* root = transform();
    m_ActiveGroup = ObjectAt(root, "ActiveGroup");
    m_RemainGameCover = ObjectAt(root, "RemainGame");
    m_RemainGame = TextAt(root, "RemainGame/Text");
    m_Checked = ObjectAt(root, "Checked");
    m_Selected = ObjectAt(root, "Selected");
    m_InActiveCover = ObjectAt(root, "InActiveCover");
    m_AddFBCard = ObjectAt(root, "AddFBCard");
    m_FBCardDesc = TextAt(root, "AddFBCard/Text");
    m_MenuPopup = ObjectAt(root, "MenuPopup");
    m_Face.Bind(root, "ActiveGroup");
    Listen(root, "", [this] { OnClick(); });
    Listen(root, "MenuPopup/Menu0", [this] { OnClick_DetailInfo(); });
    Listen(root, "MenuPopup/Menu1", [this] { OnClick_ChangeCard(); });
}

void InvenCardItem::Initialize(int32_t index, std::function<void(int32_t)> tap, std::function<void(int32_t)> detail,
                               std::function<void(int32_t)> change, const Teaminfo_CardData& entry) {
    m_ItemIndex = index;
    m_CallBack = std::move(tap);
    m_CallBack1 = std::move(detail);
    m_CallBack2 = std::move(change);
    const S s = entry.m_eCardState;
    Show(m_ActiveGroup.get(), s != S::E_FB_CARD_SLOT);
    // E_TARGET shows the frame and the check mark, E_SELECT the frame and the menu, so at most one
    // of check mark and menu is visible.
    Show(m_Selected.get(), s == S::E_SELECT || s == S::E_TARGET);
    Show(m_Checked.get(), s == S::E_TARGET);
    Show(m_InActiveCover.get(), s == S::E_INACTIVE);
    Show(m_AddFBCard.get(), s == S::E_FB_CARD_SLOT);
    Show(m_MenuPopup.get(), s == S::E_SELECT);
    // Without a card there is nothing for the face to draw. The rest cover is hidden here because
    // a reused row may still show it from its previous card.
    if (s == S::E_FB_CARD_SLOT || !entry.m_PlayerCard) {
        if (engine::Text* desc = m_FBCardDesc.get()) desc->text("");
        Show(m_RemainGameCover.get(), false);
        return;
    }
    const PlayerCard& card = *entry.m_PlayerCard;
    TeamCardFace::Style style;
    style.m_ThousandsCount = false;
    m_Face.Draw(card, style);
    // A rest count of 0 hides the cover and leaves the old text beneath it; a count of 2 shows the
    // cover with the text for 2.
    Show(m_RemainGameCover.get(), card.REST_COUNT() > 0);
    if (engine::Text* rest = m_RemainGame.get(); rest && card.REST_COUNT() > 0) rest->text(TeamCardFace::RestText(card.REST_COUNT()));
}

// Each runs a copy: the call redraws the list, which may hand this row new handlers meanwhile.
void InvenCardItem::OnClick() {
    if (const std::function<void(int32_t)> call = m_CallBack) call(m_ItemIndex);
}

void InvenCardItem::OnClick_DetailInfo() {
    if (const std::function<void(int32_t)> call = m_CallBack1) call(m_ItemIndex);
}

void InvenCardItem::OnClick_ChangeCard() {
    if (const std::function<void(int32_t)> call = m_CallBack2) call(m_ItemIndex);
}

// ---- InvenCardItemFiller ----

BTC_TYPE ParseListControl(const std::string& text, const std::set<BTC_TYPE>& allowed, const Component& binding) {
    BTC_TYPE id = BTC_TYPE::eBTC_NONE;
    if (text.empty() || !ParseControlAtStart(text, binding, id)) return BTC_TYPE::eBTC_NONE;
    // An empty set switches this check off, so a page that never calls AllowControls accepts every
    // id the parser knows.
    if (!allowed.empty() && allowed.count(id) == 0) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text + " is not a control of the list on " + binding.name());
        return BTC_TYPE::eBTC_NONE;
    }
    return id;
}

GameObject* ListRowObject(GameObject* obj, GameObject* rowTemplate) {
    // A row passed in by the view comes back unchanged, so a copy is made only when there is none
    // to reuse.
    if (obj != nullptr || rowTemplate == nullptr) return obj;
    obj = Object::Instantiate(rowTemplate);
    // Switches the copy on explicitly, so it shows even when the template is kept inactive.
    obj->SetActive(true);
    return obj;
}

void RefreshListRows(ListScrollRect* list) {
    if (!list) return;
    // Callers may refresh before the view has been set up; the first refresh then does it.
    if (!list->Initialized()) list->Initialize();
    list->RefreshContent();
}

void InvenCardItemFiller::Start() {
    m_eBType = ParseListControl(BTEventString, m_Allowed, *this);
    m_eBType1 = ParseListControl(BTEventString1, m_Allowed, *this);
    m_eBType2 = ParseListControl(BTEventString2, m_Allowed, *this);
    if (!Handler) Handler = R27_GLOBAL::TPLAY_MANAGER();
}

GameObject* InvenCardItemFiller::GetListItem(int32_t index, int32_t, GameObject* obj) {
    obj = ListRowObject(obj, listItemPrefab.get());
    if (obj == nullptr) return nullptr;
    if (index >= 0 && index < GetItemCount())
        if (auto* item = obj->GetComponent<InvenCardItem>()) {
            // Taken by reference so that m_GOPos lands in the stored entry, recording the row
            // object that last drew it.
            Teaminfo_CardData& entry = m_PlayerDataList[static_cast<size_t>(index)];
            entry.m_GOPos = obj;
            item->Initialize(index, [this](int32_t i) { OnListItemClicked(i); },
                             [this](int32_t i) { OnListItemClicked_Info(i); },
                             [this](int32_t i) { OnListItemClicked_Change(i); }, entry);
        }
    return obj;
}

// Pointers obtained from GetInvenCardItem are invalid after this call, because the entries they
// point to are destroyed.
void InvenCardItemFiller::Clear() {
    m_PlayerDataList.clear();
    RefreshItems();
}

void InvenCardItemFiller::RefreshItems() { RefreshListRows(listScrollRect.get()); }

void InvenCardItemFiller::UpdateInvenCardList(LIST_CARD_STATE eState, const Teaminfo_CardData* t) {
    using T = LIST_CARD_TYPE;
    if (eState == S::E_NONE) {
        // Empty slots keep their state; resetting them to E_NONE would make Initialize show the
        // card group instead of the add-card part.
        for (Teaminfo_CardData& e : m_PlayerDataList)
            if (e.m_eCardState != S::E_FB_CARD_SLOT) e.m_eCardState = S::E_NONE;
    } else if (eState == S::E_INACTIVE && t && t->m_PlayerCard) {
        const PlayerCard* target = t->m_PlayerCard;
        // This pass only adds E_INACTIVE marks and lifts none, so marks from an earlier target
        // stay until a call with E_NONE.
        for (Teaminfo_CardData& e : m_PlayerDataList) {
            // The target is recognised by address, not by card: a t that points into this list
            // skips its own entry, while a t held elsewhere skips none.
            if (!HasCard(e) || &e == t) continue;
            bool inactive = false;
            switch (t->m_eCardType) {
                // With an inventory card as target, every other card in the list becomes inactive.
                case T::E_INVEN_BATTER:
                case T::E_INVEN_PITCHER: inactive = true; break;
                case T::E_EQUIP_BATTER:
                    // A batter stays available only if his main position fits the defense position
                    // of the equipped target.
                    inactive = !PlayerCardManager::IsFitPosition(target->DEFENSE_POSITION(), e.m_PlayerCard->MainPosition());
                    break;
                case T::E_EQUIP_PITCHER:
                    // A rested pitcher (count 0) stays available without asking further; one with
                    // a count of 2 goes inactive unless IsChangeCard accepts the pair.
                    inactive = e.m_PlayerCard->REST_COUNT() > 0 && !GameUtilCard::IsChangeCard(e.m_PlayerCard, target);
                    break;
            }
            if (inactive) e.m_eCardState = S::E_INACTIVE;
        }
    }
    // Runs for every state, so a call that matches neither branch still redraws the rows.
    RefreshItems();
}

void InvenCardItemFiller::Send(BTC_TYPE id, int32_t index) {
    // A control name that was empty or refused at start leaves its id at eBTC_NONE, which ends the
    // press here.
    if (id == BTC_TYPE::eBTC_NONE) return;
    if (BehaviourExt* handler = Handler.get()) handler->OnValueChange(static_cast<int32_t>(id), index);
}

void InvenCardItemFiller::OnListItemClicked(int32_t index) {
    const Teaminfo_CardData* e = GetInvenCardItem(index);
    if (!e || e->m_eCardState == S::E_FB_CARD_SLOT || e->m_eCardState == S::E_INACTIVE) return;
    Send(m_eBType, index);
}

// No state test as in OnListItemClicked: Initialize shows the menu holding these two buttons only
// for an E_SELECT entry.
void InvenCardItemFiller::OnListItemClicked_Info(int32_t index) { Send(m_eBType1, index); }

void InvenCardItemFiller::OnListItemClicked_Change(int32_t index) { Send(m_eBType2, index); }

}  // namespace ballpark
