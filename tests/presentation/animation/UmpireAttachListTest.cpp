// The equipment part list of an umpire body copied from its template.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "presentation/animation/UmpireAttachList.h"
#include "support/presentation/UmpireFixture.h"

namespace ballpark {
namespace {

// Builds an equipment part list on a copied umpire body and checks which objects its slots hold.
// Two parts are set on a template, the template is instantiated, and the list is built from the
// copy's component, so the slots must point into the copy's own hierarchy.
class UmpireAttachListTest : public test::UmpireFixture {};

TEST_F(UmpireAttachListTest, ACopiedBodyListsItsOwnPartsInEquipmentOrder) {
    GameObject* model = GameObject::CreateTemplate("Umpire");
    auto* parts = model->AddComponent<UmpireAttachList>();
    parts->m_CAP = GameObject::Create("Cap", model->transform());
    parts->m_HAND_R = GameObject::Create("HandR", model->transform());
    GameObject* copy = Object::Instantiate(model);
    const auto& list = copy->GetComponent<UmpireAttachList>()->BuildAttachList();
    // The size is fixed by kPartCount, not by how many parts are set; the indexed reads below rely
    // on it.
    ASSERT_EQ(list.size(), static_cast<size_t>(UmpireAttachList::kPartCount));
    ASSERT_NE(list[0].get(), nullptr);
    EXPECT_EQ(list[0]->transform()->parent(), copy->transform());  // the copy's cap, not the template's
    EXPECT_EQ(list[8]->name(), "HandR");
    // An unset part keeps an empty slot, so the later parts hold their index.
    EXPECT_EQ(list[1].get(), nullptr);
    copy->GetComponent<UmpireAttachList>()->ClearAttachList();
    EXPECT_TRUE(copy->GetComponent<UmpireAttachList>()->ATTACH_LIST().empty());
}

}  // namespace
}  // namespace ballpark
