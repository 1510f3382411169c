// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// A [Trigs] line: persistence, house, event control, action control, two events (type, team,
// data) and two actions (type, team, trigger, data), 18 fields.
#include <algorithm>
#include <array>
#include <string>

#include "game/line_check.h"
#include "game/number.h"
#include "game/text.h"
#include "game/trigger_rules.h"
#include "line/house_list.h"

namespace game {

namespace {

using detail::add;

constexpr int kPersistence = 0, kHouse = 1, kEventControl = 2, kActionControl = 3;
constexpr int eventField(int e) {
  return 4 + 3 * e;  // type; team +1, data +2
}
constexpr int actionField(int a) {
  return 10 + 4 * a;  // type; team +1, trigger +2, data +3
}

constexpr std::array<std::string_view, kTriggerFieldCount> kFieldNames = {
    "the persistence",
    "the house",
    "the event control",
    "the action control",
    "event 1",
    "event 1's team",
    "event 1's data",
    "event 2",
    "event 2's team",
    "event 2's data",
    "action 1",
    "action 1's team",
    "action 1's trigger",
    "action 1's data",
    "action 2",
    "action 2's team",
    "action 2's trigger",
    "action 2's data",
};

std::string houseText(int house) {
  if (house >= 0 && house < kHouseCount)
    return std::to_string(house) + " (" +
           std::string(line::kHouseNames[static_cast<std::size_t>(house)]) + ")";
  return std::to_string(house);
}

struct Checker {
  LineReading& r;
  std::vector<Diagnostic>& out;

  void warn(int field, std::string message) {
    add(out, Severity::Warning, field, r.fields[static_cast<std::size_t>(field)].begin,
        r.fields[static_cast<std::size_t>(field)].end, std::move(message));
  }
  void error(int field, std::string message) {
    add(out, Severity::Error, field, r.fields[static_cast<std::size_t>(field)].begin,
        r.fields[static_cast<std::size_t>(field)].end, std::move(message));
  }
  void reference(Reference::Target target, int field, std::string_view user, Severity s) {
    Reference& ref = r.references[static_cast<std::size_t>(r.referenceCount++)];
    ref = {target,
           r.value(field),
           field,
           r.fields[static_cast<std::size_t>(field)].begin,
           r.fields[static_cast<std::size_t>(field)].end,
           user,
           s};
  }

  void ranges() {
    if (r.has(kPersistence) && (r.value(kPersistence) < 0 || r.value(kPersistence) > 2))
      warn(kPersistence, "the persistence " + std::to_string(r.value(kPersistence)) +
                             " is none of 0 (volatile), 1 (semi-persistent), 2 (persistent)");
    if (r.has(kEventControl) && (r.value(kEventControl) < 0 || r.value(kEventControl) > 3))
      warn(kEventControl, "the event control " + std::to_string(r.value(kEventControl)) +
                              " is none of 0 (event 1 only), 1 (and), 2 (or), 3 (linked)");
    if (r.has(kActionControl) && (r.value(kActionControl) < 0 || r.value(kActionControl) > 1))
      warn(kActionControl, "the action control " + std::to_string(r.value(kActionControl)) +
                               " is neither 0 (action 1 only) nor 1: the game runs both actions");
  }

  void event(int e) {
    const int at = eventField(e);
    if (!r.has(at)) return;
    const int type = r.value(at);
    if (type < 0 || type >= static_cast<int>(kEventRules.size())) {
      warn(at, "event " + std::to_string(e + 1) + " is " + std::to_string(type) +
                   ", which is no event the game knows (0 to 32)");
      return;
    }
    const EventRule& rule = kEventRules[static_cast<std::size_t>(type)];
    // Quoted only when a diagnostic needs it: most lines need none.
    const auto name = [&] { return quoted(trigger::kEventNames[static_cast<std::size_t>(type)]); };
    if (rule.attachesToHouse && r.has(kHouse)) {
      const int house = r.value(kHouse);
      if (house < 0 || house >= kHouseCount)
        error(kHouse, name() + " ties the trigger to its house, and the house " +
                          std::to_string(house) + " is no house (0 to 19): the game crashes");
    }
    if (rule.reads == Reads::Team && r.has(at + 1)) {
      if (r.value(at + 1) < 0)
        error(at + 1, name() + " has team " + std::to_string(r.value(at + 1)) +
                          ": the game crashes when it looks for the team");
      else
        reference(Reference::Target::Team, at + 1,
                  trigger::kEventNames[static_cast<std::size_t>(type)], Severity::Error);
    }
    if (rule.reads == Reads::Data && r.has(at + 2)) {
      const int data = r.value(at + 2);
      lowByteCheck(at + 2, trigger::kEventNames[static_cast<std::size_t>(type)], rule.kind,
                   rule.label, data);
      if (rule.kind == DataKind::House && lowByteSigned(data) == -1) {
        if (rule.noHouse == NoHouse::FiresAtOnce)
          warn(at + 2, name() +
                           " has house -1: the event is true at once, so the trigger fires "
                           "at the start");
        else if (rule.noHouse == NoHouse::NeverFires)
          warn(at + 2, name() + " has house -1: the trigger never fires");
      }
      if (rule.kind == DataKind::Global && data > kMaxGlobal)
        error(at + 2, name() + " has global " + std::to_string(data) +
                          ", above 29: the game writes past its globals");
    }
  }

