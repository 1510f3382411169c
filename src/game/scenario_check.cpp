// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/scenario_check.h"

#include <algorithm>
#include <cstring>

#include "game/limits.h"
#include "game/lower_case.h"
#include "game/number.h"
#include "game/text.h"

namespace game {

namespace {

constexpr std::uint64_t kHigh = 0x8080808080808080ull;  // the high bit of every byte

// A hash of a kept name (at most 23 characters) in lower case: words of eight characters
// (the last one overlapping the one before), lowered and mixed at once, not a multiplication
// after every character. The words are read straight from the name: a copy into a buffer
// first would make every read wait for the copy.
std::uint64_t lowerHash(std::string_view name) {
  const char* const p = name.data();
  const std::size_t n = name.size();
  std::uint64_t a = 0, b = 0, c = 0;
  if (n >= 8) {
    a = lowerPacked(p, 8);
    b = lowerPacked(p + n - 8, 8);
    if (n > 16) c = lowerPacked(p + 8, 8);
  } else {
    a = lowerPacked(p, n);
  }
  std::uint64_t h =
      n ^ a * 0x9E3779B97F4A7C15ull ^ b * 0xC2B2AE3D27D4EB4Full ^ c * 0x165667B19E3779F9ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  return h ^ (h >> 29);
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (lower(a[i]) != lower(b[i])) return false;
  return true;
}

constexpr std::string_view kTrigs = "Trigs";
constexpr std::string_view kTeamTypes = "TeamTypes";
constexpr std::string_view kBasic = "Basic";
constexpr std::string_view kFormatKey = "NewINIFormat";

// Whether the line may be a section header: its first character that is not blank is '['.
bool mayBeSection(std::string_view text) {
  for (char c : text) {
    if (!isBlank(c)) return c == '[';
  }
  return false;
}

bool isAscii(std::string_view text) {
  // Four words at a time, whose ORs do not wait for each other: a whole piece is looked at.
  std::array<std::uint64_t, 4> any{};
  std::size_t i = 0;
  for (; i + sizeof any <= text.size(); i += sizeof any) {
    for (std::size_t k = 0; k < any.size(); ++k) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i + 8 * k, 8);
      any[k] |= word;
    }
  }
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    any[0] |= word;
  }
  for (; i < text.size(); ++i) any[0] |= static_cast<unsigned char>(text[i]);
  return ((any[0] | any[1] | any[2] | any[3]) & kHigh) == 0;
}

std::string countText(int count, std::string_view what) {
  if (count == 0) return "no " + std::string(what) + "s";
  return std::to_string(count) + " " + std::string(what) + (count == 1 ? "" : "s") + " (0 to " +
         std::to_string(count - 1) + ")";
}

}  // namespace

ScenarioCheck::ScenarioCheck(bool explainLines) : explain_(explainLines) {
  static_assert(NameTable::kSlots > kMaxTriggers && NameTable::kSlots > kMaxTeams);
  triggerTable_.lines.reserve(kMaxTriggers);
  teamTable_.lines.reserve(kMaxTeams);
  report_.triggerNames.reserve(kMaxTriggers);
  report_.teamNames.reserve(kMaxTeams);
  references_.reserve(4 * kMaxTriggers + kMaxTeams);
}

