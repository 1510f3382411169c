// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Thousands of mutated trigger and team lines, each checked, and the most serious severity held
// against the game's reading written here once more as a small table of its own: which events
// and actions read which field, what range they use safely, and what a value outside does.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/line_check.h"

namespace {

// Generates trigger and team lines from seeded random numbers, works out for each the most serious
// level its values deserve, and requires game::checkLine to reach the same level. Trigger lines
// are mutated from fixed bases and judged afterwards by modelTrigger; team lines are built piece
// by piece while a Model collects the level alongside. Only the top level is compared, not the
// number or wording of diagnostics. The levels are ordered by seriousness because Model takes the
// larger of two.
enum Level { kNone = 0, kWarning = 1, kError = 2 };

// The value as one unsigned byte, also for negative numbers: -255 gives 1 and 257 gives 1.
int low(int v) {
  return v & 0xFF;
}
// The same byte read as signed: 255 gives -1, 128 gives -128 and -248 gives 8.
int signedLow(int v) {
  const int l = v & 0xFF;
  return l > 127 ? l - 256 : l;
}
// Negative values down to -256 pass because the lines may write a byte that way, as -255 for 1.
// The first values flagged are -257 and 256.
bool pastAByte(int v) {
  return v < -256 || v > 255;
}
bool in(int v, int a, int b) {
  return v >= a && v <= b;
}

// The events and actions, by number, as sets.
const std::set<int> kTiedEvents = {3,  5,  8,  9,  10, 11, 12, 15, 16,
                                   17, 18, 19, 20, 21, 22, 29, 30, 32};
const std::set<int> kNeverEvents = {1, 24, 25, 26};
const std::set<int> kAtOnceEvents = {3, 5, 9, 10, 11, 30};
// Holds every number of the two sets above, since their house is read from the data byte. Events
// 27 and 28 are absent because their data is compared whole.
const std::set<int> kByteDataEvents = {1, 3, 5, 9, 10, 11, 19, 20, 21, 22, 24, 25, 26, 30, 32};
const std::set<int> kByteDataActions = {1, 2, 3, 6, 9, 10, 13, 20, 30, 33, 34, 35};

struct Model {
  Level level = kNone;
  // The level can only rise, so the order of the checks does not matter: a warning after an error
  // leaves the error.
  void at(Level l) { level = std::max(level, l); }
};

// What the game makes of an 18-field trigger line of plain numbers, by the table above.
Level modelTrigger(const std::array<int, 18>& f) {
  Model m;
  for (int i : {0, 1, 2, 3})
    if (pastAByte(f[static_cast<std::size_t>(i)])) m.at(kWarning);
  // These limits apply to the low byte, separately from the width check above. A first field of
  // 256 reads as 0 and gets only the width warning.
  if (low(f[0]) > 2) m.at(kWarning);
  if (low(f[2]) > 3) m.at(kWarning);
  if (low(f[3]) > 1) m.at(kWarning);
  const int house = signedLow(f[1]);
  const bool houseOk = in(house, 0, 19);
  const bool event2 = low(f[2]) != 0;
  // The second action is also read when the third field's byte is 3, even if the fourth is 0.
  // Unread events and actions must not be judged, or the model would flag values that have no
  // effect.
  const bool action2 = low(f[3]) != 0 || low(f[2]) == 3;
  for (int e = 0; e < (event2 ? 2 : 1); ++e) {
    // An event takes three fields, so the second one's type is field 7. Actions below take four,
    // which puts their types at fields 10 and 14.
    const int type = f[static_cast<std::size_t>(4 + 3 * e)];
    const int team = f[static_cast<std::size_t>(5 + 3 * e)];
    const int data = f[static_cast<std::size_t>(6 + 3 * e)];
    if (pastAByte(type)) m.at(kWarning);
    const int t = low(type);
    if (t > 32) {
      m.at(kWarning);
      // An unknown type gives no meaning to the fields beside it, so they are not judged.
      continue;
    }
    if (kTiedEvents.count(t) && !houseOk) m.at(kError);
    if (t == 23 && (team < 0 || !houseOk)) m.at(kWarning);
    if (kByteDataEvents.count(t) && pastAByte(data)) m.at(kWarning);
    if ((kNeverEvents.count(t) || kAtOnceEvents.count(t)) && !in(signedLow(data), 0, 19))
      m.at(kWarning);
    // Uses the whole number, not its byte: 256 is out of range here although its low byte is 0.
    if ((t == 27 || t == 28) && !in(data, 0, 29)) m.at(kWarning);
  }
  for (int a = 0; a < (action2 ? 2 : 1); ++a) {
    const int type = f[static_cast<std::size_t>(10 + 4 * a)];
    const int team = f[static_cast<std::size_t>(11 + 4 * a)];
    const int trigger = f[static_cast<std::size_t>(12 + 4 * a)];
    const int data = f[static_cast<std::size_t>(13 + 4 * a)];
    if (pastAByte(type)) m.at(kWarning);
    const int t = low(type);
    if (t > 36) {
      m.at(kWarning);
      continue;
    }
    if (kByteDataActions.count(t) && pastAByte(data)) m.at(kWarning);
    const int h = signedLow(data);
    if ((t == 4 || t == 7) && team < 0) m.at(kError);
    if (t == 5 && team < 0) m.at(kWarning);
    if (t == 12 && trigger < -1) m.at(kWarning);
    if (t == 22 && trigger < -1) m.at(kError);
    // For these three actions a byte of -1 is milder than other bad houses: 255 reads as -1 and
    // warns, while 20 is an error. Action 6 below makes no such exception.
    if ((t == 3 || t == 9 || t == 13) && !in(h, 0, 19)) m.at(h == -1 ? kWarning : kError);
    if (t == 6 && !in(h, 0, 19)) m.at(kError);
    if ((t == 8 || t == 17 || t == 18) && !in(data, 0, 100)) m.at(kError);
    if (t == 11 && !in(data, 0, 224)) m.at(kError);
    if ((t == 28 || t == 29) && !in(data, 0, 29)) m.at(kWarning);
    if ((t == 33 || t == 34) && (!in(h, 0, 7) || !houseOk)) m.at(kError);
    if (t == 30 && !houseOk) m.at(kError);
    // Counts only in the first action slot, and a house of -1 is accepted there, as the last base
    // line of the trigger test relies on.
    if (t == 15 && a == 0 && house != -1 && !houseOk) m.at(kError);
  }
  return m.level;
}

Level checked(game::LineKind kind, const std::string& line, bool expansions = true) {
  const std::vector<game::Diagnostic> ds = game::checkLine(kind, line, expansions);
  const game::Diagnostic* top = game::mostSerious(ds);
  // A null pointer means that there was no diagnostic at all.
  if (!top) return kNone;
  return top->severity == game::Severity::Error ? kError : kWarning;
}

// Values on both sides of the limits, such as 19 and 20, 100 and 101, 224 and 225. Some meet a
// limit only through their byte: -237 reads as 19 and -236 as 20.
const std::vector<int> kValues = {
    -70000, -512, -511, -257, -256, -255, -248, -237, -236, -129, -128, -3,  -2,  -1,  0,    1,
    2,      3,    4,    6,    7,    8,    11,   19,   20,   23,   27,   29,  30,  33,  36,   37,
    100,    101,  127,  128,  224,  225,  255,  256,  257,  259,  262,  264, 300, 511, 70000};

// Sound lines of the kinds the game's own editor writes, each changed in a few fields.
TEST(GameDifferential, TriggerLinesAgreeWithTheRulesTable) {
  const std::vector<std::array<int, 18>> bases = {
      {0, 1, 1, 1, 27, -1, 16, 11, -1, 1, 2, -1, -1, -255, 0, -1, -1, -1},
      {0, 1, 3, 0, 7, -1, 0, 7, -1, 0, 28, -1, -1, 22, 28, -1, -1, 23},
      {0, 2, 0, 1, 13, -1, 50, 0, -1, 0, 3, -1, -1, -248, 6, -1, -1, -253},
      {2, 1, 0, 1, 8, -1, 0, 0, -1, 0, 33, -1, -1, -254, 30, -1, -1, -255},
      {0, 1, 0, 1, 13, -1, 10, 0, -1, 0, 22, -1, 0, -1, 12, -1, 2, -1},
      {0, 2, 0, 0, 1, -1, -255, 0, -1, 0, 11, -1, -1, 54, 0, -1, -1, -1},
      {0, 1, 0, 0, 23, 0, 0, 0, -1, 0, 5, 1, -1, -1, 0, -1, -1, -1},
      {1, 1, 2, 0, 27, -1, 29, 28, -1, 0, 29, -1, -1, 0, 0, -1, -1, -1},
      {0, -1, 0, 0, 13, -1, 1, 0, -1, 0, 15, -1, -1, -1, 0, -1, -1, -1},
  };
  // A fixed seed with plain remainders repeats the same lines on each run, so a failure can be
  // reproduced.
  std::mt19937 random(20);
  int compared = 0, flagged = 0;
  for (int n = 0; n < 30000; ++n) {
    std::array<int, 18> f = bases[random() % bases.size()];
    const int changes = 1 + static_cast<int>(random() % 3);
    for (int c = 0; c < changes; ++c) {
      const std::size_t field = random() % 18;
      const bool type = field == 4 || field == 7 || field == 10 || field == 14;
      // Half the changes to a type field draw from 0 to 39, which covers the known types and a few
      // beyond. The value list alone would leave many types untried.
      f[field] = type && random() % 2 ? static_cast<int>(random() % 40)
                                      : kValues[random() % kValues.size()];
    }
    std::string line = "T=";
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "," : "") + std::to_string(f[i]);
    // The model has no rule for length, so a longer line could be flagged for a reason it does not
    // know.
    if (line.size() > 127) continue;
    const Level want = modelTrigger(f);
    ++compared;
    flagged += want != kNone;
    ASSERT_EQ(checked(game::LineKind::Trigger, line), want) << line;
  }
  EXPECT_GT(compared, 25000);
  EXPECT_GT(flagged, compared / 4);  // the mutations reach the rules
  EXPECT_LT(flagged, compared);      // and some keep the line sound
}

