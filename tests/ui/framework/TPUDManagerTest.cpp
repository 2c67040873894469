// The UI data store: the common record made on first use, and the refusals.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Console.h"
#include "ui/framework/TPUDManager.h"

namespace ballpark {
namespace {

using engine::LogLevel;

// A record of a type other than the common one. It overrides just the type query, which is enough
// to fill a key that the store does not fill by itself.
struct RTPlayData : TPUIData {
    TPUI_DATATYPE GetUIDataType() const override { return TPUI_DATATYPE::eTPUD_RTPLAY; }
};

constexpr int32_t kCommon = static_cast<int32_t>(TPUI_DATATYPE::eTPUD_COMMON);
constexpr int32_t kRTPlay = static_cast<int32_t>(TPUI_DATATYPE::eTPUD_RTPLAY);

TEST(TPUDManagerTest, TheCommonRecordIsMadeOnceAndOtherMissingKeysGiveNone) {
    TPUDManager store;
    EXPECT_EQ(store.GetUIData(kRTPlay), nullptr);
    // Looked up after the get above, so this also shows that a refused get leaves no empty entry
    // behind.
    EXPECT_EQ(store.FindUIData(kRTPlay), nullptr);
    TPUIData* common = store.GetUIData(kCommon);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(common->GetUIDataType(), TPUI_DATATYPE::eTPUD_COMMON);
    EXPECT_EQ(store.GetUIData(kCommon), common);
    EXPECT_EQ(static_cast<TPUD_Common*>(common)->COMMON_UIEVENT(), UI_EVENT::eUE_NONE);
}

TEST(TPUDManagerTest, APresentKeyOrAnAbsentOneIsLoggedAndRefused) {
    TPUDManager store;
    engine::ConsoleCapture console;
    EXPECT_TRUE(store.AddUIData(kRTPlay, std::make_unique<RTPlayData>()));
    // Borrowed pointer: the store took the record over with the unique_ptr. It is kept to prove
    // that the refused add does not replace the first record.
    TPUIData* first = store.FindUIData(kRTPlay);
    EXPECT_FALSE(store.AddUIData(kRTPlay, std::make_unique<RTPlayData>()));
    EXPECT_TRUE(console.Contains(LogLevel::Error, "AddUIData, Already has Key uiDataIndex = eTPUD_RTPLAY"));
    EXPECT_EQ(store.FindUIData(kRTPlay), first);

    EXPECT_TRUE(store.ClearUIData(kRTPlay));
    EXPECT_FALSE(store.ClearUIData(kRTPlay));
    // The key is printed here as a number, not as the enumerator's name, so the text also ties
    // eTPUD_RTPLAY to 2.
    EXPECT_TRUE(console.Contains(LogLevel::Error, "ClearUIData, ClearKey not Exist!! uiDataIndex = 2"));
    store.GetUIData(kCommon);
    store.Destroy();
    // Checked with the find, because a get would make the common record anew.
    EXPECT_EQ(store.FindUIData(kCommon), nullptr);
}

}  // namespace
}  // namespace ballpark
