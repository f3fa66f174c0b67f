/*
 * Checks how a Singleton class finds, adopts, creates and drops its one instance. The instance
 * sits in a slot per class: EnsureExists fills it, Instance reads it or adopts an object standing
 * in the scene, and Unload empties it. The tests count live objects and hold Refs to tell an
 * emptied slot from a destroyed object.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "foundation/Singleton.h"

// EnsureExists names the object it makes after this class, so renaming the class breaks the name
// checks below.
class FoundationTestManager : public Singleton<FoundationTestManager> {};
class OtherTestManager : public Singleton<OtherTestManager> {};

namespace {

class SingletonTest : public EngineFixture {
 protected:
  size_t LiveObjects() const {
    size_t n = 0;
    for (Object* o : engine.AllObjects())
      if (o && !o->IsDestroyed()) ++n;
    return n;
  }
};

TEST_F(SingletonTest, EnsureExistsCreatesAnObjectNamedAfterTheTypeOnce) {
  FoundationTestManager::EnsureExists(nullptr);
  FoundationTestManager& a = FoundationTestManager::Instance();
  EXPECT_EQ(a.object()->name, "FoundationTestManager");
  FoundationTestManager::EnsureExists(nullptr);
  EXPECT_EQ(&FoundationTestManager::Instance(), &a);
  EXPECT_EQ(LiveObjects(), 1u);
  // Another singleton class has a slot of its own.
  OtherTestManager::EnsureExists(nullptr);
  EXPECT_NE(static_cast<Component*>(&OtherTestManager::Instance()), static_cast<Component*>(&a));
}

TEST_F(SingletonTest, AskingForAManagerTheSceneDoesNotHaveIsAClearError) {
  // Find reports a missing manager as null and creates nothing, whereas Instance ends the process
  // with a message.
  EXPECT_EQ(FoundationTestManager::Find(), nullptr);
  EXPECT_EQ(LiveObjects(), 0u);
  EXPECT_DEATH(FoundationTestManager::Instance(), "No FoundationTestManager in the scene");
}

TEST_F(SingletonTest, HasPrivateInstanceNeverCreatesOrAdopts) {
  EXPECT_FALSE(FoundationTestManager::HasPrivateInstance());
  EXPECT_EQ(LiveObjects(), 0u);
  auto* standing = Object::Create("standing")->AddComponent<FoundationTestManager>();
  // HasPrivateInstance is true for a component standing in the scene although the slot is still
  // empty, as GetPrivateInstance shows.
  EXPECT_TRUE(FoundationTestManager::HasPrivateInstance());
  EXPECT_EQ(FoundationTestManager::GetPrivateInstance(), nullptr);
  // Adopted lazily, on the first Instance.
  EXPECT_EQ(&FoundationTestManager::Instance(), standing);
}

TEST_F(SingletonTest, UnloadEmptiesTheSlotAtOnceAndTheObjectGoesAtTheFrameEnd) {
  FoundationTestManager::EnsureExists(nullptr);
  Ref<FoundationTestManager> first = &FoundationTestManager::Instance();
  FoundationTestManager::Unload(false);
  EXPECT_EQ(FoundationTestManager::GetPrivateInstance(), nullptr);
  EXPECT_TRUE(first);
  Frames(1);
  EXPECT_FALSE(first);
  FoundationTestManager::EnsureExists(nullptr);
  FoundationTestManager& second = FoundationTestManager::Instance();
  EXPECT_FALSE(second.IsDestroyed());
  EXPECT_NE(first.Get(), &second);

  Ref<FoundationTestManager> third = &second;
  // With true, the object is destroyed within the call, with no frame needed.
  FoundationTestManager::Unload(true);
  EXPECT_FALSE(third);
  // An empty slot stays empty.
  FoundationTestManager::Unload(false);
  EXPECT_EQ(FoundationTestManager::GetPrivateInstance(), nullptr);
}

TEST_F(SingletonTest, TwoStandingObjectsAreLoggedAndAFreshOneMade) {
  auto* a = Object::Create("a")->AddComponent<FoundationTestManager>();
  auto* b = Object::Create("b")->AddComponent<FoundationTestManager>();
  // With two candidates neither is chosen: Find gives null and EnsureExists makes a third object.
  // The calls log two errors in all.
  EXPECT_EQ(FoundationTestManager::Find(), nullptr);
  FoundationTestManager::EnsureExists(nullptr);
  FoundationTestManager& made = FoundationTestManager::Instance();
  EXPECT_EQ(LoggedCount("Two objects of same type", LogLevel::Error), 2);
  EXPECT_NE(&made, a);
  EXPECT_NE(&made, b);
  EXPECT_EQ(made.object()->name, "FoundationTestManager");
}

TEST_F(SingletonTest, CreationClearsAndQuitSetsTheShuttingDownFlag) {
  // The flag starts as true so that its clearing shows. It is static, so the last line puts it
  // back for later tests.
  Helpers::isShuttingDown() = true;
  FoundationTestManager::EnsureExists(nullptr);
  EXPECT_FALSE(Helpers::isShuttingDown());
  engine.Quit();
  EXPECT_TRUE(Helpers::isShuttingDown());
  Helpers::isShuttingDown() = false;
}

}  // namespace
