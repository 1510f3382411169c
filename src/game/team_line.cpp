// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// A [TeamTypes] line: house, flags, recruit priority, initial number, maximum, origin
// waypoint, trigger, the class count, the classes CODE:count, the mission count, the missions
// mission:argument. Classes and missions split on ',' and ':' alike; the counts on ',' alone.
#include <algorithm>
#include <array>
#include <string>

#include "game/line_check.h"
#include "game/line_layout.h"
#include "game/meaning.h"
#include "game/text.h"
#include "game/trigger_rules.h"
#include "game/units.h"

namespace game {

namespace {

using detail::add;
using namespace team_field;

// The next field in turn; false where the line has no more, which the game reads from no text.
bool readField(LineReading& r) {
  if (r.count >= r.found) {
    r.missingField = r.count;
    return false;
  }
  ++r.count;
  return true;
}

// TEAMTYPE.CPP TeamTypeClass::Fill_In reads the mission count with strtok(NULL, ","): a colon
// does not end it, so "1:3" is one field that reads as 1.
void splitMissionCount(LineReading& r, FieldSplit& split) {
  const int m = r.count;
  if (m >= r.found) return;
  const std::string_view kept = r.entry.kept;
  const std::size_t from = r.fields[static_cast<std::size_t>(m - 1)].end + 1;
  const std::size_t end = std::min<std::size_t>(r.entry.valueEnd, kept.size());
  for (std::size_t i = from; i < end && kept[i] != ','; ++i) {
    if (kept[i] != ':') continue;
    splitFieldsAgain(r.entry.value(), r.entry.valueBegin, from, m, r.fields, split);
    r.found = split.count;
    return;
  }
}

bool readFields(LineReading& r, FieldSplit& split) {
  for (int i = 0; i < kTeamHeadFieldCount; ++i)
    if (!readField(r)) return false;
  r.classCount = r.value(kClassCount);
  for (int c = 0; c < r.classCount; ++c) {
    if (!readField(r) || !readField(r)) return false;
    ++r.classesRead;
  }
  splitMissionCount(r, split);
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
  int known = 0;
  for (int c = 0; c < r.classesRead; ++c) {
    const int at = kTeamHeadFieldCount + 2 * c;
    const std::string_view code = r.text(at);
    const Field& f = r.fields[static_cast<std::size_t>(at)];
    if (findUnit(code, r.expansions)) {
      // Fill_In stores a class only while index < MAX_TEAM_CLASSCOUNT, then clamps the count.
      if (++known == kMaxClasses + 1)
        add(out, Severity::Warning, at, f.begin, f.end,
            "class " + std::to_string(c + 1) + " is past the " + std::to_string(kMaxClasses) +
                " classes the game keeps: it drops this class and every later one");
      continue;
    }
    std::string what = "class " + std::to_string(c + 1) + " has the unit code " + quoted(code);
    if (!code.empty() && isBlank(code.front()))
      what += ", which begins with a blank,";
    else if (!code.empty() && isBlank(code.back()))
      what += ", which ends with a blank,";
    const std::string unknown = findUnit(code) ? " that only the game with its expansions knows"
                                               : " that the game does not know";
    // An unknown first class ends the loop with the count lowered and no class stored.
    const bool first = c == 0 && r.classCount > 1;
    if (first)
      add(out, Severity::Error, at, f.begin, f.end,
          what + unknown + ", and more classes follow: the game crashes");
    else
      add(out, Severity::Warning, at, f.begin, f.end, what + unknown + ": it drops the class");
  }
}

void checkHouse(const LineReading& r, std::vector<Diagnostic>& out) {
  if (!r.has(kHouse)) return;
  const Field& f = r.fields[kHouse];
  // Fill_In: HousesType(atoi(...)), a char.
  const int v = r.value(kHouse);
  const int read = lowByteSigned(v);
  if (!fitsAByte(v))
    add(out, Severity::Warning, kHouse, f.begin, f.end,
        "the team's house " + std::to_string(v) + ": the game reads only its low byte, " +
            houseNamed(read));
  if (!rules::kHouses.holds(read))
    add(out, Severity::Error, kHouse, f.begin, f.end,
        "the team's house " + numberRead(v, read) + " is no house " + houseRange() +
            ": the game crashes");
}

// TEAM.CPP TeamClass::TeamClass: Scen.Waypoint[Class->Origin] for any origin but -1, unchecked.
void checkOrigin(const LineReading& r, std::vector<Diagnostic>& out) {
  if (!r.has(kOrigin)) return;
  const int v = r.value(kOrigin);
  if (v >= -1 && v <= kMaxWaypoint) return;
  add(out, Severity::Error, kOrigin, r.fields[kOrigin].begin, r.fields[kOrigin].end,
      "the origin waypoint " + std::to_string(v) + " is neither -1 (none) nor a waypoint (0 to " +
          std::to_string(kMaxWaypoint) +
          "): the game reads outside its "
          "waypoints when it makes the team");
}

// Fill_In: Trigger.Set_Raw(atoi(...)); any value but -1 is taken for a trigger.
constexpr std::string_view kNoSuchTrigger = "the game uses a slot with no trigger";

void checkTrigger(LineReading& r, std::vector<Diagnostic>& out) {
  if (!r.has(kTrigger)) return;
  const Field& f = r.fields[kTrigger];
  const int v = r.value(kTrigger);
  if (v == -1) return;
  if (v < 0) {
    add(out, Severity::Error, kTrigger, f.begin, f.end,
        "the team has trigger " + std::to_string(v) +
            ", which names no trigger: " + std::string(kNoSuchTrigger));
    return;
  }
  Reference& ref = r.references[static_cast<std::size_t>(r.referenceCount++)];
  ref = {
      Reference::Target::Trigger, v, kTrigger, f.begin, f.end, {}, Severity::Error, kNoSuchTrigger};
}

}  // namespace

namespace detail {

void readTeam(LineReading& r, FieldSplit& split, std::vector<Diagnostic>& out) {
  if (readFields(r, split)) {
    r.extra = r.found - r.count;
    if (r.extra > 0)
      add(out, Severity::Warning, r.count, r.fields[static_cast<std::size_t>(r.count)].begin,
          r.entry.valueEnd,
          std::to_string(r.extra) + (r.extra == 1 ? " field" : " fields") +
              " after the last mission: the game ignores them");
  }
  checkHouse(r, out);
  checkOrigin(r, out);
  checkTrigger(r, out);
  checkClasses(r, out);
  if (r.missionCountField >= 0 && r.missionCount > kMaxMissions)
    add(out, Severity::Error, r.missionCountField,
        r.fields[static_cast<std::size_t>(r.missionCountField)].begin,
        r.fields[static_cast<std::size_t>(r.missionCountField)].end,
        std::to_string(r.missionCount) + " missions: the game has room for " +
            std::to_string(kMaxMissions) + " and writes the others past them");
}

std::string teamFieldName(const LineReading& r, int field) {
  if (field >= 0 && field < kTeamHeadFieldCount)
    return std::string(kNames[static_cast<std::size_t>(field)]);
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
