// What a drawn player wears, from part lists of the shipped part and uniform tables: the slots
// follow the fielder's and the batter's dressing orders (glove hand, the catcher's gear, no arm
// bands on a pitcher, guards on the batter only, optional parts only when listed), and the patches
// and caps take the colours of their uniform rows.
#include "app/WindowOutfit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "foundation/R27_GLOBAL.h"
#include "tables/ItemTypes.h"
#include "tables/PlayerCostumeData.h"
#include "tables/SITeamColorTBL.h"
#include "tables/TBLManager.h"
#include "support/match/SampleDataMatchRegistry.h"

namespace ballpark::test {
namespace {

using AE = ATTACH_EQUIP;
using IE = ITEM_EQUIP;
using B = PlayerBones::Bone;
using app::WindowOutfit;

// Part ids of the shipped tables: the home top 60010100 (its uniform row's colour ids 110, 111,
// 110, 114), the cap 60080100 (115, 110, 115, 1), and parts without uniform rows.
constexpr uint32_t kHomeTop = 60010100, kCap = 60080100, kGloveL = 60150001, kGloveR = 60160001, kBatL = 60170001,
                   kBattingGloveL = 60190001, kBattingGloveR = 60200001, kArmbandL = 60210001, kArmbandR = 60220001,
                   kGuardArmL = 60250001, kGuardFootL = 60290001, kCatcherBody = 60110001, kCatcherHelmet = 60120001,
                   kCatcherGlove = 60130001, kShoes = 60140001, kBackName = 60050001, kGoggle = 60330001;

class WindowOutfitTest : public ::testing::Test {
protected:
    void SetUp() override { SetUpSampleDataMatchRegistry(services); }
    void TearDown() override { TearDownSampleDataMatchRegistry(); }

    static Color Row(uint32_t id) { return R27_GLOBAL::TBL_MANAGER()->GetTable<SITeamColorTBL>(TBL::eTBL_SITEAM_COLOR)->GetColor(id); }
    static GameUtil::PartsIDList List(std::initializer_list<std::pair<IE, uint32_t>> parts) {
        GameUtil::PartsIDList list{};
        for (const auto& [slot, id] : parts) list[static_cast<std::size_t>(slot)] = id;
        return list;
    }
    static GameUtil::PartsIDList Everything() {
        return List({{IE::eIE_BODY_H, kHomeTop}, {IE::eIE_CAP, kCap}, {IE::eIE_HELMET, kCap}, {IE::eIE_GLOVE_L, kGloveL},
                     {IE::eIE_GLOVE_R, kGloveR}, {IE::eIE_BAT_L, kBatL}, {IE::eIE_HAND_L, kBattingGloveL},
                     {IE::eIE_HAND_R, kBattingGloveR}, {IE::eIE_ARMBAND_L, kArmbandL}, {IE::eIE_ARMBAND_R, kArmbandR},
                     {IE::eIE_GUARD_ARM_L, kGuardArmL}, {IE::eIE_GUARD_FOOT_L, kGuardFootL},
                     {IE::eIE_CATCHER_BODY, kCatcherBody}, {IE::eIE_CATCHER_HELMET, kCatcherHelmet},
                     {IE::eIE_CATCHER_GLOVE, kCatcherGlove}, {IE::eIE_SHOSE, kShoes}, {IE::eIE_BNAME, kBackName},
                     {IE::eIE_GOGGLE, kGoggle}});
    }
    static std::unique_ptr<PlayerCard> Card(DEF_POSITION position, PLAYER_HAND hand = PLAYER_HAND::ePH_RTRH) {
        auto card = std::make_unique<PlayerCard>();
        card->DEFENSE_POSITION(position);
        card->COSTUME_INFO()->m_HandType = hand;
        return card;
    }

