#pragma once
// MatchBodyLooks: the client's MatchBodyLookOutlet, what a match body wears.
// - The side: the player's team in his play (the defending team for a fielder, the attacking one for
//   a batter or runner); its type indexes the match info's team entries for the parts group and,
//   through the team uid, the team number.
// - The part list and team customising data: GameUtilParts' choice by the match's game mode and the
//   card; where it gives no list (a card without a unique id but with a team key), the card wears
//   the table list of his team number; and a list that gives no uniform top (an account that equips
//   no uniform, as the offline sample account, or a team number without a team set, as a team whose
//   unique id does not carry its logo number) gives way to the list of his team's uniform parts
//   group (the team table's row of the card's team), so no player stands bare for want of a list.
// - The team's own emblem, only where the customising data says it is used: a fielding team's is
//   fetched once and kept on the team for its later fielders, a batter's is fetched each time.
// - With team customising data, the card's stored back-name picture and, standing in for it, the
//   rendered back name of his costume (the opponent back names drawn for a real-time match), which
//   the back-name maker letters when neither picture is there yet.
// The customisation system owns one and sets it as the client's outlet while it lives. Main thread only.
#include "match/players/MatchBodyLookOutlet.h"

namespace ballpark {

class CustomizeSystem;

class MatchBodyLooks : public MatchBodyLookOutlet {
public:
    explicit MatchBodyLooks(CustomizeSystem& owner) : m_Owner(owner) {}

    bool LookOf(const TBAEPlayer& player, bool bFielder, MatchBodyLook& look) override;
    void TeamEmblem(std::uint32_t teamDBKey, std::shared_ptr<Texture>& uniformEmblem,
                    std::shared_ptr<Texture>& capEmblem) override;
    std::shared_ptr<Texture> StoredBackName(const PlayerCard& card) override;
    std::shared_ptr<Texture> LetteredBackName(const std::string& backName) override;

private:
    CustomizeSystem& m_Owner;
};

}  // namespace ballpark
