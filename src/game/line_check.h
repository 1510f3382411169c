// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// One line of [Trigs] or [TeamTypes] as the game reads it, and what it makes of the line alone.
// References to other lines are only collected here; the file check resolves them.

#include <array>
#include <string_view>
#include <vector>

#include "game/diagnostic.h"
#include "game/entry.h"
#include "game/limits.h"
#include "game/tokens.h"

namespace game {

enum class LineKind { Trigger, Team };

struct Reference {
  enum class Target { Team, Trigger };
  Target target = Target::Team;
  int index = 0;
  int field = 0;
  std::size_t begin = 0, end = 0;
  std::string_view user;  // the event or action that refers, or empty for a team's trigger
  Severity pastTheEnd = Severity::Warning;  // when no such line exists
  std::string_view outcome;                 // what the game then does
};

struct LineReading {
  LineKind kind = LineKind::Trigger;
  Entry entry;
  Fields fields{};        // every field of the value, those the game ignores included
  int found = 0;          // of those
  int count = 0;          // fields the game found, up to the last one it reads
  int extra = 0;          // fields after those, which it ignores
  int missingField = -1;  // the first field the game reads from no text, or -1
  // Of a team line: the counts the line announces and how far the fields went.
  int classCount = 0, classesRead = 0;
  int missionCountField = -1;
  int missionCount = 0, missionsRead = 0;
  std::array<Reference, 4> references{};
  int referenceCount = 0;
  // Read as the game built with its expansions does: their unit codes are known.
  bool expansions = true;

  bool isEntry() const { return entry.kind == Entry::Kind::KeyValue; }
  int value(int field) const {
    return field < count ? fields[static_cast<std::size_t>(field)].number.value : 0;
  }
  bool has(int field) const { return field < count; }
  std::string_view text(int field) const {
    return entry.kept.substr(fields[static_cast<std::size_t>(field)].begin,
                             fields[static_cast<std::size_t>(field)].end -
                                 fields[static_cast<std::size_t>(field)].begin);
  }
};

// Reads `line` as the game reads a line of that section and appends the diagnostics of the
// line alone. `reading` is overwritten; reusing one avoids work on long runs of lines.
void checkLine(LineKind kind, const PhysicalLine& line, LineReading& reading,
               std::vector<Diagnostic>& out);

// The same for a line held whole, as the editors have it.
std::vector<Diagnostic> checkLine(LineKind kind, std::string_view line, bool expansions = true);

// The most serious diagnostic (the first error, else the first warning), or nullptr.
const Diagnostic* mostSerious(const std::vector<Diagnostic>& diagnostics);

// A field in words: "event 1's team", "class 2's unit", "the mission count".
std::string fieldName(const LineReading& reading, int field);

// For the parts that read one kind of line.
namespace detail {
// From the fields found, which the reading takes in turn as the game does.
void readTrigger(LineReading& r, std::vector<Diagnostic>& out);
void readTeam(LineReading& r, FieldSplit& split, std::vector<Diagnostic>& out);
std::string triggerFieldName(int field);
std::string teamFieldName(const LineReading& r, int field);
// Whether the game reads event 2 and runs action 2 of this trigger line.
bool readsEvent2(const LineReading& r);
bool readsAction2(const LineReading& r);
void add(std::vector<Diagnostic>& out, Severity s, int field, std::size_t begin, std::size_t end,
         std::string message);
}  // namespace detail

}  // namespace game
