#include "content/GameContent.h"

#include "actors/ActorTemplates.h"
#include "board/BoardTemplates.h"
#include "content/MatchHud.h"
#include "content/MenuScene.h"
#include "content/SceneSetup.h"
#include "content/templates/EffectTemplates.h"
#include "foundation/ColorBlindSafe.h"
#include "persistence/ErrorHandler.h"
#include "persistence/SaveManager.h"
#include "platform/Engine.h"

#if __has_include("content/art/ArtLibrary.h")
#include "content/art/ArtLibrary.h"
#define WELKO_HAVE_ART 1
#endif
#if __has_include("content/audio/SoundLibrary.h")
#include "content/audio/SoundLibrary.h"
#define WELKO_HAVE_SOUND 1
#endif

void GameContent::RegisterAll(ReplayShelf& shelf) {
  static bool done = false;
  if (!done) {
    done = true;
#ifdef WELKO_HAVE_ART
    ArtLibrary::InstallLazy();
#endif
#ifdef WELKO_HAVE_SOUND
    SoundLibrary::RegisterAll();
#endif
    RegisterTemplates();
  }
  // The scenes are handed this program's shelf every time.
  RegisterScenes(shelf);
}

void GameContent::RegisterTemplates() {
  // Effects first: the cells' and actors' templates use them.
  EffectTemplates::Register();
  BoardTemplates::Register();
  ActorTemplates::Register();
}

void GameContent::RegisterScenes(ReplayShelf& shelf) {
  Engine::RegisterScene("mainmenu", [] {
    // First: the interface camera reads the save store, and a damaged save found on that first
    // read must reach the notice.
    ErrorHandler::CreateInScene();
    SceneSetup::MakeWorldCamera(SceneSetup::WORLD_HALF_HEIGHT);
    SceneSetup::MakeInterfaceCamera();
    LoadMarkColors();
    MenuScene::Build();
  });
  // Cameras, error label, board, the match controller and its managers, and the HUD.
  Engine::RegisterScene("game", [&shelf] {
    LoadMarkColors();
    MatchHud::BuildScene(shelf);
  });
}

void GameContent::LoadMarkColors() {
  ColorBlindSafe::On() = SaveManager::GetBool(ColorBlindSafe::KEY, false);
  RepaintMarks();
}

void GameContent::RepaintMarks() {
#ifdef WELKO_HAVE_ART
  ArtLibrary::RepaintMarks();
#endif
}
