// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The game's reading rule by rule: for each, a line that breaks it with the severity, field and
// words of what the checker must say, and the same line with a sound value, which gets no
// diagnostic. The source function each rule follows is named beside it.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/explain.h"
#include "game/line_check.h"
#include "game/scenario_check.h"

namespace {

using game::LineKind;
using game::Severity;
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

using Changes = std::initializer_list<std::pair<int, std::string>>;

// A trigger line of 18 fields that the game reads as it stands, with some fields replaced.
std::string trig(Changes changes) {
  // House 1, event 13 and action 0, with both controls 0, so the plain line raises nothing and a
  // diagnostic comes from the changed fields. The indexes in `changes` must lie in 0 to 17.
  std::array<std::string, 18> f = {"0",  "1", "0",  "0",  "13", "-1", "5",  "0",  "-1",
                                   "-1", "0", "-1", "-1", "-1", "0",  "-1", "-1", "-1"};
  for (const auto& [field, text] : changes) f[static_cast<std::size_t>(field)] = text;
  std::string line = "T=";
  for (std::size_t i = 0; i < f.size(); ++i) line += (i > 0 ? "," : "") + f[i];
  return line;
}

// Has no column, since holds() works it out from the field through the reading of the bad line.
struct Said {
  Severity severity;
  int field;
  std::string words;
};

// A pair of lines on both sides of a limit. The bad one shows that the rule speaks, the sound one
// that it does not speak too early.
struct Rule {
  std::string what;
  LineKind kind;
  std::string bad;
  std::vector<Said> said;  // every diagnostic of the bad line
  std::string sound;       // the same line with a sound value: no diagnostic
  // Whether the game is taken to know the expansion units. It applies to the bad line and the
  // sound one alike.
  bool expansions = true;
};

// Where field `field` of a line's value begins, as the game's strtok finds it; the end of the
// value for a field that the line lacks.
std::size_t fieldBegin(const game::LineReading& r, int field) {
  // Missing fields are reported at the end of the value. In the row with the mission count '1:3'
  // the fields stop at 11, so the error for field 12 is looked for there.
  if (field >= r.found) return r.entry.valueEnd;
  return r.fields[static_cast<std::size_t>(field)].begin;
}

// Columns are printed from 1 here, while begin counts from 0. An empty result means no
// diagnostics, which holds() uses to check the sound line.
std::string shown(const std::vector<game::Diagnostic>& ds) {
  std::string out;
  for (const game::Diagnostic& d : ds)
    out += std::string(d.severity == E ? "  error" : "  warning") + " field " +
           std::to_string(d.field) + " column " + std::to_string(d.begin + 1) + ": " + d.message +
           "\n";
  return out;
}

// The reading belongs to the caller because fieldBegin needs it after the check.
std::vector<game::Diagnostic> check(LineKind kind, const std::string& line, bool expansions,
                                    game::LineReading& r) {
  std::vector<game::Diagnostic> out;
  // Must be set before checkLine, which takes the setting from the reading.
  r.expansions = expansions;
  game::checkLine(kind, {line, line.size()}, r, out);
  return out;
}

void holds(const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) {
    SCOPED_TRACE(rule.what + ": " + rule.bad);
    game::LineReading r;
    const std::vector<game::Diagnostic> got = check(rule.kind, rule.bad, rule.expansions, r);
    // Catches diagnostics that no entry of `said` names; the loop below catches the ones that are
    // missing.
    EXPECT_EQ(got.size(), rule.said.size()) << shown(got);
    for (const Said& s : rule.said) {
      bool found = false;
      for (const game::Diagnostic& d : got)
        found = found ||
                (d.severity == s.severity && d.field == s.field &&
                 d.begin == fieldBegin(r, s.field) && d.message.find(s.words) != std::string::npos);
      EXPECT_TRUE(found) << "missing: " << (s.severity == E ? "error" : "warning") << " field "
                         << s.field << " '" << s.words << "'\n"
                         << shown(got);
    }
    game::LineReading soundReading;
    // Compares text rather than a count, so that a failure prints whatever was said about the
    // sound line.
    EXPECT_EQ(shown(check(rule.kind, rule.sound, rule.expansions, soundReading)), "")
        << "sound line: " << rule.sound;
  }
}

