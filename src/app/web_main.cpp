// welko in a browser page (the WebAssembly build): the game's start-up, then the page's frame
// loop. The saves stay in the page's memory for now.
#include "sim/AppCommon.h"
#include "sim/SimCommandGroups.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Session.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebRenderer.h"

int main() {
  SimCommandGroups::RegisterAll();
  // The page runs until it is closed: what the loop uses lives as long.
  static Session session;
  static Engine engine;
  static WebRenderer renderer;
  // No sound in the page yet.
  static HeadlessAudio audio;
  engine.renderer = &renderer;
  engine.audio = &audio;
  App::RegisterContent(App::NoReplays());
  App::SeedRules(Random::ClockSeed());
  engine.LoadSceneNow(App::FIRST_SCENE);
  WebPage::Run(engine, renderer);
}
