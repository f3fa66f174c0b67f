/*
 * Holds what the rivals and the teacher say in a match and hands it out by league and occasion.
 * Each line is stored with its speaker. The rivals' quips are whole lists returned by reference,
 * while the opening lines and the teacher's lines are single members that a function gathers into
 * a new list on each call. Nothing here picks a line or remembers which was said; that is left to
 * the caller.
 */
#include "rules/TextConversations.h"

namespace {
// Returned for a league without a rival. The quip functions return references, so they need a list
// that outlives the call; a temporary empty one would leave the caller with a dangling reference.
const std::vector<Dialogue> kNoLines;
}

// ---- Roderick (Bronze): cheers the hero on, even against himself ----

const Dialogue TextConversations::matchStart1_bronze{"Good luck, man! Not that you're gonna need it!", RODERICK};
// Opening lines are separate members, so a new one is not offered until MatchStartLines lists it
// too.
const Dialogue TextConversations::matchStart2_bronze{"Let's have a good one, Welko! I'm rooting for you!", RODERICK};
const Dialogue TextConversations::matchStart3_bronze{"Hey, it's the Prince! Go get 'em, buddy!", RODERICK};
const Dialogue TextConversations::matchStart4_bronze{"Whoa, you again? Awesome! Show me those moves!", RODERICK};
const Dialogue TextConversations::matchStart5_bronze{"Win or lose, this is gonna be fun! Let's go!", RODERICK};

// Winning and losing are seen from the hero's side throughout: here the hero has won and the
// beaten rival speaks.
const std::vector<Dialogue> TextConversations::winQuipsBronze{
    {"You did it! High five, man!", RODERICK},
    {"Ha, you crushed it! Totally deserved!", RODERICK},
    {"That was awesome! Teach me that trick sometime!", RODERICK},
    {"Woohoo! Go Welko! Next rank, here you come!", RODERICK},
};

// The hero has lost, so these are spoken by the winner.
const std::vector<Dialogue> TextConversations::loseQuipsBronze{
    {"Aw, so close, dude! You'll get me next time!", RODERICK},
    {"Hey, don't sweat it! That was still really fun!", RODERICK},
    {"Tough one, man. Shake it off and go again!", RODERICK},
    {"Good game! Seriously, you almost had me!", RODERICK},
};

// Said about points the hero scored, not the rival's own.
const std::vector<Dialogue> TextConversations::pointQuipsBronze{
    {"WOW!!!", RODERICK},
    {"Whoa, nice shot, dude!", RODERICK},
    {"Now THAT is how you do it!", RODERICK},
    {"Sweet combo, man! Keep it up!", RODERICK},
};

// Said when the hero is hurt. Some lines speak of a barrier that is almost gone, so they suit a
// hero with little left and would read oddly after a first light hit.
const std::vector<Dialogue> TextConversations::damageQuipsBronze{
    {"Oof, you ok dude?", RODERICK},
    {"Yikes! Hang in there, buddy!", RODERICK},
    {"Careful, man! Your barrier's almost gone!", RODERICK},
    {"Ouch! Shake it off, you got this!", RODERICK},
};

// ---- Kaytin (Silver): expects to lose and says so ----

const Dialogue TextConversations::matchStart1_silver{"Oh, it's you. I'll try not to embarrass myself too much.", KAYTIN};
const Dialogue TextConversations::matchStart2_silver{"I practised all week. Didn't help, but I practised.", KAYTIN};
const Dialogue TextConversations::matchStart3_silver{"Go easy on me? No? Yeah, I didn't think so.", KAYTIN};
const Dialogue TextConversations::matchStart4_silver{"I'm only in Silver by accident. A paperwork error.", KAYTIN};
const Dialogue TextConversations::matchStart5_silver{"Let's just get my loss over with, shall we?", KAYTIN};

// The first line is here twice on purpose: it is the one Kaytin says most.
const std::vector<Dialogue> TextConversations::winQuipsSilver{
    {"Beaten again. At least I'm consistent.", KAYTIN},
    {"Congratulations. I'd clap, but I'd probably miss.", KAYTIN},
    {"Beaten again. At least I'm consistent.", KAYTIN},
    {"Well, I saw that coming. It always happens.", KAYTIN},
};

// Kaytin is the winner here, which is why the lines sound surprised.
const std::vector<Dialogue> TextConversations::loseQuipsSilver{
    {"Wait, I won? Are you sure you were trying?", KAYTIN},
    {"Huh. I didn't know I could do that.", KAYTIN},
    {"I won! Quick, write it down before I wake up.", KAYTIN},
    {"That was luck. Pure, total, embarrassing luck.", KAYTIN},
};

const std::vector<Dialogue> TextConversations::pointQuipsSilver{
    {"Oh no. That's more points than I got all week.", KAYTIN},
    {"Right, sure, just do that. Easy for you.", KAYTIN},
    {"I'd never have seen that move. Ever.", KAYTIN},
    {"Well, there goes my lead. If I ever had one.", KAYTIN},
};

