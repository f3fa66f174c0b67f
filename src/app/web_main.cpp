// welko in a browser page (the WebAssembly build): the saves' folder (already filled from the
// browser's storage), the game's start-up, then the page's frame loop.
#include "content/art/Painter.h"
#include "sim/AppCommon.h"
#include "sim/SimCommandGroups.h"
#include "persistence/SaveManager.h"
#include "platform/AudioClips.h"
#include "platform/Display.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "platform/TouchWording.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebDisplay.h"
#include "platform/web/WebFont.h"
#include "platform/web/WebGlRenderer.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebStore.h"

int main() {
  WebStore::Use();
  SimCommandGroups::RegisterAll();
  // The page runs until it is closed: what the loop uses lives as long.
  static Session session;
  static Engine engine;
  // WebGL2 where the browser has it, else Canvas 2D; the canvas takes one kind of context only.
  static std::unique_ptr<WebGlRenderer> gl = WebGlRenderer::Create("#canvas");
  static WebRenderer canvas;
  static WebDisplay display;
  static std::unique_ptr<AudioBackend> audio = WebAudio::Open();
  engine.renderer = gl ? static_cast<RenderBackend*>(gl.get()) : &canvas;
  engine.audio = audio.get();
  Display::Set(&display);
  // The art's lettering in the same font as the desktop's, which finds it by name.
  static WebFont artFont(WebFont::REGULAR_FILE, WebFont::BOLD_FILE);
  Painter::UseBoldFace(artFont.Face(true));
  // One thread: music is made a piece a frame instead of on a worker.
  AudioClips::SetSlicedRendering(true);
  // The words of the first screens, until the player presses something.
  TouchWording::Set(WebPage::TouchScreenFirst());
  // A hidden page may never come back: what is held back is written, and the saves stored.
  WebPage::OnHide([] {
    SaveManager::OnQuit();
    WebStore::StoreNow();
  });
  App::RegisterContent(App::NoReplays());
  App::SeedRules(Random::ClockSeed());
  engine.LoadSceneNow(App::FIRST_SCENE);
  WebPage::Run(engine, canvas, gl.get());
}