// TRIGTYPE.CPP Fill_In, TEVENT.H, TACTION.H: one byte each.
TEST(GameRules, OneByteFields) {
  // Only the low byte counts: 257 is 256 + 1 and reads as 1, 264 reads as 8, 300 as 44.
  // Persistence takes the byte without a sign, so -1 is 255, while a house takes it with one, so
  // 255 would be -1.
  const auto T = LineKind::Trigger;
  // The later rules work on the byte, not on the number written: event 264 with house -1 gets the
  // warning for the number and also the error that event 8 gives. In an action, a house written as
  // its number minus 256 passes without a word, so -248 is house 8 and -255 is house 1. Below that
  // range the warning comes, as for -511, which is -512 + 1. And -2 stays -2, which is no house.
  holds({
      {"persistence 256",
       T,
       trig({{0, "256"}}),
       {{W, 0, "low byte, 0 (volatile)"}},
       trig({{0, "0"}})},
      {"persistence -1",
       T,
       trig({{0, "-1"}}),
       {{W, 0, "-1 (read as 255) is none of"}},
       trig({{0, "2"}})},
      {"trigger house 257",
       T,
       trig({{1, "257"}, {4, "3"}}),
       {{W, 1, "low byte, 1 (Greece)"}},
       trig({{1, "1"}, {4, "3"}})},
      {"event control 259 reads as linked",
       T,
       trig({{2, "259"}}),
       {{W, 2, "low byte, 3 (linked)"}},
       trig({{2, "3"}})},
      {"action control 257",
       T,
       trig({{3, "257"}}),
       {{W, 3, "low byte, 1 (both actions)"}},
       trig({{3, "1"}})},
      {"event 264 is event 8",
       T,
       trig({{4, "264"}}),
       {{W, 4, "event 1 is 264: the game reads only its low byte, 8 ('Any Event')"}},
       trig({{4, "8"}})},
      {"event 264 ties to the house as event 8 does",
       T,
       trig({{1, "-1"}, {4, "264"}}),
       {{W, 4, "low byte, 8"}, {E, 1, "'Any Event' ties the trigger to its house"}},
       trig({{1, "1"}, {4, "8"}})},
      {"action 262 is action 6",
       T,
       trig({{10, "262"}, {13, "2"}}),
       {{W, 10, "action 1 is 262: the game reads only its low byte, 6 ('All to hunt')"}},
       trig({{10, "6"}, {13, "2"}})},
      {"action 300, a low byte the game does not know",
       T,
       trig({{10, "300"}}),
       {{W, 10, "low byte, 44, which is no action the game knows (0 to 36)"}},
       trig({{10, "16"}})},
      // SCENARIO.CPP writes Action1.Data.Value = -255 for TACTION_LOSE and Greece.
      {"an editor-form house reads as its low byte",
       T,
       trig({{10, "3"}, {13, "-2"}}),
       {{E, 13, "house -2, which is no house (0 to 19): the game writes through a null house"}},
       trig({{10, "3"}, {13, "-248"}})},
      {"a house past any byte",
       T,
       trig({{10, "2"}, {13, "-511"}}),
       {{W, 13, "'Loser is' has house -511: the game reads only its low byte, 1 (Greece)"}},
       trig({{10, "2"}, {13, "-255"}})},
  });
}