// These too treat the hero's damage as the rival catching up, so they need a hero who is in
// trouble.
const std::vector<Dialogue> TextConversations::damageQuipsSilver{
    {"Even I'm not that bad at dodging. Usually.", KAYTIN},
    {"Are you losing on purpose to make me feel better?", KAYTIN},
    {"Oh no, are you letting me catch up? That's sweet.", KAYTIN},
    {"Careful! I'd hate to win like this. Or at all, really.", KAYTIN},
};

// ---- Alquist (Gold): talks down to the hero ----

const Dialogue TextConversations::matchStart1_gold{"Ah, a newcomer to Gold. How adorable.", ALQUIST};
// Gold has four opening lines where Bronze and Silver have five, so a caller must go by the size
// of the list it gets.
const Dialogue TextConversations::matchStart2_gold{"Do try to keep up, little Prince.", ALQUIST};
const Dialogue TextConversations::matchStart3_gold{"Don't worry, I'll go easy on you. Someone should.", ALQUIST};
const Dialogue TextConversations::matchStart4_gold{"Welcome to the big leagues. Mind the big monsters.", ALQUIST};

const std::vector<Dialogue> TextConversations::winQuipsGold{
    {"Haha! You actually won!", ALQUIST},
    {"Well done! I'm sure you'll tell everyone.", ALQUIST},
    {"Oh, good for you. Truly. Enjoy it while it lasts.", ALQUIST},
    {"My, my. Someone's been practising, haven't they?", ALQUIST},
};

const std::vector<Dialogue> TextConversations::loseQuipsGold{
    {"Hard, isn't it?", ALQUIST},
    {"There, there. Gold isn't for everyone.", ALQUIST},
    {"A valiant effort. For your level, that is.", ALQUIST},
    {"Don't cry, Prince. Silver is lovely this time of year.", ALQUIST},
};

// Five lines, one more than the other leagues have for points.
const std::vector<Dialogue> TextConversations::pointQuipsGold{
    {"Oh, how clever of you!", ALQUIST},
    {"Look at you, scoring points all by yourself!", ALQUIST},
    {"Very nice, dear. Now do it again.", ALQUIST},
    {"Not bad. You might even leave Gold someday.", ALQUIST},
    {"Aww, you found a combo. I'm so proud.", ALQUIST},
};

const std::vector<Dialogue> TextConversations::damageQuipsGold{
    {"Oh dear, did the scary monster hurt you?", ALQUIST},
    {"Perhaps try standing somewhere else, hm?", ALQUIST},
    {"Barrier's looking thin, Prince. Need a hand?", ALQUIST},
    {"Tsk, tsk. Your teacher won't be pleased.", ALQUIST},
};

// ---- Argo (Platinum): taunts ----

const Dialogue TextConversations::matchStart1_plat{"You? In Platinum? This'll be quick.", ARGO};
// Platinum also has four opening lines.
const Dialogue TextConversations::matchStart2_plat{"I hope you said goodbye to your rank, Prince.", ARGO};
const Dialogue TextConversations::matchStart3_plat{"Go on, make your little moves. I'll wait.", ARGO};
const Dialogue TextConversations::matchStart4_plat{"I've beaten better than you before breakfast.", ARGO};

const std::vector<Dialogue> TextConversations::winQuipsPlat{
    {"Lucky. Don't get used to it.", ARGO},
    {"Enjoy it. It won't happen twice.", ARGO},
    {"Fine. You won. Nobody will believe you.", ARGO},
    {"A fluke, and we both know it.", ARGO},
};

// Five lines here, against four for a loss in the other leagues.
const std::vector<Dialogue> TextConversations::loseQuipsPlat{
    {"Was that it? I barely broke a sweat.", ARGO},
    {"Back to Gold with you, little Prince.", ARGO},
    {"Told you. You don't belong up here.", ARGO},
    {"Pathetic. Even the rats played better.", ARGO},
    {"Run home to your teacher, Welko.", ARGO},
};

const std::vector<Dialogue> TextConversations::pointQuipsPlat{
    {"Finally, a decent hit. Took you long enough.", ARGO},
    {"Cute. Now try scoring when it matters.", ARGO},
    {"One lucky shove doesn't make you a champion.", ARGO},
    {"Is that all? I do that in my sleep.", ARGO},
};

// The last line promises that one more hit will do, so it fits only a barrier close to breaking.
const std::vector<Dialogue> TextConversations::damageQuipsPlat{
    {"Ha! Almost out of barrier already?", ARGO},
    {"Cracking already? This is too easy.", ARGO},
    {"Hear that? That's your barrier breaking.", ARGO},
    {"Keep it up, Welko. Just one more hit.", ARGO},
};

