#include "sim/ReplayEnding.h"

#include <algorithm>
#include <iterator>
#include <ostream>

#include "board/Board.h"
#include "board/Cell.h"
#include "persistence/ReplayFile.h"
#include "platform/Engine.h"
#include "platform/Hash.h"
#include "platform/SpriteRenderer.h"
#include "sim/ReplayPlayer.h"
#include "sim/SceneDigest.h"
#include "sim/SimContext.h"
#include "sim/SimDump.h"

namespace {
// The summary's keys that the rules' digest holds too.
constexpr const char* RULES_KEYS[] = {"mode",     "inputState", "score",   "scoreGoal", "combo",   "multiplier",
                                      "barrier",  "gameOver",   "playerWon", "league",  "killValues", "hero",
                                      "actors",   "powers",     "targets", "enemyTurn"};

// The harness dump less what the backends played, logged or missed, the window, what the
// controller has chosen but not acted on, the interface's scale and the marks' colours.
SimJson Dump(Engine& engine, bool withCells) {
  std::ostream none(nullptr);
  SimContext context(engine, nullptr, none, none);
  SimJson dump = SimDump::Build(context, withCells);
  for (const char* key : {"sounds", "log", "missingContent", "quit", "fullscreen", "nextWindow", "volumes", "pad",
                          "interfaceScale"})
    if (dump.Find(key)) dump.Set(key, SimJson());
  // The marks' key is there only with the colour-blind choice on: it is left out altogether, so
  // that an ending reads the same under either choice.
  if (!dump.Find("marks")) return dump;
  SimJson kept = SimJson::Object();
  for (const auto& [key, value] : dump.Members())
    if (key != "marks") kept.Set(key, value);
  return kept;
}

// The sprite a cell's terrain shows, as the dump's cells name it: the floe over ice, otherwise
// the floor, edge or score tile; nothing when none is shown.
void AppendTile(const Cell& c, std::string& out) {
  const SpriteRenderer* shown = nullptr;
  if (c.HasEffectType(EffectType::Ice))
    if (const SpriteRenderer* ice = c.iceSprite.Get(); ice && ice->visible && ice->sprite) shown = ice;
  if (!shown)
    if (const SpriteRenderer* t = c.terrainSprite.Get(); t && t->visible && t->sprite) shown = t;
  if (shown) out += shown->sprite->name;
  out += c.fogged ? "*\n" : "\n";
}
}  // namespace

bool ReplayEnding::RulesKey(const std::string& key) {
  return std::find(std::begin(RULES_KEYS), std::end(RULES_KEYS), key) != std::end(RULES_KEYS);
}

ReplayEnding ReplayEnding::Of(Engine& engine) {
  ReplayEnding e;
  std::string text;
  e.rules = ReplayFile::Hex(SceneDigest::Hash(SceneDigest::Extract(engine), text));
  const SimJson summary = Dump(engine, false);
  e.summary = summary.Write();
  // The rest: every key of the summary the rules' digest does not hold, then the tiles.
  text.clear();
  for (const auto& [key, value] : summary.Members()) {
    if (RulesKey(key)) continue;
    text += key;
    text += '=';
    text += value.Write();
    text += '\n';
  }
  if (Board* board = engine.ActiveSceneName() == "game" ? Board::GetPrivateInstance() : nullptr)
    for (const Ref<Cell>& r : board->grid.Elements())
      if (const Cell* c = r.Get()) AppendTile(*c, text);
  e.shown = ReplayFile::Fingerprint(text);
  return e;
}

std::string ReplayEnding::Format1Fingerprint(Engine& engine) { return ReplayFile::Fingerprint(Dump(engine, true).Write()); }

ReplayEnding::Verdict ReplayEnding::Check(const ReplayFile& file, Engine& engine) {
  Verdict v;
  if (file.format < 2) {
    const std::string played = Format1Fingerprint(engine);
    v.rulesAgree = v.shownAgrees = played == file.finalHash;
    if (!v.rulesAgree) {
      v.played = played;
      v.recorded = file.finalHash;
      v.differences = ReplayPlayer::Differences(file.finalSummary, Dump(engine, false).Write());
    }
    return v;
  }
  const ReplayEnding now = Of(engine);
  v.rulesAgree = now.rules == file.finalRules;
  v.shownAgrees = now.shown == file.finalShown;
  if (!v.rulesAgree) {
    v.played = now.rules;
    v.recorded = file.finalRules;
    v.differences = ReplayPlayer::DifferencesIn(file.finalSummary, now.summary, RulesKey);
    if (v.differences.empty())
      v.differences.push_back("(the difference is in what the summary leaves out: the cells, the bags or the draws)");
  } else if (!v.shownAgrees) {
    v.played = now.shown;
    v.recorded = file.finalShown;
    v.differences =
        ReplayPlayer::DifferencesIn(file.finalSummary, now.summary, [](const std::string& k) { return !RulesKey(k); });
    if (v.differences.empty()) v.differences.push_back("(the difference is in the tiles' sprites or fog)");
  }
  return v;
}