// TEVENT.CPP TEventClass::operator(), TACTION.CPP TActionClass::operator(), TRIGGER.CPP.
TEST(GameRules, EventsAndActions) {
  // The severity follows what the game does with the bad value, not the kind of value. Team -1 is
  // a warning for 'Destroy team', which then does nothing, and an error for 'Create team', which
  // crashes. Trigger -2 divides 'Destroy trigger' and 'Force trigger' in the same way.
  const auto T = LineKind::Trigger;
  // Which event or action is read depends on the controls. Event control 3 makes action 2 run for
  // event 2, so its bad house is an error even with action control 0; with event control 2 the
  // same house is ignored. 'Allow win' accepts house -1 but not 20, and only as action 1: its
  // second row moves it to action 2 with action control 1, and house 20 then passes.
  std::vector<Rule> rules = {
      {"'Destroy team' team -1",
       T,
       trig({{10, "5"}, {11, "-1"}}),
       {{W, 11, "'Destroy team' has team -1, which names no team: the action does nothing"}},
       trig({{10, "5"}, {11, "0"}})},
      {"'Leaves map' team -1",
       T,
       trig({{4, "23"}, {5, "-1"}}),
       {{W, 5, "has team -1, which names no team: the event never happens"}},
       trig({{4, "23"}, {5, "0"}})},
      {"'Create team' team -3",
       T,
       trig({{10, "4"}, {11, "-3"}}),
       {{E, 11, "'Create team' has team -3, which names no team: the game crashes"}},
       trig({{10, "4"}, {11, "0"}})},
      {"'Reinforcement (team)' team -1",
       T,
       trig({{10, "7"}, {11, "-1"}}),
       {{E, 11, "has team -1, which names no team: the game crashes"}},
       trig({{10, "7"}, {11, "3"}})},
      {"'Destroy trigger' trigger -2",
       T,
       trig({{10, "12"}, {12, "-2"}}),
       {{W, 12, "'Destroy trigger' has trigger -2, which names no trigger: the action does"}},
       trig({{10, "12"}, {12, "-1"}})},
      {"'Force trigger' trigger -2",
       T,
       trig({{10, "22"}, {12, "-2"}}),
       {{E, 12, "'Force trigger' has trigger -2, which names no trigger: the game uses a slot"}},
       trig({{10, "22"}, {12, "0"}})},
      {"'All to hunt' house 20",
       T,
       trig({{10, "6"}, {13, "20"}}),
       {{E, 13, "'All to hunt' has house 20, which is no house (0 to 19): the game crashes"}},
       trig({{10, "6"}, {13, "19"}})},
      {"'All to hunt' house -1",
       T,
       trig({{10, "6"}, {13, "-1"}}),
       {{E, 13, "has house -1, which is no house"}},
       trig({{10, "6"}, {13, "-256"}})},
      {"'Auto base building' with trigger house 20",
       T,
       trig({{1, "20"}, {10, "30"}, {13, "1"}}),
       {{E, 1, "'Auto base building' works on the trigger's house, and the house 20 is no house"}},
       trig({{1, "5"}, {10, "30"}, {13, "1"}})},
      {"'Allow win' as action 1 with trigger house 20",
       T,
       trig({{1, "20"}, {10, "15"}}),
       {{E, 1, "'Allow win' as action 1 needs the trigger's house or -1"}},
       trig({{1, "-1"}, {10, "15"}})},
      // ~TriggerClass looks at action 1 alone.
      {"'Allow win' as action 2 leaves the house alone",
       T,
       trig({{1, "20"}, {10, "15"}}),
       {{E, 1, "'Allow win' as action 1 needs the trigger's house or -1"}},
       trig({{1, "20"}, {3, "1"}, {10, "16"}, {14, "15"}})},
      {"'Global is Set' global -1",
       T,
       trig({{4, "27"}, {6, "-1"}}),
       {{W, 6, "global -1, outside 0 to 29: the game reads memory that is no global"}},
       trig({{4, "27"}, {6, "0"}})},
      {"'Global clear' global 31",
       T,
       trig({{10, "29"}, {13, "31"}}),
       {{W, 13, "global 31, outside 0 to 29: the game ignores it"}},
       trig({{10, "29"}, {13, "29"}})},
      {"'Text trigger' text -1",
       T,
       trig({{10, "11"}, {13, "-1"}}),
       {{E, 13, "text id -1, outside 0 to 224: the game reads outside its texts"}},
       trig({{10, "11"}, {13, "0"}})},
      // TRIGGER.CPP Spring: linked, so action 2 runs for event 2 whatever the action control.
      {"a linked trigger's action 2",
       T,
       trig({{2, "3"}, {14, "6"}, {17, "-1"}}),
       {{E, 17, "'All to hunt' has house -1"}},
       trig({{2, "2"}, {14, "6"}, {17, "-1"}})},
      {"a linked trigger by its low byte",
       T,
       trig({{2, "259"}, {14, "8"}, {17, "101"}}),
       {{W, 2, "low byte, 3 (linked)"}, {E, 17, "waypoint 101, outside 0 to 100"}},
       trig({{2, "3"}, {14, "8"}, {17, "100"}})},
      {"event 2 of event control 256 is not read",
       T,
       trig({{1, "-1"}, {2, "1"}, {7, "17"}}),
       {{E, 1, "'No Factories left' ties the trigger to its house"}},
       trig({{1, "-1"}, {2, "0"}, {7, "17"}})},
  };
  for (const char* action : {"3", "9", "13"}) {
    // House -1 is a case of its own for these actions: the game does nothing, so it is a warning.
    // Any change that treats it like the other numbers that are no house would turn it into the
    // error of the next rule.
    rules.push_back({std::string("action ") + action + " house -1",
                     T,
                     trig({{10, action}, {13, "-1"}}),
                     {{W, 13, "has house -1, no house: the action does nothing"}},
                     trig({{10, action}, {13, "2"}})});
    // House 21 is neither -1 nor in 0 to 19, so it is an error. The sound value -237 is house 19
    // minus 256, which puts the last real house through the low byte as well.
    rules.push_back({std::string("action ") + action + " house 21",
                     T,
                     trig({{10, action}, {13, "21"}}),
                     {{E, 13,
                       "house 21, which is no house (0 to 19): the game writes through a "
                       "null house when the trigger fires"}},
                     trig({{10, action}, {13, "-237"}})});
  }
  // These actions depend on two values, the weapon in field 13 and the trigger's house in field 1.
  // The first two rules leave the house at 1, so that the weapon alone is reported.
  for (const char* action : {"33", "34"}) {
    rules.push_back({std::string("special weapon 8 of action ") + action,
                     T,
                     trig({{10, action}, {13, "8"}}),
                     {{E, 13, "special weapon 8, outside 0 to 7: the game writes outside"}},
                     trig({{10, action}, {13, "7"}})});
    // The byte is read with its sign, so -1 stays below the range instead of becoming 255. The
    // sound value -256 has the low byte 0, the first weapon.
    rules.push_back({std::string("special weapon -1 of action ") + action,
                     T,
                     trig({{10, action}, {13, "-1"}}),
                     {{E, 13, "special weapon -1, outside 0 to 7"}},
                     trig({{10, action}, {13, "-256"}})});
    // Weapon 0 is valid here, which leaves the house as the one error. The sound line uses 19, the
    // last house.
    rules.push_back({std::string("trigger house -1 with action ") + action,
                     T,
                     trig({{1, "-1"}, {10, action}, {13, "0"}}),
                     {{E, 1, "works on the trigger's house, and the house -1 is no house"}},
                     trig({{1, "19"}, {10, action}, {13, "0"}})});
  }
  // Takes the lower limit from both sides, -1 and 0. Waypoint 0 is a real one, so a field left at
  // its default -1 is an error for these actions.
  for (const char* action : {"8", "17", "18"}) {
    rules.push_back({std::string("waypoint -1 of action ") + action,
                     T,
                     trig({{10, action}, {13, "-1"}}),
                     {{E, 13, "waypoint -1, outside 0 to 100: the game reads outside"}},
                     trig({{10, action}, {13, "0"}})});
  }
  // For these events a house that does not exist can never be matched, so the event does not
  // happen. The sound value -255 has the low byte 1, an ordinary house.
  for (const char* event : {"1", "24", "25", "26"}) {
    rules.push_back({std::string("house 20 of event ") + event,
                     T,
                     trig({{4, event}, {6, "20"}}),
                     {{W, 6, "house 20, which is no house (0 to 19): the event never happens"}},
                     trig({{4, event}, {6, "-255"}})});
  }
  // The opposite outcome to the events above: with no such house the condition holds from the
  // start. It is a warning as well, but its words must tell the two apart.
  for (const char* event : {"3", "5", "9", "10", "11", "30"}) {
    rules.push_back({std::string("house -1 of event ") + event,
                     T,
                     trig({{4, event}, {6, "-1"}}),
                     {{W, 6, "house -1, which is no house (0 to 19): the event is true at once"}},
                     trig({{4, event}, {6, "1"}})});
  }
  // Must come after the loops, which add their rules to the table.
  holds(rules);
}

