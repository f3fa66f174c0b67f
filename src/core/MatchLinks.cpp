#include "core/MatchLinks.h"

#include "actors/ActorServices.h"

void MatchLinks::PlaySound(const std::string& name) {
  if (auto& f = ActorServices::Get().playSound) f(name);
}
