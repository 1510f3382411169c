// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/explain.h"

#include <span>

#include "game/number.h"
#include "game/text.h"
#include "game/trigger_rules.h"
#include "game/units.h"
#include "line/house_list.h"
#include "line/unit_lists.h"
#include "team/catalogues.h"

namespace game {

namespace {

template <typename List>
std::string named(const List& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return std::to_string(index);
  return std::to_string(index) + " (" + std::string(list[static_cast<std::size_t>(index)]) + ")";
}

std::string unitNamed(std::span<const line::Unit> units, int index) {
  if (index < 0 || index >= static_cast<int>(units.size())) return std::to_string(index);
  return std::to_string(index) + " (" + std::string(units[static_cast<std::size_t>(index)].name) +
         ")";
}

std::string dataText(DataKind kind, std::string_view label, int value) {
  const std::string l(label);
  switch (kind) {
    case DataKind::House:
      return l + " " + named(line::kHouseNames, lowByteSigned(value));
    case DataKind::Building:
      return l + " " + named(trigger::kBuildingNames, lowByte(value));
    case DataKind::Vehicle:
      return l + " " + unitNamed(line::kVehicles, lowByte(value));
    case DataKind::Infantry:
      return l + " " + unitNamed(line::kInfantry, lowByte(value));
    case DataKind::Aircraft:
      return l + " " + unitNamed(line::kPlanes, lowByte(value));
    case DataKind::None:
      return {};
    default:
      return l + " " + std::to_string(readsLowByte(kind) ? lowByte(value) : value);
  }
}

const Reference* referenceAt(const LineReading& r, int field) {
  for (int i = 0; i < r.referenceCount; ++i)
    if (r.references[i].field == field) return &r.references[i];
  return nullptr;
}

void part(std::vector<ExplainedPart>& out, std::string what, std::string reads,
          const Reference* ref = nullptr) {
  ExplainedPart p{std::move(what), std::move(reads), std::nullopt};
  if (ref) p.reference = *ref;
  out.push_back(std::move(p));
}

constexpr std::array<std::string_view, 3> kPersistence = {"volatile", "semi-persistent",
                                                          "persistent"};
constexpr std::array<std::string_view, 4> kEventControl = {"event 1 only", "event 1 and event 2",
                                                           "event 1 or event 2", "linked"};

void explainTrigger(const LineReading& r, std::vector<ExplainedPart>& out) {
  if (r.has(0)) part(out, "persistence", named(kPersistence, r.value(0)));
  if (r.has(1)) part(out, "house", named(line::kHouseNames, r.value(1)));
  if (r.has(2)) part(out, "events", named(kEventControl, r.value(2)));
  if (r.has(3))
    part(out, "actions",
         std::to_string(r.value(3)) + (r.value(3) == 0 ? " (action 1 only)" : " (both)"));
  for (int e = 0; e < 2; ++e) {
    const int at = 4 + 3 * e;
    if (!r.has(at) || (e == 1 && r.value(2) == 0)) continue;
    const int type = r.value(at);
    const std::string what = "event " + std::to_string(e + 1);
    if (type < 0 || type >= static_cast<int>(kEventRules.size())) {
      part(out, what, std::to_string(type) + " (no event)");
      continue;
    }
    const EventRule& rule = kEventRules[type];
    std::string reads = quoted(trigger::kEventNames[type]);
    const Reference* ref = nullptr;
    if (rule.reads == Reads::Team && r.has(at + 1)) {
      reads += ", team " + std::to_string(r.value(at + 1));
      ref = referenceAt(r, at + 1);
    } else if (rule.reads == Reads::Data && r.has(at + 2)) {
      reads += ", " + dataText(rule.kind, rule.label, r.value(at + 2));
    }
    part(out, what, std::move(reads), ref);
  }
  for (int a = 0; a < 2; ++a) {
    const int at = 10 + 4 * a;
    if (!r.has(at) || (a == 1 && r.value(3) == 0)) continue;
    const int type = r.value(at);
    const std::string what = "action " + std::to_string(a + 1);
    if (type < 0 || type >= static_cast<int>(kActionRules.size())) {
      part(out, what, std::to_string(type) + " (no action)");
      continue;
    }
    const ActionRule& rule = kActionRules[type];
    std::string reads = quoted(trigger::kActionNames[type]);
    const Reference* ref = nullptr;
    if (rule.reads == Reads::Team && r.has(at + 1)) {
      reads += ", team " + std::to_string(r.value(at + 1));
      ref = referenceAt(r, at + 1);
    } else if (rule.reads == Reads::Trigger && r.has(at + 2)) {
      reads += ", trigger " + std::to_string(r.value(at + 2));
      ref = referenceAt(r, at + 2);
    } else if (rule.reads == Reads::Data && r.has(at + 3)) {
      reads += ", " + dataText(rule.kind, rule.label, r.value(at + 3));
    }
    part(out, what, std::move(reads), ref);
  }
}

constexpr std::array<std::string_view, 5> kFlags = {"avoid threats", "suicide", "autocreate",
                                                    "prebuilt", "reinforcable"};

std::string flagsText(int flags) {
  std::string text = std::to_string(flags);
  std::string words;
  for (std::size_t bit = 0; bit < kFlags.size(); ++bit) {
    if ((flags & (1 << bit)) == 0) continue;
    if (!words.empty()) words += ", ";
    words += kFlags[bit];
  }
  return words.empty() ? text : text + " (" + words + ")";
}

std::string missionText(const LineReading& r, int at) {
  const int mission = r.value(at);
  const int argument = r.value(at + 1);
  if (mission < 0 || mission >= static_cast<int>(team::kMissions.size()))
    return std::to_string(mission) + " (no mission), " + std::to_string(argument);
  const team::Mission& m = team::kMissions[static_cast<std::size_t>(mission)];
  std::string text = quoted(m.name);
  if (m.input == team::ArgumentInput::Targets)
    text += ", target " + named(team::kTargets, argument);
  else if (m.input == team::ArgumentInput::Text)
    text += ", " + std::to_string(argument);
  return text;
}

void explainTeam(const LineReading& r, std::vector<ExplainedPart>& out) {
  constexpr std::array<std::string_view, 8> kHead = {
      "house",   "flags",           "recruit priority", "initial number",
      "maximum", "origin waypoint", "trigger",          "classes"};
  for (int i = 0; i < kTeamHeadFieldCount && r.has(i); ++i) {
    std::string reads = std::to_string(r.value(i));
    if (i == 0) reads = named(line::kHouseNames, r.value(i));
    if (i == 1) reads = flagsText(r.value(i));
    if (i == 6 && r.value(i) < 0) reads += " (none)";
    part(out, std::string(kHead[static_cast<std::size_t>(i)]), std::move(reads),
         i == 6 ? referenceAt(r, i) : nullptr);
  }
  for (int c = 0; c < r.classesRead; ++c) {
    const int at = kTeamHeadFieldCount + 2 * c;
    const std::string_view code = r.text(at);
    const line::Unit* unit = findUnit(code);
    part(out, "class " + std::to_string(c + 1),
         std::to_string(r.value(at + 1)) + " x " + quoted(code) +
             (unit ? " (" + std::string(unit->name) + ")" : " (no unit the game knows)"));
  }
  if (r.missionCountField >= 0) part(out, "missions", std::to_string(r.missionCount));
  for (int m = 0; m < r.missionsRead; ++m)
    part(out, "mission " + std::to_string(m + 1), missionText(r, r.missionCountField + 1 + 2 * m));
}

}  // namespace

std::vector<ExplainedPart> explain(const LineReading& r) {
  std::vector<ExplainedPart> out;
  if (!r.isEntry()) return out;
  if (r.kind == LineKind::Trigger)
    explainTrigger(r, out);
  else
    explainTeam(r, out);
  return out;
}

}  // namespace game
