// What the rival and the teacher say, on a bare generator: the line sets, the draws that decide
// whether anyone speaks, the one draw that picks the line, and the teacher's count to the goal.
#include "rules/Lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "rules/LeagueDef.h"
#include "rules/TextConversations.h"
#include "rules/UniformInt.h"

namespace {

using rules::Lines;
using TC = TextConversations;
using Set = std::function<std::vector<Dialogue>(LeagueType)>;

// The order is shared with the sizes and speakers columns below, which are read by the same index.
// None is left out because it has no lines and is tested apart.
const LeagueType kLeagues[] = {LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold, LeagueType::Platinum};

// Looks for the exact text and ignores who speaks it.
bool Contains(const std::vector<Dialogue>& set, const std::string& text) {
  return std::any_of(set.begin(), set.end(), [&](const Dialogue& d) { return d.text == text; });
}

// The text of a pick, "" for silence.
std::string Text(const std::optional<Dialogue>& d) { return d ? d->text : std::string(); }

// ---------------------------------------------------------------- the line sets

TEST(TextConversationsTest, EachLeagueSetHasItsSizeAndItsRivalSpeaksIt) {
  struct Row {
    const char* kind;
    Set set;
    int sizes[4];  // Bronze, Silver, Gold, Platinum
  };
  const Row rows[] = {
      {"match start", TC::MatchStartLines, {5, 5, 4, 4}},
      {"win", TC::WinQuips, {4, 4, 4, 4}},
      {"loss", TC::LoseQuips, {4, 4, 4, 5}},
      {"point", TC::PointQuips, {4, 4, 5, 4}},
      {"damage", TC::DamageQuips, {4, 4, 4, 4}},
  };
  // One rival for each league, in the order of kLeagues.
  const int speakers[] = {TC::RODERICK, TC::KAYTIN, TC::ALQUIST, TC::ARGO};
  for (const Row& row : rows) {
    // Without a league there is no rival, so the set is empty; callers must check for that before
    // they draw an index from it.
    EXPECT_TRUE(row.set(LeagueType::None).empty()) << row.kind;
    for (int i = 0; i < 4; ++i) {
      std::vector<Dialogue> set = row.set(kLeagues[i]);
      SCOPED_TRACE(std::string(row.kind) + " / " + LeagueDef::GetLeagueName(kLeagues[i]));
      EXPECT_EQ(int(set.size()), row.sizes[i]);
      for (const Dialogue& d : set) {
        EXPECT_EQ(d.character, speakers[i]) << d.text;
        EXPECT_FALSE(d.text.empty());
        // The limit counts bytes, not letters, so a character outside ASCII uses up more than one
        // of the 70.
        EXPECT_LE(d.text.size(), 70u) << d.text;
      }
    }
  }
}

// The chance tests further down draw their index from 0 to 2 for the scolds and from 0 to 1 for
// the low barrier, so a line added to or taken from either set must be carried over there.
TEST(TextConversationsTest, TheTeacherHasThreeScoldsAndTwoLowBarrierLines) {
  std::vector<Dialogue> scolds = TC::ComboScoldLines();
  std::vector<Dialogue> health = TC::LowHealthLines();
  EXPECT_EQ(scolds.size(), 3u);
  EXPECT_EQ(health.size(), 2u);
  for (const auto* set : {&scolds, &health}) {
    for (const Dialogue& d : *set) {
      EXPECT_EQ(d.character, TC::QUILLSH) << d.text;
      EXPECT_LE(d.text.size(), 70u) << d.text;
    }
  }
  // A draw picks a line by its position, so the order within a set is part of what a seed yields.
  EXPECT_EQ(scolds[0].text, TC::quillsh_combo_scold1.text);
  EXPECT_EQ(health[1].text, TC::WelkoLowHealth2.text);
}

TEST(TextConversationsTest, TheQuotedLinesStandAsWritten) {
  EXPECT_EQ(TC::matchStart1_bronze.text, "Good luck, man! Not that you're gonna need it!");
  EXPECT_TRUE(Contains(TC::winQuipsGold, "Haha! You actually won!"));
  EXPECT_TRUE(Contains(TC::loseQuipsGold, "Hard, isn't it?"));
  EXPECT_TRUE(Contains(TC::pointQuipsBronze, "WOW!!!"));
  EXPECT_TRUE(Contains(TC::damageQuipsBronze, "Oof, you ok dude?"));
  EXPECT_EQ(TC::quillsh_combo_scold1.text, "Don't dilly-dally! Each turn, your combo-meter drains, so keep moving!");
  EXPECT_EQ(TC::PointsLeftToGo(5).text, "5 POINTS TO GO!");
  EXPECT_EQ(TC::PointsLeftToGo(5).character, TC::QUILLSH);
}

TEST(TextConversationsTest, OnlyTheSilverWinSetRepeatsALine) {
  std::vector<Set> kinds{TC::MatchStartLines, TC::WinQuips, TC::LoseQuips, TC::PointQuips, TC::DamageQuips};
  for (const Set& kind : kinds) {
    for (LeagueType league : kLeagues) {
      std::vector<Dialogue> set = kind(league);
      std::multiset<std::string> texts;
      for (const Dialogue& d : set) texts.insert(d.text);
      size_t distinct = std::set<std::string>(texts.begin(), texts.end()).size();
      // A std::function cannot be compared with another, so the win set is told by its address in
      // the vector; this works because the loop variable is a reference to the element. Silver's
      // win set has four lines and three distinct texts, which makes the repeated line twice as
      // likely to be picked as either of the others.
      if (&kind == &kinds[1] && league == LeagueType::Silver) {
        EXPECT_EQ(distinct, set.size() - 1);
      } else {
        EXPECT_EQ(distinct, set.size()) << LeagueDef::GetLeagueName(league);
      }
    }
  }
}

// ---------------------------------------------------------------- the teacher's count

// The teacher counts the points left once, when they are first 10 or fewer: not at 11, not once
// the goal is reached, and not a second time.
TEST(LinesTest, TheTeacherCountsThePointsLeftFromTenOnce) {
  struct Case {
    int pointsLeft;
    bool saidAlready;
    bool due;
  };
  const Case cases[] = {{11, false, false}, {10, false, true}, {9, false, true}, {1, false, true},
                        {0, false, false},  {-4, false, false}, {10, true, false}, {3, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(Lines::PointsToGoDue(c.pointsLeft, c.saidAlready), c.due)
        << c.pointsLeft << " left, said already: " << c.saidAlready;
  // The number given is written into the text as it is; whether the line is due at all is decided
  // apart, by PointsToGoDue.
  EXPECT_EQ(Lines::PointsToGo(10).text, "10 POINTS TO GO!");
  EXPECT_EQ(Lines::PointsToGo(10).character, TC::QUILLSH);
}

// ---------------------------------------------------------------- picks

// For each league and each plain moment: the line is the one a single index draw selects, its
// rival says it, and forty seeds reach every line of the set.
TEST(LinesTest, PlainPicksDrawOneIndex) {
  // The set is the table the line should come from, and the options are what Lines offers for that
  // moment. The test draws from the first by hand and lets Pick draw from the second.
  struct Row {
    const char* kind;
    Set set;
    std::function<std::vector<Dialogue>(LeagueType)> options;
  };
  // The intro is asked for with 1 because 0 takes one line out of the Bronze set: the index would
  // then be drawn from four lines, not five, and the two sides would no longer agree.
  const Row rows[] = {
      {"intro", TC::MatchStartLines, [](LeagueType l) { return Lines::Intro(l, 1); }},
      {"win", TC::WinQuips, Lines::Win},
      {"loss", TC::LoseQuips, Lines::Loss},
      {"cheer", TC::PointQuips, Lines::Cheer},
  };
  for (const Row& row : rows) {
    for (LeagueType league : kLeagues) {
      SCOPED_TRACE(std::string(row.kind) + " / " + LeagueDef::GetLeagueName(league));
      const std::vector<Dialogue> set = row.set(league);
      std::set<std::string> heard;
      for (unsigned seed = 1; seed <= 40; ++seed) {
        // Both generators start from the same seed, one for the index drawn by hand and one for
        // Pick, so they must select the same position.
        RulesGenerator expected(seed);
        const std::string line = set[size_t(UniformInt(expected, 0, int(set.size()) - 1))].text;
        RulesGenerator rng(seed);
        const std::optional<Dialogue> pick = Lines::Pick(rng, row.options(league));
        // The pick is read through the pointer operators below, so an empty one has to end the
        // test here.
        ASSERT_TRUE(pick.has_value());
        EXPECT_EQ(pick->text, line);
        EXPECT_EQ(pick->character, TC::RivalSpeaker(league));
        // Compared with the count of the hand-made draw and not with a fixed number, so the test
        // holds however many raw draws UniformInt needs. An extra draw in Pick would shift
        // everything drawn after it in a match.
        EXPECT_EQ(rng.Draws(), expected.Draws());
        heard.insert(pick->text);
      }
      // As a set of texts, so Silver's repeated win line counts once here, just as it does among
      // the lines heard.
      std::set<std::string> all;
      for (const Dialogue& d : set) all.insert(d.text);
      EXPECT_EQ(heard, all);
    }
  }
}

TEST(LinesTest, APlayersVeryFirstMatchIsNotGreetedAsARepeatVisit) {
  // The second argument tells a first match from a later one: with 0 the Bronze set loses its
  // fourth greeting and shrinks from five lines to four, with 1 it is whole again.
  EXPECT_FALSE(Contains(Lines::Intro(LeagueType::Bronze, 0), TC::matchStart4_bronze.text));
  EXPECT_EQ(Lines::Intro(LeagueType::Bronze, 0).size(), 4u);
  EXPECT_TRUE(Contains(Lines::Intro(LeagueType::Bronze, 1), TC::matchStart4_bronze.text));
}

TEST(LinesTest, WithoutALeagueTheRivalSaysNothingAndDrawsNothing) {
  // One generator serves all four moments, so the count of zero at the end speaks for each of
  // them.
  RulesGenerator rng(3);
  for (const auto& options : {Lines::Intro(LeagueType::None, 4), Lines::Win(LeagueType::None),
                              Lines::Loss(LeagueType::None), Lines::Cheer(LeagueType::None)}) {
    EXPECT_TRUE(options.empty());
    EXPECT_FALSE(Lines::Pick(rng, options).has_value());
  }
  EXPECT_EQ(rng.Draws(), 0u);
}

// ---------------------------------------------------------------- chances

// The scold is heard when its unit draw is above 0.65, about one time in three, in Bronze and
// Silver (and with no league); Gold and Platinum draw nothing for it.
TEST(LinesTest, TheComboScoldFollowsItsDrawInTheLowerLeaguesOnly) {
  for (LeagueType league : {LeagueType::None, LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold,
                            LeagueType::Platinum}) {
    SCOPED_TRACE(LeagueDef::GetLeagueName(league));
    const bool upper = league == LeagueType::Gold || league == LeagueType::Platinum;
    int spoken = 0;
    const int N = 3000;
    for (unsigned seed = 1; seed <= N; ++seed) {
      std::string expected;
      if (!upper) {
        RulesGenerator replay(seed);
        // The chance is drawn first and the index second, from the same generator, and the index
        // only if the line is spoken. Swapping the two or drawing the index regardless would
        // change what a seed yields. A draw of exactly 0.65 stays silent.
        if (Lines::Unit(replay) > 0.65f) expected = TC::ComboScoldLines()[size_t(UniformInt(replay, 0, 2))].text;
      }
      RulesGenerator rng(seed);
      // ComboDown runs before the body of Pick, as it supplies an argument, so its chance draw
      // comes ahead of the index draw, as in the replay.
      const std::optional<Dialogue> pick = Lines::Pick(rng, Lines::ComboDown(rng, league));
      // Silence is compared as an empty text on both sides, so a seed that should be silent fails
      // if anything is said.
      ASSERT_EQ(Text(pick), expected) << "seed " << seed;
      if (upper) {
        ASSERT_EQ(rng.Draws(), 0u);
      }
      if (pick) {
        ++spoken;
        EXPECT_EQ(pick->character, TC::QUILLSH);
      }
    }
    if (upper) {
      EXPECT_EQ(spoken, 0);
    } else {
      // The share above 0.65 is 0.35; with 3000 seeds the margin allows from 960 to 1140 spoken
      // scolds.
      EXPECT_NEAR(double(spoken) / N, 0.35, 0.03);
    }
  }
}

// A hit at a low barrier: up to 0.7 silence, up to 0.85 the teacher, above it the rival; about
// 15 % each. With no league only the teacher is heard.
TEST(LinesTest, ALowBarrierHitSpeaksOnAboutThirtyPercentHalfTeacherHalfRival) {
  for (LeagueType league : {LeagueType::Bronze, LeagueType::Silver, LeagueType::Gold, LeagueType::Platinum,
                            LeagueType::None}) {
    SCOPED_TRACE(LeagueDef::GetLeagueName(league));
    int teacher = 0, rival = 0;
    const int N = 4000;
    for (unsigned seed = 1; seed <= N; ++seed) {
      RulesGenerator replay(seed);
      const float r = Lines::Unit(replay);
      std::string expected;
      // One draw decides both whether anyone speaks and who, so the higher bound must be tested
      // first: 0.9 would pass the test against 0.7 too. With no league a draw of 0.9 ends in
      // silence and does not fall back to the teacher, while 0.8 still gives one of his lines.
      if (r > 0.85f) {
        const std::vector<Dialogue> set = TC::DamageQuips(league);
        if (!set.empty()) expected = set[size_t(UniformInt(replay, 0, int(set.size()) - 1))].text;
      } else if (r > 0.7f) {
        expected = TC::LowHealthLines()[size_t(UniformInt(replay, 0, 1))].text;
      }
      RulesGenerator rng(seed);
      const std::optional<Dialogue> pick = Lines::Pick(rng, Lines::Damage(rng, league));
      ASSERT_EQ(Text(pick), expected) << "seed " << seed;
      if (pick && pick->character == TC::QUILLSH) ++teacher;
      // Counts every speaker numbered above the teacher as a rival, so it relies on the rivals'
      // numbers being higher than his.
      if (pick && pick->character > TC::QUILLSH) ++rival;
    }
    // Of 4000 seeds, 520 to 680 may go to the teacher; his band from 0.7 to 0.85 is as wide as the
    // rival's above it.
    EXPECT_NEAR(double(teacher) / N, 0.15, 0.02);
    if (league == LeagueType::None) {
      EXPECT_EQ(rival, 0);
    } else {
      EXPECT_NEAR(double(rival) / N, 0.15, 0.02);
    }
  }
}

}  // namespace
