#pragma once
// TPageCreateTeam: a photo page for the twelve players of a newly created team (the nine equipped
// batters and the three starting pitchers). It holds one lobby player model per slot, each a
// face-only figure standing at ((slot + 1) x 2, 0, 0), so that the customisation system's face
// camera with index slot + 1 films it; MakePlayerPhoto photographs every slot and stores the face
// photo and the back-name image of each card. Nothing in the client constructs the page: the team
// creation's photos come from the customisation system's own photo job over all cards.
//
//     TPageCreateTeam page;
//     behaviour->StartCoroutine(page.MakePlayerPhoto());   // the page outlives the routine
//     ...
//     page.Destroy();
//
// The slots are checked: a batter or pitcher past the twelfth slot gets no model (said once in the
// log), and an empty slot is skipped when the photos are taken. Main thread only.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/Routine.h"
#include "foundation/Engine.h"

namespace ballpark {

class PlayerCard;
class TBAEUIPlayer;

class TPageCreateTeam {
public:
    static constexpr int kPlayerCount = 12;

    TPageCreateTeam();
    ~TPageCreateTeam();
    TPageCreateTeam(const TPageCreateTeam&) = delete;
    TPageCreateTeam& operator=(const TPageCreateTeam&) = delete;

    // A photo model of the card in the slot (replacing the slot's model); false, with nothing
    // built, for a slot outside 0 to 11.
    bool BuildPlayerFace(int index, const PlayerCard& card);
    // Models for every equipped batter in list order, then the three starting pitchers, one
    // back-name render, then the face photo and back-name image of each slot's card; then one
    // frame's wait, and the routine ends.
    Routine MakePlayerPhoto();
    void DestroyPlayer();
    void Destroy() { DestroyPlayer(); }

    // The model in a slot; none for an empty slot or one outside 0 to 11.
    TBAEUIPlayer* PLAYER(int index) const;

private:
    void BuildTeamModels();
    void PhotographSlots();

    std::array<std::unique_ptr<TBAEUIPlayer>, kPlayerCount> m_PlayerFaceList;
    std::array<const PlayerCard*, kPlayerCount> m_PlayerCards{};
};

}  // namespace ballpark
