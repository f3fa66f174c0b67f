#include "progression/LeagueBags.h"

#include "platform/Session.h"

MonsterBags& LeagueBags::Live() { return Session::Get().State<MonsterBags>(); }
