// The harness's fast-forward must not change a match: seeded bot matches played with quiet frames
// run in bulk and played frame by frame print the same dump after every settled turn (frame
// count, clocks, positions, score, combo, barrier, log, sounds) and the same board at the end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sim/SimProgram.h"
#include "sim/SimScript.h"

namespace {

std::string BotMatch(int rank, int seed, int turns) {
  std::ostringstream s;
  s << "store int currentRank " << rank << "\nseed " << seed << "\nscene game\n";
  // The first ranks open with a welcome popup.
  if (rank <= 2) s << "click popup:OK\nframes 1\n";
  s << "dump\n";
  for (int i = 0; i < turns; ++i) s << "bot 1\ndump\n";
  s << "dump cells\n";
  return s.str();
}

std::string RunSim(const std::string& script, bool stepEveryFrame) {
  std::vector<std::string> args = {"-"};
  if (stepEveryFrame) args.insert(args.begin(), "--step-every-frame");
  std::istringstream in(script);
  std::ostringstream out, err;
  int status = SimProgram::Main(args, in, out, err);
  return "status " + std::to_string(status) + "\n" + out.str() + err.str();
}

TEST(FastForwardTest, BotMatchesPrintTheSameDumpsEitherWay) {
  struct Case {
    int rank, seed, turns;
  };
  const Case cases[] = {{1, 3, 40}, {1, 8, 40}, {5, 2, 40}, {12, 5, 40}, {12, 9, 40}, {15, 4, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank) + " seed " + std::to_string(c.seed));
    std::string script = BotMatch(c.rank, c.seed, c.turns);
    std::string fast = RunSim(script, false);
    std::string slow = RunSim(script, true);
    ASSERT_NE(fast.find("\"bot\":{\"turns\":1"), std::string::npos) << fast;
    EXPECT_EQ(fast, slow);
  }
}

// A settle that waits out the held-back save, the barrier check and the hover delay of a pointer
// left on a tile.
TEST(FastForwardTest, LongSettlesReachTheSameFrame) {
  const std::string script =
      "store int currentRank 3\nseed 11\nscene game\nbot 2\ndump\n"
      "release 10 8\nsettle\ndump\nframes 90\ndump\nbot 3\ndump\n";
  std::string fast = RunSim(script, false);
  EXPECT_EQ(fast, RunSim(script, true));
  EXPECT_EQ(fast.rfind("status 0", 0), 0u) << fast;
}

}  // namespace
