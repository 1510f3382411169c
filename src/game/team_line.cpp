// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// A [TeamTypes] line: house, flags, recruit priority, initial number, maximum, origin
// waypoint, trigger, the class count, the classes CODE:count, the mission count, the missions
// mission:argument. Classes and missions split on ',' and ':' alike.
#include <algorithm>
#include <array>
#include <string>

#include "game/line_check.h"
#include "game/text.h"
#include "game/units.h"

namespace game {

namespace {

using detail::add;

constexpr int kHouse = 0, kTrigger = 6, kClassCount = 7;

constexpr std::array<std::string_view, kTeamHeadFieldCount> kHeadNames = {
    "the house",   "the flags",           "the recruit priority", "the initial number",
    "the maximum", "the origin waypoint", "the trigger",          "the class count",
};

// The next field in turn; false where the line has no more, which the game reads from no text.
bool readField(LineReading& r) {
  if (r.count >= r.found) {
    r.missingField = r.count;
    return false;
  }
  ++r.count;
  return true;
}

bool readFields(LineReading& r) {
  for (int i = 0; i < kTeamHeadFieldCount; ++i)
    if (!readField(r)) return false;
  r.classCount = r.value(kClassCount);
  for (int c = 0; c < r.classCount; ++c) {
    if (!readField(r) || !readField(r)) return false;
    ++r.classesRead;
  }
  if (!readField(r)) return false;
  r.missionCountField = r.count - 1;
  r.missionCount = r.value(r.missionCountField);
  for (int m = 0; m < r.missionCount; ++m) {
    if (!readField(r) || !readField(r)) return false;
    ++r.missionsRead;
  }
  return true;
}

void checkClasses(LineReading& r, std::vector<Diagnostic>& out) {
  for (int c = 0; c < r.classesRead; ++c) {
    const int at = kTeamHeadFieldCount + 2 * c;
    const std::string_view code = r.text(at);
    if (findUnit(code)) continue;
    std::string what = "class " + std::to_string(c + 1) + " has the unit code " + quoted(code);
    if (!code.empty() && isBlank(code.front()))
      what += ", which begins with a blank,";
    else if (!code.empty() && isBlank(code.back()))
      what += ", which ends with a blank,";
    const bool first = c == 0 && r.classCount > 1;
    if (first)
      add(out, Severity::Error, at, r.fields[static_cast<std::size_t>(at)].begin,
          r.fields[static_cast<std::size_t>(at)].end,
          what + " that the game does not know, and more classes follow: the game crashes");
    else
      add(out, Severity::Warning, at, r.fields[static_cast<std::size_t>(at)].begin,
          r.fields[static_cast<std::size_t>(at)].end,
          what + " that the game does not know: it drops the class");
  }
}

}  // namespace

namespace detail {

void readTeam(LineReading& r, std::vector<Diagnostic>& out) {
  if (readFields(r)) {
    r.extra = r.found - r.count;
    if (r.extra > 0)
      add(out, Severity::Warning, r.count, r.fields[static_cast<std::size_t>(r.count)].begin,
          r.entry.valueEnd,
          std::to_string(r.extra) + (r.extra == 1 ? " field" : " fields") +
              " after the last mission: the game ignores them");
  }
  if (r.has(kHouse) && (r.value(kHouse) < 0 || r.value(kHouse) >= kHouseCount))
    add(out, Severity::Error, kHouse, r.fields[kHouse].begin, r.fields[kHouse].end,
        "the team's house " + std::to_string(r.value(kHouse)) +
            " is no house (0 to 19): the game crashes");
  if (r.has(kTrigger) && r.value(kTrigger) >= 0) {
    Reference& ref = r.references[static_cast<std::size_t>(r.referenceCount++)];
    ref = {Reference::Target::Trigger, r.value(kTrigger),      kTrigger,
           r.fields[kTrigger].begin,   r.fields[kTrigger].end, {},
           Severity::Warning};
  }
  if (r.has(kClassCount) && r.classCount > kMaxClasses)
    add(out, Severity::Error, kClassCount, r.fields[kClassCount].begin, r.fields[kClassCount].end,
        std::to_string(r.classCount) +
            " classes: the game has room for 5 and writes the others past them");
  checkClasses(r, out);
  if (r.missionCountField >= 0 && r.missionCount > kMaxMissions)
    add(out, Severity::Error, r.missionCountField,
        r.fields[static_cast<std::size_t>(r.missionCountField)].begin,
        r.fields[static_cast<std::size_t>(r.missionCountField)].end,
        std::to_string(r.missionCount) +
            " missions: the game has room for 20 and writes the others past them");
}

std::string teamFieldName(const LineReading& r, int field) {
  if (field >= 0 && field < kTeamHeadFieldCount)
    return std::string(kHeadNames[static_cast<std::size_t>(field)]);
  const long long classEnd = kTeamHeadFieldCount + 2LL * std::max(r.classCount, 0);
  if (field < classEnd) {
    const int c = (field - kTeamHeadFieldCount) / 2;
    return "class " + std::to_string(c + 1) +
           ((field - kTeamHeadFieldCount) % 2 == 0 ? "'s unit" : "'s count");
  }
  if (field == classEnd) return "the mission count";
  const long long m = (field - classEnd - 1) / 2;
  if (m < std::max(r.missionCount, 0))
    return "mission " + std::to_string(m + 1) +
           ((field - classEnd - 1) % 2 == 0 ? "" : "'s argument");
  return "field " + std::to_string(field + 1);
}

}  // namespace detail

}  // namespace game
