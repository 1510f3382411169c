// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/line_check.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/text.h"

namespace game {

namespace detail {

// Reads one trigger or team line as the game would and appends warnings and errors for what the
// line alone shows. checkLine resets the reading, parses the entry and splits its value, then lets
// the trigger or team reader settle which fields count and whether one is missing. The checks of
// fields, cut and missing text run after that on the same LineReading and depend on those results.
// Findings go through add with a half-open column range and a field index or kNoField.
void add(std::vector<Diagnostic>& out, Severity s, int field, std::size_t begin, std::size_t end,
         std::string message) {
  out.push_back({s, field, begin, end, std::move(message)});
}

}  // namespace detail

namespace {

using detail::add;

// Bits 0 to n - 1.
constexpr std::uint64_t fieldsBelow(int n) {
  // Shifting a 64-bit value by 64 is undefined, so the full mask is a case of its own.
  // fieldsBelow(3) gives binary 111, and fieldsBelow(0) gives 0, which selects no field.
  return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

void checkSkipped(const Entry& e, std::vector<Diagnostic>& out) {
  const std::size_t b = e.contentBegin;
  const std::size_t n = e.contentEnd;
  switch (e.kind) {
    case Entry::Kind::NoEquals:
      add(out, Severity::Warning, kNoField, b, n, "the line has no '=': the game skips it");
      break;
    case Entry::Kind::EmptyKey:
      add(out, Severity::Warning, kNoField, b, n,
          "the line has no name before '=': the game skips it");
      break;
    case Entry::Kind::EmptyValue:
      add(out, Severity::Warning, kNoField, b, n,
          "the line has nothing after '=': the game skips it");
      break;
    default:
      break;
  }
}

void checkName(const Entry& e, std::vector<Diagnostic>& out) {
  const std::size_t length = e.keyEnd - e.keyBegin;
  if (length <= kKeptNameLength) return;
  add(out, Severity::Warning, kNoField, e.keyBegin + kKeptNameLength, e.keyEnd,
      "the name " + quoted(e.key()) + " has " + std::to_string(length) +
          " characters: the game keeps " + std::to_string(kKeptNameLength) + " and reads it as " +
          quoted(e.name()));
}

// A team's unit codes are the only fields that are not numbers: bit i for field i.
std::uint64_t unitCodeFields(const LineReading& r) {
  if (r.kind != LineKind::Team || r.classCount <= 0) return 0;
  // The cap keeps a huge announced count from overflowing the doubling below and holds end within
  // kMaxFields.
  constexpr int kMostClasses = (kMaxFields - kTeamHeadFieldCount) / 2;
  const int end = kTeamHeadFieldCount + 2 * std::min(r.classCount, kMostClasses);
  // The pattern has every even bit set, so shifted past the head it marks the first field of each
  // CODE:count pair. With a head of 8 fields and 2 classes, end is 12 and bits 8 and 10 remain.
  return (0x5555555555555555ull << kTeamHeadFieldCount) & fieldsBelow(end);
}

// What checkFields reports on: an empty field before a field the game reads, or a number
// that is not plain where the game reads a number.
bool fieldsIrregular(const LineReading& r, const FieldSplit& split) {
  // This mask test spares regular lines the loop in checkFields, so a condition added there must
  // be added here too, or it goes unreported.
  return ((split.emptyBefore | (split.notPlain & ~unitCodeFields(r))) & fieldsBelow(r.count)) != 0;
}

void checkFields(const LineReading& r, std::vector<Diagnostic>& out) {
  const std::uint64_t unitCodes = unitCodeFields(r);
  for (int i = 0; i < r.count; ++i) {
    const Field& f = r.fields[static_cast<std::size_t>(i)];
    if (f.emptyBefore != std::string_view::npos)
      add(out, Severity::Warning, i, f.emptyBefore, f.begin,
          "an empty field before " + fieldName(r, i) +
              ": the game skips it, so this and every later field move one place forward");
    // A unit code would fail asWritten like any other text, hence the exemption. A number that is
    // too large also has asWritten false, so this one test leads to both messages.
    if (!f.number.asWritten && ((unitCodes >> i) & 1) == 0) {
      const std::string text = quoted(r.text(i));
      add(out, Severity::Warning, i, f.begin, f.end,
          f.number.tooLarge
              ? fieldName(r, i) + " " + text + " is too large for the game's numbers"
              : fieldName(r, i) + " " + text + " is not a plain number: the game reads it as " +
                    std::to_string(f.number.value));
    }
  }
}

void checkCut(const LineReading& r, const PhysicalLine& line, std::vector<Diagnostic>& out) {
  const Entry& e = r.entry;
  // Call this only for a cut line: the subtraction is unsigned and would wrap if the line were
  // shorter than the kept length. With 127 characters kept, a line of 130 loses 3.
  const std::size_t lost = e.length - kKeptLineLength;
  std::string message = "the game keeps " + std::to_string(kKeptLineLength) +
                        " characters of a line: the last " + std::to_string(lost) + " of these " +
                        std::to_string(e.length) + " are lost";
  const bool missing = r.missingField >= 0 && e.kind == Entry::Kind::KeyValue;
  if (missing) {
    message += ", and with them " + fieldName(r, r.missingField) +
               ", which the game then reads from no text and crashes";
  } else if (r.count > 0 &&
             r.fields[static_cast<std::size_t>(r.count - 1)].end == kKeptLineLength &&
             line.text.size() > kKeptLineLength && line.text[kKeptLineLength] != ',' &&
             line.text[kKeptLineLength] != ':') {
    // The last field read ends exactly at the cut and the next character is no separator, so the
    // cut fell inside the field and shortened it. A ',' or ':' there would mean that the field is
    // whole.
    message +=
        "; the cut leaves " + fieldName(r, r.count - 1) + " as " + quoted(r.text(r.count - 1));
  }
  add(out, missing ? Severity::Error : Severity::Warning, missing ? r.missingField : kNoField,
      kKeptLineLength, e.length, std::move(message));
}

void checkMissing(const LineReading& r, std::vector<Diagnostic>& out) {
  // The range is empty because there is no text to mark. A cut line does not come here, since
  // checkCut reports the missing field itself.
  const std::size_t at = r.entry.valueEnd;
  add(out, Severity::Error, r.missingField, at, at,
      "the line ends before " + fieldName(r, r.missingField) +
          ": the game reads it from no text and crashes");
}

}  // namespace

void checkLine(LineKind kind, const PhysicalLine& line, LineReading& r,
               std::vector<Diagnostic>& out) {
  r.kind = kind;
  readEntry(line, r.entry);
  // The expansions setting belongs to the caller and is left alone. The fields and references
  // arrays are not cleared either, so entries at or past the counts may come from an earlier line.
  r.found = r.count = r.extra = 0;
  r.missingField = -1;
  r.classCount = r.classesRead = r.missionCount = r.missionsRead = 0;
  r.missionCountField = -1;
  r.referenceCount = 0;
  const Entry& e = r.entry;
  // A header gets no diagnostic here; the caller has to look at entry.kind to notice it.
  if (e.kind == Entry::Kind::Blank || e.kind == Entry::Kind::Section) return;
  checkSkipped(e, out);
  if (e.comment != std::string_view::npos)
    add(out, Severity::Warning, kNoField, e.comment, e.kept.size(),
        "';' starts a comment: the game reads the line only up to here");
  FieldSplit split;
  if (e.kind == Entry::Kind::KeyValue) {
    checkName(e, out);
    // A team line's classes and missions split on ':' as well.
    split = splitFields(e.value(), e.valueBegin,
                        kind == LineKind::Trigger ? kMaxFields : kTeamHeadFieldCount, r.fields);
    r.found = split.count;
    if (kind == LineKind::Trigger)
      detail::readTrigger(r, out);
    else
      detail::readTeam(r, split, out);
  }
  // The cut before what it causes in the fields, so that it is the first warning of the line.
  if (e.cut)
    checkCut(r, line, out);
  else if (r.missingField >= 0)
    checkMissing(r, out);
  // Where the entry is no KeyValue, count is still 0, so the mask is empty and no field is looked
  // at.
  if (fieldsIrregular(r, split)) checkFields(r, out);
}

std::vector<Diagnostic> checkLine(LineKind kind, std::string_view line, bool expansions) {
  std::vector<Diagnostic> out;
  LineReading reading;
  reading.expansions = expansions;
  checkLine(kind, {line, line.size()}, reading, out);
  return out;
}

// The pointer leads into the given vector and holds only while that vector is unchanged. Among
// warnings the first appended wins, so the order of the checks in checkLine matters.
const Diagnostic* mostSerious(const std::vector<Diagnostic>& diagnostics) {
  const Diagnostic* warning = nullptr;
  for (const Diagnostic& d : diagnostics) {
    if (d.severity == Severity::Error) return &d;
    if (!warning) warning = &d;
  }
  return warning;
}

std::string fieldName(const LineReading& r, int field) {
  return r.kind == LineKind::Trigger ? detail::triggerFieldName(field)
                                     : detail::teamFieldName(r, field);
}

}  // namespace game