    RecordingMatchServices services;
};

TEST_F(WindowOutfitTest, TheSlotsFollowTheDressingOrders) {
    struct Case {
        const char* who;
        DEF_POSITION position;
        PLAYER_HAND hand;
        bool attacker, batter;
        std::vector<std::pair<AE, B>> worn;  // slot and the bone of its first piece
        std::vector<AE> bare;
    };
    const Case cases[] = {
        {"a right-handed shortstop", DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH, false, false,
         {{AE::eAE_GLOVE, B::eHandL}, {AE::eAE_CAP, B::eHead}, {AE::eAE_ARMBAND_R, B::eUpperArmR}},
         {AE::eAE_BAT, AE::eAE_GUARD_ARM, AE::eAE_CATCHER_BODY}},
        {"a left-handed first baseman", DEF_POSITION::ePDP_1STBASE, PLAYER_HAND::ePH_LTLH, false, false,
         {{AE::eAE_GLOVE, B::eHandR}}, {}},
        {"a left-handed catcher", DEF_POSITION::ePDP_CATCHER, PLAYER_HAND::ePH_LTLH, false, false,
         {{AE::eAE_GLOVE, B::eHandL}, {AE::eAE_CATCHER_BODY, B::eChest}, {AE::eAE_CAP, B::eHead}}, {AE::eAE_CLOGO}},
        {"a pitcher", DEF_POSITION::ePDP_PITCHER, PLAYER_HAND::ePH_RTRH, false, false, {{AE::eAE_GLOVE, B::eHandL}},
         {AE::eAE_ARMBAND_L, AE::eAE_ARMBAND_R}},
        {"the batter", DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH, true, true,
         {{AE::eAE_BAT, B::eHandL}, {AE::eAE_HAND, B::eHandL}, {AE::eAE_GLOVE, B::eHandR},
          {AE::eAE_GUARD_ARM, B::eLowerArmL}, {AE::eAE_GUARD_FOOT, B::eLowerLegL}, {AE::eAE_ARMBAND_L, B::eUpperArmL}},
         {AE::eAE_CATCHER_BODY}},
        {"a runner", DEF_POSITION::ePDP_SSMAN, PLAYER_HAND::ePH_RTRH, true, false, {{AE::eAE_BAT, B::eHandL}},
         {AE::eAE_GUARD_ARM, AE::eAE_GUARD_FOOT}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        const std::unique_ptr<PlayerCard> card = Card(c.position, c.hand);
        const WindowOutfit::Outfit outfit = WindowOutfit::Of(Everything(), *card, TEAM_TYPE::eTM_HOME, c.attacker, c.batter);
        for (const auto& [slot, bone] : c.worn) {
            const WindowOutfit::Piece* piece = outfit.Find(slot);
            ASSERT_NE(piece, nullptr) << Enum<AE>::GetName(slot);
            EXPECT_EQ(piece->bone, bone) << Enum<AE>::GetName(slot);
        }
        for (AE slot : c.bare) EXPECT_EQ(outfit.Find(slot), nullptr) << Enum<AE>::GetName(slot);
    }
}

TEST_F(WindowOutfitTest, PatchesAndCapsTakeTheirUniformRowsColours) {
    const std::unique_ptr<PlayerCard> card = Card(DEF_POSITION::ePDP_SSMAN);
    const WindowOutfit::Outfit fielder = WindowOutfit::Of(Everything(), *card, TEAM_TYPE::eTM_HOME, false, false);
    // The back number over its stroke: eDC_NUMBER2 (111), then eDC_NUMBER1 (110); the belt
    // eDC_NUMBER3 (114); the back name eDC_NAME (110); the cap its own row's eDC_NUMBER1 (115).
    std::vector<Color> top;
    for (const WindowOutfit::Piece& piece : fielder.pieces)
        if (piece.slot == AE::eAE_BODY) top.push_back(piece.color);
    EXPECT_EQ(top, (std::vector<Color>{Row(111), Row(110), Row(114)}));
    EXPECT_EQ(fielder.Find(AE::eAE_BNAME)->color, Row(110));
    EXPECT_EQ(fielder.Find(AE::eAE_CAP)->color, Row(115));
    EXPECT_EQ(fielder.top, WindowOutfit::kHomeCloth);
    // The batter's gloves are the top's eDC_NUMBER2, his helmet its own row's eDC_NUMBER1.
    const WindowOutfit::Outfit batter = WindowOutfit::Of(Everything(), *card, TEAM_TYPE::eTM_HOME, true, true);
    EXPECT_EQ(batter.Find(AE::eAE_HAND)->color, Row(111));
    EXPECT_EQ(batter.Find(AE::eAE_CAP)->color, Row(115));
}

// Optional parts not listed are not worn; without a top there are no number patches, and the cap
// and the cloth are the model's own look.
TEST_F(WindowOutfitTest, AnUnlistedPartIsNotWorn) {
    const std::unique_ptr<PlayerCard> card = Card(DEF_POSITION::ePDP_SSMAN);
    const WindowOutfit::Outfit bare = WindowOutfit::Of(GameUtil::PartsIDList{}, *card, TEAM_TYPE::eTM_AWAY, true, true);
    for (AE slot : {AE::eAE_BODY, AE::eAE_BAT, AE::eAE_GUARD_ARM, AE::eAE_GUARD_FOOT, AE::eAE_GOGGLE, AE::eAE_ARMBAND_L,
                    AE::eAE_BEARD, AE::eAE_BNAME, AE::eAE_GLOVE, AE::eAE_HAND})
        EXPECT_EQ(bare.Find(slot), nullptr) << Enum<AE>::GetName(slot);
    ASSERT_NE(bare.Find(AE::eAE_CAP), nullptr);
    EXPECT_EQ(bare.Find(AE::eAE_CAP)->color, WindowOutfit::kCap);
    EXPECT_EQ(bare.top, WindowOutfit::kAwayCloth);
    EXPECT_EQ(bare.forearms, WindowOutfit::kSkin);
}

}  // namespace
}  // namespace ballpark::test
