/*
 * Works out scoring steps as plain arithmetic on the ScoreState passed in and keeps nothing
 * itself. DrainedCombo and ComboAfterKill only return a new meter value, which may lie outside the
 * range; it takes effect when handed to SetCombo, which clamps it and updates the multiplier with
 * it.
 */
#include "rules/Scoring.h"

#include <algorithm>

#include "rules/LeagueDef.h"

namespace rules {

void Scoring::Reset(ScoreState& s) {
  s.killValues.clear();
  s.score = 0;
  s.decided = false;
}

int Scoring::MultiplierFor(int combo) {
  if (combo > 20) return 5;
  if (combo > 16) return 4;
  if (combo > 8) return 3;
  return 1;
}

bool Scoring::SetCombo(ScoreState& s, int value) {
  s.combo = std::clamp(value, MIN_COMBO, MAX_COMBO);
  s.multiplier = MultiplierFor(s.combo);
  return s.multiplier <= LOW_MULTIPLIER;
}

// At 17 with multiplier 4 this gives 15, for which SetCombo sets multiplier 3.
int Scoring::DrainedCombo(const ScoreState& s) { return s.combo - (s.multiplier >= 4 ? 2 : 1); }

std::optional<int> Scoring::ComboAfterKill(const ScoreState& s, ActorType type) {
  if (type == ActorType::Pillar) return std::nullopt;
  return s.combo + LeagueDef::GetComboPipsPerKill(s.league);
}

int Scoring::KillPoints(ActorType type, int multiplier) {
  const bool worthless = type == ActorType::Squid || type == ActorType::CinderSquid ||
                         type == ActorType::WaterSquid || type == ActorType::Pillar;
  return worthless ? 0 : multiplier;
}

void Scoring::RecordKill(ScoreState& s, int points) { s.killValues[points] += 1; }

int Scoring::AddScore(ScoreState& s, int amount) {
  const int old = s.score;
  s.score += amount;
  return old;
}

bool Scoring::Decide(ScoreState& s, bool won) {
  if (s.decided) return false;
  s.decided = true;
  s.won = won;
  return true;
}

int Scoring::PlacementRankForScore(int score) {
  // The thresholds ascend, so the first one missed ends the count: 25 points pass 10, 17 and 25
  // and give rank 5.
  int rank = 2;
  for (int threshold : PLACEMENT_GOALS) {
    if (score < threshold) break;
    ++rank;
  }
  return std::min(rank, MAX_PLACEMENT_RANK);
}

}  // namespace rules
