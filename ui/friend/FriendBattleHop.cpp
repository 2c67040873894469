/*
 * Takes three battle server packets while friend battle mode is on and returns true for those it
 * handled. The first two are passed straight to the network client; the third swaps the screens
 * and asks for the room.
 */
#include "ui/friend/FriendBattleHop.h"

#include "data/FriendManager.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

bool FriendBattleHop::OnProcessPacket(PACKET_TYPE ePacketType) {
    const FriendManager* friends = TINFO::friend_();
    TPUIManager* ui = TINFO::UI_MANAGER();
    NetworkClient* net = TINFO::NET_CLIENT();
    if (!friends || !friends->m_bFriendBattleMode || !ui || !net) return false;
    // The play information case below makes this group current, so the hop shuts itself off after
    // its last step.
    if (ui->CURR_UI_TYPE() == TPUI_GROUP::eTG_VS_RTPLAY) return false;
    switch (ePacketType) {
        case PACKET_TYPE::A_BSERVER_LOGIN: net->ANS_BSERVER_LOGIN(); return true;
        case PACKET_TYPE::A_BSERVER_GAME_BASEINFO: net->ANS_BSERVER_GAMEBASE_INFO(); return true;
        case PACKET_TYPE::N_BSERVER_GAME_PLAYINFO: {
            constexpr auto kHideDestroy = TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION;
            ui->HideUIGroup(TPUI_GROUP::eTG_MAIN, kHideDestroy);
            ui->HideUIGroup(TPUI_GROUP::eTG_TOPBAR, kHideDestroy);
            ui->HideUIGroup(TPUI_GROUP::eTG_FRIEND, kHideDestroy);
            ui->FindAndAddUIGroup(TPUI_GROUP::eTG_VS_RTPLAY, TPUIG_ACTION_EVENT::eTAE_SHOW_CREATE);
            ui->SetCurrentUIGroup(TPUI_GROUP::eTG_VS_RTPLAY);
            // Sent last, when the lobby already exists and is the current screen.
            net->REQ_BSERVER_MATCH_JOIN_CREATE_FRIEND();
            return true;
        }
        default: return false;
    }
}

}  // namespace ballpark
