// welko in a browser page (the WebAssembly build): the game's start-up, then the page's frame
// loop. The saves stay in the page's memory for now.
#include "sim/AppCommon.h"
#include "sim/SimCommandGroups.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/web/WebGlRenderer.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRenderer.h"

int main() {
  SimCommandGroups::RegisterAll();
  // The page runs until it is closed: what the loop uses lives as long.
  static Session session;
  static Engine engine;
  // WebGL2 where the browser has it, else Canvas 2D; the canvas takes one kind of context only.
  static std::unique_ptr<WebGlRenderer> gl = WebGlRenderer::Create("#canvas");
  static WebRenderer canvas;
  // No sound in the page yet.
  static HeadlessAudio audio;
  engine.renderer = gl ? static_cast<RenderBackend*>(gl.get()) : &canvas;
  engine.audio = &audio;
  App::RegisterContent(App::NoReplays());
  App::SeedRules(Random::ClockSeed());
  engine.LoadSceneNow(App::FIRST_SCENE);
  WebPage::Run(engine, canvas, gl.get());
}
