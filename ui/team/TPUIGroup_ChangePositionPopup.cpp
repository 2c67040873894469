/*
 * Lets the user change the ace card into another card by position and kind, with five stats
 * compared beforehand. BindUIObjects takes the ace as target; OnValueChange leads to
 * SelectPosition and SelectEnchantType, which builds the candidate card that FillData compares.
 * OnClick asks for confirmation, _REQ_TEAMCARD_CHANGE locks the popup and sends the request, and
 * ANS_TEAMCARD_CHANGE unlocks it and applies the answer. m_SelectedPosData and m_ChangeCard carry
 * the choice between these steps, and m_Pending the sent request until its answer.
 */
#include "ui/team/TPUIGroup_ChangePositionPopup.h"

#include "cards/PlayerCardManager.h"
#include "engine/text/Format.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/GameUtil.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/NMPlayerPositionTBL.h"
#include "tables/NMStringTBL.h"
#include "tables/SIGameRuleTBL.h"
#include "tables/TBLManager.h"
#include "ui/framework/TPUIManager.h"
#include "ui/ingame/IGWidgetBinding.h"
#include "ui/team/TeamCardFace.h"
#include "ui/team/TeamCardPackets.h"

namespace ballpark {

namespace {

using B = BTC_TYPE;
using D = DEF_POSITION;

// Indexed by the toggle's number; ToggleIndex is the reverse mapping, so the two must change
// together.
constexpr std::array<D, TPUIGroup_ChangePositionPopup::kPositions> kTogglePositions{
    D::ePDP_DH, D::ePDP_CATCHER, D::ePDP_1STBASE, D::ePDP_2STBASE, D::ePDP_3STBASE,
    D::ePDP_SSMAN, D::ePDP_LFMAN, D::ePDP_CFMAN, D::ePDP_RFMAN};
// The index is the stat row, and also the digit that ends widget names such as TargetStat0.
constexpr std::array<NMPLAYER_STAT, TPUIGroup_ChangePositionPopup::kStats> kRowStats{
    NMPLAYER_STAT::E_POWER, NMPLAYER_STAT::E_CONTACT, NMPLAYER_STAT::E_SPEED, NMPLAYER_STAT::E_DEFENSE, NMPLAYER_STAT::E_THROW};
// OnValueChange gets a toggle's index by subtracting these first ids, so the ids of each group
// must be consecutive and in toggle order.
constexpr int32_t kFirstPositionButton = static_cast<int32_t>(B::eBTC_CHANGE_POSITION_SELECT_POSITION0);
constexpr int32_t kFirstKindButton = static_cast<int32_t>(B::eBTC_CHANGE_POSITION_SELECT_ENCHANT_TYPE0);
constexpr const char* kBox = "InBox/StatGroup/InBox/";

const NMPlayerPositionTBL* PositionTable() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    return tables ? tables->GetTable<NMPlayerPositionTBL>(TBL::eTBL_NMPLAYER_POSITION_TBL) : nullptr;
}

SD_GAME_ACCOUNT_INFO* Account() {
    TAccountManager* account = TINFO::ACCOUNT();
    return account ? &account->ACCOUNT_INFO() : nullptr;
}

int32_t Price() {
    const TBLManager* tables = R27_GLOBAL::TBL_MANAGER();
    const SIGameRuleTBL* rules = tables ? tables->GetTable<SIGameRuleTBL>(TBL::eTBL_SIGAME_RULE_TBL) : nullptr;
    return rules ? rules->GetValue(TPUIGroup_ChangePositionPopup::kPriceRule) : 0;
}

void SetText(engine::Text* text, const std::string& value, const Color& color) {
    if (!text) return;
    text->text(value);
    text->color(color);
}

void SetFill(engine::Image* gauge, float amount) {
    if (gauge) gauge->fillAmount(amount);
}

}  // namespace

// Positions 2 to 9 map to toggles 1 to 8, so position 6 gives toggle 5; everything else falls to
// toggle 0, the DH one.
int32_t TPUIGroup_ChangePositionPopup::ToggleIndex(DEF_POSITION position) {
    const int32_t p = static_cast<int32_t>(position);
    return p >= 2 && p <= 9 ? p - 1 : 0;
}

