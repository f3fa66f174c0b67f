/*
 * Finds live actors by id through weak-style references kept in the session's state, where several
 * actors may share an id.
 */
#include "actors/ActorRegistry.h"

#include <algorithm>

#include "actors/Actor.h"
#include "platform/Session.h"

ActorRegistry::Record& ActorRegistry::record() { return Session::Get().State<Record>(); }

void ActorRegistry::Add(Actor& actor) {
  std::vector<Ref<Actor>>& held = record().byId[actor.actorId];
  // Removing the actor's earlier entry prevents duplicates and makes a repeated Add count as the
  // newest.
  std::erase_if(held, [&actor](const Ref<Actor>& r) { return !r || r.Get() == &actor; });
  held.emplace_back(&actor);
}

void ActorRegistry::Drop(const Actor& actor) {
  auto& byId = record().byId;
  auto it = byId.find(actor.actorId);
  if (it == byId.end()) return;
  std::erase_if(it->second, [&actor](const Ref<Actor>& r) { return !r || r.Get() == &actor; });
  if (it->second.empty()) byId.erase(it);
}

Actor* ActorRegistry::Find(int id) {
  auto& byId = record().byId;
  auto it = byId.find(id);
  if (it == byId.end()) return nullptr;
  // Searches from the back, so the latest added actor still alive wins.
  for (auto r = it->second.rbegin(); r != it->second.rend(); ++r)
    if (Actor* actor = r->Get()) return actor;
  return nullptr;
}
