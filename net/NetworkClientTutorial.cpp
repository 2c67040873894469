// The network client's request of the tutorial's end, which the pitching tutorial's game-end page
// sends; the tutorial in-game screen reads its answer.
#include "net/NetworkClient.h"
#include "net/PacketWriter.h"

namespace ballpark {

bool NetworkClient::REQ_TUTORIAL_PLAY_END() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TUTORIAL_PLAY_END, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

}  // namespace ballpark