void ScenarioCheck::feed(std::string_view bytes) {
  // One look at the whole piece spares most lines the looks for NUL and CR bytes.
  mayHoldNul_ = std::memchr(bytes.data(), '\0', bytes.size()) != nullptr;
  mayHoldCr_ = !sawLoneCr_ &&
               (lastByte_ == '\r' || std::memchr(bytes.data(), '\r', bytes.size()) != nullptr);
  const bool pieceMayHoldNonAscii = !sawInvalidUtf8_ && !isAscii(bytes);
  while (!bytes.empty() && !report_.stopped) {
    const void* nl = std::memchr(bytes.data(), '\n', bytes.size());
    const std::size_t n =
        nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - bytes.data()) : bytes.size();
    const std::string_view piece = bytes.substr(0, n);
    if (nl && pendingLength_ == 0) {
      // The whole line lies in this piece: no copy; and in most pieces no byte to look for.
      if (mayHoldCr_ || mayHoldNul_) {
        segment(piece);
        if (report_.stopped) return;
      }
      std::size_t length = n;
      if (length > 0 && piece[length - 1] == '\r') --length;
      mayHoldNonAscii_ = pieceMayHoldNonAscii;
      physicalLine(piece.substr(0, std::min(length, kKeep)), length);
      ++line_;
      lastByte_ = 0;
    } else {
      segment(piece);
      if (report_.stopped) return;
      if (pending_.size() < kKeep) pending_.append(piece.substr(0, kKeep - pending_.size()));
      pendingLength_ += n;
      if (n > 0) lastByte_ = piece[n - 1];
      if (nl) endLine();
    }
    bytes.remove_prefix(nl ? n + 1 : n);
  }
}

// Looks at a piece of the current line for bytes that text does not hold.
void ScenarioCheck::segment(std::string_view bytes) {
  if (bytes.empty()) return;
  const std::size_t column = pendingLength_;  // the piece's place in the line
  if (!mayHoldCr_ && !mayHoldNul_) return;
  if (!sawLoneCr_ && lastByte_ == '\r' && pendingLength_ > 0) {
    sawLoneCr_ = true;
    report(Severity::Warning, kNoField, column - 1, column,
           "a CR without a line feed after it: the game ends lines only at a line feed, so the "
           "text on both sides of it is one line to the game");
  }
  if (mayHoldCr_ && !sawLoneCr_) {
    const void* cr = std::memchr(bytes.data(), '\r', bytes.size() - 1);
    if (cr) {
      sawLoneCr_ = true;
      const auto at =
          column + static_cast<std::size_t>(static_cast<const char*>(cr) - bytes.data());
      report(Severity::Warning, kNoField, at, at + 1,
             "a CR without a line feed after it: the game ends lines only at a line feed, so the "
             "text on both sides of it is one line to the game");
    }
  }
  if (!mayHoldNul_) return;
  if (const void* nul = std::memchr(bytes.data(), '\0', bytes.size())) {
    const auto at = column + static_cast<std::size_t>(static_cast<const char*>(nul) - bytes.data());
    report(Severity::Error, kNoField, at, at + 1,
           "a NUL byte: this is not a text file, and the rest of it is not checked");
    report_.stopped = true;
  }
}

void ScenarioCheck::endLine() {
  std::size_t length = pendingLength_;
  std::string_view text = pending_;
  if (lastByte_ == '\r') {
    --length;
    if (text.size() > length) text = text.substr(0, length);
  }
  mayHoldNonAscii_ = true;  // the line came in pieces, not all of them looked at whole
  physicalLine(text, length);
  pending_.clear();
  pendingLength_ = 0;
  lastByte_ = 0;
  ++line_;
}

void ScenarioCheck::physicalLine(std::string_view text, std::size_t length) {
  const PhysicalLine line{text, length};
  if (section_ == Section::Trigs || section_ == Section::TeamTypes) {
    sectionLine(line);
    return;
  }
  if (section_ != Section::Basic && !mayBeSection(text)) return;
  const Entry e = readEntry(line);
  if (e.kind == Entry::Kind::Section)
    section(e);
  else if (section_ == Section::Basic && e.kind == Entry::Kind::KeyValue)
    basicEntry(e);
}

void ScenarioCheck::section(const Entry& e) {
  const std::string_view name = e.section;
  if (name == kTrigs || name == kTeamTypes) {
    section_ = name == kTrigs ? Section::Trigs : Section::TeamTypes;
    if (firstSectionLine_ == 0) firstSectionLine_ = line_;
    return;
  }
  if (name == kBasic) {
    section_ = Section::Basic;
    return;
  }
  section_ = Section::Other;
  for (std::string_view known : {kTrigs, kTeamTypes, kBasic}) {
    if (!equalIgnoringCase(name, known)) continue;
    report(Severity::Warning, kNoField, e.contentBegin, e.contentEnd,
           "the section [" + printable(name) + "] is not [" + std::string(known) +
               "]: the game reads section names with their case and skips this one");
  }
}

