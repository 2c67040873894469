// The lobby's shop (the lists, the buy, the gold exchange and the gem purchase), mail (the new-mail
// event, the mail box's list and receipt), the rank list, attendance, gathering-event and
// statistics answers, the main lobby's six answers, the pack opening screen's six answers, the
// options and profile screens' team answers and the matching lobby's own battle-server packets (the computer opponent's base record and detail,
// leave, lost-recover and error), on arbitrary bodies: the first byte picks the reader, the rest is
// the body. A body a reader cannot read whole may only raise
// PacketReadError; one it reads gives kinds within their enumerations and slot numbers within the
// seven slots.
#include <algorithm>
#include <cstdlib>

#include "fuzz/FuzzSupport.h"
#include "net/LobbyAnswers.h"
#include "net/PacketReader.h"
#include "net/TeamInfoAnswers.h"
#include "ui/lobby/MainLobbyAnswers.h"
#include "ui/lobby/VsRTPlayAnswers.h"
#include "ui/shop/OpenPackAnswer.h"
#include "ui/social/MailAnswers.h"
#include "ui/social/RankListAnswer.h"

using namespace ballpark;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    if (size < 1) return 0;
    static PacketReader reader;
    reader.DeSerializeStart(std::vector<std::uint8_t>(data + 1, data + size));
    try {
        switch (data[0] % 23) {
            case 0: {
                const ShopSpecialItemListAnswer a = ShopSpecialItemListAnswer::Read(reader);
                if (a.m_Result == 0 && (a.m_ListType < 1 || a.m_ListType > ShopSpecialItemListAnswer::kLastListType))
                    std::abort();
                for (const SpecialShopProduct& p : a.m_Products)
                    if (static_cast<int>(p.m_ShopType) > 5 || static_cast<int>(p.m_ProductType) > 5) std::abort();
                break;
            }
            case 1: {
                const ShopBuyAnswer a = ShopBuyAnswer::Read(reader);
                for (const ITEM_BASE& item : a.m_Items)
                    if (item.m_ContainerType != 0) std::abort();
                if (a.m_Result != 0 && (!a.m_Cards.empty() || !a.m_Items.empty())) std::abort();
                break;
            }
            case 2: NewMailEvent::Read(reader); break;
            case 3: AttendanceNotice::Read(reader); break;
            case 4:
                if (static_cast<int>(GatheringEventNotice::Read(reader).m_EventType) > 4) std::abort();
                break;
            case 5: StatisticsSelectAnswer::Read(reader); break;
            case 6: {
                const RewardPackageUnlockAnswer a = RewardPackageUnlockAnswer::Read(reader);
                if (a.m_Result == 0 && (a.m_SlotIndex < 1 || a.m_SlotIndex > 7 || static_cast<int>(a.m_State) > 3))
                    std::abort();
                break;
            }
            case 7: {
                const RewardPackageReductionAnswer a = RewardPackageReductionAnswer::Read(reader);
                if (a.m_Result == 0 && (a.m_SlotIndex < 1 || a.m_SlotIndex > 7 || static_cast<int>(a.m_State) > 3))
                    std::abort();
                break;
            }
            case 8: {
                const TutorialEndAnswer a = TutorialEndAnswer::Read(reader);
                if (a.m_SlotNumber > 7 || static_cast<int>(a.m_State) > 3) std::abort();
                break;
            }
            case 9: EventChallengeJoinAnswer::Read(reader); break;
            case 10: {
                const MarketReviewAnswer a = MarketReviewAnswer::Read(reader);
                if (a.m_Result != 0 && (a.m_MarketReview != 0 || a.m_Cash != 0)) std::abort();
                break;
            }
            case 11: AdsRewardListAnswer::Read(reader); break;
            case 12: TeamCountryAnswer::Read(reader); break;
            case 13: TeamNameAnswer::Read(reader); break;
            case 15: AIMatchAnswer::Read(reader); break;
            case 16: {
                // The matching lobby's detail reader refuses what runs past the slots.
                try {
                    const OTHERTEAM_DETAIL_ANSWER a = AITeamDetailAnswer::Read(reader);
                    for (const OTHERTEAM_PLAYER& p : a.players)
                        for (uint32_t skill : p.info->m_PositionSkillList)
                            if (skill != 0 && std::count(p.info->m_SkillList.begin(), p.info->m_SkillList.end(), skill))
                                std::abort();
                } catch (...) {
                    if (!PacketReader::IsMalformedPacket(std::current_exception())) std::abort();
                }
                break;
            }
            case 17: MatchLeaveEvent::Read(reader); break;
            case 18: MatchLostRecoverEvent::Read(reader); break;
            case 19: RTPlayErrorAnswer::Read(reader); break;
            case 21: ExchangeCashToPointAnswer::Read(reader); break;
            case 22: CashPurchaseAnswer::Read(reader); break;
            case 20: {
                // The first byte's high bits pick one of the six pack-opening answers.
                static constexpr PACKET_TYPE kPackAnswers[] = {
                    PACKET_TYPE::A_REWARD_PACKAGE_OPEN, PACKET_TYPE::A_SHOP_PACKAGE_OPEN,
                    PACKET_TYPE::A_SHOP_PACKAGE_PURCHASE, PACKET_TYPE::A_EVENT_CHALLENGE_REWARD,
                    PACKET_TYPE::A_ACHIEVEMENT_REWARD, PACKET_TYPE::A_ADS_REWARD_REWARD};
                const PACKET_TYPE eType = kPackAnswers[(data[0] / 21) % 6];
                const OpenPackAnswer a = OpenPackAnswer::Read(reader, eType);
                if (a.m_Result != 0 && (!a.m_Cards.empty() || !a.m_Items.empty())) std::abort();
                if (static_cast<int>(a.m_SlotState) > 3) std::abort();
                for (const ITEM_BASE& item : a.m_Items)
                    if (item.m_ContainerType != 0 || item.m_EquipCardUID != 0) std::abort();
                break;
            }
            default:
                // Selector 14; the first byte's high bits pick the guest-link answer or the mail box's
                // and rank list's answers.
                switch ((data[0] / 23) % 4) {
                    case 1: {
                        const MailListAnswer a = MailListAnswer::Read(reader);
                        if (a.m_Result != 0 && !a.m_Mails.empty()) std::abort();
                        break;
                    }
                    case 2: {
                        const MailRecvAnswer a = MailRecvAnswer::Read(reader);
                        if (a.m_Result != 0 && (!a.m_Items.empty() || !a.m_RemovedMails.empty())) std::abort();
                        break;
                    }
                    case 3: {
                        const RankListAnswer a = RankListAnswer::Read(reader);
                        const bool lists = !a.m_ListA.empty() || !a.m_ListB.empty() || !a.m_ListC.empty();
                        if ((a.m_Result != 0 || a.m_Page > RankListAnswer::kLastPage) && lists) std::abort();
                        break;
                    }
                    default: {
                        const GuestToMemberAnswer a = GuestToMemberAnswer::Read(reader);
                        if (a.m_Result > 1 && (!a.m_AccountName.empty() || a.m_UserIndex != 0)) std::abort();
                        break;
                    }
                }
                break;
        }
    } catch (const PacketReadError&) {
    }
    reader.DeSerializeEnd();
    return 0;
}
