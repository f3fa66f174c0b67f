#pragma once
// The interface's templates ("PopupButtons", "PopupOptions", "PopupHelp", "PopupButton",
// "TooltipObject", "Sound", "GainedResourceObject") and the managers every scene holds: the popup
// manager with its blocker, the sound manager and the music manager with the scene's music.
class PopupManager;

class InterfaceTemplates {
 public:
  // Popups are drawn over the whole interface.
  static constexpr int POPUP_ORDER = 700;
  // One unit of a popup's button row, in pixels: the row's spacing is counted in these.
  static constexpr float BUTTON_ROW_UNIT = 30;
  static constexpr float BUTTON_ROW_SPACING = 8;

  // Registers only the templates still missing.
  static void Register();
  // The popup, sound and music managers of a scene ("game" plays the match music, any other
  // scene the menu's).
  static void BuildManagers(bool matchScene);
  static PopupManager* BuildPopupManager();
};
