// welko-sim's view of the menu scene and the end of a match: the `screen` key names the shown
// menu screen, the `endScreen` key the shown end screen of the match ("Victory", "Defeat" or
// "Rank") and whether its OK button takes clicks.
// The menu's own buttons are clicked by their object names: MenuPlay, MenuStats, MenuSettings,
// MenuHelp, MenuStudio, MenuQuit; PlayRanked, PlayPlacement; SettingsMuteSound,
// SettingsMuteMusic, SettingsQuickPlay, SettingsSetRank, SettingsPlacement,
// SettingsPrevResolution, SettingsNextResolution, SettingsFullscreen, SettingsApply; StatsReset;
// HelpMore; StudioLink. After a match: VictoryOK, DefeatOK, RankPlayAgain, RankMainMenu and
// RankPlacement.
#include <string>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "interface/Button.h"
#include "interface/DefeatScreen.h"
#include "interface/MainMenu.h"
#include "interface/ScreenPlay.h"
#include "interface/VictoryScreen.h"
#include "platform/Engine.h"
#include "platform/Object.h"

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
}
