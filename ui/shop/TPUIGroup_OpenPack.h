#pragma once
// TPUIGroup_OpenPack (eTG_OPEN_PACK, 18): the one screen on which every pack is opened. Other
// screens queue a pending opening in the item manager (OPEN_PACKAGE_INFO) and push manager event
// 112; the UI manager builds this screen on the upper canvas and makes it current. The screen
//
//   1. sends the request of the oldest pending opening's kind (seven kinds, six requests);
//   2. reads the answer (OpenPackAnswer) whole, then applies it: gold and gem totals, the cards,
//      the items and the kind's own manager, and lists what was received in the item manager;
//   3. when a received card is new, has the face photos made first (manager event 118, then 119);
//   4. plays the pack: intro, a tap to open, one entry per tap, then the result grid;
//   5. closes through the close event of the kind (113 to 117), or the team-info event (129 to 132)
//      from the grid's team button.
//
// Safety: an error answer, a body that cannot be read whole or names an item the item table lacks,
// no pending opening, or no answer within kAnswerTimeOut shows a popup and closes the screen; a bad
// body applies nothing. An answer arrives only while one is awaited and only of the awaited type.
// A store purchase's stored row (GamePotManager) goes once its answer is read, whatever the result;
// a lost or unreadable answer keeps it, and it is sent again after the next sign-in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/OPEN_PACKAGE_INFO.h"
#include "data/PACK_ITEM_DATA.h"
#include "foundation/AUDIO_CLIP.h"
#include "ui/framework/TPUIGroup.h"
#include "ui/shop/TPU_OpenPackGetItem.h"
#include "ui/shop/TPU_OpenPackResult.h"

namespace ballpark {

class OpenPackAnswer;

class TPUIGroup_OpenPack : public TPUIGroup {
public:
    // The fade of the hide step; the screen itself comes up at once.
    static constexpr float kHideFadeTime = 0.2f;
    // Seconds the screen waits for its answer before it gives up.
    static constexpr float kAnswerTimeOut = 15.0f;
    // The pack of the free, advert and win-ball slots (numbers 5, 6 and 7).
    static constexpr std::uint32_t kFreePackID = 7601;
    static constexpr std::uint32_t kAdsPackID = 7701;
    static constexpr std::uint32_t kWinBallPackID = 7801;
    static constexpr std::uint8_t kLegendGrade = 5;

    TPUI_GROUP UI_GROUP() const override { return TPUI_GROUP::eTG_OPEN_PACK; }
    void Hide(TPUIG_ACTION_EVENT eAction, uint32_t uiParam) override;
    void OnClick(int32_t iButton) override;
    void OnClick(int32_t /*iButton*/, int32_t /*iValue*/) override {}
    void OnUpdate() override;
    void OnUIEvent(UI_EVENT eEvent, uint32_t uiParam) override;
    bool OnProcessPacket(PACKET_TYPE ePacketType) override;

    Transform* TR() const { return ROOT(); }
    void SetUILock(bool bLock) { SetLock(bLock); }
    void OnHide();
    void FadeIn(float duration) { Fade(0.0f, 1.0f, duration); }
    void FadeOut(float duration) { Fade(1.0f, 0.0f, duration); }
    // Copies the opened-pack list and shows the pack of the pack table id (then resets it to 0).
    void FillData();
    // Pushes the close event of the pending opening's kind and drops that opening; plays the
    // closing sound in every case.
    void CloseOpenPack();
    void OnUIInitializeEnd();
    void RefreshEventGroup() {}

    bool _REQ_REWARD_PACK_OPEN(std::uint8_t index, std::uint8_t useGem);
    bool _REQ_SHOP_PACKAGE_OPEN(std::uint32_t itemUID);
    bool _REQ_SHOP_PACKAGE_PURCHASE(std::uint32_t shopUID, const std::string& orderID);
    bool _REQ_EVENT_CHALLENGE_REWARD(std::uint8_t leagueID);
    bool _REQ_LAST_EVENT_CHALLENGE_REWARD(std::uint8_t leagueID);
    bool _REQ_ACHIEVEMENT_REWARD(std::uint32_t achievementUID);
    bool _REQ_ADS_REWARD_REWARD(std::uint32_t adsRewardUID);

    // What the screen holds, for its owner's checks.
    const std::vector<PACK_ITEM_DATA>& PACK_ITEM_LIST() const { return m_PackItemList; }
    std::int32_t REMAIN_ITEM_COUNT() const { return m_RemainItemCount; }
    bool IS_INTRO() const { return m_bIntro; }
    const TPU_OpenPackGetItem& GET_ITEM() const { return m_GetItem; }

protected:
    void BindUIObjects(Transform* root) override;
    float FadeTime() const override { return 0.0f; }

private:
    // The league record an event reward request names.
    struct EventReward {
        std::uint8_t leagueType = 0;
        std::uint32_t leagueID = 0;
        std::uint8_t clearLevel = 0;
    };
    bool SendEventReward(const std::optional<EventReward>& reward);
    void Tap();
    void RevealEntry(bool bFirst);
    void Play(AUDIO_CLIP eClip) const;
    // Sends nothing more and waits for that answer from now on.
    void AwaitAnswer(PACKET_TYPE eAnswer);
    // A popup with the text, then the close of the pending opening (or to the lobby without one).
    void CloseWithPopup(const std::string& text);
    void CloseWithoutOpening();
    // Applies a read answer; false when it was refused (its popup shown, the screen closing).
    void ApplyAnswer(const OpenPackAnswer& answer);
    bool HandleResult(const OpenPackAnswer& answer);
    void ApplyMiddle(const OpenPackAnswer& answer);
    void ApplyAchievement(const OpenPackAnswer& answer);

    TPU_OpenPackGetItem m_GetItem;
    TPU_OpenPackResult m_Result;
    std::vector<PACK_ITEM_DATA> m_PackItemList;
    std::int32_t m_RemainItemCount = 0;
    bool m_bIntro = false;

    bool m_bWaitAnswer = false;
    PACKET_TYPE m_eAwaitedAnswer{};
    float m_fWaitStart = 0.0f;
    std::string m_OrderID;  // the store order the purchase request redeems
};

}  // namespace ballpark