void ScenarioCheck::basicEntry(const Entry& e) {
  if (e.key() == kFormatKey) {
    hasFormat_ = true;
    format_ = readNumber(e.value()).value;
    formatLine_ = line_;
    formatColumn_ = e.keyBegin;
    formatEnd_ = e.valueEnd;
  } else if (equalIgnoringCase(e.key(), kFormatKey)) {
    report(Severity::Warning, kNoField, e.keyBegin, e.keyEnd,
           "the key " + quoted(e.key()) +
               " is not 'NewINIFormat': the game reads keys with their case and skips this one");
  }
}

void ScenarioCheck::sectionLine(const PhysicalLine& line) {
  const LineKind kind = section_ == Section::Trigs ? LineKind::Trigger : LineKind::Team;
  lineDiagnostics_.clear();
  checkLine(kind, line, reading_, lineDiagnostics_);
  const Entry& e = reading_.entry;
  if (e.kind == Entry::Kind::Section) {
    section(e);
    return;
  }
  for (Diagnostic& d : lineDiagnostics_)
    report(d.severity, d.field, d.begin, d.end, std::move(d.message));
  if (!reading_.isEntry()) return;

  if (mayHoldNonAscii_ && !sawInvalidUtf8_ && !isAscii(e.kept)) {
    const std::string_view used = e.kept.substr(e.keyBegin, e.valueEnd - e.keyBegin);
    const std::size_t bad = firstInvalidUtf8(used);
    if (bad != std::string_view::npos) {
      sawInvalidUtf8_ = true;
      const std::size_t at = e.keyBegin + bad;
      report(Severity::Warning, kNoField, at, at + 1,
             "a byte that is not UTF-8 text (" + printable(e.kept.substr(at, 1)) +
                 ", perhaps Latin-1): the game reads it as it stands; messages show such bytes "
                 "as \\xHH");
    }
  }

  const bool trigger = kind == LineKind::Trigger;
  const int index = trigger ? report_.triggers++ : report_.teams++;
  const int limit = trigger ? kMaxTriggers : kMaxTeams;
  if (index == limit) {
    if (trigger)
      report(Severity::Error, kNoField, e.keyBegin, e.keyEnd,
             "the 81st trigger: the game crashes at load with more than 80 triggers");
    else
      report(Severity::Warning, kNoField, e.keyBegin, e.keyEnd,
             "the 61st team: the game keeps 60 teams and drops this one and every later one");
  }
  if (index < limit) {
    names(e, index);
    for (int i = 0; i < reading_.referenceCount; ++i)
      references_.push_back({line_, reading_.references[static_cast<std::size_t>(i)]});
  }
  if (explain_ && report_.lines.size() < kMaxReported)
    report_.lines.push_back({line_, kind, index, std::string(e.name()), explain(reading_)});
}

void ScenarioCheck::names(const Entry& e, int index) {
  const bool trigger = section_ == Section::Trigs;
  NameTable& table = trigger ? triggerTable_ : teamTable_;
  std::vector<std::string>& shown = trigger ? report_.triggerNames : report_.teamNames;
  const std::string_view name = e.name();
  const std::uint64_t hash = lowerHash(name);
  std::size_t slot = hash % NameTable::kSlots;
  for (; table.indices[slot] >= 0; slot = (slot + 1) % NameTable::kSlots) {
    const auto other = static_cast<std::size_t>(table.indices[slot]);
    if (table.hashes[slot] != hash || !equalIgnoringCase(shown[other], name)) continue;
    report(Severity::Warning, kNoField, e.keyBegin, e.keyEnd,
           std::string(trigger ? "trigger " : "team ") + std::to_string(index) + " " +
               quoted(name) + " has the name of " + (trigger ? "trigger " : "team ") +
               std::to_string(other) + " " + quoted(shown[other]) + " (line " +
               std::to_string(table.lines[other]) +
               ") when case is ignored, as the game matches names");
    break;
  }
  // A name met before keeps its first slot; later lines that collide find that one.
  if (table.indices[slot] < 0) {
    table.hashes[slot] = hash;
    table.indices[slot] = static_cast<std::int16_t>(index);
  }
  table.lines.push_back(line_);
  shown.emplace_back(name);
}

