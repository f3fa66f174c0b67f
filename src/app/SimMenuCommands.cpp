// welko-sim's view of the menu scene and the end of a match: the `screen` key names the shown
// menu screen, the `endScreen` key the shown end screen of the match ("Victory", "Defeat" or
// "Rank") and whether its OK button takes clicks, and `click` reaches the buttons of a popup of
// the scene's popup manager by their label ("popup:OK").
// The menu's own buttons are clicked by their object names: MenuPlay, MenuStats, MenuSettings,
// MenuHelp, MenuStudio, MenuQuit; PlayRanked, PlayPlacement; SettingsMuteSound,
// SettingsMuteMusic, SettingsQuickPlay, SettingsSetRank, SettingsPlacement,
// SettingsPrevResolution, SettingsNextResolution, SettingsFullscreen, SettingsApply; StatsReset;
// HelpMore; StudioLink. After a match: VictoryOK, DefeatOK, RankPlayAgain, RankMainMenu and
// RankPlacement.
#include <string>

#include "app/SimApi.h"
#include "interface/Button.h"
#include "interface/DefeatScreen.h"
#include "interface/MainMenu.h"
#include "interface/PopupButton.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "interface/ScreenPlay.h"
#include "interface/VictoryScreen.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/UiItem.h"

namespace {
Object* PopupButtonByLabel(const std::string& label) {
  PopupManager* popups = PopupManager::GetPrivateInstance();
  PopupButtons* popup = popups ? popups->CurrentPopup() : nullptr;
  if (!popup) return nullptr;
  for (PopupButton* b : popup->Buttons())
    if (b && b->Label() == label) return b->uiItem ? b->uiItem->object() : b->object();
  return nullptr;
}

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

void RegisterAll() {
  SimDump::RegisterKey("endScreen", EndScreenState, SimDump::Scope::Match);
  SimDump::RegisterKey(
      "screen",
      [](const SimContext&) -> SimJson {
        MainMenu* menu = MainMenu::GetPrivateInstance();
        if (!menu) return nullptr;
        return ScreenTypeName(menu->ShownScreen());
      },
      SimDump::Scope::Menu);
  SimHooks::AddClickResolver([](const std::string& name) -> Object* {
    const std::string prefix = "popup:";
    if (name.rfind(prefix, 0) != 0) return nullptr;
    return PopupButtonByLabel(name.substr(prefix.size()));
  });
}

SimRegistrar registrar(RegisterAll);
}  // namespace