TEST(GameDifferential, TeamLinesAgreeWithTheRulesTable) {
  const std::vector<std::string> known = {"E1", "e2", "DOG", "jeep", "4TNK", "TRAN", "ss", "CA"};
  const std::vector<std::string> expansion = {"SHOK", "mech", "ANT1", "CTNK",
                                              "STNK", "MSUB", "CARR"};
  const std::vector<std::string> unknown = {"XYZ", "E5", "ANT4", "CARRX"};
  std::mt19937 random(21);
  int compared = 0, flagged = 0;
  for (int n = 0; n < 20000; ++n) {
    const bool expansions = random() % 2;
    Model m;
    const int house =
        random() % 3 ? static_cast<int>(random() % 20) : kValues[random() % kValues.size()];
    if (pastAByte(house)) m.at(kWarning);
    // Independent of the width check: 257 reads as house 1 and only warns, while 300 reads as 44
    // and is an error.
    if (!in(signedLow(house), 0, 19)) m.at(kError);
    const int trigger = random() % 3 ? -1 : kValues[random() % kValues.size()];
    if (trigger < -1) m.at(kError);
    const int origin = random() % 3 ? -1 : kValues[random() % kValues.size()];
    if (!in(origin, -1, 100)) m.at(kError);
    const int classes = static_cast<int>(random() % 8);
    std::string line = "R=" + std::to_string(house) + ",4,0,0,5," + std::to_string(origin) + "," +
                       std::to_string(trigger) + "," + std::to_string(classes);
    int kept = 0;
    for (int c = 0; c < classes; ++c) {
      const int pick = static_cast<int>(random() % 10);
      const std::vector<std::string>& list = pick < 6 ? known : pick < 9 ? expansion : unknown;
      const std::string& code = list[random() % list.size()];
      // Compares addresses to learn which list was picked. This works because the three vectors
      // have the same const type, so the conditional yields the vector itself and not a copy.
      const bool isKnown = &list == &known || (&list == &expansion && expansions);
      line += "," + code + ":" + std::to_string(1 + random() % 9);
      // The sixth known class brings the warning. Unknown ones do not count towards it, and
      // expansion classes count only when expansions are on.
      if (isKnown && ++kept == 6) m.at(kWarning);
      // An unknown class is an error only in first place with others behind it; alone or later in
      // the list it is a warning.
      if (!isKnown) m.at(c == 0 && classes > 1 ? kError : kWarning);
    }
    const int missions = static_cast<int>(random() % 4);
    line += "," + std::to_string(missions);
    for (int i = 0; i < missions; ++i)
      line += "," + std::to_string(random() % 17) + ":" + std::to_string(random() % 30);
    if (line.size() > 127) continue;
    // An unknown first class ends the class loop early; the line reads otherwise from there.
    ++compared;
    flagged += m.level != kNone;
    ASSERT_EQ(checked(game::LineKind::Team, line, expansions), m.level) << line;
  }
  // Guards against a test that passes by skipping: enough lines must be short enough to compare,
  // and both flagged and unflagged ones must occur.
  EXPECT_GT(compared, 15000);
  EXPECT_GT(flagged, compared / 4);
  EXPECT_LT(flagged, compared);
}

}  // namespace