// TEAMTYPE.CPP TeamTypeClass::Fill_In.
TEST(GameRules, TeamLines) {
  // With n classes the mission count is field 8 + 2n, so one class puts it at 10, and class k has
  // its code at 8 + 2(k - 1). The field numbers in the table follow from that.
  const auto M = LineKind::Team;
  // House 255 reads as -1 and gets the error alone, with no word about the low byte. Only known
  // classes fill the five places: with 'XYZ' dropped, E6 is the fifth and DOG, the seventh
  // written, is the first too many, at field 20. In "1:3,26" the count takes the whole of "1:3"
  // and reads as 1, so 26 becomes the mission and its argument is missing. 'CTNKX' shows that a
  // code must match in full, and the sound line after it that case does not matter.
  holds({
      {"team house 256",
       M,
       "R=256,0,0,0,5,-1,-1,1,E1:1,0",
       {{W, 0, "low byte, 0 (Spain)"}},
       "R=0,0,0,0,5,-1,-1,1,E1:1,0"},
      {"team house 255",
       M,
       "R=255,0,0,0,5,-1,-1,1,E1:1,0",
       {{E, 0, "the team's house 255 (read as -1) is no house"}},
       "R=19,0,0,0,5,-1,-1,1,E1:1,0"},
      {"a sixth class is dropped",
       M,
       "R=2,0,0,0,5,-1,-1,6,E1:1,E2:1,E3:1,E4:1,E6:1,DOG:1,0",
       {{W, 18, "class 6 is past the 5 classes the game keeps"}},
       "R=2,0,0,0,5,-1,-1,5,E1:1,E2:1,E3:1,E4:1,E6:1,0"},
      {"an unknown class does not count to five",
       M,
       "R=2,0,0,0,5,-1,-1,7,E1:1,XYZ:1,E2:1,E3:1,E4:1,E6:1,DOG:1,0",
       {{W, 10, "class 2 has the unit code 'XYZ'"}, {W, 20, "class 7 is past the 5 classes"}},
       "R=2,0,0,0,5,-1,-1,5,E1:1,E2:1,E3:1,E4:1,E6:1,0"},
      {"the mission count ends at a comma only",
       M,
       "R=2,0,0,0,5,-1,-1,1,E1:1,1:3,26",
       {{W, 10, "the mission count '1:3' is not a plain number: the game reads it as 1"},
        {E, 12, "ends before mission 1's argument"}},
       "R=2,0,0,0,5,-1,-1,1,E1:1,1,3:26"},
      {"the team's trigger -2",
       M,
       "R=2,0,0,0,5,-1,-2,1,E1:1,0",
       {{E, 6, "the team has trigger -2, which names no trigger: the game uses a slot"}},
       "R=2,0,0,0,5,-1,-1,1,E1:1,0"},
      {"an expansion unit",
       M,
       "R=2,0,0,0,5,-1,-1,2,E1:1,CTNK:1,0",
       {{W, 10, "'CTNK' that only the game with its expansions knows: it drops the class"}},
       "R=2,0,0,0,5,-1,-1,2,E1:1,2TNK:1,0",
       false},
      {"expansion units in any case",
       M,
       "R=2,0,0,0,5,-1,-1,2,E1:1,CTNKX:1,0",
       {{W, 10, "'CTNKX' that the game does not know"}},
       "R=2,0,0,0,5,-1,-1,2,e1:1,ctnk:1,0"},
  });
}

