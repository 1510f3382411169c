// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/explain.h"

#include "game/line_layout.h"
#include "game/meaning.h"
#include "game/number.h"
#include "game/text.h"
#include "game/trigger_rules.h"
#include "game/units.h"
#include "line/house_list.h"
#include "line/team_lists.h"

namespace game {

namespace {

// A byte field: its low byte in words, and the number written where that differs.
template <typename List>
std::string byteNamed(const List& list, int written, int read) {
  // The name is looked up by the byte read, never by the number written: 257 is named as 1 and
  // gets ", written 257" after it.
  const std::string text = named(list, read);
  return written == read ? text : text + ", written " + std::to_string(written);
}

// Gives the reference recorded for this field, or null when there is none. The pointer leads into
// r, so it must not outlive the reading; part() copies what it points at.
const Reference* referenceAt(const LineReading& r, int field) {
  for (int i = 0; i < r.referenceCount; ++i)
    if (r.references[static_cast<std::size_t>(i)].field == field)
      return &r.references[static_cast<std::size_t>(i)];
  return nullptr;
}

void part(std::vector<ExplainedPart>& out, std::string what, std::string reads,
          const Reference* ref = nullptr) {
  ExplainedPart p{std::move(what), std::move(reads), std::nullopt};
  if (ref) p.reference = *ref;
  out.push_back(std::move(p));
}

constexpr std::array<std::string_view, 3> kPersistenceWords = {"volatile", "semi-persistent",
                                                               "persistent"};
constexpr std::array<std::string_view, 4> kEventControlWords = {
    "event 1 only", "event 1 and event 2", "event 1 or event 2", "linked"};

// The data as the game reads it, with the number written where the game reads its low byte.
std::string dataText(DataKind kind, std::string_view label, int value) {
  std::string text = dataNamed(kind, label, value);
  // The name above is given the full value; only this suffix shows that the kind's byte read
  // changes it.
  if (readAs(byteRead(kind), value) != value) text += ", written " + std::to_string(value);
  return text;
}

// The events or the actions, as an explanation reads them: the type's rule and name, and where
// the values stand after the type (line_layout.h; 0 where there is no such value).
template <class Rule, std::size_t Count>
struct TypeList {
  std::string_view word;
  const std::array<Rule, Count>* rules;
  const std::array<std::string_view, Count>* names;
  // Both offsets count from the type's own field. Offset 0 would be the type itself, which is why
  // 0 can stand for no such value.
  int triggerAt;
  int dataAt;
};

// With no trigger offset here, an event whose rule reads a trigger would be told by its name
// alone.
constexpr TypeList<EventRule, trigger::kEventNames.size()> kEvents{
    "event", &kEventRules, &trigger::kEventNames, 0, trigger_field::kEventData};
constexpr TypeList<ActionRule, trigger::kActionNames.size()> kActions{
    "action", &kActionRules, &trigger::kActionNames, trigger_field::kActionTrigger,
    trigger_field::kActionData};

// An event or action whose type stands at `at`, after the words `reads` begins with: its type's
// name as the game reads it (and the number written where that differs), then the team,
// trigger or data its rule reads.
template <class Rule, std::size_t Count>
void explainTyped(const LineReading& r, const TypeList<Rule, Count>& list, int at, std::string what,
                  std::string reads, std::vector<ExplainedPart>& out) {
  const int type = lowByte(r.value(at));
  // Both arrays have Count entries, so this one check guards the rule and the name looked up
  // below. A type past the end is told by the number written, without team, trigger or data.
  if (type >= static_cast<int>(Count)) {
    part(out, std::move(what),
         reads + std::to_string(r.value(at)) + " (no " + std::string(list.word) + ")");
    return;
  }
  const Rule& rule = (*list.rules)[static_cast<std::size_t>(type)];
  reads += quoted((*list.names)[static_cast<std::size_t>(type)]);
  // A type written as 258 is looked up as 2 and followed by "(written 258)".
  if (type != r.value(at)) reads += " (written " + std::to_string(r.value(at)) + ")";
  const Reference* ref = nullptr;
  // Text and reference are taken from the same field, so the index a reader sees is the one the
  // part's reference belongs to. ref stays null if the reading recorded none there.
  const auto index = [&](std::string_view target, int field) {
    reads += ", " + std::string(target) + " " + std::to_string(r.value(field));
    ref = referenceAt(r, field);
  };
  // Each branch also asks whether the line has the field, so a line that ends early is still
  // explained, by the type's name alone.
  if (rule.reads == Reads::Team && r.has(at + trigger_field::kTeam)) {
    index("team", at + trigger_field::kTeam);
  } else if (rule.reads == Reads::Trigger && list.triggerAt != 0 && r.has(at + list.triggerAt)) {
    index("trigger", at + list.triggerAt);
  } else if (rule.reads == Reads::Data && r.has(at + list.dataAt)) {
    reads += ", " + dataText(rule.kind, rule.label, r.value(at + list.dataAt));
  }
  part(out, std::move(what), std::move(reads), ref);
}

void explainTrigger(const LineReading& r, std::vector<ExplainedPart>& out) {
  using namespace trigger_field;
  // TRIGTYPE.CPP Fill_In: each of these is one byte.
  if (r.has(kPersistence))
    part(out, "persistence",
         byteNamed(kPersistenceWords, r.value(kPersistence), lowByte(r.value(kPersistence))));
  if (r.has(kHouse))
    part(out, "house",
         byteNamed(line::kHouseNames, r.value(kHouse), lowByteSigned(r.value(kHouse))));
  if (r.has(kEventControl))
    part(out, "events",
         byteNamed(kEventControlWords, r.value(kEventControl), lowByte(r.value(kEventControl))));
  if (r.has(kActionControl)) {
    // Only a byte of 0 means action 1 alone; any other counts as both. A written 256 has the low
    // byte 0 and gives "0 (action 1 only), written 256".
    const int read = lowByte(r.value(kActionControl));
    std::string text = std::to_string(read) + (read == 0 ? " (action 1 only)" : " (both)");
    if (read != r.value(kActionControl))
      text += ", written " + std::to_string(r.value(kActionControl));
    part(out, "actions", std::move(text));
  }
  for (int e = 0; e < 2; ++e) {
    const int at = event(e);
    // The second event is told only when readsEvent2 says that the game reads it, even if its
    // fields stand in the line.
    if (!r.has(at) || (e == 1 && !detail::readsEvent2(r))) continue;
    explainTyped(r, kEvents, at, "event " + std::to_string(e + 1), "", out);
  }
  for (int a = 0; a < 2; ++a) {
    const int at = action(a);
    if (!r.has(at) || (a == 1 && !detail::readsAction2(r))) continue;
    // TRIGGER.CPP Spring: a linked trigger runs action 2 for event 2, whatever the action control.
    const bool linked =
        a == 1 && r.has(kEventControl) && lowByte(r.value(kEventControl)) == kLinkedEvents;
    // The lead goes before the action's name, as explainTyped appends to the text it is handed.
    explainTyped(r, kActions, at, "action " + std::to_string(a + 1),
                 linked ? "when event 2 fires, " : "", out);
  }
}

// The order matters: a word's place in this list is the number of its bit in the flags.
constexpr std::array<std::string_view, 5> kFlagWords = {"avoid threats", "suicide", "autocreate",
                                                        "prebuilt", "reinforcable"};

// Flags of 5 have bits 0 and 2 set and give "5 (avoid threats, autocreate)". Bits past the list
// add no word, so 32 gives just "32"; the number in front still shows them.
std::string flagsText(int flags) {
  std::string text = std::to_string(flags);
  std::string words;
  for (std::size_t bit = 0; bit < kFlagWords.size(); ++bit) {
    if ((flags & (1 << bit)) == 0) continue;
    if (!words.empty()) words += ", ";
    words += kFlagWords[bit];
  }
  return words.empty() ? text : text + " (" + words + ")";
}

std::string missionText(const LineReading& r, int at) {
  const int mission = r.value(at);
  const int argument = r.value(at + 1);
  // The mission is checked as a whole number, not as a low byte, and on both sides, since a
  // negative one would index before the table.
  if (mission < 0 || mission >= static_cast<int>(team::kMissions.size()))
    return std::to_string(mission) + " (no mission), " + std::to_string(argument);
  const team::Mission& m = team::kMissions[static_cast<std::size_t>(mission)];
  std::string text = quoted(m.name);
  // A mission whose input is neither targets nor text is told by its name alone; its argument is
  // left out.
  if (m.input == team::ArgumentInput::Targets)
    text += ", target " + named(team::kTargets, argument);
  else if (m.input == team::ArgumentInput::Text)
    text += ", " + std::to_string(argument);
  return text;
}

void explainTeam(const LineReading& r, std::vector<ExplainedPart>& out) {
  using namespace team_field;
  // Stops at the first head field the line lacks, so a short line is explained as far as it goes.
  for (int i = 0; i < kTeamHeadFieldCount && r.has(i); ++i) {
    // The plain number is the default; the house and the flags replace it, and a trigger of -1
    // only gets a word added.
    std::string reads = std::to_string(r.value(i));
    // TEAMTYPE.CPP Fill_In: the house is a HousesType, one byte.
    if (i == kHouse) reads = byteNamed(line::kHouseNames, r.value(i), lowByteSigned(r.value(i)));
    if (i == kFlags) reads = flagsText(r.value(i));
    if (i == kTrigger && r.value(i) == -1) reads += " (none)";
    part(out, std::string(kShortNames[static_cast<std::size_t>(i)]), std::move(reads),
         i == kTrigger ? referenceAt(r, i) : nullptr);
  }
  // Classes stand in pairs of code and count right after the 8 head fields: class 2 (c = 1) has
  // its code in field 10 and its count in field 11. The text turns them round, count first.
  for (int c = 0; c < r.classesRead; ++c) {
    const int at = kTeamHeadFieldCount + 2 * c;
    const std::string_view code = r.text(at);
    // The lookup also takes the reading's expansions, so whether a code is known is judged for
    // those.
    const GameUnit* unit = findUnit(code, r.expansions);
    part(out, "class " + std::to_string(c + 1),
         std::to_string(r.value(at + 1)) + " x " + quoted(code) +
             (unit ? " (" + std::string(unit->name) + ")" : " (no unit the game knows)"));
  }
  // A negative field index means that the reading has no mission count to tell.
  if (r.missionCountField >= 0) part(out, "missions", std::to_string(r.missionCount));
  // Mission pairs follow the count field: with the count in field 12, mission 3 (m = 2) starts at
  // field 17. The loop runs over the missions read, not over the count told above.
  for (int m = 0; m < r.missionsRead; ++m)
    part(out, "mission " + std::to_string(m + 1), missionText(r, r.missionCountField + 1 + 2 * m));
}

}  // namespace

// Parts come out in the order they are explained, with the head fields before events, actions,
// classes or missions. A reading that is no entry gives an empty list, so the explainers can take
// an entry for granted.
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
