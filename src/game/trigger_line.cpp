// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// A [Trigs] line: persistence, house, event control, action control, two events (type, team,
// data) and two actions (type, team, trigger, data), 18 fields.
#include <algorithm>
#include <array>
#include <string>

#include "game/line_check.h"
#include "game/line_layout.h"
#include "game/meaning.h"
#include "game/number.h"
#include "game/text.h"
#include "game/trigger_rules.h"

namespace game {

namespace {

using detail::add;
using namespace trigger_field;

constexpr std::array<std::string_view, 3> kPersistenceNames = {"volatile", "semi-persistent",
                                                               "persistent"};
constexpr std::array<std::string_view, 4> kEventControlNames = {"event 1 only", "and", "or",
                                                                "linked"};

// "0 to 19" as the bounds of a kind read it.
std::string rangeText(const Bounds& b, DataKind kind) {
  const std::string range = std::to_string(b.low) + " to " + std::to_string(b.high);
  return kind == DataKind::House ? ", which is no house (" + range + ")" : ", outside " + range;
}

struct Checker {
  LineReading& r;
  std::vector<Diagnostic>& out;

  const Field& at(int field) const { return r.fields[static_cast<std::size_t>(field)]; }
  void say(Severity s, int field, std::string message) {
    add(out, s, field, at(field).begin, at(field).end, std::move(message));
  }
  void warn(int field, std::string message) { say(Severity::Warning, field, std::move(message)); }
  void error(int field, std::string message) { say(Severity::Error, field, std::move(message)); }
  void reference(Reference::Target target, int field, std::string_view user, const Bounds& b) {
    Reference& ref = r.references[static_cast<std::size_t>(r.referenceCount++)];
    ref = {target,        r.value(field), field,      at(field).begin,
           at(field).end, user,           b.severity, b.outcome};
  }

  // A field of one byte written as a number outside any byte: the game reads the low byte.
  // True when it said so. The words are made only then: most lines need none.
  template <typename What, typename Meaning>
  bool lowByte(int field, What what, Meaning meaning) {
    const int v = r.value(field);
    if (fitsAByte(v)) return false;
    warn(field, std::string(what()) + " " + std::to_string(v) +
                    ": the game reads only its low byte, " + meaning());
    return true;
  }

  // A one-byte field that holds one of `names`: a number past a byte, or a low byte past them.
  template <std::size_t N>
  void choice(int field, std::string_view what, const std::array<std::string_view, N>& names,
              std::string_view otherwise) {
    if (!r.has(field)) return;
    const int read = game::lowByte(r.value(field));
    const bool known = read < static_cast<int>(N);
    const auto none = [&] {
      std::string list;
      for (std::size_t i = 0; i < N; ++i)
        list += (i == 0 ? "" : ", ") + named(names, static_cast<int>(i));
      return "none of " + list;
    };
    const bool said = lowByte(
        field, [&] { return std::string(what); },
        [&] { return known ? named(names, read) : std::to_string(read) + ", " + none(); });
    if (!said && !known)
      warn(field, std::string(what) + " " + numberRead(r.value(field), read) + " is " + none() +
                      std::string(otherwise));
  }

  // TRIGTYPE.CPP TriggerTypeClass::Fill_In: PersistantType, HousesType and MultiStyleType are
  // one byte each.
  void head() {
    choice(kPersistence, "the persistence", kPersistenceNames, "");
    if (r.has(kHouse)) {
      const int read = lowByteSigned(r.value(kHouse));
      lowByte(
          kHouse, [] { return "the house"; }, [&] { return houseNamed(read); });
    }
    // TRIGGER.CPP TriggerClass::Spring: another event control springs nothing of itself.
    choice(kEventControl, "the event control", kEventControlNames,
           ": the trigger fires only when another forces it");
    // Spring: MULTI_ONLY runs action 1, every other value both.
    if (r.has(kActionControl)) {
      const int read = game::lowByte(r.value(kActionControl));
      const bool said = lowByte(
          kActionControl, [] { return "the action control"; },
          [&] {
            return std::to_string(read) + (read == 0 ? " (action 1 only)" : " (both actions)");
          });
      if (!said && read > 1)
        warn(kActionControl, "the action control " + numberRead(r.value(kActionControl), read) +
                                 " is neither 0 (action 1 only) nor 1: the game runs both actions");
    }
  }

