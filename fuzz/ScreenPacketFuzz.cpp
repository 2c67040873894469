// The lobby screens' packet handlers on a whole signed-in client, each with its screen current: the
// shop, the pack opening, the mail box, the rank list, the achievements, the advert ladder, the team
// screen, the position change popup, the customizing screen, the options, the profile, the main
// lobby and the matching lobby. The first byte picks the screen, the second the packet among those
// it handles (for the pack opening: the kind of opening it awaits, and so the answer), the rest is
// the body. The frame takes the client's own road from its connection to the handler, then two
// frames run what the handler started. Whatever the body, nothing may crash, hang or reach the
// exception watcher: a body a handler cannot read is dropped or refused with a popup.
#include <array>
#include <cstdint>
#include <vector>

#include "data/ItemManager.h"
#include "data/OPEN_PACKAGE_INFO.h"
#include "fuzz/FuzzClient.h"

using namespace ballpark;
using fuzz::FuzzClient;
using G = TPUI_GROUP;
using P = PACKET_TYPE;

namespace {

struct Screen {
    G group;
    std::vector<P> packets;
};

const std::array kScreens = {
    Screen{G::eTG_SHOP, {P::A_SHOP_BUY, P::A_EXCHANGE_CASHTOPOINT, P::A_CASH_PURCHASE, P::A_SHOP_SPECIAL_ITEM_LIST}},
    Screen{G::eTG_OPEN_PACK, {}},
    Screen{G::eTG_MAILBOX, {P::A_MAIL_LIST, P::A_MAIL_RECV}},
    Screen{G::eTG_RANK_LIST, {P::A_RANK_LIST}},
    Screen{G::eTG_ACHIEVEMENT_POPUP, {P::A_HONOR_RANK_LIST, P::A_ACHIEVEMENT_REWARD}},
    Screen{G::eTG_ADS_REWARD_POPUP, {P::A_ADS_REWARD_LIST, P::A_ADS_REWARD_REWARD}},
    Screen{G::eTG_TEAM_INFO,
           {P::A_TEAMCARD_SWAP, P::A_TEAMCARD_AUTO_SWAP, P::A_TEAMCARD_LEVELUP, P::A_ITEM_EQUIP, P::A_EMBLEM_ITEM_EQUIP,
            P::A_SHOP_BUY}},
    Screen{G::eTG_CHANGE_POSITION, {P::A_TEAMCARD_CHANGE}},
    Screen{G::eTG_CUSTOMIZING, {P::A_ITEM_EQUIP, P::A_TEAMCARD_CUSTOMIZE, P::A_TEAMCARD_CUSTOMIZE_NAME}},
    Screen{G::eTG_OPTION, {P::A_GAMEACCOUNT_UPDATE_GUESTTOMEMBER, P::A_TEAMINFO_COUNTRY}},
    Screen{G::eTG_USER_PROFILE, {P::A_TEAMINFO_TEAMNAME}},
    Screen{G::eTG_MAIN,
           {P::A_REWARD_PACKAGE_UNLOCK, P::A_REWARD_PACKAGE_REDUCTION, P::A_TUTORIAL_END, P::A_EVENT_CHALLENGE_JOIN,
            P::A_MARKET_REVIEW, P::A_ADS_REWARD_LIST, P::A_SHOP_BUY, P::A_STATISTICS_SELECT, P::E_NEW_MAIL,
            P::N_CHECK_ATTENDANCE, P::E_GATHERING_EVENT}},
    Screen{G::eTG_VS_RTPLAY,
           {P::A_BATTLE_SERVER_INFO, P::A_BSERVER_AITEAM_DETAILINFO, P::A_BSERVER_CHANGE_AI_MATCH,
            P::A_BSERVER_CHANGE_CHALLENGE_AI_MATCH, P::A_BSERVER_RTPLAY_ERROR, P::E_BSERVER_MATCH_LEAVE,
            P::E_BSERVER_MATCH_LEAVE_LOST, P::E_BSERVER_MATCH_LOST, P::E_BSERVER_MATCH_LOST_RECOVER}},
};

// The pack openings other screens queue, each with the answer the pack screen then awaits.
struct Opening {
    OPEN_PACKAGE_REQ_TYPE kind;
    const char* orderID;
    P answer;
};
constexpr std::array kOpenings = {
    Opening{OPEN_PACKAGE_REQ_TYPE::E_REWARD, "", P::A_REWARD_PACKAGE_OPEN},
    Opening{OPEN_PACKAGE_REQ_TYPE::E_SHOP, "", P::A_SHOP_PACKAGE_OPEN},
    Opening{OPEN_PACKAGE_REQ_TYPE::E_SHOP, "order-1", P::A_SHOP_PACKAGE_PURCHASE},
    Opening{OPEN_PACKAGE_REQ_TYPE::E_EVENT_CHALLENGE, "", P::A_EVENT_CHALLENGE_REWARD},
    Opening{OPEN_PACKAGE_REQ_TYPE::E_ACHIEVEMENT_REWARD, "", P::A_ACHIEVEMENT_REWARD},
    Opening{OPEN_PACKAGE_REQ_TYPE::E_ADS_REWARD, "", P::A_ADS_REWARD_REWARD},
};

// Queues the opening as the screens that start one do; the pack screen comes up and sends its
// request. Returns the answer it awaits.
P QueueOpening(FuzzClient& client, std::uint8_t choice) {
    const Opening& opening = kOpenings[choice % kOpenings.size()];
    OPEN_PACKAGE_INFO info;
    info.m_bRecvData = true;
    info.m_GetType = opening.kind;
    info.m_Index = static_cast<std::uint8_t>(1 + (choice / kOpenings.size()) % 7);
    info.m_IDValue = 1 + choice / kOpenings.size();
    info.m_OrderID = opening.orderID;
    ItemManager* items = R27_GLOBAL::ITEM_MANAGER();
    while (items->OPEN_PACKAGE_COUNT() > 0) items->ClearOpenPackageInfo();
    items->AddOpenPackage(info);
    client.UI().PushUIEvent(UI_EVENT::eUE_OPENED_PACKAGE_OPEN, 0);
    client.Frames(3);
    return opening.answer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    FuzzClient& client = FuzzClient::Get();
    client.Connect();
    client.Restore();
    const Screen& screen = kScreens[data[0] % kScreens.size()];
    client.CloseOthers(screen.group);
    P packet;
    if (screen.group == G::eTG_OPEN_PACK) {
        client.UI().DestroyUIGroup(G::eTG_OPEN_PACK);
        client.Open(G::eTG_MAIN);
        packet = QueueOpening(client, data[1]);
    } else {
        client.Open(screen.group);
        packet = screen.packets[data[1] % screen.packets.size()];
    }
    client.Connect();  // as the screen's opening may have left it
    client.Deliver(packet, data + 2, size - 2);
    client.Frames(2);
    return 0;
}
