// welko-sim's view of the menu scene and the end of a match: the `screen` key names the shown
// menu screen, the `endScreen` key the shown end screen of the match ("Victory", "Defeat" or
// "Rank") and whether its OK button takes clicks, the `controls` key what the controls screen
// shows: its message and each action's two key labels.
// The menu's own buttons are clicked by their object names: MenuPlay, MenuStats, MenuSettings,
// MenuHelp, MenuStudio, MenuQuit; PlayRanked, PlayPlacement; SettingsMuteSound,
// SettingsMuteMusic, SettingsQuickPlay, SettingsSetRank, SettingsPlacement,
// SettingsPrevResolution, SettingsNextResolution, SettingsFullscreen, SettingsApply; StatsReset;
// HelpMore, HelpGuided; StudioLink; SettingsControls, then on the controls screen ControlsNKeyP
// (action N from 0 in the screen's order, place P 0 or 1), ControlsReset and ControlsBack. After a match: VictoryOK, DefeatOK, RankPlayAgain, RankMainMenu and
// RankPlacement.
#include <string>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "interface/Button.h"
#include "interface/DefeatScreen.h"
#include "interface/MainMenu.h"
#include "interface/ScreenControls.h"
#include "interface/ScreenPlay.h"
#include "interface/VictoryScreen.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"

namespace {
template <class T>
T* ShownOf(Engine& engine) {
  auto all = engine.FindObjectsOfType<T>();
  return all.empty() ? nullptr : all.front();
}

SimJson EndScreenState(const SimContext& ctx) {
  if (ctx.SceneName() != "game") return nullptr;
  Engine& engine = ctx.engine();
  SimJson j = SimJson::Object();
  auto ok = [](const Ref<Button>& b) { return b && b->IsClickable(); };
  if (VictoryScreen* v = ShownOf<VictoryScreen>(engine)) {
    j.Set("screen", "Victory");
    j.Set("ok", ok(v->okButton));
  } else if (DefeatScreen* d = ShownOf<DefeatScreen>(engine)) {
    j.Set("screen", "Defeat");
    j.Set("ok", ok(d->okButton));
  } else if (ShownOf<ScreenPlay>(engine)) {
    j.Set("screen", "Rank");
  } else {
    return nullptr;
  }
  return j;
}

}  // namespace

void SimMenuCommands::Register() {
  SimDump::RegisterKey("endScreen", EndScreenState, SimDump::Scope::Match);
  SimDump::RegisterKey(
      "screen",
      [](const SimContext&) -> SimJson {
        MainMenu* menu = MainMenu::GetPrivateInstance();
        if (!menu) return nullptr;
        return ScreenTypeName(menu->ShownScreen());
      },
      SimDump::Scope::Menu);
  SimDump::RegisterKey(
      "controls",
      [](const SimContext& ctx) -> SimJson {
        ScreenControls* screen = ShownOf<ScreenControls>(ctx.engine());
        if (!screen) return nullptr;
        SimJson j = SimJson::Object();
        j.Set("message", screen->Message());
        SimJson keys = SimJson::Object();
        for (BoundAction action : KeyBindings::Actions()) {
          SimJson pair = SimJson::Array();
          for (const auto& k : screen->keyLabels)
            if (k.action == action) pair.Push(k.label ? SimJson(k.label->text) : SimJson());
          keys.Set(KeyBindings::StoreKey(action).substr(4), std::move(pair));
        }
        j.Set("keys", std::move(keys));
        return j;
      },
      SimDump::Scope::Menu);
}
