/*
 * Places a confetti piece at a random x, gives it a pastel colour, then lowers it every frame
 * until it is destroyed below the bottom limit.
 */
#include "interface/Confetti.h"

#include <algorithm>

#include "effects/SimpleAnimator.h"
#include "platform/Object.h"
#include "platform/Random.h"

namespace {
constexpr Color PIECE_COLORS[] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 0, 1}, {1, 0.92f, 0.016f, 1}};
}  // namespace

void Confetti::Start() {
  transform().localPosition.x = Random::Range(-HALF_SPREAD, HALF_SPREAD);
  SimpleAnimator* anim = animator.Get();
  // Without an animator the piece gets no animation or colour, but still falls.
  if (!anim) return;
  anim->LoadNewAnim(ANIMATION);
  const Color base = PIECE_COLORS[Random::RangeInt(0, 4)];
  // Pastel: three quarters of white added on top, each channel kept within range.
  auto lift = [](float c) { return std::min(1.f, c + 0.75f); };
  // Red (1, 0, 0) becomes (1, 0.75, 0.75); alpha is already 1 and stays there.
  if (SpriteRenderer* r = anim->spriteRenderer.Get()) r->color = Color{lift(base.r), lift(base.g), lift(base.b), lift(base.a)};
}

void Confetti::Update() {
  Vec3& p = transform().localPosition;
  p.y -= FALL_PER_FRAME;
  if (p.y < BOTTOM) Object::Destroy(object());
}
