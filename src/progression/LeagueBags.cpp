/*
 * Hands out the live match state's own monster bags by reference.
 */
#include "progression/LeagueBags.h"

#include "foundation/LiveMatch.h"

MonsterBags& LeagueBags::Live() { return LiveMatch::State().monsterBags; }
