// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// One line at a time as the game reads it: a table of lines per rule, with what each must
// report (severity, field, column, words), and lines that must report nothing.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/line_check.h"

namespace {

using game::LineKind;
using game::Severity;
constexpr Severity E = Severity::Error;
constexpr Severity W = Severity::Warning;
// Expected for diagnostics about the line as a whole rather than one of its fields: a missing '=',
// a bad name, a comment, or a cut that loses no field.
constexpr int kName = game::kNoField;

// Severity, field and column must match exactly, while `words` need only occur somewhere in the
// message, so a row can name just the part that its rule decides.
struct Expect {
  Severity severity;
  int field;
  std::size_t column;  // from 0
  std::string words;   // part of the message
};

struct LineCase {
  std::string what;
  LineKind kind;
  std::string line;
  // The full list for the line: checkCases compares the count too, so an unexpected extra
  // diagnostic fails the row.
  std::vector<Expect> expected;
};

// A trigger line from the one in the README, with some fields replaced, and where each of
// its fields begins.
struct Built {
  std::string line;
  // Offsets into the whole line, name and '=' included, so they compare directly with a
  // diagnostic's begin. They describe the line as built; a case that edits it afterwards must
  // allow for the shift.
  std::array<std::size_t, 18> begins{};
  std::size_t at(int field) const { return begins[static_cast<std::size_t>(field)]; }
};

// Fields 0 to 3 are persistence, house, event control and action control. Event 1 takes 4 to 6
// (code, team, value), event 2 takes 7 to 9, action 1 takes 10 to 13 (code, team, trigger, value)
// and action 2 takes 14 to 17. The indexes in `changes` must lie in 0 to 17, as nothing checks
// them.
Built trig(std::initializer_list<std::pair<int, std::string>> changes, std::string name = "T") {
  std::array<std::string, 18> f = {"0",  "0",  "0",  "0", "1",  "-1", "1",  "0",  "-1",
                                   "-1", "12", "-1", "0", "-1", "0",  "-1", "-1", "-1"};
  for (const auto& [field, text] : changes) f[static_cast<std::size_t>(field)] = text;
  Built b;
  b.line = name + "=";
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (i > 0) b.line += ",";
    // Taken after the comma and before the text, so a longer replacement moves the later offsets
    // by itself.
    b.begins[i] = b.line.size();
    b.line += f[i];
  }
  return b;
}

// Gives the first match, so the marker must be in the line and must not occur earlier. A marker
// with a blank in front, such as " E2", gives the column of the blank.
std::size_t pos(const std::string& line, const std::string& marker, std::size_t skip = 0) {
  return line.find(marker) + skip;
}

