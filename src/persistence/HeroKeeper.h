#pragma once
// Whoever holds on to the hero (the turn controller): a rebuild of the board destroys the old
// hero with the board, so the keeper must take the one the rebuild spawned instead.
class Actor;

class HeroKeeper {
 public:
  virtual void TakeHero(Actor* hero) = 0;

 protected:
  ~HeroKeeper() = default;
};