void TPUIGroup_ChangePositionPopup::BindUIObjects(Transform* root) {
    const std::string box = kBox;
    for (int i = 0; i < kStats; ++i) {
        const size_t s = static_cast<size_t>(i);
        m_TargetCardStat.m_StatList[s] = ComponentAt<engine::Text>(root, Format("{0}TextGroup/TargetStat{1}", box, i));
        m_TargetCardStat.m_Gauge[s] = ComponentAt<engine::Image>(root, Format("{0}TargetStatGroup/Gauge{1}", box, i));
        m_ChangeCardStat.m_StatList[s] = ComponentAt<engine::Text>(root, Format("{0}TextGroup/ChangeStat{1}", box, i));
        m_ChangeCardStat.m_Gauge[s] = ComponentAt<engine::Image>(root, Format("{0}ChangeStatGroup/Gauge{1}", box, i));
        m_CompareList[s] = ComponentAt<engine::Text>(root, Format("{0}TextGroup/CompareStat{1}", box, i));
    }
    for (int i = 0; i < kPositions; ++i)
        m_PositionToggle[static_cast<size_t>(i)] = ComponentAt<engine::Toggle>(
            root, Format("InBox/SelectPositionGroup/PositionSV/Viewport/Content/PositionGroup/Pos{0}", i));
    for (int i = 0; i < kKinds; ++i)
        m_EnchanttypeToggle[static_cast<size_t>(i)] = ComponentAt<engine::Toggle>(
            root, Format("InBox/SelectEnchantGroup/EnchantTypeSV/Viewport/Content/EnchantTypeGroup/Type{0}", i));
    m_PositionSR = ComponentAt<engine::ScrollRect>(root, "InBox/SelectPositionGroup/PositionSV");
    m_EnchantTypeSR = ComponentAt<engine::ScrollRect>(root, "InBox/SelectEnchantGroup/EnchantTypeSV");
    m_ChangeBtn = ComponentAt<engine::Button>(root, "InBox/ChangeBtn");
    // The same object as the button above: its image is tinted to show whether the change can be
    // paid.
    m_ChangeBtn_Cover = ComponentAt<engine::Image>(root, "InBox/ChangeBtn");
    m_ChangeBtn_Cost = ComponentAt<engine::Text>(root, "InBox/ChangeBtn/Text_NeedGold");
    m_ChangeBtn_Text = ComponentAt<engine::Text>(root, "InBox/ChangeBtn/Text");

    // The price, tested against the cash once.
    const int32_t price = Price();
    const SD_GAME_ACCOUNT_INFO* account = Account();
    // Cash equal to the price is enough, and a missing account counts as not enough. The
    // comparison is made in signed 64 bits, so differing integer types do not distort it.
    const bool enough = account && static_cast<int64_t>(account->m_Cash) >= price;
    if (engine::Button* button = m_ChangeBtn.get()) button->interactable(enough);
    SetText(m_ChangeBtn_Cost.get(), std::to_string(price), enough ? Color::white() : Color::red());
    if (engine::Image* cover = m_ChangeBtn_Cover.get()) cover->color(GameUtil::HexToColor(enough ? "F98806" : "7d899a"));
    if (engine::Text* caption = m_ChangeBtn_Text.get()) caption->color(enough ? Color::white() : GameUtil::HexToColor("b6beca"));

    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    PlayerCard* ace = cards ? cards->ACE_PLAYERCARD() : nullptr;
    if (ace && ace->IsMainPitcher()) {
        // An expected case, not a fault: the popup opens with nothing to choose.
        LOG_MANAGER::Log("ChangePositionPopup: the ace is a pitcher; no position change is offered");
        ace = nullptr;
    }
    // A null target, from a missing ace or a pitcher, makes SelectPosition, SelectEnchantType and
    // the request return at once.
    m_TargetCard = ace;
    // Must come before SelectPosition, which shows again the kinds that the position's table row
    // offers.
    for (int i = 0; i < kKinds; ++i)
        if (engine::Toggle* kind = m_EnchanttypeToggle[static_cast<size_t>(i)].get()) ShowObject(kind->transform(), false);
    if (!m_TargetCard) {
        FillData();
        return;
    }
    const D main = m_TargetCard->MainPosition();
    SelectPosition(main);
    const int32_t index = ToggleIndex(main);
    // Set silently, since the position has already been selected above.
    if (engine::Toggle* toggle = m_PositionToggle[static_cast<size_t>(index)].get()) toggle->SetIsOnWithoutNotify(true);
    // Nine toggles span eight steps of 0.125: toggle 0 scrolls to 0.0, toggle 4 to 0.5 and toggle
    // 8 to 1.0.
    if (engine::ScrollRect* scroll = m_PositionSR.get()) scroll->horizontalNormalizedPosition(static_cast<float>(index) * 0.125f);
}

