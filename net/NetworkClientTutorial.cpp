// The network client's packets of the tutorial's end: the request the pitching tutorial's game-end
// page sends, and its answer, which updates the account and its reward packages.
#include "data/ItemManager.h"
#include "engine/text/Format.h"
#include "foundation/POPUP_CASE.h"
#include "foundation/R27_GLOBAL.h"
#include "foundation/SD_GAME_ACCOUNT_INFO.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/TAccountManager.h"

namespace ballpark {

namespace {

constexpr uint32_t kTutorialEndErrorText = 1101391;

}  // namespace

bool NetworkClient::REQ_TUTORIAL_PLAY_END() {
    PacketWriter* w = WRITER();
    w->PacketPrepare(PACKET_TYPE::R_TUTORIAL_PLAY_END, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    return w->PacketEnd();
}

NetworkClient::TUTORIAL_PLAY_END_ANSWER NetworkClient::ReadTutorialPlayEnd(PacketReader& r) {
    TUTORIAL_PLAY_END_ANSWER answer;
    answer.result = r.ReadByte();
    if (answer.result != 0) return answer;
    answer.tutorialStep = r.ReadByte();
    answer.points = r.ReadUInt32();
    answer.balls = r.ReadUInt32();
    const uint8_t count = r.ReadByte();
    // Entry k goes to package slot k: a count past the slots would put its last entry nowhere.
    if (count > ItemManager::kPackageSlotCount)
        throw PacketReadError("A_TUTORIAL_PLAY_END: " + std::to_string(count) + " reward entries for " +
                              std::to_string(ItemManager::kPackageSlotCount) + " package slots");
    for (uint8_t k = 0; k < count; ++k) {
        TUTORIAL_REWARD reward;
        reward.state = r.ReadByte();
        reward.itemLv = r.ReadByte();
        reward.itemID = r.ReadUInt32();
        answer.rewards.push_back(reward);
    }
    return answer;
}

void NetworkClient::ANS_TUTORIAL_PLAY_END() {
    const TUTORIAL_PLAY_END_ANSWER answer = ReadTutorialPlayEnd(*READER());
    if (answer.result != 0) {
        std::string text;
        if (!TryFormat(text, SystemString(kTutorialEndErrorText), static_cast<int32_t>(answer.result)))
            text = WithCode(SystemString(kTutorialEndErrorText), answer.result);
        ShowPopup(text, POPUP_CASE::ePC_NETWORK_ERROR);
        return;
    }
    if (TAccountManager* account = TINFO::ACCOUNT()) {
        SD_GAME_ACCOUNT_INFO& info = account->ACCOUNT_INFO();
        info.m_TutorialStep = answer.tutorialStep;
        info.m_Point = answer.points;
        info.m_Ball = answer.balls;
    }
    if (ItemManager* items = R27_GLOBAL::ITEM_MANAGER())
        for (std::size_t k = 0; k < answer.rewards.size(); ++k) {
            const TUTORIAL_REWARD& reward = answer.rewards[k];
            items->InsertRewardPackage(static_cast<int32_t>(k), static_cast<PACKAGE_SLOT_STATE>(reward.state),
                                       reward.itemID, reward.itemLv);
        }
    PushUIEvent(UI_EVENT::eUE_TUTPITCHER_GAME_COMPLETE, 0);
}

}  // namespace ballpark
