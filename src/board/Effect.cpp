/*
 * Gives a cell effect its look from its type: fire and vortex load a spawn strip with the active
 * strip set to follow, while ice hides the sprite.
 */
#include "board/Effect.h"

#include "effects/SimpleAnimator.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"

void Effect::Init(EffectType type) {
  effectType = type;
  SimpleAnimator* anim = simpleAnimator.Get();
  switch (type) {
    case EffectType::Ice:
      // The floe is drawn by the cell's own ice sprite.
      if (SpriteRenderer* s = Sprite()) s->visible = false;
      break;
    case EffectType::Fire:
      // Without an animator the type is still recorded, but no strip is loaded.
      if (anim) {
        anim->SetTicksPerFrame(4);
        anim->LoadNewAnim("Firespawn", false);
        anim->SetNextAnim("Fireactive", 7);
      }
      break;
    case EffectType::Vortex:
      if (anim) {
        anim->LoadNewAnim("CurrentSpawn", false);
        anim->SetNextAnim("CurrentActive", -1);
      }
      break;
    default: break;
  }
}

// Prefers the animator's own renderer reference, then a renderer on the animator's object; without
// an animator it searches from this object down. The result can be null, so Init tests it.
SpriteRenderer* Effect::Sprite() const {
  if (SimpleAnimator* anim = simpleAnimator.Get()) {
    if (SpriteRenderer* r = anim->spriteRenderer.Get()) return r;
    return anim->object()->GetComponent<SpriteRenderer>();
  }
  return object()->GetComponentInChildren<SpriteRenderer>(true);
}