  // The low byte, which is all the game reads of some kinds of data.
  void lowByteCheck(int field, std::string_view name, DataKind kind, std::string_view label,
                    int v) {
    if (!readsLowByte(kind)) return;
    const int read = kind == DataKind::House ? lowByteSigned(v) : lowByte(v);
    if (read == v) return;
    warn(field, quoted(name) + " has " + std::string(label) + " " + std::to_string(v) +
                    ": the game reads only its low byte, " +
                    (kind == DataKind::House ? houseText(read) : std::to_string(read)));
  }

  void action(int a) {
    const int at = actionField(a);
    if (!r.has(at)) return;
    const int type = r.value(at);
    if (type < 0 || type >= static_cast<int>(kActionRules.size())) {
      warn(at, "action " + std::to_string(a + 1) + " is " + std::to_string(type) +
                   ", which is no action the game knows (0 to 36)");
      return;
    }
    const ActionRule& rule = kActionRules[static_cast<std::size_t>(type)];
    const auto name = [&] { return quoted(trigger::kActionNames[static_cast<std::size_t>(type)]); };
    if (rule.reads == Reads::Team && r.has(at + 1)) {
      if (r.value(at + 1) < 0)
        error(at + 1, name() + " has team " + std::to_string(r.value(at + 1)) +
                          ": the game crashes when the trigger fires");
      else
        reference(Reference::Target::Team, at + 1,
                  trigger::kActionNames[static_cast<std::size_t>(type)], Severity::Error);
    }
    if (rule.reads == Reads::Trigger && r.has(at + 2) && r.value(at + 2) >= 0)
      reference(Reference::Target::Trigger, at + 2,
                trigger::kActionNames[static_cast<std::size_t>(type)], Severity::Warning);
    if (rule.reads != Reads::Data || !r.has(at + 3)) return;
    const int data = r.value(at + 3);
    lowByteCheck(at + 3, trigger::kActionNames[static_cast<std::size_t>(type)], rule.kind,
                 rule.label, data);
    if (type == kAllToHunt && lowByteSigned(data) == -1)
      error(at + 3, name() + " has house -1: the game crashes when the trigger fires");
    if (rule.kind == DataKind::TextId && data > kMaxTextId)
      error(at + 3, name() + " has text " + std::to_string(data) +
                        ", above 224: the game reads past its texts and crashes");
    if (rule.kind == DataKind::Waypoint && data > kMaxWaypoint)
      error(at + 3, name() + " has waypoint " + std::to_string(data) +
                        ", above 100: the game reads past its waypoints and crashes");
  }
};

}  // namespace

namespace detail {

void readTrigger(LineReading& r, std::vector<Diagnostic>& out) {
  r.count = std::min(r.found, kTriggerFieldCount);
  if (r.count < kTriggerFieldCount) r.missingField = r.count;
  r.extra = r.found - r.count;
  if (r.extra > 0)
    add(out, Severity::Warning, kTriggerFieldCount, r.fields[kTriggerFieldCount].begin,
        r.entry.valueEnd,
        std::to_string(r.extra) + (r.extra == 1 ? " field" : " fields") +
            " after the 18th: the game ignores them");

  Checker c{r, out};
  c.ranges();
  c.event(0);
  if (r.has(kEventControl) && r.value(kEventControl) != 0) c.event(1);
  c.action(0);
  if (r.has(kActionControl) && r.value(kActionControl) != 0) c.action(1);
}

std::string triggerFieldName(int field) {
  if (field >= 0 && field < kTriggerFieldCount)
    return std::string(kFieldNames[static_cast<std::size_t>(field)]);
  return "field " + std::to_string(field + 1);
}

}  // namespace detail

}  // namespace game
