#pragma once
// What the actors and the board need of the turn controller's hero.
class Actor;

class HeroControl {
 public:
  // The hero's actor, or none.
  virtual Actor* Welko() = 0;
  // Barrier damage to the hero (ignored while he is frozen or bouncing).
  virtual void DamageWelko(int damage) = 0;
  virtual void RecenterOnWelko(float duration) = 0;
  // Brings a drowned hero back on the island.
  virtual void RespawnWelko() = 0;

 protected:
  ~HeroControl() = default;
};
