// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "opening/line_shapes.h"

#include <limits>

#include "game/limits.h"
#include "opening/whole_line.h"

namespace opening {

namespace {

// Added to a count of values when it is set against the record's cells: a trigger line's 18 values
// take 20 cells.
constexpr int kNameCells = 2;  // the name and the "="

// TRIGTYPE.CPP TriggerTypeClass::Fill_In and the events' and actions' Read_INI: every value
// ends at a comma.
constexpr int kTriggerCommaOnly = game::kMaxFields;
// TEAMTYPE.CPP TeamTypeClass::Fill_In: the head ends at commas, classes and missions at a comma
// or a colon.
constexpr int kTeamCommaOnly = game::kTeamHeadFieldCount;

// Only exactly 1 takes the singular, so 0 gives "0 classes". The verb can travel with the noun, as
// in "1 class calls" and "2 classes call".
std::string count(int n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// The reading both editors start from; `commaOnly` is how many leading values end at commas alone.
// The result holds a line or a refusal, but a line may have no values at all, since valueCells
// does not refuse empty text. The shape checks turn that down by its count.
Opening split(std::string_view pasted, int commaOnly) {
  Opening o;
  WholeLine whole = wholeLine(pasted);
  if (!whole.refusal.empty()) {
    o.refusal = std::move(whole.refusal);
    return o;
  }
  ValueCells cells = valueCells(std::string_view(whole.text).substr(whole.equals + 1), commaOnly);
  if (!cells.refusal.empty()) {
    o.refusal = std::move(cells.refusal);
    return o;
  }
  OpenedLine line;
  // The name is copied out before the next statement moves the text away.
  line.name = whole.text.substr(0, whole.equals);
  line.text = std::move(whole.text);
  line.values = std::move(cells.cells);
  o.line = std::move(line);
  return o;
}

bool triggerShaped(const OpenedLine& line) {
  return static_cast<int>(line.values.size()) == game::kTriggerFieldCount;
}

// The fields a team line's counts call for, or a refusal; the counts go into `line`.
std::string teamShape(OpenedLine& line, int recordCells) {
  const int found = static_cast<int>(line.values.size());
  const int head = game::kTeamHeadFieldCount;
  // The shortest team has no classes and no missions: the head, then a mission count of 0.
  if (found < head + 1)
    return "Not opened: a team line has at least " + std::to_string(head + 1) +
           " values after the \"=\"; this one has " + std::to_string(found) + ".";
  // The head's last field is the class count.
  line.classes = line.values[static_cast<std::size_t>(head - 1)].number.value;
  if (line.classes < 0)
    return "Not opened: the class count " + std::to_string(line.classes) + " is below 0.";
  // Each class takes two values, so with 2 classes the mission count is at index head + 4, and the
  // line needs at least head + 5 values. That is checked before the index is used.
  const long missionCountAt = head + 2L * line.classes;
  const long withClasses = missionCountAt + 1;
  if (withClasses > found)
    return "Not opened: " + count(line.classes, "class calls", "classes call") + " for " +
           std::to_string(withClasses) + " values after the \"=\"; this line has " +
           std::to_string(found) + ".";
  line.missions = line.values[static_cast<std::size_t>(missionCountAt)].number.value;
  if (line.missions < 0)
    return "Not opened: the mission count " + std::to_string(line.missions) + " is below 0.";
  // Each mission takes two values as well: 2 classes and 3 missions want head + 11. The line must
  // match exactly, with neither missing nor surplus values.
  const long wanted = withClasses + 2L * line.missions;
  const std::string counts = count(line.classes, "class", "classes") + " and " +
                             count(line.missions, "mission", "missions");
  if (wanted != found)
    return "Not opened: " + counts + " call for " + std::to_string(wanted) +
           " values after the \"=\"; this line has " + std::to_string(found) + ".";
  if (wanted + kNameCells > recordCells)
    return "Not opened: " + counts + " take " + std::to_string(wanted + kNameCells) +
           " cells with the name and the \"=\"; the team record has " +
           std::to_string(recordCells) + ".";
  return {};
}

}  // namespace

Opening readTriggerLine(std::string_view pasted) {
  Opening o = split(pasted, kTriggerCommaOnly);
  if (!o.line || triggerShaped(*o.line)) return o;
  const int found = static_cast<int>(o.line->values.size());
  // A team line has an odd number of values, a trigger line 18.
  Opening team = split(pasted, kTeamCommaOnly);
  // The largest int as record size lifts the cell limit, so a team line too long for the team
  // record is still recognised as one.
  if (team.line && teamShape(*team.line, std::numeric_limits<int>::max()).empty())
    o.refusal = "Not opened: this is a team line; paste it into the team editor.";
  else
    o.refusal = "Not opened: a trigger line has " + std::to_string(game::kTriggerFieldCount) +
                " values after the \"=\" (" +
                std::to_string(game::kTriggerFieldCount + kNameCells) +
                " cells with the name and the \"=\"); this one has " + std::to_string(found) +
                (found > game::kTriggerFieldCount ? ", too many." : ", too few.");
  // OpenableModel tests `line` to tell success from refusal, so a refused line must not stay
  // behind.
  o.line.reset();
  return o;
}

// The trigger reading is tried only once the team shape has failed, and only to choose a more
// helpful refusal.
Opening readTeamLine(std::string_view pasted, int recordCells) {
  Opening o = split(pasted, kTeamCommaOnly);
  if (!o.line) return o;
  std::string refusal = teamShape(*o.line, recordCells);
  if (refusal.empty()) return o;
  if (Opening trigger = split(pasted, kTriggerCommaOnly);
      trigger.line && triggerShaped(*trigger.line))
    refusal = "Not opened: this is a trigger line; paste it into the trigger editor.";
  o.refusal = std::move(refusal);
  o.line.reset();
  return o;
}

}  // namespace opening