void ScenarioCheck::report(Severity s, int field, std::size_t begin, std::size_t end,
                           std::string message) {
  (s == Severity::Error ? report_.errors : report_.warnings) += 1;
  if (report_.diagnostics.size() >= kMaxReported) {
    ++report_.notShown;
    return;
  }
  report_.diagnostics.push_back({line_, {s, field, begin, end, std::move(message)}});
}

void ScenarioCheck::resolve() {
  const int teams = std::min(report_.teams, kMaxTeams);
  const int triggers = std::min(report_.triggers, kMaxTriggers);
  for (const PendingReference& p : references_) {
    const Reference& ref = p.reference;
    const bool team = ref.target == Reference::Target::Team;
    if (ref.index < (team ? teams : triggers)) continue;
    std::string message = ref.user.empty()
                              ? std::string("the team has trigger ")
                              : quoted(ref.user) + " has " + (team ? "team " : "trigger ");
    message += std::to_string(ref.index);
    if (team && ref.index < report_.teams)
      message += ", past the 60 teams the game keeps";
    else
      message += ", but the file has " +
                 (team ? countText(teams, "team") : countText(triggers, "trigger"));
    message += ": " + std::string(ref.outcome);
    (ref.pastTheEnd == Severity::Error ? report_.errors : report_.warnings) += 1;
    if (report_.diagnostics.size() >= kMaxReported) {
      ++report_.notShown;
      continue;
    }
    report_.diagnostics.push_back(
        {p.line, {ref.pastTheEnd, ref.field, ref.begin, ref.end, std::move(message)}});
  }
  if (report_.triggers + report_.teams == 0) return;
  const std::size_t at = line_;
  if (!hasFormat_) {
    line_ = firstSectionLine_;
    report(Severity::Warning, kNoField, 0, 0,
           "[Basic] has no NewINIFormat=3: the game reads trigger and team lines of this layout "
           "only with it, and others in an older layout");
  } else if (format_ != kNewIniFormat) {
    line_ = formatLine_;
    report(Severity::Warning, kNoField, formatColumn_, formatEnd_,
           "NewINIFormat=" + std::to_string(format_) +
               (format_ < kNewIniFormat
                    ? ": the game reads the trigger and team lines in an older layout; these "
                      "need NewINIFormat=3"
                    : ": these trigger and team lines need NewINIFormat=3"));
  }
  line_ = at;
}

FileReport ScenarioCheck::finish() {
  if (!report_.stopped && pendingLength_ > 0) {
    std::size_t length = pendingLength_;
    std::string_view text = pending_;
    if (lastByte_ == '\r') {
      --length;
      if (text.size() > length) text = text.substr(0, length);
    }
    const Entry e = readEntry({text, length});
    if (e.kind != Entry::Kind::Blank)
      report(Severity::Warning, kNoField, 0, length,
             "the file ends without a line feed after this line: the game loses the line");
  }
  if (!report_.stopped) resolve();
  std::stable_sort(report_.diagnostics.begin(), report_.diagnostics.end(),
                   [](const FileDiagnostic& a, const FileDiagnostic& b) {
                     if (a.line != b.line) return a.line < b.line;
                     return a.diagnostic.begin < b.diagnostic.begin;
                   });
  FileReport out = std::move(report_);
  report_ = {};
  return out;
}

FileReport checkScenario(std::string_view text, bool explainLines) {
  ScenarioCheck check(explainLines);
  check.feed(text);
  return check.finish();
}

}  // namespace game