std::string repeated(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::vector<LineCase> triggerCases() {
  std::vector<LineCase> c;
  const auto add = [&](std::string what, const Built& b, std::vector<Expect> expected) {
    c.push_back({std::move(what), LineKind::Trigger, b.line, std::move(expected)});
  };
  // Lines the game reads as they stand.
  add("the README's line", trig({}), {});
  // Event control is 0 here, so event 2 is not read and house -1 does no harm. The case "house -1
  // with a used event 2" sets the control to 1 and gets the error.
  add("event 2 unused ties nothing", trig({{1, "-1"}, {7, "3"}}), {});
  add("event 23 with a team", trig({{4, "23"}, {5, "0"}}), {});
  // Action 2 has no team, but action control 0 leaves it unread. With control 1 the same action is
  // an error at field 15.
  add("action 2 unused", trig({{14, "7"}}), {});
  add("all to hunt with a house", trig({{10, "6"}, {13, "2"}}), {});
  add("text 224", trig({{10, "11"}, {13, "224"}}), {});
  add("waypoint 100", trig({{10, "18"}, {13, "100"}}), {});
  add("global 29", trig({{4, "27"}, {6, "29"}}), {});
  add("a blank before a number", trig({{13, " 7"}}), {});
  add("a name of 23", trig({}, std::string(23, 'N')), {});
  {
    Built b = trig({});
    b.line += " ; a note";
    add("a comment after the fields", b, {{W, kName, pos(b.line, ";"), "';' starts a comment"}});
  }

  // Errors: the game crashes or corrupts.
  for (const char* house : {"-1", "20"}) {
    // Field 6 gets a real house, so the event's own house check stays quiet and the trigger's
    // house is the one thing reported.
    const Built b = trig({{1, house}, {4, "3"}, {6, "0"}});
    add(std::string("house ") + house + " with Thieved By", b,
        {{E, 1, b.at(1), "'Thieved By' ties the trigger to its house"}});
  }
  {
    const Built b = trig({{1, "-1"}, {2, "1"}, {7, "17"}});
    add("house -1 with a used event 2", b, {{E, 1, b.at(1), "'No Factories left' ties"}});
  }
  // TACTION.CPP: Create_One_Of and Do_Reinforcements through the null team.
  for (const auto& [action, name] : std::vector<std::pair<std::string, std::string>>{
           {"4", "'Create team'"}, {"7", "'Reinforcement (team)'"}}) {
    for (const char* team : {"-1", "-7"}) {
      const Built b = trig({{10, action}, {11, team}});
      add(name + " with team " + team, b,
          {{E, 11, b.at(11),
            name + " has team " + team +
                ", which names no team: the game crashes when the "
                "trigger fires"}});
    }
  }
  {
    const Built b = trig({{3, "1"}, {14, "7"}});
    add("action 2 used with team -1", b, {{E, 15, b.at(15), "'Reinforcement (team)' has team"}});
  }
  {
    const Built b = trig({{10, "6"}, {13, "-1"}});
    add("all to hunt with house -1", b, {{E, 13, b.at(13), "'All to hunt' has house -1"}});
    // The house is one signed byte, so 255 becomes -1 and fails as -1 does, with the message
    // giving both numbers.
    const Built low = trig({{10, "6"}, {13, "255"}});
    add("all to hunt with house 255", low, {{E, 13, low.at(13), "has house 255 (read as -1)"}});
    // TACTION.CPP: As_Pointer(Data.House)->Do_All_To_Hunt() for any house it does not find.
    const Built twenty = trig({{10, "6"}, {13, "20"}});
    add("all to hunt with house 20", twenty,
        {{E, 13, twenty.at(13), "house 20, which is no house (0 to 19): the game crashes"}});
  }
  {
    const Built b = trig({{10, "11"}, {13, "225"}});
    add("text 225", b, {{E, 13, b.at(13), "text id 225, outside 0 to 224"}});
    const Built negative = trig({{10, "11"}, {13, "-1"}});
    add("text -1", negative, {{E, 13, negative.at(13), "text id -1, outside 0 to 224"}});
  }
  for (const char* action : {"8", "17", "18"}) {
    const Built b = trig({{10, action}, {13, "101"}});
    add(std::string("waypoint 101 for action ") + action, b,
        {{E, 13, b.at(13), "waypoint 101, outside 0 to 100: the game reads outside"}});
    const Built negative = trig({{10, action}, {13, "-2"}});
    add(std::string("waypoint -2 for action ") + action, negative,
        {{E, 13, negative.at(13), "waypoint -2, outside 0 to 100"}});
  }

  {
    Built b = trig({});
    // Cuts off the last comma and field 17 with it. A field that is not there is reported at the
    // end of the line, having no column of its own.
    b.line.erase(b.line.rfind(','));
    add("17 fields", b, {{E, 17, b.line.size(), "ends before action 2's data"}});
  }
  // TEVENT.CPP reads GlobalFlags[Data.Value] and writes nothing; Set_Global_To checks.
  for (const char* event : {"27", "28"}) {
    const Built b = trig({{4, event}, {6, "30"}});
    add(std::string("global 30 for event ") + event, b,
        {{W, 6, b.at(6), "global 30, outside 0 to 29: the game reads memory that is no global"}});
  }
  // Column 33 is where field 13 begins: "T=" takes 2 characters and fields 0 to 12 take 31 with
  // their commas.
  add("an action's global above 29", trig({{10, "28"}, {13, "30"}}),
      {{W, 13, 33, "global 30, outside 0 to 29: the game ignores it"}});

  // Warnings: the game reads something else.
  {
    const Built b = trig({{6, "-1"}});
    add("Entered By house -1", b,
        {{W, 6, b.at(6),
          "'Entered By' has house -1, which is no house (0 to 19): the event "
          "never happens"}});
    const Built zone = trig({{4, "24"}, {6, "-1"}});
    add("Zone Entry by house -1", zone, {{W, 6, zone.at(6), "never fires"}});
    const Built thief = trig({{4, "3"}, {6, "-1"}});
    add("Thieved By house -1", thief, {{W, 6, thief.at(6), "fires at the start"}});
    const Built low = trig({{4, "9"}, {6, "255"}});
    add("Destroyed, Units, All house 255", low,
        {{W, 6, low.at(6), "house 255 (read as -1), which is no house (0 to 19)"}});
  }
  {
    // 300 is 256 + 44, so the low byte is 44. The winner -510 below is -512 + 2, which leaves
    // house 2.
    const Built movie = trig({{10, "10"}, {13, "300"}});
    add("movie 300", movie,
        {{W, 13, movie.at(13),
          "'Play movie' has movie 300: the game reads only its low byte, 44"}});
    const Built house = trig({{10, "1"}, {13, "-510"}});
    add("winner -510", house, {{W, 13, house.at(13), "low byte, 2 (USSR)"}});
  }
  {
    const Built p = trig({{0, "3"}});
    add("persistence 3", p, {{W, 0, p.at(0), "the persistence 3 is none of"}});
    const Built ec = trig({{2, "4"}});
    add("event control 4", ec, {{W, 2, ec.at(2), "the event control 4"}});
    const Built ac = trig({{3, "2"}});
    add("action control 2", ac, {{W, 3, ac.at(3), "the game runs both actions"}});
    const Built ev = trig({{4, "33"}});
    add("event 33", ev, {{W, 4, ev.at(4), "event 1 is 33, which is no event"}});
    const Built neg = trig({{4, "-1"}});
    add("event -1", neg, {{W, 4, neg.at(4), "no event the game knows"}});
    const Built act = trig({{10, "37"}});
    add("action 37", act, {{W, 10, act.at(10), "action 1 is 37, which is no action"}});
  }
  {
    const Built x = trig({{13, "7x"}});
    add("7x", x, {{W, 13, x.at(13), "'7x' is not a plain number: the game reads it as 7"}});
    const Built letters = trig({{0, "x"}});
    add("x", letters, {{W, 0, letters.at(0), "reads it as 0"}});
    const Built big = trig({{13, "99999999999"}});
    add("too large", big, {{W, 13, big.at(13), "too large"}});
  }
  {
    // The column is that of the first character lost: 0 to 22 are kept, so the report points at
    // 23.
    const Built b = trig({}, std::string(26, 'N'));
    add("a name of 26", b, {{W, kName, 23, "has 26 characters: the game keeps 23"}});
  }
  {
    Built b = trig({});
    b.line += ",5,6";
    // The added text is ",5,6", so three characters from the end is the '5', the first field too
    // many. Its index is 18, one past the last field the game reads.
    add("extra fields", b, {{W, 18, b.line.size() - 3, "2 fields after the 18th"}});
  }
  {
    Built b = trig({});
    // Two commas in a row count as one separator, so the old field 17 is read as field 16 and no
    // field 17 is left. One slip therefore gives two diagnostics: the gap where it is, and the
    // missing field at the line's end.
    b.line.replace(b.at(16), 2, "");  // "…,-1,,-1": one field gone, the rest shift
    add("an empty field", b,
        {{W, 16, b.at(16), "an empty field before action 2's trigger"},
         {E, 17, b.line.size(), "ends before action 2's data"}});
  }
  {
    // The comment takes fields 15 to 17 away. Their loss is an error even though action control 0
    // leaves action 2 unused, and both reports point at the ';' because the value ends there.
    const Built b = trig({{14, "0;comment"}});
    add("a ';' inside the fields", b,
        {{W, kName, pos(b.line, ";"), "';' starts a comment"},
         {E, 15, pos(b.line, ";"), "ends before action 2's team"}});
  }
  {
    // 127 characters exactly, then one more: the last field is padded with zeros.
    Built fits = trig({});
    // The zeros go in after the minus sign, so "-1" becomes "-00…01" and keeps its value. The
    // plain line has 46 characters and gets 81 zeros to reach 127, the most that the game reads.
    fits.line.insert(fits.at(17) + 1, std::string(127 - fits.line.size(), '0'));
    EXPECT_EQ(fits.line.size(), 127u);
    add("127 characters", fits, {});
    Built over = fits;
    // One more zero pushes the final '1' to column 127, where it is lost. Field 17 is still there
    // in part, so this is a warning about the line and not an error for a missing field.
    over.line.insert(over.at(17) + 1, "0");
    add("128 characters", over,
        {{W, kName, 127, "the last 1 of these 128 are lost; the cut leaves action 2's data"}});
    Built fields = trig({});
    // Field 13 begins at column 33 and grows to 96 characters, so the cut at 127 falls inside it.
    // Fields 14 to 17 lie wholly behind the cut, which makes the first of them the error.
    fields.line.insert(fields.at(13) + 1, std::string(140 - fields.line.size(), '0'));
    add("a cut that takes fields", fields,
        {{E, 14, 127, "and with them action 2, which the game then reads from no text"}});
  }
  // Lines the game skips.
  c.push_back({"no '='", LineKind::Trigger, "no equals here", {{W, kName, 0, "has no '='"}}});
  // The column is that of the '=', after the one blank.
  c.push_back({"no name", LineKind::Trigger, " =0,0", {{W, kName, 1, "no name before '='"}}});
  c.push_back({"no value", LineKind::Trigger, "T=  ", {{W, kName, 0, "nothing after '='"}}});
  c.push_back({"an empty line", LineKind::Trigger, "", {}});
  c.push_back({"blanks", LineKind::Trigger, " \t ", {}});
  c.push_back({"a comment line", LineKind::Trigger, "; T=0,0", {}});
  return c;
}

// Field 7 is the number of classes, and the fields after it move with that number. With n classes,
// class k has its code at 8 + 2(k - 1) and the mission count is at 8 + 2n, followed by two fields
// for each mission. So class 6 is field 18, and the mission count is field 8 when there are no
// classes.
std::vector<LineCase> teamCases() {
  std::vector<LineCase> c;
  const auto add = [&](std::string what, std::string line, std::vector<Expect> expected) {
    c.push_back({std::move(what), LineKind::Team, std::move(line), std::move(expected)});
  };
  add("the README's line", "Raiders=2,12,0,0,5,6,7,1,E2:5,1,3:3", {});
  add("codes ignoring case", "R=2,0,0,0,5,-1,-1,2,e1:3,jeep:1,0", {});
  add("five classes", "R=2,0,0,0,5,-1,-1,5,E1:1,E2:1,E3:1,E4:1,E6:1,0", {});
  // With no classes the mission count follows at once. Twenty is the most that fits; "21 missions"
  // below goes one over.
  add("twenty missions", "R=2,0,0,0,5,-1,-1,0,20," + repeated("3:1,", 19) + "3:1", {});
  add("a count with a blank", "R=2,0,0,0,5,-1,-1,1,E1: 5,0", {});

  for (const char* house : {"20", "-1"}) {
    const std::string line = std::string("R=") + house + ",0,0,0,5,-1,-1,1,E1:1,0";
    add(std::string("house ") + house, line, {{E, 0, 2, "the team's house"}});
  }
  {
    // TEAMTYPE.CPP Fill_In stores a class while index < MAX_TEAM_CLASSCOUNT and clamps the count.
    const std::string line = "R=2,0,0,0,5,-1,-1,6," + repeated("E1:1,", 5) + "E2:1,0";
    add("six classes", line,
        {{W, 18, pos(line, "E2"), "class 6 is past the 5 classes the game keeps"}});
  }
  {
    const std::string line = "R=2,0,0,0,5,-1,-1,0,21," + repeated("3:1,", 20) + "3:1";
    add("21 missions", line, {{E, 8, pos(line, "21"), "21 missions: the game has room for 20"}});
  }
  {
    // The same unknown code is graded by where it stands: an error as the first class with more to
    // follow, a warning as the only class or as a later one.
    const std::string first = "R=2,0,0,0,5,-1,-1,2,XYZ:1,E1:1,0";
    add("unknown first with more", first,
        {{E, 8, pos(first, "XYZ"), "'XYZ' that the game does not know, and more classes follow"}});
    const std::string only = "R=2,0,0,0,5,-1,-1,1,XYZ:1,0";
    add("unknown only class", only, {{W, 8, pos(only, "XYZ"), "it drops the class"}});
    const std::string second = "R=2,0,0,0,5,-1,-1,2,E1:1,XYZ:1,0";
    add("unknown second", second, {{W, 10, pos(second, "XYZ"), "class 2 has the unit code 'XYZ'"}});
    const std::string blank = "R=2,0,0,0,5,-1,-1,2,E1:1, E2:1,0";
    add("a blank before the second code", blank,
        {{W, 10, pos(blank, " E2"), "which begins with a blank"}});
    // The blank is part of the code, so " E1" is an unknown code, and as the first of two classes
    // it is an error.
    const std::string blankFirst = "R=2,0,0,0,5,-1,-1,2, E1:1,E2:1,0";
    add("a blank before the first code", blankFirst,
        {{E, 8, pos(blankFirst, " E1"), "begins with a blank, that the game does not know"}});
  }
  {
    // Two classes are announced and one is given, so the final 0, meant as the mission count, is
    // taken as the code of class 2. The first field missing is then 11, its count.
    const std::string line = "R=2,0,0,0,5,-1,-1,2,E1:1,0";
    add("a class short", line, {{E, 11, line.size(), "ends before class 2's count"}});
    add("a head short", "R=2,0,0", {{E, 3, 7, "ends before the initial number"}});
  }
  {
    // Eleven missions fill the line to 127 characters exactly; the twelfth is announced.
    const std::string line = "R=2,0,0,0,5,-1,-1,1,E1:1,12," + repeated("3:100000,", 12);
    add("a cut that takes missions", line,
        {{E, 33, 127, "and with them mission 12, which the game then reads from no text"}});
  }
  {
    const std::string line = "R=2,0,0,0,5,-1,-1,1,E1:1,0,7";
    add("a field after the missions", line,
        {{W, 11, line.size() - 1, "1 field after the last mission: the game ignores them"}});
    // A colon separates fields only from the classes on. Before them just a comma does, so "2:1"
    // stays one field and is read as a number with something after it.
    const std::string colon = "R=2:1,0,0,0,5,-1,-1,0,0";
    add("a colon before the classes", colon, {{W, 0, 2, "'2:1' is not a plain number"}});
    // With the empty field skipped, eight fields are left and the last 0 lands in field 7 as the
    // class count. Field 8, the mission count, is then missing.
    const std::string empty = "R=2,,0,0,5,-1,-1,0,0";
    add("an empty field", empty,
        {{W, 1, 4, "an empty field before the flags"},
         {E, 8, empty.size(), "ends before the mission count"}});
  }
  return c;
}

std::string shown(const std::vector<game::Diagnostic>& ds) {
  std::string out;
  for (const game::Diagnostic& d : ds)
    out += std::string(d.severity == E ? "  error" : "  warning") + " field " +
           std::to_string(d.field) + " at " + std::to_string(d.begin) + ": " + d.message + "\n";
  return out;
}

// The equal counts and the search work together: the search finds what is missing, whatever the
// order of the diagnostics, and the count shows when there are too many.
void checkCases(const std::vector<LineCase>& cases) {
  for (const LineCase& lc : cases) {
    SCOPED_TRACE(lc.what + ": " + lc.line);
    const std::vector<game::Diagnostic> got = game::checkLine(lc.kind, lc.line);
    EXPECT_EQ(got.size(), lc.expected.size()) << shown(got);
    for (const Expect& e : lc.expected) {
      bool found = false;
      for (const game::Diagnostic& d : got)
        found = found || (d.severity == e.severity && d.field == e.field && d.begin == e.column &&
                          d.message.find(e.words) != std::string::npos);
      EXPECT_TRUE(found) << "missing: " << (e.severity == E ? "error" : "warning") << " field "
                         << e.field << " at " << e.column << " '" << e.words << "'\n"
                         << shown(got);
    }
  }
}

TEST(GameTriggerLine, EachRuleReportsItsFieldAndOnlyIt) {
  checkCases(triggerCases());
}

TEST(GameTeamLine, EachRuleReportsItsFieldAndOnlyIt) {
  checkCases(teamCases());
}

TEST(GameLine, MostSeriousPrefersTheFirstError) {
  // Persistence 3 gives a warning. Action 4, 'Create team', gives an error because field 11 keeps
  // its default team -1. The error has to come out on top although its field is the later one.
  const Built b = trig({{0, "3"}, {10, "4"}});
  const std::vector<game::Diagnostic> got = game::checkLine(LineKind::Trigger, b.line);
  ASSERT_EQ(got.size(), 2u);
  const game::Diagnostic* top = game::mostSerious(got);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->severity, E);
  EXPECT_EQ(game::mostSerious({}), nullptr);
}

// A line kept in part, as a reader of a long line keeps it, reads as the whole line does.
TEST(GameLine, APartlyKeptLongLineReadsAsTheWholeLine) {
  const std::string whole = "R=2,0,0,0,5,-1,-1,1,E1:1,0," + std::string(3'000'000, '7');
  std::vector<game::Diagnostic> part;
  game::LineReading reading;
  // The checker gets the first 256 characters and the true length. The text holds more than the
  // 127 that the game reads, and the length is needed to say how many are lost.
  game::checkLine(LineKind::Team, {std::string_view(whole).substr(0, 256), whole.size()}, reading,
                  part);
  const std::vector<game::Diagnostic> all = game::checkLine(LineKind::Team, whole);
  // Must stop the test when the sizes differ, since the loop below indexes both lists by the size
  // of one.
  ASSERT_EQ(part.size(), all.size());
  for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(part[i].message, all[i].message);
  ASSERT_FALSE(all.empty());
  // The head has 27 characters, so the whole line has 3,000,027, and taking 127 away leaves
  // 2,999,900 lost.
  EXPECT_NE(all.back().message.find("the last 2999900 of these 3000027 are lost"),
            std::string::npos)
      << all.back().message;
}

}  // namespace
