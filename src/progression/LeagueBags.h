#pragma once
// The monster bags of the live match's state. They outlive the match, so an every-turn bag left
// half drawn at the end of one match goes on in the next.
#include "rules/MonsterBags.h"

class LeagueBags {
 public:
  static MonsterBags& Live();
};
