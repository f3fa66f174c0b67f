#pragma once
// The actors of the live Session by id: each is entered when it takes its id and leaves when it
// is destroyed, so an actor that has left the board (playing its death, say) is still found
// until its object goes. Ids are unique but for one case: a restored world gives its actors their
// saved ids, which actors of the world it replaced may still hold until the end of the frame (or
// of their death); the one entered last, the restored one, answers.
#include <unordered_map>
#include <vector>

#include "platform/Handle.h"

class Actor;

class ActorRegistry {
 public:
  static void Add(Actor& actor);
  static void Drop(const Actor& actor);
  // The live actor with this id, or none.
  static Actor* Find(int id);

 private:
  struct Record {
    // Each id's actors in the order they were entered: nearly always one.
    std::unordered_map<int, std::vector<Ref<Actor>>> byId;
  };
  static Record& record();
};