void TPUIGroup_ChangePositionPopup::Show(TPUIG_ACTION_EVENT eAction) {
    TPUIGroup::Show(eAction);
    // Reads the stats afresh on each showing, once a position's table row is held.
    if (m_SelectedPosData) FillData();
}

// With true, shows the toggles whose m_EnchantType entry in the selected row is not 0 and leaves
// their on state alone. With false, hides them all and switches them off without notifying, ready
// for another position.
void TPUIGroup_ChangePositionPopup::ShowKindToggles(bool bKeepShown) {
    for (int i = 0; i < kKinds; ++i) {
        engine::Toggle* kind = m_EnchanttypeToggle[static_cast<size_t>(i)].get();
        if (!kind) continue;
        const bool shown = bKeepShown && m_SelectedPosData && m_SelectedPosData->m_EnchantType[static_cast<size_t>(i)] != 0;
        ShowObject(kind->transform(), shown);
        if (!bKeepShown) kind->SetIsOnWithoutNotify(false);
    }
}

// Starts the choice over for a position: the former kinds are hidden, and once the new table row
// is found the candidate card is dropped and the stats are redrawn without one.
void TPUIGroup_ChangePositionPopup::SelectPosition(DEF_POSITION position) {
    if (!m_TargetCard) return;
    m_SelectedPosition = position;
    if (m_SelectedPosData) ShowKindToggles(false);
    const NMPlayerPositionTBL* table = PositionTable();
    const NM_CHANGE_POSITION_DATA* row = nullptr;
    if (!table || !table->FindFromTBL(static_cast<int32_t>(position), row)) {
        m_SelectedPosData = nullptr;
        return;
    }
    m_SelectedPosData = row;
    m_ChangeCard.reset();
    // -1 matches no toggle, so OnValueChange accepts the same kind number again for the new
    // position.
    m_SelectedEnchantType = -1;
    if (engine::ScrollRect* scroll = m_EnchantTypeSR.get()) scroll->horizontalNormalizedPosition(0.0f);
    FillData();
}

void TPUIGroup_ChangePositionPopup::SelectEnchantType(int32_t kind) {
    if (!m_TargetCard || !m_SelectedPosData || kind < 0 || kind >= kKinds) return;
    m_SelectedEnchantType = kind;
    // The kind indexes m_ChangeCardID here and m_EnchantType in ShowKindToggles, so the two arrays
    // must run in parallel.
    const uint32_t id = m_SelectedPosData->m_ChangeCardID[static_cast<size_t>(kind)];
    if (id == 0) return;
    if (m_ChangeCard) {
        m_ChangeCard->Clear();
    } else {
        m_ChangeCard = std::make_unique<PlayerCard>();
        // The candidate takes the target's level before its stats are worked out, so the
        // comparison shows the change of card and not a difference in level.
        m_ChangeCard->CUR_LEVEL(m_TargetCard->CUR_LEVEL());
    }
    // A card id that cannot be loaded drops the candidate, so FillData shows the state without a
    // candidate and no request can be sent for it.
    if (!m_ChangeCard->Initialize(id)) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, Format("ChangePositionPopup: the card {0} is not in the tables", id));
        m_ChangeCard.reset();
    } else {
        m_ChangeCard->ApplyLevelStat();
    }
    FillData();
}

