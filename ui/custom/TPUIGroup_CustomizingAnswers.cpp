// The customizing screen's three requests and their answers (bodies in
// ui/custom/CustomizingPackets.h).
//
// Every request locks the screen and remembers the card it is sent for; one that cannot leave (no
// connection) unlocks it again at once, as no answer will come. Every answer unlocks it before its
// body is read, and is read whole before anything changes: a cut or garbled body shows the
// request's failure popup with the answer's name and changes nothing. An answer is applied only to
// the card its request named; the gold and the used-up item the server reports are taken in any
// case, as they are the server's account.
#include <optional>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardManager.h"
#include "data/ItemData.h"
#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/COLOR_TYPE.h"
#include "foundation/LOG_MANAGER.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/TAccountManager.h"
#include "tables/NMStringTBL.h"
#include "ui/custom/CustomizeSystem.h"
#include "ui/custom/CustomizingPackets.h"
#include "ui/custom/TPUIGroup_Customizing.h"
#include "ui/custom/TPU_CustomizingPersonalEquip.h"
#include "ui/custom/TPageTeamLineUP.h"
#include "ui/framework/TPUIManager.h"
#include "ui/team/TeamCardPackets.h"

namespace ballpark {

namespace {

void LogRed(const std::string& text) { LOG_MANAGER::LogError(COLOR_TYPE::eCT_RED, text); }

bool Connected() {
    const NetworkClient* net = TINFO::NET_CLIENT();
    return net && net->IsConnected();
}

PacketReader& Reader() { return *NetworkClient::READER(); }

// The gold and the used-up item of an accepted look or name answer.
void TakeAccount(const CustomizeAnswerHead& head) {
    if (TAccountManager* account = TINFO::ACCOUNT()) account->ACCOUNT_INFO().m_Point = head.m_Point;
    if (head.m_UsedItemUID != 0)
        if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER()) items->DecreaseItem(head.m_UsedItemUID, 1);
}

void ShowFailure(uint32_t formatID, const std::string& value, POPUP_CASE ePopupCase) {
    std::string text;
    if (!TryFormat(text, NMStringTBL::GetString(formatID), value)) text = value;
    if (TPUIManager* ui = TINFO::UI_MANAGER()) ui->ShowPopup(text, ePopupCase);
}

// Reads a look or name answer whole. A cut or garbled body, or a refused result, shows the
// answer's failure popup (1100121 for too little gold) and gives none.
template <class A>
std::optional<A> ReadLookAnswer(const char* name, uint32_t failedString) {
    A a;
    try {
        a = A::Read(Reader());
    } catch (const PacketReadError& e) {
        LogRed(std::string(name) + ": " + e.what());
        ShowFailure(failedString, name, POPUP_CASE::ePC_NETWORK_ERROR);
        return std::nullopt;
    }
    const uint8_t result = a.m_Head.m_Result;
    if (result == 0) return a;
    if (result == TPUIGroup_Customizing::kNotEnoughGold)
        ShowFailure(TPUIGroup_Customizing::kNotEnoughGoldString, "", POPUP_CASE::ePC_CUSTOMIZE_NOT_ENOUGH_MONEY);
    else
        ShowFailure(failedString, std::to_string(result), POPUP_CASE::ePC_NETWORK_ERROR);
    return std::nullopt;
}

}  // namespace

// ---- requests ----

void TPUIGroup_Customizing::_REQ_TEAMCARD_CUSTOMIZE() {
    if (!m_AcePlayerCard || !m_PlayerView) return;
    SetUILock(true);
    m_PendingCardUID = m_AcePlayerCard->UNIQUE_ID();
    if (!Connected() ||
        !CustomizingRequests::Customize(*NetworkClient::WRITER(), m_AcePlayerCard->UNIQUE_ID(), m_PlayerView->GetPCData())) {
        m_PendingCardUID.reset();
        SetUILock(false);
    }
}

void TPUIGroup_Customizing::_REQ_TEAMCARD_CUSTOMIZE_NAME(const PlayerCard& card, const std::string& playerName,
                                                         const std::string& backName, uint8_t backNo) {
    SetUILock(true);
    m_PendingCardUID = card.UNIQUE_ID();
    if (!Connected() || !CustomizingRequests::CustomizeName(*NetworkClient::WRITER(), card.UNIQUE_ID(), backName, playerName, backNo)) {
        m_PendingCardUID.reset();
        SetUILock(false);
    }
}

void TPUIGroup_Customizing::_REQ_ITEM_SWAP() {
    if (!m_SelectItem || !m_AcePlayerCard || !m_PersonalEquipPage) return;
    const uint8_t slot = m_PersonalEquipPage->EQUIPED_SLOT();
    if (slot == TPU_CustomizingPersonalEquip::kNoSlot) {
        // The slot names the list's worn item; with none found there is nothing to swap it for.
        LogRed("R_ITEM_EQUIP: the ace wears no item of this list, nothing is sent");
        return;
    }
    SetUILock(true);
    m_PendingCardUID = m_AcePlayerCard->UNIQUE_ID();
    if (!Connected() || !CustomizingRequests::ItemEquip(*NetworkClient::WRITER(), m_AcePlayerCard->UNIQUE_ID(), slot,
                                                        m_SelectItem->ITEM_INFO().m_UID)) {
        m_PendingCardUID.reset();
        SetUILock(false);
    }
}