// ---- Quillsh, the teacher: scolds a slow hero and steadies a hurt one ----

const Dialogue TextConversations::quillsh_combo_scold1{
    "Don't dilly-dally! Each turn, your combo-meter drains, so keep moving!", QUILLSH};
// The three scolds reach a caller together through ComboScoldLines; a fourth would have to be
// added there as well.
const Dialogue TextConversations::quillsh_combo_scold2{"Your combo is running dry, Welko! A kill fills it up again!",
                                                       QUILLSH};
const Dialogue TextConversations::quillsh_combo_scold3{"Focus, Prince! Knock a monster into the water, and quickly!",
                                                       QUILLSH};
// The two low-barrier lines are the teacher's, apart from the rival's damage quips, and are
// gathered by LowHealthLines.
const Dialogue TextConversations::WelkoLowHealth1{"Welko, your barrier is nearly gone! Keep your distance!", QUILLSH};
const Dialogue TextConversations::WelkoLowHealth2{"Steady now! Think before you move, you can still win this!", QUILLSH};

// ---- Sets ----

std::vector<Dialogue> TextConversations::MatchStartLines(LeagueType league) {
  // Builds a new list of copies, which the caller owns. A league with no case, LeagueType::None
  // among them, gives an empty list, so check for that before picking a line.
  switch (league) {
    case LeagueType::Bronze:
      return {matchStart1_bronze, matchStart2_bronze, matchStart3_bronze, matchStart4_bronze, matchStart5_bronze};
    case LeagueType::Silver:
      return {matchStart1_silver, matchStart2_silver, matchStart3_silver, matchStart4_silver, matchStart5_silver};
    case LeagueType::Gold: return {matchStart1_gold, matchStart2_gold, matchStart3_gold, matchStart4_gold};
    case LeagueType::Platinum: return {matchStart1_plat, matchStart2_plat, matchStart3_plat, matchStart4_plat};
    default: return {};
  }
}

// The reference stays good for the rest of the program, since the lists are static. In Silver's
// list the repeated line fills two of four places, so an even pick lands on it half the time;
// removing the duplicate would change that.
const std::vector<Dialogue>& TextConversations::WinQuips(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return winQuipsBronze;
    case LeagueType::Silver: return winQuipsSilver;
    case LeagueType::Gold: return winQuipsGold;
    case LeagueType::Platinum: return winQuipsPlat;
    // An empty list rather than an error, so an index into the result must be guarded.
    default: return kNoLines;
  }
}

// A new rival league needs a case in each of these switches and in RivalSpeaker; one left out
// falls silently to the default.
const std::vector<Dialogue>& TextConversations::LoseQuips(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return loseQuipsBronze;
    case LeagueType::Silver: return loseQuipsSilver;
    case LeagueType::Gold: return loseQuipsGold;
    case LeagueType::Platinum: return loseQuipsPlat;
    default: return kNoLines;
  }
}

const std::vector<Dialogue>& TextConversations::PointQuips(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return pointQuipsBronze;
    case LeagueType::Silver: return pointQuipsSilver;
    case LeagueType::Gold: return pointQuipsGold;
    case LeagueType::Platinum: return pointQuipsPlat;
    default: return kNoLines;
  }
}

const std::vector<Dialogue>& TextConversations::DamageQuips(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return damageQuipsBronze;
    case LeagueType::Silver: return damageQuipsSilver;
    case LeagueType::Gold: return damageQuipsGold;
    case LeagueType::Platinum: return damageQuipsPlat;
    default: return kNoLines;
  }
}

// Returned by value, because the lines are separate members with no stored list to refer to. They
// do not depend on the league: the teacher speaks in all of them.
std::vector<Dialogue> TextConversations::ComboScoldLines() {
  return {quillsh_combo_scold1, quillsh_combo_scold2, quillsh_combo_scold3};
}

std::vector<Dialogue> TextConversations::LowHealthLines() { return {WelkoLowHealth1, WelkoLowHealth2}; }

// The number is put straight in front of POINTS_TO_GO with nothing between, so any space must be
// part of that text. With 12 left the line starts with "12". Zero and negative numbers are written
// as they are, so the caller decides whether the line makes sense.
Dialogue TextConversations::PointsLeftToGo(int ptsLeft) {
  return {std::to_string(ptsLeft) + POINTS_TO_GO, QUILLSH};
}

// Must agree with the speaker stored in each league's lines above, as nothing ties the two
// together.
int TextConversations::RivalSpeaker(LeagueType league) {
  switch (league) {
    case LeagueType::Bronze: return RODERICK;
    case LeagueType::Silver: return KAYTIN;
    case LeagueType::Gold: return ALQUIST;
    case LeagueType::Platinum: return ARGO;
    // Without a rival the teacher stands in, so there is a speaker even where the quip lists are
    // empty.
    default: return QUILLSH;
  }
}
