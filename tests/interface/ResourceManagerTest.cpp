/*
 * Checks how costs are written out and how gained resources reach their counters. A normal gain
 * counts towards the value at once, while a token flies to the counter and the label waits for it;
 * an instant gain skips the flight. The tests therefore compare value, label and logged reminder
 * texts at chosen moments. Init() has to run before any gain, because it registers the counters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupFixture.h"
#include "effects/ObjectDisplay.h"
#include "foundation/Helpers.h"
#include "interface/Cost.h"
#include "interface/GainedResourceObject.h"
#include "interface/ResourceDef.h"
#include "interface/ResourceDisplay.h"
#include "interface/ResourceManager.h"
#include "platform/TextLabel.h"

namespace {

// Amounts of zero or less are left out, and the order is that of the types, not of the arguments:
// Cost(3, 2) is 3 money and 2 wood, yet wood comes first. In the mixed cost the -2 keys vanish,
// and fire, which has no code of its own, reads {?}1.
TEST(CostTest, TheResourceStringListsPositiveAmountsInTypeOrder) {
  struct Case {
    Cost cost;
    std::string coded;
  };
  Cost mixed;
  mixed.Set(ResourceType::Fire, 1);
  mixed.Set(ResourceType::VictoryPoints, 4);
  mixed.Set(ResourceType::Key, -2);
  const std::vector<Case> cases = {
      {Cost(3, 2), "{W}2  {M}3"},
      {Cost(5, ResourceType::VictoryPoints), "{VP}5"},
      {mixed, "{VP}4  {?}1"},
      {Cost(), ""},
      {Cost(0, -1), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coded);
    EXPECT_EQ(c.cost.CodedString(), c.coded);
    EXPECT_EQ(c.cost.HasCost(), !c.coded.empty());
    EXPECT_EQ(c.cost.ResourceString(), Helpers::AddIcons(c.coded));
    // An empty cost gives an empty string, without the "Cost: " in front.
    EXPECT_EQ(c.cost.CostString(), c.coded.empty() ? "" : "Cost: " + Helpers::AddIcons(c.coded));
  }
  // Even an empty cost holds an entry for each of its ten types, so the size says nothing about
  // whether there is anything to pay.
  EXPECT_EQ(Cost().dict.size(), 10u);
}

TEST(ResourceDefTest, PicturesAndCodesFollowTheType) {
  EXPECT_EQ(ResourceDef::GetResourceSprite(ResourceType::Money), "crown-coin");
  EXPECT_EQ(ResourceDef::GetResourceSprite(static_cast<ResourceType>(7)), "question");
  EXPECT_EQ(ResourceDef::GetResourceSprite(ResourceType::Wild), "asterisk");
  EXPECT_EQ(ResourceDef::GetTextCode(ResourceType::Water), "{?}");
  EXPECT_TRUE(ResourceDef::IsCompletionResource(ResourceType::VictoryPoints));
  EXPECT_FALSE(ResourceDef::IsCompletionResource(ResourceType::Wood));
}

class ResourceManagerTest : public PopupFixture {
 protected:
  // The root stays inactive until the manager, the display and both counters are in place, so that
  // no component starts up before its fields are set.
  void SetUp() override {
    PopupFixture::SetUp();
    Object* root = Object::Create("Resources");
    root->layer = Layers::UI;
    root->SetActive(false);
    manager = root->AddComponent<ResourceManager>();
    manager->objectDisplay = root->AddComponent<ObjectDisplay>();
    vp = MakeCounter(root, ResourceType::VictoryPoints, {500, 300, 0});
    wood = MakeCounter(root, ResourceType::Wood, {500, 250, 0});
    root->SetActive(true);
  }
  // Call this while the parent is inactive, because type and label are filled in after the
  // component is added.
  ResourceDisplay* MakeCounter(Object* parent, ResourceType type, Vec3 at) {
    Object* o = Object::Create("Counter", parent);
    o->layer = Layers::UI;
    o->transform.localPosition = at;
    auto* d = o->AddComponent<ResourceDisplay>();
    d->resourceType = type;
    d->textLabel = o->AddComponent<TextLabel>();
    return d;
  }
  // Returns the amounts in the order they were logged, including texts that are no longer on
  // screen. The prefix is 15 characters long, hence the substr.
  std::vector<std::string> Reminders() const {
    std::vector<std::string> out;
    for (auto& [l, m] : logged)
      if (m.rfind("Reminder Text: ", 0) == 0) out.push_back(m.substr(15));
    return out;
  }
  // Counts the labels that exist right now, where Reminders() counts every text so far; together
  // they tell one label that changes from several labels.
  int ReminderLabels() {
    int n = 0;
    for (TextLabel* t : engine->FindObjectsOfType<TextLabel>())
      if (t->object()->name == "ReminderText") ++n;
    return n;
  }

  ResourceManager* manager = nullptr;
  ResourceDisplay* vp = nullptr;
  ResourceDisplay* wood = nullptr;
};

TEST_F(ResourceManagerTest, WithoutAnObjectDisplayInitLogsAndRegistersNothing) {
  manager->objectDisplay.Reset();
  manager->Init();
  EXPECT_EQ(LoggedCount("No objectDipslay set in resource manager"), 1);
  EXPECT_TRUE(manager->resourceDisplays.empty());
}

// The two gains add up to 3 + 7 = 10, which reaches the maximum. Wood has no completion value, so
// its counter shows a bare number.
TEST_F(ResourceManagerTest, AVictoryPointCounterReadsValueOverMaximum) {
  manager->Init();
  manager->SetCompletionValue(ResourceType::VictoryPoints, 10);
  manager->GainInstant(ResourceType::VictoryPoints, 3);
  EXPECT_EQ(vp->textLabel->text, "3/10");
  EXPECT_FALSE(manager->IsMax(ResourceType::VictoryPoints));
  manager->GainInstant(ResourceType::VictoryPoints, 7);
  EXPECT_TRUE(manager->IsMax(ResourceType::VictoryPoints));
  EXPECT_EQ(wood->textLabel->text, "0");
}

TEST_F(ResourceManagerTest, GainsInARowShowOneGrowingText) {
  manager->Init();
  for (int i = 0; i < 3; ++i) manager->Gain(ResourceType::Wood, 1, false, Vec3{-300, -200, 0});
  // Pending gains already count, the counter waits for the tokens.
  EXPECT_EQ(manager->GetValue(ResourceType::Wood), 3);
  EXPECT_EQ(wood->textLabel->text, "0");
  // One second in, the tokens have left x = -300 and passed the middle on their way to the counter
  // at x = 500, but have not landed.
  Seconds(1);
  auto tokens = engine->FindObjectsOfType<GainedResourceObject>();
  ASSERT_EQ(tokens.size(), 3u);
  // Flying to the counter.
  EXPECT_GT(tokens[0]->transform().position().x, 0);
  Seconds(1.2);
  // Each arrival adds to a running total, so the texts read +1, +2, +3 and not +1 three times, all
  // in the one label.
  EXPECT_EQ(Reminders(), (std::vector<std::string>{"+1", "+2", "+3"}));
  EXPECT_EQ(ReminderLabels(), 1);
  EXPECT_EQ(wood->textLabel->text, "3");
  EXPECT_EQ(manager->GetValue(ResourceType::Wood), 3);
  // The running total is back at 0 by now, so a later gain starts its text afresh.
  EXPECT_EQ(manager->totalGained[ResourceType::Wood], 0);
}

TEST_F(ResourceManagerTest, IncomingGainsTakenAtOnceAreNotCountedAgain) {
  manager->Init();
  manager->Gain(ResourceType::Wood, 2, false, Vec3{-300, -200, 0});
  manager->Gain(ResourceType::Wood, 5, false, Vec3{-300, -200, 0});
  // Takes both pending gains, 2 + 5 = 7, out of the manager and returns the sum. The value falls
  // to 0, so it is up to the caller to use the amount.
  EXPECT_EQ(manager->CovertIncomingIntoValuesNow(ResourceType::Wood), 7);
  EXPECT_EQ(manager->GetValue(ResourceType::Wood), 0);
  // Longer than the 2.2 seconds in which the tokens of the test above land, so a gain that was
  // still on its way would have shown up.
  Seconds(2.5);
  EXPECT_TRUE(Reminders().empty());
  EXPECT_EQ(manager->GetValue(ResourceType::Wood), 0);
}

// Cost takes money first and wood second. With 4 wood and 2 money, Cost(2, 3) can be paid and
// leaves 1 wood and 0 money, while Cost(3, 3) fails on money alone.
TEST_F(ResourceManagerTest, PayingAndAffording) {
  manager->Init();
  manager->GainInstant(ResourceType::Wood, 4);
  manager->GainInstant(ResourceType::Money, 2);
  EXPECT_TRUE(manager->CanAfford(Cost(2, 3)));
  EXPECT_FALSE(manager->CanAfford(Cost(3, 3)));
  manager->Pay(Cost(2, 3));
  EXPECT_EQ(manager->GetValue(ResourceType::Wood), 1);
  EXPECT_EQ(manager->GetValue(ResourceType::Money), 0);
  // A gain of nothing must not send a token flying.
  manager->Gain(ResourceType::Money, 0);
  EXPECT_TRUE(engine->FindObjectsOfType<GainedResourceObject>().empty());
}

}  // namespace
