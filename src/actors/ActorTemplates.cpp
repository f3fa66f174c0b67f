/*
 * Builds the object tree of an actor, its sprites, animator and label, and hands the pieces to the
 * Actor component on the root, so that later code reaches them through the actor's fields.
 */
#include "actors/ActorTemplates.h"

#include "actors/Actor.h"
#include "effects/SimpleAnimator.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Templates.h"
#include "platform/TextLabel.h"

namespace {

// A null spriteName leaves the renderer without a picture, as for the body, whose look depends on
// the actor's kind.
SpriteRenderer* AddSpriteChild(Object* parent, const char* name, const char* spriteName) {
  Object* o = Object::Create(name, parent);
  auto* sprite = o->AddComponent<SpriteRenderer>();
  if (spriteName) sprite->SetSprite(spriteName);
  return sprite;
}

Object* BuildActor(Object* parent) {
  Object* root = Object::Create("Actor", parent);
  // Children in drawing-tree order: shadow under the body, smoke over it, the label on top.
  SpriteRenderer* shadow = AddSpriteChild(root, "Shadow", ActorTemplates::SHADOW_SPRITE);
  SpriteRenderer* body = AddSpriteChild(root, "Sprite", nullptr);
  auto* animator = body->object()->AddComponent<SimpleAnimator>();
  animator->spriteRenderer = body;
  SpriteRenderer* smoke = AddSpriteChild(root, "SmokeyFlavor", ActorTemplates::SMOKEY_FLAVOR_SPRITE);
  // The smoke starts hidden, since the template serves smoking and other actors alike.
  smoke->visible = false;

  Object* labelObject = Object::Create("Text", root);
  auto* label = labelObject->AddComponent<TextLabel>();

  // Added last, once each part it must point to exists.
  auto* actor = root->AddComponent<Actor>();
  actor->spriteRenderer = body;
  actor->shadowSprite = shadow;
  actor->smokeyFlavorSprite = smoke;
  actor->simpleAnimator = animator;
  actor->textLabel = label;
  return root;
}

}  // namespace

void ActorTemplates::Register() { Templates::Register("Actor", BuildActor); }