  int triggerHouse() const { return lowByteSigned(r.value(kHouse)); }

  // The rule of an event or action and the name it goes by.
  template <class Rule>
  struct Typed {
    const Rule* rule = nullptr;  // none: the field is missing or names no type the game knows
    std::string_view name;
  };

  // TEVENT.H and TACTION.H: the type is an unsigned char. The type's rule and name, or none
  // where the line has no such field or the game knows no such type (which it says).
  template <class Rule, std::size_t Known>
  Typed<Rule> type(int field, std::string_view what, int number,
                   const std::array<Rule, Known>& rules,
                   const std::array<std::string_view, Known>& names) {
    if (!r.has(field)) return {};
    const int read = game::lowByte(r.value(field));
    const bool isKnown = read < static_cast<int>(Known);
    const auto unknown = [&] {
      return ", which is no " + std::string(what) + " the game knows (0 to " +
             std::to_string(Known - 1) + ")";
    };
    const auto label = [&] { return std::string(what) + " " + std::to_string(number) + " is"; };
    const bool said = lowByte(field, label, [&] {
      return isKnown
                 ? std::to_string(read) + " (" + quoted(names[static_cast<std::size_t>(read)]) + ")"
                 : std::to_string(read) + unknown();
    });
    if (!said && !isKnown) warn(field, label() + " " + std::to_string(r.value(field)) + unknown());
    if (!isKnown) return {};
    return {&rules[static_cast<std::size_t>(read)], names[static_cast<std::size_t>(read)]};
  }

  // A team or trigger index: a negative one names no line; the others are resolved in the file.
  void index(Reference::Target target, int field, std::string_view user, const Bounds& b) {
    if (!r.has(field)) return;
    const int v = r.value(field);
    const std::string_view what = target == Reference::Target::Team ? "team" : "trigger";
    if (v >= 0)
      reference(target, field, user, b);
    else if (v != -1 || target == Reference::Target::Team)
      // TACTION.CPP: Trigger.Is_Valid() is false for -1 alone, which the action skips; a team's
      // -1 is as missing as any other.
      say(b.severity, field,
          quoted(user) + " has " + std::string(what) + " " + std::to_string(v) +
              ", which names no " + std::string(what) + ": " + std::string(b.outcome));
  }

  // The data field against the range the game uses safely.
  void data(int field, std::string_view user, DataKind kind, std::string_view label,
            const Bounds& b) {
    if (!r.has(field)) return;
    const int v = r.value(field);
    const int read = readAs(byteRead(kind), v);
    if (byteRead(kind) != ByteRead::Whole)
      lowByte(
          field, [&] { return quoted(user) + " has " + std::string(label); },
          [&] { return dataNamed(kind, label, v).substr(label.size() + 1); });
    if (b.holds(read)) return;
    if (b.noneDoesNothing && read == -1) {
      warn(field, quoted(user) + " has " + std::string(label) + " " + numberRead(v, read) +
                      ", no house: the action does nothing");
      return;
    }
    say(b.severity, field,
        quoted(user) + " has " + std::string(label) + " " + numberRead(v, read) +
            rangeText(b, kind) + ": " + std::string(b.outcome));
  }

