/*
 * Runs short scripts through the harness to check the pointer commands and settle against a small
 * scene of its own. The suite setup registers that scene, two test commands and a dump key once;
 * each test then loads the scene, acts on it and reads the click counters back through /t_clicks.
 * Counters and cell centre hook are global, so they are set afresh before each test.
 */
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "sim/SimScript.h"
#include "content/SceneSetup.h"
#include "platform/Collider2D.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiItem.h"

namespace {

// A scene with two interface buttons (one under a cover) and a clickable spot on the world at
// the centre of "cell" (3, 4), so the pointer commands can be checked end to end.
int gButtonClicks = 0;
int gCoveredClicks = 0;
int gCellClicks = 0;

// Passing a null counter leaves the item without a click handler, which is how the cover is made.
// The handler keeps the pointer itself, so the counter must outlive the item.
UiItem* MakeButton(const std::string& name, int layer, Vec3 at, Vec3 size, int* counter) {
  Object* o = Object::Create(name);
  o->layer = layer;
  o->transform.localPosition = at;
  auto* box = o->AddComponent<BoxCollider2D>();
  box->size = size;
  UiItem* item = o->AddComponent<UiItem>();
  if (counter) item->AddClick([counter] { ++*counter; });
  return item;
}

class SimInputTest : public ScriptFixture {
 protected:
  static void SetUpTestSuite() {
    // The harness's own registrations first: the cell centre below replaces the board's.
    SimCommandGroups::RegisterAll();
    Engine::RegisterScene("t_pointer", [] {
      SceneSetup::MakeWorldCamera(SceneSetup::WORLD_HALF_HEIGHT);
      SceneSetup::MakeInterfaceCamera();
      MakeButton("okButton", Layers::UI, {100, 50, 0}, {80, 40, 1}, &gButtonClicks);
      MakeButton("coveredButton", Layers::UI, {-200, 0, 0}, {80, 40, 1}, &gCoveredClicks);
      MakeButton("cover", Layers::UI, {-200, 0, 0}, {300, 300, 5}, nullptr);
      MakeButton("cellSpot", Layers::Default, {3, 4, 0}, {1, 1, 1}, &gCellClicks);
    });
    // Steps one frame after loading, so a script stands at frame 1 when this command ends; the
    // frame numbers expected below build on that.
    SimCommands::Register("t_load", {"<word>"}, "test: load a scene", [](SimContext& ctx, const SimArgs& a) {
      ctx.engine().LoadSceneNow(a.Str(0));
      ctx.StepFrame();
    });
    SimCommands::Register("t_delay", {"<num>"}, "test: a delayed call", [](SimContext& ctx, const SimArgs& a) {
      ctx.engine().Delay(nullptr, a.Num(0), [] {});
    });
    SimDump::RegisterKey("t_clicks", [](const SimContext&) {
      SimJson j = SimJson::Object();
      j.Set("button", gButtonClicks);
      j.Set("covered", gCoveredClicks);
      j.Set("cell", gCellClicks);
      return j;
    });
  }

  void SetUp() override {
    gButtonClicks = gCoveredClicks = gCellClicks = 0;
    // Cell (x, y) lies at world (x, y, 0), which puts cell (3, 4) right on cellSpot. Indices 0 to
    // 10 are valid; 11 has no centre.
    SimHooks::SetCellCentre([](int x, int y) -> std::optional<Vec3> {
      if (x < 0 || y < 0 || x > 10 || y > 10) return std::nullopt;
      return Vec3(float(x), float(y), 0);
    });
  }
  void TearDown() override { SimHooks::SetCellCentre(nullptr); }

};

TEST_F(SimInputTest, ClickPressesAndReleasesThePointerOverTheButton) {
  // Frame 3 is one frame for the load plus two for the click.
  EXPECT_EQ(Run("t_load t_pointer\nclick okButton\nexpect /t_clicks/button 1\nexpect /frame 3\n"), 0) << err;
  EXPECT_EQ(Run("t_load t_pointer\nclick coveredButton\n"), 1);
  EXPECT_NE(err.find("line 2: click: 'coveredButton' is covered by 'cover'"), std::string::npos) << err;
  EXPECT_EQ(gCoveredClicks, 0);
}

TEST_F(SimInputTest, TapAndThePointerPhasesGoThroughTheCameraToTheCell) {
  // A click counts when press and release both land on the spot: dragging off, or pressing
  // elsewhere first, leaves the count at 2, while dragging away and back makes it 3.
  EXPECT_EQ(Run("t_load t_pointer\n"
                "tap 3 4\nexpect /t_clicks/cell 1\n"
                "tap 5 5\nexpect /t_clicks/cell 1\n"
                "press 3 4\nrelease\nexpect /t_clicks/cell 2\n"
                "press 3 4\ndrag 6 6\nrelease\nexpect /t_clicks/cell 2\n"
                "press 6 6\nrelease 3 4\nexpect /t_clicks/cell 2\n"
                "press 3 4\ndrag 6 6\nrelease 3 4\nexpect /t_clicks/cell 3\n"),
            0)
      << err;
  EXPECT_EQ(Run("t_load t_pointer\ntap 11 0\n"), 1);
  EXPECT_NE(err.find("line 2: tap: no cell (11, 0)"), std::string::npos) << err;
}

TEST_F(SimInputTest, SettleWaitsForDelayedCallsAndGivesUpAfterItsTime) {
  ASSERT_EQ(Run("t_load t_pointer\nt_delay 1\nsettle\ndump\n"), 0) << err;
  auto dump = SimJson::Parse(out);
  ASSERT_TRUE(dump);
  // The call is due one second after it was asked for; settle stops in the frame after it ran.
  int64_t frame = dump->At("/frame")->AsInt();
  // One frame for the load and 60 for the second of delay give 61; up to two more are allowed for
  // settling.
  EXPECT_GE(frame, 1 + 60);
  EXPECT_LE(frame, 1 + 62);

  // The delay of 5 s outlasts the 1 s limit, so settle fails and the echo is not reached.
  EXPECT_EQ(Run("t_load t_pointer\nt_delay 5\nsettle 1\necho after\n"), 1);
  EXPECT_NE(err.find("line 3: settle: not at rest after 1 s: 1 delayed call(s) pending"), std::string::npos) << err;
  EXPECT_EQ(out, "");
}

}  // namespace
