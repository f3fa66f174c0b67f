#pragma once
// The hero, the fourteen monster kinds and the pillar: idle strips at their kinds' speeds, the
// troggle's charge, the flattened slime, the frozen and cracked-frozen bodies, the ground shadow
// and the smokey-flavour wisps.
//
// Every body is drawn standing on a ground point; its pivot is set so that, placed at the kind's
// sprite offset and shown at scale 8, the ground point lands on the kind's shadow offset.
#include "content/art/ArtCatalog.h"

#include <string>
#include <vector>

#include "platform/Math.h"

class ActorArt {
 public:
  static void Add(ArtCatalog& catalog);

  // How each kind's body is laid out, for previews: its idle strip, sprite and shadow offsets
  // (world units, relative to the actor) and whether it casts a shadow.
  struct Layout {
    std::string anim;
    Vec2 offset;
    Vec2 shadow;
    bool hasShadow = true;
  };
  static std::vector<Layout> Layouts();
};