  void event(int e) {
    const int first = trigger_field::event(e);
    const Typed<EventRule> typed = type(first, "event", e + 1, kEventRules, trigger::kEventNames);
    if (typed.rule == nullptr) return;
    const EventRule& rule = *typed.rule;
    const std::string_view name = typed.name;
    // SCENARIO.CPP: HouseTriggers[tp->House].Add(...) for the events that attach to the house.
    if (rule.attachesToHouse && r.has(kHouse) && !rules::kHouses.holds(triggerHouse()))
      error(kHouse, quoted(name) + " ties the trigger to its house, and the house " +
                        numberRead(r.value(kHouse), triggerHouse()) + " is no house " +
                        houseRange() + ": the game crashes");
    if (!rule.withoutHouse.empty() && r.has(kHouse) && !rules::kHouses.holds(triggerHouse()))
      warn(kHouse, quoted(name) + " tests its team only for the trigger's house, and the house " +
                       numberRead(r.value(kHouse), triggerHouse()) + " is no house " +
                       houseRange() + ": " + std::string(rule.withoutHouse));
    if (rule.reads == Reads::Team) index(Reference::Target::Team, first + kTeam, name, rule.bounds);
    if (rule.reads == Reads::Data)
      data(first + kEventData, name, rule.kind, rule.label, rule.bounds);
  }

  void action(int a) {
    const int first = trigger_field::action(a);
    const Typed<ActionRule> typed =
        type(first, "action", a + 1, kActionRules, trigger::kActionNames);
    if (typed.rule == nullptr) return;
    const ActionRule& rule = *typed.rule;
    const std::string_view name = typed.name;
    if (r.has(kHouse) && rule.triggerHouse != TriggerHouse::Any) {
      const int house = triggerHouse();
      const std::string houseText = numberRead(r.value(kHouse), house);
      if (rule.triggerHouse == TriggerHouse::House && !rules::kHouses.holds(house))
        error(kHouse, quoted(name) + " works on the trigger's house, and the house " + houseText +
                          " is no house " + houseRange() +
                          ": the game writes through a null house when "
                          "the trigger fires");
      // TRIGGER.CPP ~TriggerClass: Houses.Ptr(Class->House) for "Allow win" as action 1.
      if (rule.triggerHouse == TriggerHouse::HouseOrNoneAsFirst && a == 0 && house != -1 &&
          !rules::kHouses.holds(house))
        error(kHouse, quoted(name) +
                          " as action 1 needs the trigger's house or -1, and the house " +
                          houseText +
                          " is neither: the game writes out of bounds when the "
                          "trigger ends");
    }
    if (rule.reads == Reads::Team) index(Reference::Target::Team, first + kTeam, name, rule.bounds);
    if (rule.reads == Reads::Trigger)
      index(Reference::Target::Trigger, first + kActionTrigger, name, rule.bounds);
    if (rule.reads == Reads::Data)
      data(first + kActionData, name, rule.kind, rule.label, rule.bounds);
  }
};

}  // namespace

namespace detail {

bool readsEvent2(const LineReading& r) {
  return r.has(kEventControl) && game::lowByte(r.value(kEventControl)) != 0;
}

bool readsAction2(const LineReading& r) {
  // TRIGGER.CPP TriggerClass::Spring: a linked trigger runs action 2 when event 2 fires,
  // whatever the action control says.
  return (r.has(kActionControl) && game::lowByte(r.value(kActionControl)) != 0) ||
         (r.has(kEventControl) && game::lowByte(r.value(kEventControl)) == kLinkedEvents);
}

void readTrigger(LineReading& r, std::vector<Diagnostic>& out) {
  r.count = std::min(r.found, kTriggerFieldCount);
  if (r.count < kTriggerFieldCount) r.missingField = r.count;
  r.extra = r.found - r.count;
  if (r.extra > 0)
    add(out, Severity::Warning, kTriggerFieldCount, r.fields[kTriggerFieldCount].begin,
        r.entry.valueEnd,
        std::to_string(r.extra) + (r.extra == 1 ? " field" : " fields") + " after the " +
            ordinal(kTriggerFieldCount) + ": the game ignores them");

  Checker c{r, out};
  c.head();
  c.event(0);
  if (readsEvent2(r)) c.event(1);
  c.action(0);
  if (readsAction2(r)) c.action(1);
}

std::string triggerFieldName(int field) {
  if (field >= 0 && field < kTriggerFieldCount)
    return std::string(trigger_field::kNames[static_cast<std::size_t>(field)]);
  return "field " + std::to_string(field + 1);
}

}  // namespace detail

}  // namespace game