// Either card may be missing here; CompareStat has values for both cases.
void TPUIGroup_ChangePositionPopup::FillData() {
    for (int i = 0; i < kStats; ++i) CompareStat(i, kRowStats[static_cast<size_t>(i)]);
    ShowKindToggles(true);
}

void TPUIGroup_ChangePositionPopup::CompareStat(int row, NMPLAYER_STAT stat) {
    const size_t r = static_cast<size_t>(row);
    const int32_t a = m_TargetCard ? m_TargetCard->GetStat(stat) : 0;
    SetText(m_TargetCardStat.m_StatList[r].get(), std::to_string(a), Color::white());
    // The gauge takes a fraction, so a stat of 75 fills it to 0.75.
    SetFill(m_TargetCardStat.m_Gauge[r].get(), static_cast<float>(a) * 0.01f);
    // Without a candidate the mark is blanked and the number and gauge go to 0, which wipes an
    // earlier comparison.
    if (!m_ChangeCard) {
        SetText(m_CompareList[r].get(), "", Color::white());
        SetText(m_ChangeCardStat.m_StatList[r].get(), "0", Color::white());
        SetFill(m_ChangeCardStat.m_Gauge[r].get(), 0.0f);
        return;
    }
    const int32_t c = m_ChangeCard->GetStat(stat);
    // The target's stat goes first and the candidate's second. The resulting colour is shared by
    // the mark and the candidate's number.
    const StatMark mark = StatMark::Of(a, c);
    SetText(m_CompareList[r].get(), mark.m_Mark, mark.m_Color);
    SetText(m_ChangeCardStat.m_StatList[r].get(), std::to_string(c), mark.m_Color);
    SetFill(m_ChangeCardStat.m_Gauge[r].get(), static_cast<float>(c) * 0.01f);
}

// Switching toggles reports the one going off as well, and that report is ignored. The id is tried
// as a position first, then as a kind; ids outside both ranges do nothing.
void TPUIGroup_ChangePositionPopup::OnValueChange(int32_t iControl, bool bOn) {
    if (!bOn) return;
    const int32_t position = iControl - kFirstPositionButton;
    if (position >= 0 && position < kPositions) {
        const D p = kTogglePositions[static_cast<size_t>(position)];
        // Selecting the current position again would throw away the candidate card, so it is
        // skipped.
        if (p != m_SelectedPosition) SelectPosition(p);
        return;
    }
    const int32_t kind = iControl - kFirstKindButton;
    if (kind >= 0 && kind < kKinds && kind != m_SelectedEnchantType) SelectEnchantType(kind);
}

void TPUIGroup_ChangePositionPopup::ShowPopup(const std::string& text, POPUP_CASE ePopupCase) const {
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, ePopupCase);
}

// The change button only opens a popup: no candidate, same card, or the question to confirm. The
// request goes out on the separate confirm id.
void TPUIGroup_ChangePositionPopup::OnClick(int32_t iButton) {
    switch (static_cast<B>(iButton)) {
        case B::eBTC_CHANGE_POSITION_CHANGE:
            if (!m_ChangeCard || !m_TargetCard)
                ShowPopup(NMStringTBL::GetString(kNoCandidateStringID), POPUP_CASE::ePC_SHOW_MESSAGE);
            else if (m_ChangeCard->TBL_CARD_ID() == m_TargetCard->TBL_CARD_ID())
                ShowPopup(NMStringTBL::GetString(kSameCardStringID), POPUP_CASE::ePC_SHOW_MESSAGE);
            else
                ShowPopup(NMStringTBL::GetString(kConfirmStringID), POPUP_CASE::ePC_TEAMCARD_CHANGE_CONFIRM);
            break;
        case B::eBTC_CHANGE_POSITION_CHANGE_CONFIRM: _REQ_TEAMCARD_CHANGE(); break;
        default: break;
    }
}

