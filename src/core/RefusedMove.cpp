#include "core/RefusedMove.h"

#include <cmath>

#include "actors/Actor.h"
#include "board/Board.h"
#include "board/Cell.h"
#include "board/CellVisual.h"
#include "core/Game.h"
#include "foundation/LiveMatch.h"
#include "platform/Object.h"
#include "platform/SpriteRenderer.h"
#include "platform/Tween.h"
#include "rules/ActorDef.h"
#include "rules/EffectType.h"
#include "rules/HeroMoves.h"
#include "rules/StatusType.h"
#include "rules/TerrainType.h"

namespace {
constexpr const char* REFUSED_SOUND = "cantcast";
constexpr Color FLASH_COLOR{1.f, 0.2f, 0.15f, 0.7f};
constexpr float FLASH_SECONDS = 0.45f;
// How far the tile's flash jolts away from the hero, in world units, and how long each way.
constexpr float JOLT_DISTANCE = 0.6f;
constexpr float JOLT_SECONDS = 0.06f;

// "A Brute", but "Lord Vargas": a lord needs no article.
std::string WithArticle(const std::string& name) {
  if (name.rfind("Lord ", 0) == 0) return name;
  return "A " + name;
}
}  // namespace

std::string RefusedMove::WhyNoStep(const Cell& destination) {
  // A walk, or a bump (whose own refusal is told by WhyNoBudge).
  if (rules::HeroMoves::KindOfStep(LiveMatch::State(), destination.point) != rules::StepKind::NoFooting) return "";
  switch (destination.State().terrain) {
    case TerrainType::Water: return "Water: Welko can't swim";
    case TerrainType::Hole: return "A hole: Welko would fall in";
    default: return "Welko can't go there";
  }
}

std::string RefusedMove::WhyNoBudge(const Cell& destination) {
  const Actor* first = destination.GetFirstActor();
  if (!first || destination.HasEffectType(EffectType::Ice) || destination.HasEffectType(EffectType::Vortex) ||
      !first->IsHeavy())
    return "";
  const std::string name = ActorDef::GetActorName(first->type);
  // Frozen, anything is as heavy as a brute.
  if (first->HasActiveStatus(StatusType::Frozen) && !ActorDef::IsHeavy(first->type))
    return WithArticle("frozen " + name) + " won't budge on dry ground";
  return WithArticle(name) + " won't budge on dry ground";
}

void RefusedMove::Show(Cell& destination, HexPoint dir, const std::string& reason) {
  Game::PlayMatchSound(REFUSED_SOUND);
  Flash(destination, dir);
  if (Game* game = Game::GetPrivateInstance()) game->SetInfoText(reason, false);
}

void RefusedMove::Flash(Cell& destination, HexPoint dir) {
  Board* board = Board::GetPrivateInstance();
  if (!board) return;
  CellVisual* flash = board->CreateCellVisual(&destination, FLASH_COLOR, "", false, 1);
  SpriteRenderer* sprite = flash ? flash->sprite.Get() : nullptr;
  if (!sprite) return;
  // Just over the tile, under whatever stands on it, like the move marker.
  sprite->sortingOrder = destination.TerrainSortingOrder() + 1;
  Vec3 away = board->GridToWorld(destination.point + dir) - board->GridToWorld(destination.point);
  const float length = std::sqrt(away.x * away.x + away.y * away.y);
  if (length > 0) away = away * (JOLT_DISTANCE / length);
  Transform& t = flash->object()->transform;
  const Vec3 rest = t.localPosition;
  Ref<Object> object(flash->object());
  Ref<SpriteRenderer> shown(sprite);
  // A fixed jolt, not a random shake: purely visual draws still have no business with chance
  // here, and the same refusal looks the same every time.
  auto jolt = Tweens::NewSequence();
  jolt->Append(Tweens::MoveLocal(t, rest + away, JOLT_SECONDS));
  jolt->Append(Tweens::MoveLocal(t, rest - away * 0.4f, JOLT_SECONDS));
  jolt->Append(Tweens::MoveLocal(t, rest, JOLT_SECONDS));
  jolt->Insert(0, Tweens::Value(FLASH_COLOR.a, 0.f, FLASH_SECONDS, [shown](float a) {
    if (SpriteRenderer* s = shown.Get()) s->color.a = a;
  }));
  jolt->SetTarget(flash->object());
  jolt->OnComplete([object] {
    if (Object* o = object.Get()) Object::Destroy(o);
  });
}
