/*
 * Builds the object trees for cells, effects and cell markers in code, and registers their
 * builders under the names by which they are requested. Each builder creates a root, adds the
 * parts, stores pointers to them in the main component's fields and returns the root. The builders
 * are private to this file, so Register is the way to reach them.
 */
#include "board/BoardTemplates.h"

#include <vector>

#include "board/Cell.h"
#include "board/CellVisual.h"
#include "board/Effect.h"
#include "board/GridHelpers.h"
#include "effects/ObjectDisplay.h"
#include "effects/SimpleAnimator.h"
#include "platform/Collider2D.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"

namespace {
// Effects are painted to be shown eight times their pixel size, like the actors.
constexpr float EFFECT_SCALE = 8;
// Spacing of the actors sharing one cell (a flattened slime and the one standing on it).
constexpr float ACTOR_SPACING_X = 2.f;
constexpr float ACTOR_SPACING_Y = 1.5f;

// Returns the renderer rather than the new child object; callers that need the child go through
// object().
SpriteRenderer* AddSprite(Object* parent, const char* name, bool visible) {
  Object* o = Object::Create(name, parent);
  auto* s = o->AddComponent<SpriteRenderer>();
  s->visible = visible;
  return s;
}

// The dice display shares the actors' spacing, so changing those constants moves both.
ObjectDisplay* AddDisplay(Object* parent, const char* name) {
  Object* o = Object::Create(name, parent);
  auto* d = o->AddComponent<ObjectDisplay>();
  d->displayType = DisplayAllignment::SpecialCenter;
  d->xOffset = ACTOR_SPACING_X;
  d->yOffset = ACTOR_SPACING_Y;
  return d;
}

// The outline of a pointy-top hex of the board's size, for point queries.
std::vector<Vec2> HexOutline() {
  // Converting to float before halving keeps the half of an odd size. The points run
  // counter-clockwise from the top: a width and height of 8 give (0,4), (-4,2), (-4,-2), (0,-4),
  // (4,-2), (4,2).
  const float w = float(GridHelpers::CELL_WIDTH) / 2;
  const float h = float(GridHelpers::CELL_HEIGHT) / 2;
  return {{0, h}, {-w, h / 2}, {-w, -h / 2}, {0, -h}, {w, -h / 2}, {w, h / 2}};
}

Object* BuildCell(Object* parent) {
  Object* root = Object::Create("Cell", parent);
  // The outline sits on the root, beside the Cell component, so a point query that hits it lands
  // on the object that holds the cell.
  root->AddComponent<PolygonCollider2D>()->points = HexOutline();
  // The plain shape stays hidden; it is there for colour flashes over the cell.
  SpriteRenderer* background = AddSprite(root, "Background", false);
  SpriteRenderer* reflection = AddSprite(root, "Reflection", true);
  SpriteRenderer* terrain = AddSprite(root, "Terrain", true);
  SpriteRenderer* middle = AddSprite(root, "Middle", false);
  SpriteRenderer* ice = AddSprite(root, "Ice", false);
  SpriteRenderer* pickup = AddSprite(root, "Pickup", true);
  auto* animator = pickup->object()->AddComponent<SimpleAnimator>();
  animator->spriteRenderer = pickup;
  // The pickup's renderer is visible from the start, but its animator stays idle until something
  // enables it.
  animator->SetEnabled(false);
  Object* textObject = Object::Create("DebugText", root);
  auto* text = textObject->AddComponent<TextLabel>();
  text->fontSize = 0.8f;
  ObjectDisplay* actors = AddDisplay(root, "Actors");
  ObjectDisplay* dice = AddDisplay(root, "Dice");

  // These fields are filled after AddComponent returns, so Cell's constructor cannot use them. A
  // new part needs its line here as well.
  auto* cell = root->AddComponent<Cell>();
  cell->backgroundSprite = background;
  cell->reflectionSprite = reflection;
  cell->terrainSprite = terrain;
  cell->cellMiddleSprite = middle;
  cell->iceSprite = ice;
  cell->cellAnimator = animator;
  cell->debugText = text;
  cell->actorDisplay = actors;
  cell->diceDisplay = dice;
  return root;
}

Object* BuildEffect(Object* parent) {
  Object* root = Object::Create("Effect", parent);
  Object* spriteObject = Object::Create("Sprite", root);
  // The scale is on the child, so the root keeps its own scale and anything else hung on it is not
  // enlarged eightfold.
  spriteObject->transform.localScale = Vec3::One() * EFFECT_SCALE;
  auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
  auto* animator = spriteObject->AddComponent<SimpleAnimator>();
  animator->spriteRenderer = sprite;
  auto* effect = root->AddComponent<Effect>();
  effect->simpleAnimator = animator;
  return root;
}

// Unlike an effect, a marker keeps its renderer and animator on the root itself, and it gets its
// sprite here.
Object* BuildCellVisual(Object* parent) {
  Object* root = Object::Create("CellVisual", parent);
  auto* sprite = root->AddComponent<SpriteRenderer>();
  sprite->SetSprite(GridHelpers::CELL_SHAPE_SPRITE);
  auto* animator = root->AddComponent<SimpleAnimator>();
  animator->spriteRenderer = sprite;
  auto* visual = root->AddComponent<CellVisual>();
  visual->sprite = sprite;
  return root;
}
}  // namespace

// Has to run before the first cell, effect or marker is requested by name. The strings are the
// lookup keys, so renaming one means changing its users too.
void BoardTemplates::Register() {
  Templates::Register("Cell", BuildCell);
  Templates::Register("Effect", BuildEffect);
  Templates::Register("CellVisual", BuildCellVisual);
}