void TPUIGroup_ChangePositionPopup::_REQ_TEAMCARD_CHANGE() {
    // Checked again because the confirmation is a click of its own and does not pass through the
    // tests in OnClick.
    if (!m_ChangeCard || !m_TargetCard || m_ChangeCard->TBL_CARD_ID() == m_TargetCard->TBL_CARD_ID()) return;
    SetLock(true);
    // The ids are copied so that the answer is compared with what was asked, not with whatever is
    // selected when it arrives.
    m_Pending = PendingChange{m_TargetCard->UNIQUE_ID(), m_ChangeCard->TBL_CARD_ID()};
    const NetworkClient* net = TINFO::NET_CLIENT();
    // If nothing could be sent, no answer will come to release the lock, so the lock and the
    // pending request are undone here. The connection is tested first, so the writer is not used
    // without one.
    if (!net || !net->IsConnected() ||
        !TeamCardRequests::Change(*NetworkClient::WRITER(), m_Pending->m_CardID, m_Pending->m_NewCardTblID)) {
        m_Pending.reset();
        SetLock(false);
    }
}

// True means the packet was taken, even when its answer reports a failure.
bool TPUIGroup_ChangePositionPopup::OnProcessPacket(PACKET_TYPE ePacketType) {
    if (ePacketType != PACKET_TYPE::A_TEAMCARD_CHANGE) return false;
    ANS_TEAMCARD_CHANGE();
    return true;
}

void TPUIGroup_ChangePositionPopup::ANS_TEAMCARD_CHANGE() {
    // The lock and the pending request are released before anything can fail, so each exit below
    // leaves the popup ready for another try.
    SetLock(false);
    const std::optional<PendingChange> pending = m_Pending;
    m_Pending.reset();
    TeamCardChangeAnswer a;
    try {
        a = TeamCardChangeAnswer::Read(*NetworkClient::READER());
        // A success must name both ids of the pending request: if card 7 was to become 120, an
        // answer naming 121 is treated as a read error, and so is a success nobody asked for.
        // Failure answers skip this test, as they change nothing.
        if (a.m_Result == 0 && (!pending || a.m_CardID != pending->m_CardID || a.m_NewCardTblID != pending->m_NewCardTblID))
            throw PacketReadError(Format("the answer changes card {0} to {1}, which is not the change asked for",
                                         a.m_CardID, a.m_NewCardTblID));
    } catch (const PacketReadError& e) {
        LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, std::string("A_TEAMCARD_CHANGE: ") + e.what());
        std::string text;
        // The table string is a format; if it cannot be filled, the packet name alone is shown.
        if (!TryFormat(text, NMStringTBL::GetString(kFailedStringID), "A_TEAMCARD_CHANGE")) text = "A_TEAMCARD_CHANGE";
        ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    // A refusal returns before cash or cards are touched; its code is put into the message, or
    // shown alone if the format fails.
    if (a.m_Result != 0) {
        std::string text;
        if (!TryFormat(text, NMStringTBL::GetString(kFailedStringID), static_cast<int32_t>(a.m_Result)))
            text = std::to_string(a.m_Result);
        ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    SD_GAME_ACCOUNT_INFO* account = Account();
    // The balance is the one in the answer, not worked out from the price, and it is stored even
    // if the card is not found below.
    if (account) account->m_Cash = a.m_Cash;
    PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    PlayerCard* card = cards ? cards->GetPlayerCard(a.m_CardID) : nullptr;
    if (!card) return;
    // Asked before ChangeCard, while the card is still the old one.
    const bool wasAce = card->IS_ACE_PLAYER();
    cards->ChangeCard(a.m_CardID, a.m_NewCardTblID);
    if (account && wasAce) account->m_AceCardUID = a.m_NewCardTblID;
    // Pushed last, so that whoever handles the event finds the cash and the card already changed.
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->PushUIEvent(UI_EVENT::eUI_CUSTOMIZING_CHANGE_CARD_END, 0);
}

}  // namespace ballpark
