/*
 * Turns the bytes of a look, name or item-equip request into the bytes of its answer and, on
 * success, writes the change into the caller's account data. Each path reads the whole request
 * first, then settles one result byte, then writes, so a cut or refused request leaves the account
 * as it was. Answer and PlayerItemEquip both resolve the ace's table id to a unique id through
 * AceUID and compare it with the card the request names. No state is kept here between calls: the
 * account and the look belong to the caller.
 */
#include "tools/server/ScriptedCustomizing.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/text/Utf.h"
#include "tools/server/GameServerDouble.h"

namespace ballpark::server {

namespace {

constexpr std::size_t kMinNameUnits = 2, kMaxNameUnits = 12;
constexpr std::uint8_t kMaxBackNo = 99, kMaxLookValue = 100, kMaxEquipSlot = 5;
constexpr std::uint8_t kPlayerEquip = 2;

// The byte fields are unsigned, so upper bounds are enough. isfinite turns away infinities as well
// as NaN.
bool ValidLook(const PlayInfoLook& l) {
    for (std::uint8_t face : l.m_Face)
        if (face > kMaxLookValue) return false;
    return l.m_SkinType <= 2 && l.m_Body <= kMaxLookValue && std::isfinite(l.m_Height) && l.m_Undershirt <= 1 &&
           l.m_Pants <= 1 && l.m_Guards <= 3 && l.m_Goggles <= 1 && l.m_Armband <= 3 && l.m_Hand <= 5 && l.m_Form <= 2;
}

// Counts UTF-16 units, not bytes or characters: a character that needs a surrogate pair counts as
// two, so six of them fill the 12 allowed.
bool ValidName(const std::string& name) {
    const std::size_t units = engine::Utf16Length(name);
    return units >= kMinNameUnits && units <= kMaxNameUnits;
}

// The 13 bytes an accepted look or name answer starts with.
PacketBody Head(std::uint32_t gold, std::uint32_t card) { return PacketBody().U8(0).U32(gold).U32(card).U32(0); }

std::vector<std::uint8_t> Customize(const TeamCardAccount& team, std::uint32_t ace, PlayInfoLook& aceLook,
                                    const std::vector<std::uint8_t>& request, std::uint8_t forced) {
    BodyReader r(request);
    const std::uint32_t card = r.U32();
    // Working on a copy keeps a refused look out of the account and carries over what the request
    // does not send, such as the names, the back number and the change count.
    PlayInfoLook look = aceLook;
    look.m_SkinType = r.U8();
    for (std::uint8_t& face : look.m_Face) face = r.U8();
    look.m_Body = r.U8();
    for (std::uint32_t& id : look.m_Inventory) id = r.U32();
    look.m_Height = r.F32();
    look.m_Undershirt = r.U8();
    look.m_Pants = r.U8();
    look.m_Guards = r.U8();
    look.m_Goggles = r.U8();
    look.m_Armband = r.U8();
    look.m_Hand = r.U8();
    look.m_Form = r.U8();
    // A forced result wins over the checks. The test for ace == 0 matters when the team has no ace
    // and the request names card 0, as the two would then be equal.
    const std::uint8_t result =
        forced != TeamCardRules::kNoForce ? forced : (card != ace || ace == 0 || !ValidLook(look)) ? ScriptedCustomizing::kRefused : 0;
    if (result != 0) return {result};
    // The count goes out as one byte and wraps, 255 being followed by 0.
    look.m_ChangedCount = static_cast<std::uint8_t>(look.m_ChangedCount + 1);
    aceLook = look;
    PacketBody b = Head(team.m_Point, card).U8(look.m_ChangedCount).U8(look.m_SkinType);
    for (std::uint8_t face : look.m_Face) b.U8(face);
    b.U8(look.m_Body);
    for (std::uint32_t id : look.m_Inventory) b.U32(id);
    b.F32(look.m_Height).U8(look.m_Undershirt).U8(look.m_Pants).U8(look.m_Guards).U8(look.m_Goggles).U8(look.m_Armband);
    return b.U8(look.m_Hand).U8(look.m_Form).bytes;
}

std::vector<std::uint8_t> CustomizeName(const TeamCardAccount& team, std::uint32_t ace, PlayInfoLook& aceLook,
                                        const std::vector<std::uint8_t>& request, std::uint8_t forced) {
    BodyReader r(request);
    const std::uint32_t card = r.U32();
    const std::string backName = r.Str();
    const std::string playerName = r.Str();
    const std::uint8_t backNo = r.U8();
    const bool valid = card == ace && ace != 0 && ValidName(backName) && ValidName(playerName) && backNo <= kMaxBackNo;
    const std::uint8_t result = forced != TeamCardRules::kNoForce ? forced : valid ? 0 : ScriptedCustomizing::kRefused;
    if (result != 0) return {result};
    aceLook.m_ChangedCount = static_cast<std::uint8_t>(aceLook.m_ChangedCount + 1);
    aceLook.m_BackName = backName;
    aceLook.m_PlayerName = playerName;
    aceLook.m_BackNo = backNo;
    return Head(team.m_Point, card).U8(aceLook.m_ChangedCount).Str(backName).Str(playerName).U8(backNo).bytes;
}

}  // namespace

// If several cards share the table id, the first in list order wins. An ace id of 0 means no ace,
// even when a stored card has table id 0.
std::uint32_t ScriptedCustomizing::AceUID(const TeamCardAccount& team, std::uint32_t aceCardID) {
    for (const StoredCard& c : team.m_Cards)
        if (aceCardID != 0 && c.m_TblID == aceCardID) return c.m_UID;
    return 0;
}

std::vector<std::uint8_t> ScriptedCustomizing::Answer(std::uint16_t answerType, const TeamCardAccount& team,
                                                      std::uint32_t aceCardID, PlayInfoLook& aceLook,
                                                      const std::vector<std::uint8_t>& request, std::uint8_t forced) {
    const std::uint32_t ace = AceUID(team, aceCardID);
    switch (answerType) {
        case kCustomizeAnswer: return Customize(team, ace, aceLook, request, forced);
        case kCustomizeNameAnswer: return CustomizeName(team, ace, aceLook, request, forced);
        default: throw std::invalid_argument("ScriptedCustomizing: answer " + std::to_string(answerType) + " is not a look answer");
    }
}

bool ScriptedCustomizing::IsPlayerForm(const std::vector<std::uint8_t>& request) {
    BodyReader r(request);
    // The length test runs first, so a body of fewer than four bytes gives false instead of an
    // exception.
    return r.Remaining() >= 4 && r.U32() != 0;
}

std::vector<std::uint8_t> ScriptedCustomizing::PlayerItemEquip(TeamCardAccount& team, std::uint32_t aceCardID,
                                                               const std::vector<std::uint8_t>& request, std::uint8_t forced) {
    BodyReader r(request);
    const std::uint32_t card = r.U32();
    const std::uint8_t slot = r.U8();
    const std::uint32_t itemID = r.U32();
    PlayInfoItem* item = nullptr;
    for (PlayInfoItem& i : team.m_Items)
        if (i.m_UID == itemID) item = &i;
    const std::uint32_t ace = AceUID(team, aceCardID);
    // A null item makes this false, and the writes below need result 0 without a forced one, so
    // item is not null when they reach it.
    const bool valid = item && ace != 0 && card == ace && slot >= 1 && slot <= kMaxEquipSlot;
    const std::uint8_t result = forced != TeamCardRules::kNoForce ? forced : valid ? 0 : kRefused;
    std::uint32_t sub = 0;
    if (result == 0 && forced == TeamCardRules::kNoForce) {
        // Frees the slot before the new item takes it. With item 7 in slot 2, equipping item 9
        // there takes 7 off and answers sub 7. The item itself is skipped, so putting it on again
        // in its own slot answers sub 0.
        for (PlayInfoItem& worn : team.m_Items)
            if (worn.m_ContainerType == kPlayerEquip && worn.m_EquipSlot == slot && worn.m_UID != itemID) {
                sub = worn.m_UID;
                worn.m_ContainerType = 0;
                worn.m_EquipSlot = 0;
                worn.m_EquipCardUID = 0;
            }
        item->m_ContainerType = kPlayerEquip;
        item->m_EquipSlot = slot;
        item->m_EquipCardUID = ace;
    }
    // Unlike the look and name answers, a refusal here keeps the full body, with the result after
    // the echoed ids and sub 0.
    return PacketBody().U32(card).U8(slot).U32(itemID).U8(result).U32(sub).bytes;
}

}  // namespace ballpark::server
