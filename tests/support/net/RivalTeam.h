#pragma once
// The opponent of the shipped line-up that the battle-lobby tests play against: team 7100 "Rivals"
// (index 71, level 4, region 82, 120 trophies, emblem item 30000003 whose effect condition gives
// emblem 1) with one pitcher (card 501, table card 20011, "Ace") and one batter (502, 20008,
// batting first) who carries a bat (item 81, table 60002, player slot 2).
#include "tools/server/BattleBodies.h"

namespace ballpark::test {

inline server::OpponentTeam Rivals() {
    server::OpponentTeam t;
    t.m_TeamDBKey = 7100;
    t.m_TeamIndex = 71;
    t.m_TeamName = "Rivals";
    t.m_TeamLevel = 4;
    t.m_Region = 82;
    t.m_Trophies = 120;
    t.m_EmblemItemID = 30000003;
    server::OpponentPlayer pitcher;
    pitcher.m_CardType = 1;
    pitcher.m_CardUID = 501;
    pitcher.m_TblCardID = 20011;
    pitcher.m_PlayerName = "Ace";
    server::OpponentPlayer batter;
    batter.m_CardType = 2;
    batter.m_CardUID = 502;
    batter.m_TblCardID = 20008;
    batter.m_BattingOrder = 1;
    t.m_Players = {pitcher, batter};
    server::OpponentItem bat;
    bat.m_UID = 81;
    bat.m_TblID = 60002;
    bat.m_ContainerType = 2;
    bat.m_EquipSlot = 2;
    bat.m_EquipCardUID = 502;
    t.m_Items = {bat};
    return t;
}

}  // namespace ballpark::test
