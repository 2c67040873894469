#include "ui/lobby/TPUIGroup_ReviewPopup.h"

#include <string>

#include "engine/io/Application.h"
#include "engine/log/Console.h"
#include "foundation/TINFO.h"
#include "net/NetworkClient.h"
#include "net/PACKET_TYPE.h"
#include "net/PacketReader.h"
#include "net/PacketWriter.h"
#include "net/SdkSettings.h"
#include "net/TAccountManager.h"
#include "net/TeamInfoAnswers.h"
#include "tables/NMStringTBL.h"
#include "ui/framework/TPUIManager.h"

namespace ballpark {

void TPUIGroup_ReviewPopup::Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) {
    switch (eAction) {
        case TPUIG_ACTION_EVENT::eTAE_HIDE_AND_DESTORY_ACTION: TPUIGroup::Hide(eAction, uiParam); break;
        case TPUIG_ACTION_EVENT::eTAE_HIDE_ACTION: PushUIEvent(UI_EVENT::eUE_UI_HIDE_ACTION, 0); break;
        default: break;
    }
}

bool TPUIGroup_ReviewPopup::REQ_MARKET_REVIEW(uint8_t answer) {
    NetworkClient* client = TINFO::NET_CLIENT();
    if (!client || !client->CheckConnect()) return false;
    PacketWriter* w = NetworkClient::WRITER();
    w->PacketPrepare(PACKET_TYPE::R_MARKET_REVIEW, PACKET_ENCRYPT_TYPE::PACKET_ENCRYPT_NONE);
    w->Write(answer);
    return w->PacketEnd();
}

bool TPUIGroup_ReviewPopup::ANS_MARKET_REVIEW() {
    TPUIManager* ui = TINFO::UI_MANAGER();
    MarketReviewAnswer answer;
    try {
        answer = MarketReviewAnswer::Read(*NetworkClient::READER());
    } catch (const PacketReadError& error) {
        engine::Console::LogWarning(std::string("A_MARKET_REVIEW: ") + error.what());
        answer.m_Result = 0xFF;
    }
    if (answer.m_Result != 0) {
        if (ui) ui->ShowPopup(NMStringTBL::GetString(kFailStringID), POPUP_CASE::ePC_DEFAULT_NETWORK_ERROR);
        return false;
    }
    if (TAccountManager* accounts = TINFO::ACCOUNT()) {
        accounts->ACCOUNT_INFO().m_MarketReview = answer.m_MarketReview;
        accounts->ACCOUNT_INFO().m_Cash = answer.m_Cash;
    }
    if (ui) ui->RefreshTopbarData();
    if (answer.m_MarketReview == kAnswerYes) {
        const std::string store = SdkSettings::StoreUrl();
        if (!store.empty()) engine::Application::OpenURL(store);
    }
    return true;
}

}  // namespace ballpark
