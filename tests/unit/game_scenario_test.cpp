// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Whole scenario files: references, counts, duplicate names, the file's own rules, bytes that
// are not text, and the same report whatever pieces the file comes in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "file_report_text.h"
#include "game/scenario_check.h"

namespace {

using game::Severity;
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;

std::string fixture(const std::string& name) {
  std::ifstream in(std::string(RA_GAME_SCENARIOS) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Line `n` (from 1) of the text, without its line end.
std::string lineOf(const std::string& text, std::size_t n) {
  std::istringstream in(text);
  std::string line;
  for (std::size_t i = 0; i < n; ++i) std::getline(in, line);
  return line;
}

struct Expect {
  std::size_t line;
  Severity severity;
  std::string marker;  // the diagnostic begins where this first stands in the line ("" = 0)
  std::size_t skip;    // characters past the marker's start
  std::string words;
};

struct FileCase {
  std::string file;
  std::vector<Expect> expected;
};

void expectReport(const std::string& text, const game::FileReport& r,
                  const std::vector<Expect>& expected) {
  EXPECT_EQ(r.diagnostics.size(), expected.size()) << shown(r);
  for (const Expect& e : expected) {
    const std::size_t column = e.marker.empty() ? 0 : lineOf(text, e.line).find(e.marker) + e.skip;
    bool found = false;
    for (const game::FileDiagnostic& d : r.diagnostics)
      found = found || (d.line == e.line && d.diagnostic.severity == e.severity &&
                        d.diagnostic.begin == column &&
                        d.diagnostic.message.find(e.words) != std::string::npos);
    EXPECT_TRUE(found) << "missing at " << e.line << ":" << column << " '" << e.words << "'\n"
                       << shown(r);
  }
}

const std::vector<FileCase>& fileCases() {
  static const std::vector<FileCase> cases = {
      {"clean.ini", {}},
      {"clean_crlf.ini", {}},
      {"references.ini",
       // TEAMTYPE.CPP Fill_In takes any trigger but -1; TEVENT.CPP compares team types only.
       {{4, E, ",9", 1, "the team has trigger 9, but the file has 3 triggers (0 to 2)"},
        {7, E, ",4,2", 3, "'Create team' has team 2, but the file has 2 teams (0 to 1)"},
        {8, W, ",23,7", 4, "'Leaves Map ( Team )' has team 7"},
        {8, W, "12,-1,3", 6, "'Destroy trigger' has trigger 3, but the file has 3 triggers"}}},
      {"duplicates.ini",
       {{5, W, "", 0, "team 1 'RAIDERS' has the name of team 0 'Raiders' (line 4)"},
        {7, W, "1=", 0, "has 24 characters: the game keeps 23"},
        {8, W, "2=", 0, "has 24 characters: the game keeps 23"},
        {8, W, "", 0,
         "trigger 1 'averylongtriggernameone' has the name of trigger 0 "
         "'AVeryLongTriggerNameOne' (line 7) when case is ignored"}}},
      {"format_missing.ini", {{3, W, "", 0, "[Basic] has no NewINIFormat=3"}}},
      {"format_old.ini",
       {{2, W, "", 0,
         "NewINIFormat=1: the game reads the trigger and team "
         "lines in an older layout"}}},
      // TEVENT.CPP, TACTION.CPP and TEAMTYPE.CPP read 2 as they read 3: the default case.
      {"format_two.ini", {}},
      // A value below 0 takes the default case too, and then TRIGTYPE.CPP Read_INI's and
      // TEAMTYPE.CPP Fill_In's steps for values below 2.
      {"format_negative.ini", {{2, E, "", 0, "NewINIFormat=-1: the game reads"}}},
      {"section_headers.ini",
       {{6, W, "", 0, "the line has no '='"},
        {7, W, ",-1,1", 1, "'House Discovered' has house -1"},
        {7, W, "E2", 0, "event 2's team 'E2:5' is not a plain number"},
        {7, E, "E2:5,0", 6, "the line ends before action 1"},
        {8, W, "teams", 0, "the game reads this line as the header [TeamTypes] and skips"}}},
      {"two_sections.ini",
       {{7, W, "", 0, "a second [Trigs] section (the first is on line 3): the game keeps both"}}},
      {"same_key.ini",
       {{6, W, "", 0, "the key 'Start' is on line 4 too: the game gives both lines the text"}}},
      {"cr_in_number.ini",
       {{4, W, "\r", 0, "a CR without a line feed after it: the game drops it"},
        {4, E, ",6,-1,-1,-1", 9, "'All to hunt' has house -1"}}},
      {"nul_mid_file.ini",
       {{4, W, std::string(1, '\0'), 0, "a NUL byte: the game ends the line here"},
        {6, W, "", 0, "a NUL byte: the game ends the line here"},
        {7, W, ",x", 1, "action 2's data 'x' is not a plain number"}}},
      {"digest_good.ini", {}},
      {"digest_stale.ini",
       {{20, E, "", 0,
         "the [Digest] does not match the file: the game refuses to load the scenario"}}},
      {"format_key_case.ini",
       {{2, W, "", 0, "'newiniformat' is not 'NewINIFormat'"},
        {3, W, "", 0, "[Basic] has no NewINIFormat=3"}}},
      {"section_case.ini",
       {{3, W, "", 0, "the section [trigs] is not [Trigs]"},
        {5, W, "", 0, "the section [TEAMTYPES] is not [TeamTypes]"}}},
      {"no_final_line_feed.ini",
       {{5, W, "", 0, "the file ends without a line feed after this line: the game loses"}}},
      {"cr_only.ini",
       {{1, W, "", 0, "ends without a line feed"},
        {1, W, "\r", 0, "a CR without a line feed after it: the game drops it"}}},
      {"latin1.ini", {{4, W, "\xe9", 0, "a byte that is not UTF-8 text (\\xE9"}}},
      {"nul_byte.ini",
       {{4, W, std::string(1, '\0'), 0, "a NUL byte: the game ends the line here"},
        {4, E, std::string(1, '\0'), 0, "the line ends before event 2's team"},
        {5, E, ",1", 2, "the line ends before the event control"}}},
  };
  return cases;
}

TEST(GameScenario, FileRulesReportTheirLineAndColumn) {
  for (const FileCase& fc : fileCases()) {
    SCOPED_TRACE(fc.file);
    const std::string text = fixture(fc.file);
    expectReport(text, game::checkScenario(text), fc.expected);
  }
}

// The reader keeps a line's start across pieces: any piece size gives the same report.
TEST(GameScenario, PiecesOfAnySizeGiveTheSameReport) {
  for (const FileCase& fc : fileCases()) {
    const std::string text = fixture(fc.file);
    const game::FileReport whole = game::checkScenario(text);
    for (std::size_t size : {1U, 2U, 7U, 64U}) {
      SCOPED_TRACE(fc.file + " in pieces of " + std::to_string(size));
      game::ScenarioCheck check;
      for (std::size_t at = 0; at < text.size(); at += size)
        check.feed(std::string_view(text).substr(at, size));
      const game::FileReport pieces = check.finish();
      EXPECT_EQ(shown(pieces), shown(whole));
    }
  }
}

// A check that has finished one file reads the next as a new one would: nothing of the first
// file (its names, sections, keys, digest, NewINIFormat, an unended line) reaches the second.
TEST(GameScenario, AFinishedCheckIsAsNew) {
  const std::vector<FileCase> cases = fileCases();
  game::ScenarioCheck check;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string first = fixture(cases[i].file);
    const std::string second = fixture(cases[(i + 1) % cases.size()].file);
    SCOPED_TRACE(cases[i].file + " before " + cases[(i + 1) % cases.size()].file);
    check.feed(first);
    check.finish();
    check.feed(second);
    EXPECT_EQ(shown(check.finish()), shown(game::checkScenario(second)));
  }
}

std::string triggerLine(int n) {
  return "T" + std::to_string(n) + "=0,1,0,0,13,-1,5,0,-1,-1,4,60,-1,-1,0,-1,-1,-1\n";
}

TEST(GameScenario, CountsOfTriggersAndTeams) {
  std::string text = "[Basic]\nNewINIFormat=3\n[TeamTypes]\n";
  for (int i = 0; i < 61; ++i) text += "Team" + std::to_string(i) + "=2,0,0,0,5,-1,-1,0,0\n";
  text += "[Trigs]\n";
  for (int i = 0; i < 81; ++i) text += triggerLine(i);
  const std::size_t team61 = 3 + 61, trigs = team61 + 1;
  std::vector<Expect> expected = {
      {team61, W, "", 0, "the 61st team: the game keeps 60 teams and drops this one"},
      {trigs + 81, E, "", 0, "the 81st trigger: the game crashes at load"}};
  // Team 60 is the 61st, which the game dropped; the 81st trigger's reference is not followed.
  for (std::size_t line = trigs + 1; line <= trigs + 80; ++line)
    expected.push_back({line, E, ",4,60", 3, "'Create team' has team 60, past the 60 teams"});
  expectReport(text, game::checkScenario(text), expected);
}

TEST(GameScenario, ExplainedLinesKeepTheirReferences) {
  const game::FileReport r = game::checkScenario(fixture("clean.ini"), true);
  ASSERT_EQ(r.lines.size(), 4u);
  EXPECT_EQ(r.teamNames, (std::vector<std::string>{"Raiders", "Tanks"}));
  EXPECT_EQ(r.triggerNames, (std::vector<std::string>{"Start", "Lost"}));
  const game::ExplainedLine& start = r.lines[2];
  EXPECT_EQ(start.line, 11u);
  EXPECT_EQ(start.name, "Start");
  EXPECT_EQ(start.index, 0);
  bool createTeam = false;
  for (const game::ExplainedPart& p : start.parts) {
    if (p.what != "action 1") continue;
    createTeam = true;
    EXPECT_EQ(p.reads, "'Create team', team 1");
    ASSERT_TRUE(p.reference.has_value());
    EXPECT_EQ(p.reference->target, game::Reference::Target::Team);
    EXPECT_EQ(p.reference->index, 1);
  }
  EXPECT_TRUE(createTeam);
  const game::ExplainedLine& tanks = r.lines[1];
  ASSERT_GE(tanks.parts.size(), 12u);
  EXPECT_EQ(tanks.parts[8].reads, "2 x '1tnk' (Light Tank)");
  EXPECT_EQ(tanks.parts[11].reads, "'Attack', target 3 (Harvesters)");
}

// A line of megabytes keeps only its start; the report tells how long it was.
TEST(GameScenario, AMegabyteLineIsReadInPieces) {
  const std::string text =
      "[Basic]\nNewINIFormat=3\n[Trigs]\nT=" + std::string(3'000'000, '7') + "\n";
  game::ScenarioCheck check;
  for (std::size_t at = 0; at < text.size(); at += 4096)
    check.feed(std::string_view(text).substr(at, 4096));
  const game::FileReport r = check.finish();
  ASSERT_FALSE(r.diagnostics.empty());
  EXPECT_NE(r.diagnostics.back().diagnostic.message.find("of these 3000002 are lost, and with them "
                                                         "the house"),
            std::string::npos)
      << shown(r);
}

}  // namespace
