/*
 * Drives the engine frame by frame at 1/60 s and checks when component callbacks, deferred
 * destruction, delayed calls and scene loads take effect. Components that record their callbacks
 * append to one shared list, which the tests compare with the expected sequence after stepping.
 * The tests rely on the difference between what happens inside a call, such as waking on an active
 * object, and what waits for a step, such as Start or a deferred destroy. References are held
 * across steps to see when their targets go. The last tests cover transforms and searching by
 * type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Findable.h"
#include "platform/Session.h"
#include "platform/Object.h"

namespace {
// Shared by all recorders and outliving each test, so the fixture empties it before a test starts.
std::vector<std::string> gCalls;

class Recorder : public Component {
 public:
  // Read at the moment of each callback, so changing it later affects later entries but not those
  // already recorded.
  std::string tag = "r";
  void Awake() override { gCalls.push_back(tag + ":Awake"); }
  void OnEnable() override { gCalls.push_back(tag + ":OnEnable"); }
  void Start() override { gCalls.push_back(tag + ":Start"); }
  void Update() override { gCalls.push_back(tag + ":Update"); }
  void LateUpdate() override { gCalls.push_back(tag + ":LateUpdate"); }
  void OnDisable() override { gCalls.push_back(tag + ":OnDisable"); }
  void OnDestroy() override { gCalls.push_back(tag + ":OnDestroy"); }
  void OnApplicationQuit() override { gCalls.push_back(tag + ":Quit"); }
};

// These two form a base and a derived findable type, so that a search for the base can be checked
// to return the derived one as well.
class Screen : public Findable {};
class EndScreen : public Screen {};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { gCalls.clear(); }
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
  }
  // Declared before the engine: members are destroyed in reverse order, so the session outlasts
  // it.
  Session session;
  Engine engine;
};
}  // namespace

TEST_F(EngineTest, LifecycleRunsInOrderAcrossFrames) {
  Object* o = Object::Create("a");
  o->AddComponent<Recorder>();
  // Awake and OnEnable have run inside AddComponent, as the object is active; Start waits for the
  // first step.
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
  gCalls.clear();
  o->SetActive(false);
  o->SetActive(true);
  // The destroy is deferred, so the object still gets its Update and LateUpdate in the next step,
  // and OnDisable and OnDestroy come after them. Start does not run a second time after the
  // reactivation.
  Object::Destroy(o);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r:OnDisable", "r:OnEnable"}));
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r:OnDisable", "r:OnEnable", "r:Update", "r:LateUpdate", "r:OnDisable",
                                              "r:OnDestroy"}));
}

TEST_F(EngineTest, ComponentsOnInactiveObjectsWakeWhenActivated) {
  Object* o = Object::Create("a");
  // Must come before AddComponent, or Awake and OnEnable would run at once.
  o->SetActive(false);
  o->AddComponent<Recorder>();
  Step();
  EXPECT_TRUE(gCalls.empty());
  o->SetActive(true);
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

TEST_F(EngineTest, UpdatesRunInCreationOrder) {
  // The tag is set after AddComponent returns, so Awake and OnEnable are still recorded as "r".
  // The list is cleared after the first step, which leaves one frame with the proper tags.
  for (const char* tag : {"x", "y", "z"}) Object::Create(tag)->AddComponent<Recorder>()->tag = tag;
  Step();
  gCalls.clear();
  Step();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"x:Update", "y:Update", "z:Update", "x:LateUpdate", "y:LateUpdate",
                                              "z:LateUpdate"}));
}

TEST_F(EngineTest, RefIsEmptyOnlyAfterDeferredDestructionEnds) {
  Object* parent = Object::Create("parent");
  Object* child = Object::Create("child", parent);
  Recorder* r = child->AddComponent<Recorder>();
  Ref<Object> refParent(parent), refChild(child);
  Ref<Recorder> refComp(r);
  Object::Destroy(parent);
  // Deferred: still there until the end of the frame, but marked as going.
  EXPECT_TRUE(refParent);
  // Destroying the parent marks the child too, though the child was never passed to Destroy.
  EXPECT_TRUE(refChild->IsDestroyed());
  Step();
  EXPECT_FALSE(refParent);
  EXPECT_FALSE(refChild);
  EXPECT_FALSE(refComp);
  EXPECT_TRUE(refComp == nullptr);
}

TEST_F(EngineTest, DestroyImmediateEmptiesRefsAtOnce) {
  Object* o = Object::Create("a");
  o->AddComponent<Recorder>();
  Ref<Object> ref(o);
  Object::DestroyImmediate(o);
  EXPECT_FALSE(ref);
  EXPECT_EQ(gCalls.back(), "r:OnDestroy");
  Step();  // nothing left to touch
}

TEST_F(EngineTest, HandleSlotsAreReusedWithoutReviving) {
  Object* a = Object::Create("a");
  Ref<Object> stale(a);
  Object::DestroyImmediate(a);
  Object* b = Object::Create("b");  // may reuse a's slot
  // Even if b takes over the slot, the old reference must stay empty rather than point to b.
  EXPECT_FALSE(stale);
  EXPECT_TRUE(Ref<Object>(b));
}

TEST_F(EngineTest, DestroyingOneComponentKeepsTheObject) {
  Object* o = Object::Create("a");
  Recorder* r = o->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  Object::DestroyComponent(r);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(Ref<Object>(o));
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST_F(EngineTest, DelayedCallsFollowTheirHost) {
  Object* host = Object::Create("host");
  Recorder* r = host->AddComponent<Recorder>();
  std::vector<std::string> ran;
  engine.Delay(r, 0, [&] { ran.push_back("zero"); });
  Step();  // a delay of 0 runs on the next frame, not in the frame it was asked in
  EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));

  // Waits ending in the same frame run in the order they started.
  engine.Delay(r, 0.1, [&] { ran.push_back("first"); });
  engine.Delay(r, 0.1, [&] { ran.push_back("second"); });
  // Six steps of 1/60 s add up to the 0.1 s wait.
  Step(6);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "first", "second"}));

  // A deactivated host cancels its waits; reactivating does not bring them back.
  engine.Delay(r, 0.05, [&] { ran.push_back("deactivated"); });
  host->SetActive(false);
  host->SetActive(true);
  // Ten frames are about 0.17 s, well past the 0.05 s wait, so a call that had survived would show
  // up in the list.
  Step(10);
  // A destroyed host never runs its waits.
  engine.Delay(r, 0.05, [&] { ran.push_back("destroyed"); });
  Object::Destroy(host);
  Step(10);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "first", "second"}));
}

TEST_F(EngineTest, DelayedCallWaitsItsTimeInGameTimeOrRealTime) {
  Recorder* r = Object::Create("host")->AddComponent<Recorder>();
  int game = 0, real = 0;
  // At half speed a frame adds 1/120 s of game time, so 0.5 s takes 60 frames; in real time it
  // takes 30. The 80 steps cover both.
  engine.timeScale = 0.5f;
  engine.Delay(r, 0.5, [&] { game = int(engine.frameCount()); });
  engine.Delay(r, 0.5, [&] { real = int(engine.frameCount()); }, true);
  Step(80);
  EXPECT_EQ(real, 30);
  EXPECT_EQ(game, 60);
}

namespace {
class Survivor : public Component {
 public:
  // Runs within AddComponent on an active object, so the object is already protected when a later
  // load clears the scene.
  void Awake() override { object()->DontDestroyOnLoad(); }
};
}  // namespace

TEST_F(EngineTest, SceneLoadAtEndOfFrameKeepsSurvivors) {
  int built = 0;
  Engine::RegisterScene("test-scene", [&] {
    ++built;
    Object::Create("scene-object");
  });
  engine.LoadSceneNow("test-scene");
  Ref<Object> survivor(Object::Create("keeper"));
  survivor->AddComponent<Survivor>();
  Ref<Object> first(engine.FindObject("scene-object"));
  ASSERT_TRUE(first);
  Step();
  bool stillThereAfterAsking = false;
  // Hosted on the survivor, and run during the next step, so the load is asked for in the middle
  // of a frame.
  engine.Delay(survivor->GetComponent<Survivor>(), 0, [&] {
    engine.LoadScene("test-scene");
    stillThereAfterAsking = bool(first);  // loading waits for the end of the frame that asked
  });
  Step();
  EXPECT_TRUE(stillThereAfterAsking);
  EXPECT_FALSE(first);
  EXPECT_TRUE(survivor);
  // Built once by LoadSceneNow and once by the load at the end of the frame.
  EXPECT_EQ(built, 2);
  EXPECT_NE(engine.FindObject("scene-object"), nullptr);
  EXPECT_EQ(engine.ActiveSceneName(), "test-scene");
}

namespace {
// On leaving, asks for another object to go: one that may be in the same scene and go with it.
class TakesAlongOnLeaving : public Component {
 public:
  Ref<Object> other;
  void OnDestroy() override { Object::Destroy(other.Get()); }
};
}  // namespace

// A scene that goes at the end of a frame may ask, while it goes, for one of its own objects to
// be destroyed; that object goes with the scene, and nothing of it is touched afterwards. (An
// address-checked build shows a read of it after it was freed.)
TEST_F(EngineTest, ADestroyAskedForWhileASceneGoesDiesWithTheScene) {
  Engine::RegisterScene("taking-scene", [] {
    Object* first = Object::Create("first");
    auto* taker = first->AddComponent<TakesAlongOnLeaving>();
    Object* second = Object::Create("second");
    // The target sits below a different root than the taker, so it is not destroyed merely as the
    // taker's own child.
    taker->other = Object::Create("second-child", second);
  });
  engine.LoadSceneNow("taking-scene");
  Step();
  Object* keeper = Object::Create("keeper");
  keeper->AddComponent<Survivor>();
  engine.Delay(keeper->GetComponent<Survivor>(), 0, [&] { engine.LoadScene("taking-scene"); });
  // The first step runs the delayed call and the load; the further two would bring out a leftover
  // destroy request.
  Step(3);
  // This is the child made by the second build of the scene.
  EXPECT_NE(engine.FindObject("second-child"), nullptr);
  EXPECT_EQ(engine.ActiveSceneName(), "taking-scene");
}

TEST_F(EngineTest, QuitCallsEveryComponentOnce) {
  Object::Create("a")->AddComponent<Recorder>();
  engine.Quit();
  engine.Quit();
  EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "r:Quit"), 1);
}

TEST_F(EngineTest, TransformsComposeThroughParents) {
  Object* p = Object::Create("p");
  p->transform.localPosition = {10, 0, 0};
  p->transform.localScale = {2, 2, 1};
  p->transform.localEulerAngles = {0, 0, 90};
  Object* c = Object::Create("c", p);
  c->transform.localPosition = {1, 0, 0};
  // Scale, then rotation, then offset: (1,0,0) doubles to (2,0,0), turns 90 degrees to (0,2,0) and
  // moves to (10,2,0).
  Vec3 w = c->transform.position();
  EXPECT_NEAR(w.x, 10, 1e-4);
  EXPECT_NEAR(w.y, 2, 1e-4);
  // Setting a world position has to undo the parent's transform: world (0,0,0) corresponds to
  // local (0,5,0) here.
  c->transform.SetPosition({0, 0, 0});
  EXPECT_NEAR(c->transform.position().x, 0, 1e-4);
  EXPECT_NEAR(c->transform.position().y, 0, 1e-4);
}

TEST_F(EngineTest, FindingAFindableTypeSeesWhatAScanOfEveryComponentSees) {
  Object* shown = Object::Create("shown");
  Screen* a = shown->AddComponent<Screen>();
  Object* hidden = Object::Create("hidden");
  Screen* b = hidden->AddComponent<Screen>();
  hidden->SetActive(false);
  Object* child = Object::Create("child", shown);
  EndScreen* c = child->AddComponent<EndScreen>();
  Object* gone = Object::Create("gone");
  gone->AddComponent<EndScreen>();
  Object::Create("other")->AddComponent<Recorder>();
  Step();
  Object::Destroy(gone);
  Step();
  // By default the inactive b is left out, while c counts as a Screen through its base class; the
  // destroyed one is gone from both searches.
  EXPECT_EQ(engine.FindObjectsOfType<Screen>(), (std::vector<Screen*>{a, c}));
  EXPECT_EQ(engine.FindObjectsOfType<Screen>(true), (std::vector<Screen*>{a, b, c}));
  EXPECT_EQ(engine.FindObjectsOfType<EndScreen>(true), (std::vector<EndScreen*>{c}));
  // Deactivating the parent also hides c on the child, so nothing is left to find.
  shown->SetActive(false);
  EXPECT_TRUE(engine.FindObjectsOfType<Screen>().empty());
  // Only the findable ones are in their registry.
  size_t registered = 0;
  // Null entries are skipped, which leaves a, b and c; the Recorder is not counted.
  for (Component* r : engine.Registered(ComponentKind::Findable)) registered += r != nullptr;
  EXPECT_EQ(registered, 3u);
}
