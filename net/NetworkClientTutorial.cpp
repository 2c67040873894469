// The network client's request of the tutorial's end, which the pitching tutorial's game-end page
// sends, and the start of the tutorial's social link; the tutorial in-game screen reads the answers.
#include "foundation/R27_GLOBAL.h"
#include "foundation/TINFO.h"
#include "net/FaceBookManager.h"
#include "net/GamePotManager.h"
#include "net/NetworkClient.h"
#include "net/PacketWriter.h"

namespace ballpark {

bool NetworkClient::REQ_TUTORIAL_PLAY_END() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TUTORIAL_PLAY_END, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

bool NetworkClient::StartTutorialSocialLink() {
    FaceBookManager* social = R27_GLOBAL::FB_MANAGER();
    GamePotManager* publisher = TINFO::GamePot();
    if (!social || !publisher) return false;
    social->REQ_FB_TYPE(FB_REQ_TYPE::E_CREATE);
    publisher->ClickLoginButton(GAMEPOT_LOGIN_TYPE::FACEBOOK);
    return true;
}

}  // namespace ballpark