// ---- answers ----

bool TPUIGroup_Customizing::OnProcessPacket(PACKET_TYPE ePacketType) {
    switch (ePacketType) {
        case PACKET_TYPE::A_TEAMCARD_CUSTOMIZE: ANS_TEAMCARD_CUSTOMIZE(); return true;
        case PACKET_TYPE::A_TEAMCARD_CUSTOMIZE_NAME: ANS_TEAMCARD_CUSTOMIZE_NAME(); return true;
        case PACKET_TYPE::A_ITEM_EQUIP: ANS_ITEM_EQUIP(); return true;
        default: return false;
    }
}

PlayerCard* TPUIGroup_Customizing::AnsweredCard(uint32_t cardUID, const char* answer) {
    const std::optional<uint32_t> pending = m_PendingCardUID;
    m_PendingCardUID.reset();
    if (!pending || *pending != cardUID) {
        LogRed(std::string(answer) + ": card " + std::to_string(cardUID) + " is not the one asked for, nothing changes");
        return nullptr;
    }
    const PlayerCardManager* cards = R27_GLOBAL::PLAYERCARD_MANAGER();
    return cards ? cards->GetPlayerCard(cardUID) : nullptr;
}

void TPUIGroup_Customizing::ANS_TEAMCARD_CUSTOMIZE() {
    SetUILock(false);
    const auto a = ReadLookAnswer<TeamCardCustomizeAnswer>("A_TEAMCARD_CUSTOMIZE", kLookFailedString);
    if (!a) {
        m_PendingCardUID.reset();
        return;
    }
    TakeAccount(a->m_Head);
    PlayerCard* card = AnsweredCard(a->m_Head.m_CardUID, "A_TEAMCARD_CUSTOMIZE");
    if (!card || !a->m_HasLook) return;
    PlayerCostumeData& look = *card->COSTUME_INFO();
    const PlayerCostumeData& got = a->m_Look;
    look.m_ChangedCount = got.m_ChangedCount;
    look.m_SkinType = got.m_SkinType;
    look.m_BSFaceValue = got.m_BSFaceValue;
    look.m_BSBodyValue[0] = got.m_BSBodyValue[0];
    look.m_CInventory = got.m_CInventory;
    look.SetHeight(got.GetHeight());
    look.m_UnderShirts = got.m_UnderShirts;
    look.m_PantsType = got.m_PantsType;
    look.m_GuardsType = got.m_GuardsType;
    look.m_GogglesType = got.m_GogglesType;
    look.m_ArmbandType = got.m_ArmbandType;
    look.m_HandType = got.m_HandType;
    look.m_FormType = got.m_FormType;
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) customize->UpdatePlayerPhoto(*card);
    m_AcePlayerCard = card;
    PushUIEvent(UI_EVENT::eUI_CUSTOMIZING_END, ConvUIParam2Float(kCustomizingEndTime));
}

void TPUIGroup_Customizing::ANS_TEAMCARD_CUSTOMIZE_NAME() {
    SetUILock(false);
    const auto a = ReadLookAnswer<TeamCardCustomizeNameAnswer>("A_TEAMCARD_CUSTOMIZE_NAME", kNameFailedString);
    if (!a) {
        m_PendingCardUID.reset();
        return;
    }
    TakeAccount(a->m_Head);
    PlayerCard* card = AnsweredCard(a->m_Head.m_CardUID, "A_TEAMCARD_CUSTOMIZE_NAME");
    if (!card) return;
    PlayerCostumeData& look = *card->COSTUME_INFO();
    look.m_ChangedCount = a->m_ChangedCount;
    look.m_BackName = a->m_BackName;
    look.m_PlayerName = a->m_PlayerName;
    look.m_BackNo = a->m_BackNo;
    if (CustomizeSystem* customize = TINFO::CUST_SYSTEM()) customize->UpdatePlayerBackName(*card);
    m_AcePlayerCard = card;
    PushUIEvent(UI_EVENT::eUI_CUSTOMIZING_END, ConvUIParam2Float(kCustomizingEndTime));
}

void TPUIGroup_Customizing::ANS_ITEM_EQUIP() {
    SetUILock(false);
    ItemEquipAnswer a;
    try {
        a = ItemEquipAnswer::Read(Reader());
    } catch (const PacketReadError& e) {
        m_PendingCardUID.reset();
        LogRed(std::string("A_ITEM_EQUIP: ") + e.what());
        ShowFailure(kEquipFailedString, "A_ITEM_EQUIP", POPUP_CASE::ePC_TEAM_EQUIP_ERROR);
        return;
    }
    if (a.m_Result != 0) {
        m_PendingCardUID.reset();
        ShowFailure(kEquipFailedString, std::to_string(a.m_Result), POPUP_CASE::ePC_TEAM_EQUIP_ERROR);
        return;
    }
    if (a.m_CardUID != 0 && AnsweredCard(a.m_CardUID, "A_ITEM_EQUIP"))
        if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER())
            items->SwapPlayerEquip(a.m_EquipSlot, a.m_MainItemID, a.m_SubItemID, a.m_CardUID);
    m_PendingCardUID.reset();
    SetPage(UI_CUSTOMIZING_PAGE::E_MAIN);
}

}  // namespace ballpark
