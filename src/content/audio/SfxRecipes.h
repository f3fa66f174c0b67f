#pragma once
// The recipe of every sound effect the game plays, by the name the game plays it under.
#include <string>
#include <vector>

#include "content/audio/SfxRecipe.h"

class SfxRecipes {
 public:
  // Every effect name, in the order the recipes are written.
  static const std::vector<SfxRecipe>& All();
  // nullptr for a name without a recipe.
  static const SfxRecipe* Find(const std::string& name);
};