// The references between lines, which the whole file resolves.
TEST(GameRules, ReferencesBetweenLines) {
  const std::string head =
      "[Basic]\nNewINIFormat=3\n[TeamTypes]\nOne=2,0,0,0,5,-1,-1,1,E1:1,0\n[Trigs]\n";
  // A whole file is needed because a number such as team 1 is fine within its own line, and
  // becomes wrong only when the teams are counted.
  struct FileRule {
    std::string what, line;
    Severity severity;
    std::string words, sound;
  };
  const std::vector<FileRule> rules = {
      {"'Destroy team' past the last team", trig({{10, "5"}, {11, "1"}}), W,
       "'Destroy team' has team 1, but the file has 1 team (0 to 0): the action does nothing",
       trig({{10, "5"}, {11, "0"}})},
      {"'Leaves map' past the last team", trig({{4, "23"}, {5, "4"}}), W,
       "has team 4, but the file has 1 team (0 to 0): the event never happens",
       trig({{4, "23"}, {5, "0"}})},
      {"'Create team' past the last team", trig({{10, "4"}, {11, "1"}}), E,
       "'Create team' has team 1, but the file has 1 team (0 to 0): the game crashes",
       trig({{10, "4"}, {11, "0"}})},
      {"'Destroy trigger' past the last trigger", trig({{10, "12"}, {12, "1"}}), W,
       "has trigger 1, but the file has 1 trigger (0 to 0): the action does nothing",
       trig({{10, "12"}, {12, "0"}})},
      {"'Force trigger' past the last trigger", trig({{10, "22"}, {12, "3"}}), E,
       "has trigger 3, but the file has 1 trigger (0 to 0): the game uses a slot with no trigger",
       trig({{10, "22"}, {12, "0"}})},
  };
  for (const FileRule& rule : rules) {
    SCOPED_TRACE(rule.what);
    const game::FileReport bad = game::checkScenario(head + rule.line + "\n");
    // Exactly one diagnostic: the number is judged against the file, and the line check must not
    // report it a second time.
    ASSERT_EQ(bad.diagnostics.size(), 1u) << bad.diagnostics.front().diagnostic.message;
    EXPECT_EQ(bad.diagnostics[0].line, 6u);
    EXPECT_EQ(bad.diagnostics[0].diagnostic.severity, rule.severity);
    EXPECT_NE(bad.diagnostics[0].diagnostic.message.find(rule.words), std::string::npos)
        << bad.diagnostics[0].diagnostic.message;
    // In the rows about triggers, number 0 is the trigger's own line, so a trigger that names
    // itself counts as a valid reference.
    EXPECT_TRUE(game::checkScenario(head + rule.sound + "\n").diagnostics.empty());
  }
  // The team's trigger field: a trigger that is not there.
  const std::string teams = "[Basic]\nNewINIFormat=3\n[TeamTypes]\nOne=2,0,0,0,5,-1,";
  const std::string trigs = ",1,E1:1,0\n[Trigs]\n" + trig({}) + "\n";
  const game::FileReport bad = game::checkScenario(teams + "1" + trigs);
  ASSERT_EQ(bad.diagnostics.size(), 1u);
  EXPECT_EQ(bad.diagnostics[0].diagnostic.severity, E);
  // Counts the characters after the last line feed of `teams`, which is the length of
  // "One=2,0,0,0,5,-1,": the number put in begins at column 17 of its own line. The search starts
  // at size - 2 and finds the feed after [TeamTypes].
  EXPECT_EQ(bad.diagnostics[0].diagnostic.begin,
            teams.size() - teams.rfind('\n', teams.size() - 2) - 1);
  EXPECT_TRUE(game::checkScenario(teams + "0" + trigs).diagnostics.empty());
}

