/*
 * Restacks the sprite renderers under an object and compares their sorting orders. The fixture
 * builds a root with three child renderers and a stack component, and the tests pass the stack or
 * the root to Helpers, with or without excluded renderers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "foundation/Helpers.h"
#include "foundation/SortingOrderObject.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

namespace {

struct Stack : Component, SortingOrderObject {
  // Counts the calls, so a test can tell that restacking also refreshed the cached orders.
  int cached = 0;
  void ResetSortingOrders() override {}
  void CacheSortingOrders() override { ++cached; }
};

class SortingOrders : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    root = Object::Create("root");
    // The lowest order is in the middle, so taking the first one as the lowest would fail.
    for (int order : {12, 10, 15}) {
      renderers.push_back(Object::Create("part", root)->AddComponent<SpriteRenderer>());
      renderers.back()->sortingOrder = order;
    }
    stack = root->AddComponent<Stack>();
  }
  std::vector<int> Orders() const {
    std::vector<int> out;
    for (auto* r : renderers) out.push_back(r->sortingOrder);
    return out;
  }
  Object* root = nullptr;
  std::vector<SpriteRenderer*> renderers;
  Stack* stack = nullptr;
};

TEST_F(SortingOrders, SetMovesTheLowestToTheBaseAndKeepsDistances) {
  // The lowest, 10, goes to 100, a shift of 90, so 12 becomes 102 and 15 becomes 105. With the
  // middle one excluded next, 102 is the lowest and the shift is -102.
  Helpers::SetSortingOrders(stack, 100);
  EXPECT_EQ(Orders(), (std::vector<int>{102, 100, 105}));
  EXPECT_EQ(stack->cached, 1);
  // An excluded renderer neither moves nor counts as the lowest.
  Helpers::SetSortingOrders(stack, 0, {renderers[1]});
  EXPECT_EQ(Orders(), (std::vector<int>{0, 100, 3}));
}

TEST_F(SortingOrders, AdjustAddsToAllButTheExcluded) {
  Helpers::AdjustSortingOrders(root, 7, {renderers[2]});
  EXPECT_EQ(Orders(), (std::vector<int>{19, 17, 15}));
}

TEST_F(SortingOrders, NothingToRestackIsLoggedNotFatal) {
  Object* bare = Object::Create("bare");
  Helpers::SetSortingOrders(bare->AddComponent<Stack>(), 5);
  EXPECT_EQ(LoggedCount("No renderers to restack on bare", LogLevel::Error), 1);
}

}  // namespace
