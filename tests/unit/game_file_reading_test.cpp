// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// How the game reads a scenario file, one rule a row: the file with the fault, the diagnostic
// (line, column, severity, words), and the same file made sound, which gets none. Each text
// gives the same report whole and one byte a piece.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "file_report_text.h"
#include "game/entry.h"
#include "game/ini_integer.h"
#include "game/scenario_check.h"

namespace {

using game::Severity;
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

const std::string kHead = "[Basic]\nNewINIFormat=3\n";
// A trigger line of 18 fields and 45 characters that gets no diagnostic under kHead's format. Its
// length matters too: one row expects the NUL after "T=" and this text at column 2 + 45 = 47.
const std::string kTrigger = "0,1,0,0,13,-1,5,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1";
const std::string kTeam = "2,12,0,0,5,6,-1,1,E2:5,0";

// One rule with its two files. The members are filled by position in rows(), so their order here
// must match the initialisers there.
struct Row {
  std::string rule;
  std::string faulty;
  // From 1, unlike the column.
  std::size_t line;
  std::size_t column;  // from 0, in the file's line
  Severity severity;
  // Only a part of the message: the test searches for it, so the rest of the wording is free to
  // change.
  std::string words;
  // Must give no diagnostic at all, not even a warning, so it has to be sound in every respect and
  // not just in the rule of its row.
  std::string sound;
};

// The hardest cut for the reader: a CR and its line feed, a header's brackets and every number
// arrive in separate calls. Each view points at the loop's own `c`, which is gone by the next
// turn, so feed() has to copy whatever it needs later.
game::FileReport byteByByte(const std::string& text) {
  game::ScenarioCheck check;
  for (char c : text) check.feed(std::string_view(&c, 1));
  return check.finish();
}

const std::vector<Row>& rows() {
  static const std::vector<Row> table = {
      {"a CR is dropped inside a number: 1\\r0 is team 10",
       kHead + "[TeamTypes]\nR=" + kTeam +
           "\n[Trigs]\nC=0,1,0,0,13,-1,5,0,-1,-1,4,1\r0,-1,-1,0,-1,-1,-1\n",
       6, 28, E, "'Create team' has team 10, but the file has 1 team",
       kHead + "[TeamTypes]\nR=" + kTeam +
           "\n[Trigs]\nC=0,1,0,0,13,-1,5,0,-1,-1,4,0,-1,-1,0,-1,-1,-1\n"},
      {"a CR without a line feed after it, told once",
       kHead + "[Trigs]\nT=0,1\r0,0,13,-1,5,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1\nU=" + kTrigger +
           "\r\r\n",
       4, 5, W, "a CR without a line feed after it: the game drops it",
       kHead + "[Trigs]\r\nT=" + kTrigger + "\r\nU=" + kTrigger + "\r\n"},
      {"a NUL byte ends its line, and the next line is read",
       kHead + "[Trigs]\nT=" + kTrigger + std::string(1, '\0') + "x\nU=0,1\n", 4,
       2 + kTrigger.size(), W, "a NUL byte: the game ends the line here",
       kHead + "[Trigs]\nT=" + kTrigger + "\nU=" + kTrigger + "\n"},
      {"the line after a NUL is checked",
       kHead + "[Trigs]\nT=" + kTrigger + std::string(1, '\0') + "\nU=0,1\n", 5, 5, E,
       "the line ends before the event control",
       kHead + "[Trigs]\nT=" + kTrigger + std::string(1, '\0') + "\nU=" + kTrigger + "\n"},
      {"a NUL byte before a header hides it",
       kHead + "[Trigs]\nT=" + kTrigger + "\n" + std::string(1, '\0') + "[TeamTypes]\nR=" + kTeam +
           "\n",
       5, 0, W, "a NUL byte: the game ends the line here",
       kHead + "[Trigs]\nT=" + kTrigger + "\n[TeamTypes]\nR=" + kTeam + "\n"},
      {"a header's name is trimmed", kHead + "  [ Trigs ]  ; the triggers\nT=0,1\n", 4, 5, E,
       "the line ends before the event control",
       kHead + "  [ Trigs ]  ; the triggers\nT=" + kTrigger + "\n"},
      {"a '[' without ']' is no header: its line and the next stay in the section before",
       kHead + "[Trigs]\nT=" + kTrigger + "\n[TeamTypes\nR=" + kTrigger + "\n", 5, 0, W,
       "the line has no '='", kHead + "[Trigs]\nT=" + kTrigger + "\nR=" + kTrigger + "\n"},
      {"a ';' inside the brackets is part of the name",
       kHead + "[Trigs;x]\n[trigs]\nT=" + kTrigger + "\n", 4, 0, W,
       "the section [trigs] is not [Trigs]", kHead + "[Trigs];x\nT=" + kTrigger + "\n"},
      {"text after a header's ']' is skipped",
       kHead + "[Trigs]\nT=" + kTrigger + "\n[U]=" + kTrigger + "\nV=" + kTrigger + "\n", 5, 3, W,
       "the game reads this line as the header [U] and skips the text after ']'",
       kHead + "[Trigs] ; the triggers\nT=" + kTrigger + "\nU=" + kTrigger + "\n"},
      {"two sections of one name: a warning at the second header",
       kHead + "[Trigs]\nT=" + kTrigger + "\n[Waypoints]\n0=1\n[Trigs]\nU=" + kTrigger + "\n", 7, 0,
       W, "a second [Trigs] section (the first is on line 3)",
       kHead + "[Trigs]\nT=" + kTrigger + "\nU=" + kTrigger + "\n[Waypoints]\n0=1\n"},
      {"a section without entries is not kept, so the next of its name is the only one",
       kHead + "[Trigs]\nT=" + kTrigger + "\n[Trigs]\nU=" + kTrigger + "\n", 5, 0, W,
       "a second [Trigs] section", kHead + "[Trigs]\n; nothing yet\n[Trigs]\nU=" + kTrigger + "\n"},
      {"two entries of one key: a warning at the second, with the first's line",
       kHead + "[Trigs]\nT=" + kTrigger + "\nU=" + kTrigger + "\nT=" + kTrigger + "\n", 6, 0, W,
       "the key 'T' is on line 4 too",
       kHead + "[Trigs]\nT=" + kTrigger + "\nU=" + kTrigger + "\nV=" + kTrigger + "\n"},
      {"one key twice in [TeamTypes]", kHead + "[TeamTypes]\n R = " + kTeam + "\nR=" + kTeam + "\n",
       5, 0, W, "the key 'R' is on line 4 too",
       kHead + "[TeamTypes]\n R = " + kTeam + "\nS=" + kTeam + "\n"},
      {"NewINIFormat twice",
       "[Basic]\nNewINIFormat=3\nNewINIFormat=3\n[Trigs]\nT=" + kTrigger + "\n", 3, 0, W,
       "NewINIFormat is on line 2 too", "[Basic]\nNewINIFormat=3\n[Trigs]\nT=" + kTrigger + "\n"},
      {"NewINIFormat=1 reads an older layout",
       "[Basic]\nNewINIFormat=1\n[Trigs]\nT=" + kTrigger + "\n", 2, 0, W,
       "NewINIFormat=1: the game reads the trigger and team lines in an older layout",
       "[Basic]\nNewINIFormat=4\n[Trigs]\nT=" + kTrigger + "\n"},
      {"NewINIFormat below 0 with lines that survive the older steps",
       "[Basic]\nNewINIFormat=-2\n[TeamTypes]\nR=" + kTeam +
           ",7\n[Trigs]\nT=0,1,0,0,13,-1,5,0,-1,-1,12,-1,0,-1,0,-1,0,-1\n",
       2, 0, W, "NewINIFormat=-2: the game reads the trigger and team lines in this layout",
       "[Basic]\nNewINIFormat=3\n[TeamTypes]\nR=" + kTeam +
           "\n[Trigs]\nT=0,1,0,0,13,-1,5,0,-1,-1,12,-1,0,-1,0,-1,0,-1\n"},
      {"NewINIFormat below 0 crashes", "[Basic]\nNewINIFormat=$-1\n[Trigs]\nT=" + kTrigger + "\n",
       2, 0, E, "NewINIFormat=-1", "[Basic]\nNewINIFormat=$3\n[Trigs]\nT=" + kTrigger + "\n"},
  };
  return table;
}

TEST(GameFileReading, EachRuleWithItsSoundFile) {
  for (const Row& row : rows()) {
    SCOPED_TRACE(row.rule);
    const game::FileReport faulty = game::checkScenario(row.faulty);
    // One diagnostic must fit in line, column, severity and words together. Others may stand
    // beside it, since a single fault can draw more than one.
    bool found = false;
    for (const game::FileDiagnostic& d : faulty.diagnostics)
      found = found || (d.line == row.line && d.diagnostic.begin == row.column &&
                        d.diagnostic.severity == row.severity &&
                        d.diagnostic.message.find(row.words) != std::string::npos);
    EXPECT_TRUE(found) << "missing " << row.line << ":" << row.column << " " << row.words << "\n"
                       << shown(faulty);
    const game::FileReport sound = game::checkScenario(row.sound);
    EXPECT_TRUE(sound.diagnostics.empty()) << shown(sound);
    // Compared as the text that shown() makes of a report, so a difference can be read in the
    // failure output.
    EXPECT_EQ(shown(byteByByte(row.faulty)), shown(faulty));
    EXPECT_EQ(shown(byteByByte(row.sound)), shown(sound));
  }
}

// The same key is not called a case collision; keys that differ in case are.
TEST(GameFileReading, OneKeyTwiceIsNoCaseCollision) {
  const game::FileReport same =
      game::checkScenario(kHead + "[Trigs]\nT=" + kTrigger + "\nT=" + kTrigger + "\n");
  // ASSERT rather than EXPECT: the count must hold before a diagnostic is picked by index, as is
  // done for the second file below.
  ASSERT_EQ(same.diagnostics.size(), 1U) << shown(same);
  EXPECT_EQ(same.triggers, 2);  // INI.CPP Entry_Count counts both
  const game::FileReport cased =
      game::checkScenario(kHead + "[Trigs]\nT=" + kTrigger + "\nt=" + kTrigger + "\n");
  ASSERT_EQ(cased.diagnostics.size(), 1U) << shown(cased);
  EXPECT_NE(cased.diagnostics[0].diagnostic.message.find("when case is ignored"),
            std::string::npos);
}

// INI.CPP INIClass::Load: which lines are headers, and their names.
TEST(GameFileReading, SectionHeaders) {
  struct Case {
    std::string line;
    bool header;
    std::string name;
  };
  // The first ']' ends the name, so "[A]B]" gives "A", and a ';' matters only after that bracket.
  // Blanks such as \v and \f are skipped outside the brackets but stay in the name inside them.
  const std::vector<Case> cases = {
      {"[Trigs]", true, "Trigs"},
      {"  [ Trigs ]  ", true, "Trigs"},
      {"[Trigs] ; note", true, "Trigs"},
      {"[Trigs ; note]", true, "Trigs ; note"},
      {"[Trigs", false, ""},
      {"[Trigs ; note", false, ""},
      {"; [Trigs]", false, ""},
      {"x[Trigs]", false, ""},
      {"[A]B]", true, "A"},
      {"[]", true, ""},
      {"[Trigs=1", false, ""},
      {"[\vTrigs]", true, "\vTrigs"},
      {"\v[Trigs]\f", true, "Trigs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const game::Entry e = game::readEntry({c.line, c.line.size()});
    EXPECT_EQ(e.kind == game::Entry::Kind::Section, c.header);
    // The name in the table is left empty for lines that are no header, and is not compared for
    // them.
    if (c.header) {
      EXPECT_EQ(e.section, c.name);
    }
  }
  // Not a header but an entry of the section before, key and all.
  const game::Entry entry = game::readEntry({"[Trigs=1", 8});
  // Without a ']' the '=' decides: the text before it, bracket included, is the key. The 8 is the
  // number of characters in the literal and has to change with it.
  EXPECT_EQ(entry.kind, game::Entry::Kind::KeyValue);
  EXPECT_EQ(entry.key(), "[Trigs");
  // A key and a value lose their spaces and tabs, not other blanks.
  const game::Entry blanks = game::readEntry({"T \v= \f1\t", 8});
  // The space after T stays because the \v behind it is not trimmed and shields it; in the value,
  // the space before \f and the tab at the end do go.
  EXPECT_EQ(blanks.key(), "T \v");
  EXPECT_EQ(blanks.value(), "\f1");
}

// INI.CPP INIClass::Get_Int.
TEST(GameFileReading, IntegersAsGetIntReadsThem) {
  // A leading '$' or a trailing 'h' in either case means hexadecimal. Otherwise decimal digits are
  // read up to the first other character, so "3x" is 3 and "0x10" is 0, while "$0x10" is 16. Text
  // without digits gives 0.
  const std::vector<std::pair<std::string, int>> cases = {
      {"3", 3},    {"-1", -1}, {"3x", 3}, {"x", 0},    {"$1F", 31},   {"$-1", -1}, {"1Fh", 31},
      {"10H", 16}, {"h", 0},   {"$", 0},  {"0x10", 0}, {"$0x10", 16}, {" 7", 7},   {"+2", 2},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(game::iniInteger(text), value) << text;
}

}  // namespace

namespace {

// Keys are found among many: the table grows past its first slots.
TEST(GameFileReading, OneKeyTwiceAmongMany) {
  std::string text = kHead + "[TeamTypes]\n";
  for (int i = 0; i < 300; ++i) text += "Team" + std::to_string(i) + "=" + kTeam + "\n";
  text += "Team7=" + kTeam + "\nTeam299=" + kTeam + "\n";
  const game::FileReport r = game::checkScenario(text);
  std::vector<std::string> same;
  for (const game::FileDiagnostic& d : r.diagnostics)
    if (d.diagnostic.message.find("the key") != std::string::npos)
      same.push_back(std::to_string(d.line) + ": " +
                     d.diagnostic.message.substr(0, d.diagnostic.message.find(" too")));
  // The whole list is compared, so a false match among the 300 different keys fails as surely as a
  // missed repeat.
  EXPECT_EQ(same, (std::vector<std::string>{"304: the key 'Team7' is on line 11",
                                            "305: the key 'Team299' is on line 303"}));
}

}  // namespace

namespace {

// Random texts of the bytes that the reading turns on, cut at random places: the same report
// as the text whole, whatever the pieces.
TEST(GameFileReading, RandomTextsInRandomPieces) {
  // The length is given because a plain conversion would stop at the NUL inside. It counts the 19
  // characters written and the literal's closing NUL, so NUL and line feed each have two chances
  // in 20.
  constexpr std::string_view kBytes = std::string_view("[]=;, \t\r\n\n\0Trigs01-", 20);
  const std::vector<std::string> starts = {"", "[Basic]\nNewINIFormat=3\n[Trigs]\n",
                                           "[TeamTypes]\n", "[Digest]\n1="};
  // A fixed start makes each run draw the same texts and cuts, so a round number in a failure can
  // be reproduced. Adding or reordering calls of next() changes everything drawn after them.
  std::uint64_t seed = 20;
  // A linear congruential generator; the unsigned product wraps modulo 2^64 by definition. The
  // result is taken from the high bits because the low ones repeat after short periods. `below`
  // must not be 0.
  const auto next = [&](std::uint64_t below) {
    seed = seed * 6364136223846793005ull + 1442695040888963407ull;
    return (seed >> 33) % below;
  };
  for (int round = 0; round < 300000; ++round) {
    std::string text = starts[next(starts.size())];
    const std::uint64_t length = next(round % 2 ? 900 : 160);  // past the kept 127 and 256
    for (std::uint64_t i = 0; i < length; ++i) text += kBytes[next(kBytes.size())];
    const game::FileReport whole = game::checkScenario(text);
    game::ScenarioCheck check;
    for (std::size_t at = 0; at < text.size();) {
      // Pieces of 1 to 9 bytes. substr() shortens the last one at the end of the text, and `at`
      // may then step past the size, which ends the loop. An empty text is never fed, only
      // finished.
      const std::size_t size = 1 + next(9);
      check.feed(std::string_view(text).substr(at, size));
      at += size;
    }
    const game::FileReport pieces = check.finish();
    // ASSERT ends the test at the first round that differs, instead of printing reports for the
    // rest of the 300000.
    ASSERT_EQ(shown(pieces), shown(whole)) << "round " << round;
    ASSERT_EQ(pieces.errors, whole.errors);
    ASSERT_EQ(pieces.warnings, whole.warnings);
  }
}

}  // namespace