// --explain tells the game's meaning: low bytes, the house of an editor-form value, action 2
// of a linked trigger, the expansion units by name.
TEST(GameRules, ExplainedAsTheGameReads) {
  // explain() works from the reading that checkLine fills in, so the check has to run first. Its
  // diagnostics are dropped, since several of these values draw warnings on purpose.
  const auto parts = [](LineKind kind, const std::string& line) {
    game::LineReading r;
    std::vector<game::Diagnostic> ignored;
    game::checkLine(kind, {line, line.size()}, r, ignored);
    std::string out;
    for (const game::ExplainedPart& p : game::explain(r)) out += p.what + ": " + p.reads + "\n";
    return out;
  };
  // The meaning comes first and the number as written after it, where the two differ: 257 is house
  // 1, 264 is event 8, 262 is action 6, and -248 and -255 are houses 8 and 1. Action control stays
  // 0, so action 2 is explained only because event control 3 links it to event 2.
  const std::string trigger = parts(
      LineKind::Trigger,
      trig({{1, "257"}, {2, "3"}, {4, "264"}, {10, "3"}, {13, "-248"}, {14, "262"}, {17, "-255"}}));
  for (const char* said :
       {"house: 1 (Greece), written 257\n", "events: 3 (linked)\n",
        "event 1: 'Any Event' (written 264)\n",
        "action 1: 'Production begins', house 8 (GoodGuy), written -248\n",
        "action 2: when event 2 fires, 'All to hunt' (written 262), house 1 (Greece), written "
        "-255\n"})
    EXPECT_NE(trigger.find(said), std::string::npos) << said << "\n" << trigger;
  // 258 is 256 + 2, so house 2. The code 'qtnk' is found in spite of its case and is shown as it
  // was written, with the unit's name beside it.
  const std::string team = parts(LineKind::Team, "R=258,0,0,0,5,-1,-1,3,SHOK:1,qtnk:2,CARR:1,0");
  for (const char* said :
       {"house: 2 (USSR), written 258\n", "class 1: 1 x 'SHOK' (Shock Trooper)\n",
        "class 2: 2 x 'qtnk' (M.A.D. Tank)\n", "class 3: 1 x 'CARR' (Aircraft Carrier)\n"})
    EXPECT_NE(team.find(said), std::string::npos) << said << "\n" << team;
}

}  // namespace
