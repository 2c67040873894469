#pragma once
// The game channel's answers to the customizing screen, over the account's ace: the look change
// (4046 -> 4047), the name and number change (4048 -> 4049) and the personal equipment change
// (4050 -> 4051 in the player form, a non-zero card id; the team form is TeamCardRules'). Each
// takes the request's body (std::out_of_range for a cut one) and gives the answer's body; on
// success it changes the account as the answer tells the client: the ace's look, which the store
// keeps and the next play-information notice carries, or the worn item (container 2, worn by the
// ace, the only card these screens dress).
//
// What the server decides: the changes cost nothing (the gold is answered unchanged, no item is
// used up) and each accepted look or name change counts up the look's change count. Failures
// (result 1, nothing changed): a card other than the ace; a look byte outside its list (skin 0-2,
// face and body values 0-100, undershirt, goggles and pants 0-1, guards and armband 0-3, hand 0-5,
// form 0-2) or a height that is not a number; a name of fewer than 2 or more than 12 UTF-16 units;
// a back number above 99; an item not held or an equip slot outside 1-5. A result forced by the
// test answers in place of any check and changes nothing.
#include <cstdint>
#include <vector>

#include "tools/server/PlayInfoBody.h"
#include "tools/server/TeamCardRules.h"

namespace ballpark::server {

class ScriptedCustomizing {
public:
    static constexpr std::uint16_t kCustomize = 4046, kCustomizeAnswer = 4047;
    static constexpr std::uint16_t kCustomizeName = 4048, kCustomizeNameAnswer = 4049;
    static constexpr std::uint8_t kRefused = 1;

    // The answer for a look (4047) or name (4049) request; any other answer type is a caller error
    // (std::invalid_argument). `aceCardID` is the account's ace, a card table id.
    static std::vector<std::uint8_t> Answer(std::uint16_t answerType, const TeamCardAccount& team, std::uint32_t aceCardID,
                                            PlayInfoLook& aceLook, const std::vector<std::uint8_t>& request,
                                            std::uint8_t forced);
    // Whether an equip request names a card (the player form).
    static bool IsPlayerForm(const std::vector<std::uint8_t>& request);
    static std::vector<std::uint8_t> PlayerItemEquip(TeamCardAccount& team, std::uint32_t aceCardID,
                                                     const std::vector<std::uint8_t>& request, std::uint8_t forced);
    // The unique id of the ace's card, 0 when the team has none.
    static std::uint32_t AceUID(const TeamCardAccount& team, std::uint32_t aceCardID);
};

}  // namespace ballpark::server
