// welko-sim's view of the help the game gives: the picture a help popup shows beside its text,
// and whether the help button shows that help mode is on.
#include <string>

#include "sim/SimApi.h"
#include "sim/SimCommandGroups.h"
#include "core/Game.h"
#include "core/InputManager.h"
#include "effects/SimpleAnimator.h"
#include "interface/HelpPages.h"
#include "interface/PopupButtons.h"
#include "interface/PopupManager.h"
#include "platform/Object.h"
#include "platform/TextLabel.h"

namespace {
SimJson PopupPictureJson(const SimContext&) {
  PopupManager* m = PopupManager::GetPrivateInstance();
  PopupButtons* popup = m && !m->object()->IsDestroyed() ? m->CurrentPopup() : nullptr;
  if (!popup) return nullptr;
  auto* anim = popup->object()->GetComponentInChildren<SimpleAnimator>(true);
  if (!anim || anim->AnimName().empty()) return nullptr;
  return anim->AnimName();
}

SimJson HelpModeShownJson(const SimContext&) {
  InputManager* input = InputManager::GetPrivateInstance();
  if (!input) return nullptr;
  Object* marker = input->helpModeMarker.Get();
  return bool(marker && marker->activeInHierarchy());
}

// The "More Help" page on screen: its number, the page count, its title and its pictures.
SimJson HelpPageJson(const SimContext&) {
  PopupManager* m = PopupManager::GetPrivateInstance();
  PopupButtons* popup = m && !m->object()->IsDestroyed() ? m->CurrentPopup() : nullptr;
  HelpPages* pages = popup ? popup->object()->GetComponent<HelpPages>() : nullptr;
  if (!pages || pages->pages.empty()) return nullptr;
  SimJson j = SimJson::Object();
  j.Set("page", pages->PageIndex() + 1);
  j.Set("of", int(pages->pages.size()));
  j.Set("title", pages->titleText ? pages->titleText->text : std::string());
  SimJson pictures = SimJson::Array();
  for (auto& p : pages->pictures)
    if (SimpleAnimator* a = p.Get(); a && a->object()->activeInHierarchy()) pictures.Push(a->AnimName());
  j.Set("pictures", pictures);
  return j;
}

// The words of the end screen on show: why the match ended (defeat only), the final score
// against the goal and the match's note (the daily island's result).
SimJson EndScreenTextJson(const SimContext&) {
  Game* game = Game::GetPrivateInstance();
  if (!game) return nullptr;
  for (Object* screen : {game->victoryScreen.Get(), game->defeatScreen.Get()}) {
    if (!screen || !screen->activeInHierarchy()) continue;
    SimJson j = SimJson::Object();
    for (TextLabel* t : screen->GetComponentsInChildren<TextLabel>(false)) {
      if (t->object()->name == "Reason") j.Set("reason", t->text);
      if (t->object()->name == "FinalScore") j.Set("score", t->text);
      if (t->object()->name == "MatchNote" && !t->text.empty()) j.Set("note", t->text);
    }
    return j;
  }
  return nullptr;
}

}  // namespace

void SimHelpCommands::Register() {
  SimDump::RegisterKey("endScreenText", EndScreenTextJson, SimDump::Scope::Match);
  SimDump::RegisterKey("helpPage", HelpPageJson);
  SimDump::RegisterKey("popupPicture", PopupPictureJson);
  SimDump::RegisterKey("helpModeShown", HelpModeShownJson, SimDump::Scope::Match);
}
