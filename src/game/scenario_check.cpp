// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "game/scenario_check.h"

#include <algorithm>
#include <cstring>

#include "game/ini_integer.h"
#include "game/limits.h"
#include "game/lower_case.h"
#include "game/number.h"
#include "game/text.h"

namespace game {

namespace {

// A hash of a kept name (at most 23 characters) in lower case: words of eight characters
// (the last one overlapping the one before), lowered and mixed at once, not a multiplication
// after every character. The words are read straight from the name: a copy into a buffer
// first would make every read wait for the copy.
std::uint64_t lowerHash(std::string_view name) {
  const char* const p = name.data();
  const std::size_t n = name.size();
  std::uint64_t a = 0;
  std::uint64_t b = 0;
  std::uint64_t c = 0;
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
constexpr std::string_view kDigest = "Digest";
constexpr std::string_view kFormatKey = "NewINIFormat";

// Whether the line may be a section header: its first character that is not blank is '['.
bool mayBeSection(std::string_view text) {
  for (char c : text) {
    if (!isBlank(c)) return c == '[';
  }
  return false;
}

// Whether the line crashes the steps that the game takes for NewINIFormat below 2 after it has
// read the lines in this layout. TRIGTYPE.CPP TriggerTypeClass::Read_INI takes each action's
// trigger number (TACTION.CPP Read_INI: fields 12 and 16) for a name's address unless it is 0;
// TEAMTYPE.CPP Fill_In reads one more field with strtok after the missions.
bool crashesOlderSteps(const LineReading& r) {
  if (r.kind == LineKind::Trigger) return r.value(12) != 0 || r.value(16) != 0;
  return r.extra == 0;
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

// Everything back as a new check has it, the settings kept.
void ScenarioCheck::reset() {
  const bool expansions = reading_.expansions;
  *this = ScenarioCheck(explain_);
  reading_.expansions = expansions;
}

// READLINE.CPP Read_Line drops a CR wherever it stands and ends lines only at a line feed:
// told once, where the game reads the line.
void ScenarioCheck::loneCr(const SplitLine& line) {
  if (sawLoneCr_ || line.loneCrColumn >= kKeptLineLength || line.nulAt < line.loneCrColumn) return;
  sawLoneCr_ = true;
  record(line_, Severity::Warning, kNoField, line.loneCr, line.loneCr + 1,
         "a CR without a line feed after it: the game drops it and ends lines only at a line "
         "feed, so the text on both sides of it is one line to the game");
}

// READLINE.CPP Read_Line keeps a NUL byte in the line, but every later step reads the line as
// a C string: the NUL ends it.
PhysicalLine ScenarioCheck::asRead(const SplitLine& line) {
  if (line.nulAt >= kKeptLineLength) return {line.kept, line.length};
  return {line.kept.substr(0, line.nulAt), line.nulAt};
}

// What a lone CR or a NUL does to the line.
void ScenarioCheck::irregularLine(const SplitLine& line) {
  if (line.loneCr != SplitLine::npos) loneCr(line);
  if (line.nulAt < kKeptLineLength) {
    const std::string_view rest = line.kept.substr(0, kKeptLineLength).substr(line.nulAt + 1);
    const bool hides =
        std::any_of(rest.begin(), rest.end(), [](char c) { return c != '\0' && !isBlank(c); });
    if (hides)
      report(Severity::Warning, kNoField, line.nulAt, line.nulAt + 1,
             "a NUL byte: the game ends the line here and loses the rest of it");
  }
}

// Defined before feed(), which it is made part of: most lines take no more than these steps.
inline void ScenarioCheck::splitLine(const SplitLine& line) {
  current_ = &line;
  // Most lines hold neither a lone CR nor a NUL, and are read as they are (no copy of the
  // line's view made first: a copy read back whole stalls on the two halves just written).
  if (line.loneCr == SplitLine::npos && line.nulAt == SplitLine::npos) [[likely]] {
    physicalLine(line.kept, line.length);
  } else {
    irregularLine(line);
    const PhysicalLine read = asRead(line);
    physicalLine(read.text, read.length);
  }
  current_ = nullptr;
  ++line_;
}

void ScenarioCheck::feed(std::string_view bytes) {
  if (finished_) reset();
  splitter_.feed(bytes, !sawInvalidUtf8_, [this](const SplitLine& line) { splitLine(line); });
}

// READLINE.CPP Read_Line: at the end of the file the line read so far is emptied.
void ScenarioCheck::lastLine(const SplitLine& line) {
  current_ = &line;
  if (line.loneCr != SplitLine::npos) loneCr(line);
  const Entry e = readEntry(asRead(line));
  if (e.kind != Entry::Kind::Blank)
    report(Severity::Warning, kNoField, 0, e.length,
           "the file ends without a line feed after this line: the game loses the line");
  current_ = nullptr;
}

// Where a column of the line as the game reads it stands in the file's line, the dropped CRs
// counted back in.
std::size_t ScenarioCheck::fileColumn(std::size_t column) const {
  return current_ ? current_->fileColumn(column) : column;
}

void ScenarioCheck::physicalLine(std::string_view text, std::size_t length) {
  const PhysicalLine line{text, length};
  if (section_ == Section::Trigs || section_ == Section::TeamTypes) {
    sectionLine(line);
    return;
  }
  // Outside the two sections a line matters only as a header, or as an entry that the game
  // keeps and, when the file has a [Digest], hashes.
  if (section_ == Section::None && !mayBeSection(text)) return;
  readEntry(line, entry_);
  if (entry_.kind == Entry::Kind::Section) {
    section(entry_);
  } else if (entry_.kind == Entry::Kind::KeyValue) {
    keptEntry(entry_);
    if (section_ == Section::Basic) basicEntry(entry_);
  }
}

// INI.CPP INIClass::Load: the entries that the game keeps, once it has seen a header.
void ScenarioCheck::keptEntry(const Entry& e) {
  if (section_ == Section::None) return;
  if (sectionEntries_ == 0 && section_ == Section::Digest && digestLine_ == 0) {
    digestLine_ = sectionLine_;
    digestBegin_ = sectionBegin_;
    digestEnd_ = sectionEnd_;
  }
  if (sectionEntries_++ == 0 && repeatOf_ > 0)
    record(sectionLine_, Severity::Warning, kNoField, sectionBegin_, sectionEnd_,
           "a second [" + printable(sectionName_) + "] section (the first is on line " +
               std::to_string(repeatOf_) +
               "): the game keeps both but reads only one of them, and which one depends on "
               "the names of all the sections; make them one section");
  if (section_ == Section::Digest)
    storedDigest_.value(e.value());
  else
    savedForm_.entry(e.key(), e.value());
}

// The key of an entry met before in this section, or 0. INI.CPP INIClass::INISection::
// Find_Entry finds an entry by the CRC of its key, case and all: two entries of one key are
// one entry to Get_String, and Entry_Count still counts both.
std::size_t ScenarioCheck::sameKeyLine(std::string_view key) {
  return keys_.insert(key, line_);
}

void ScenarioCheck::endSection() {
  if (sectionEntries_ > 0 && repeatOf_ == 0) sections_.insert(sectionName_, sectionLine_);
  if (section_ == Section::Digest && sectionEntries_ > 0) ++digestSections_;
  sectionEntries_ = 0;
  keys_.clear();
}

void ScenarioCheck::section(const Entry& e) {
  endSection();
  const std::string_view name = e.section;
  sectionName_.assign(name);
  sectionLine_ = line_;
  sectionBegin_ = fileColumn(e.contentBegin);
  sectionEnd_ = fileColumn(e.contentEnd - 1) + 1;
  // INI.CPP INIClass::Find_Section finds a section by the CRC of its name, and of two that
  // the game kept, the one its sorted index finds first.
  repeatOf_ = sections_.find(sectionName_);
  savedForm_.section(name);
  // INI.CPP INIClass::Load ends the name at the first ']' and reads nothing after it: text
  // there, unless a comment, was most likely meant as an entry.
  const std::string_view after = e.kept.substr(e.contentEnd);
  const std::size_t text = after.find_first_not_of(" \t\v\f");
  if (text != std::string_view::npos && after[text] != ';')
    report(Severity::Warning, kNoField, e.contentEnd + text, e.kept.size(),
           "the game reads this line as the header [" + printable(name) +
               "] and skips the text after ']'");
  if (name == kDigest) {
    section_ = Section::Digest;
    return;
  }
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
    if (hasFormat_) {
      report(Severity::Warning, kNoField, e.keyBegin, e.keyEnd,
             "NewINIFormat is on line " + std::to_string(formatLine_) +
                 " too: the game reads one of the two");
      return;
    }
    hasFormat_ = true;
    // SCENARIO.CPP Read_Scenario_INI: ini.Get_Int(BASIC, "NewINIFormat", 0).
    format_ = iniInteger(e.value());
    formatLine_ = line_;
    formatColumn_ = fileColumn(e.keyBegin);
    formatEnd_ = fileColumn(e.valueEnd - 1) + 1;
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
  keptEntry(e);
  const std::size_t sameKey = sameKeyLine(e.key());
  if (sameKey > 0 && roomFor(Severity::Warning))
    report(Severity::Warning, kNoField, e.keyBegin, e.keyEnd,
           "the key " + quoted(e.key()) + " is on line " + std::to_string(sameKey) +
               " too: the game gives both lines the text of one of them, and the other is lost");
  // Only one of two sections of one name is read; its lines are checked, but they neither
  // count nor name lines for the references.
  if (repeatOf_ > 0) return;
  olderStepsCrash_ = olderStepsCrash_ || crashesOlderSteps(reading_);

  if (current_->mayHoldNonAscii && !sawInvalidUtf8_ && !isAscii(e.kept)) {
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
             "the " + ordinal(kMaxTriggers + 1) +
                 " trigger: the game crashes at load with more than " +
                 std::to_string(kMaxTriggers) + " triggers");
    else
      report(Severity::Warning, kNoField, e.keyBegin, e.keyEnd,
             "the " + ordinal(kMaxTeams + 1) + " team: the game keeps " +
                 std::to_string(kMaxTeams) + " teams and drops this one and every later one");
  }
  if (index < limit) {
    names(e, index, sameKey > 0);
    for (int i = 0; i < reading_.referenceCount; ++i) {
      Reference ref = reading_.references[static_cast<std::size_t>(i)];
      ref.end = fileColumn(ref.end - 1) + 1;
      ref.begin = fileColumn(ref.begin);
      references_.push_back({line_, ref});
    }
  }
  if (explain_ && report_.lines.size() < kMaxReported)
    report_.lines.push_back({line_, kind, index, std::string(e.name()), explain(reading_)});
}

void ScenarioCheck::names(const Entry& e, int index, bool sameKey) {
  const bool trigger = section_ == Section::Trigs;
  NameTable& table = trigger ? triggerTable_ : teamTable_;
  std::vector<std::string>& shown = trigger ? report_.triggerNames : report_.teamNames;
  const std::string_view name = e.name();
  const std::uint64_t hash = lowerHash(name);
  std::size_t slot = hash % NameTable::kSlots;
  for (; table.indices[slot] >= 0; slot = (slot + 1) % NameTable::kSlots) {
    const auto other = static_cast<std::size_t>(table.indices[slot]);
    if (table.hashes[slot] != hash || !equalIgnoringCase(shown[other], name)) continue;
    if (sameKey) break;  // said already, as the same key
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

// Counts a diagnostic that the report has no room for, before its message is made; true when
// there is room.
bool ScenarioCheck::roomFor(Severity s) {
  if (report_.diagnostics.size() < kMaxReported) return true;
  (s == Severity::Error ? report_.errors : report_.warnings) += 1;
  ++report_.notShown;
  return false;
}

// Columns of the current line as the game reads it.
void ScenarioCheck::report(Severity s, int field, std::size_t begin, std::size_t end,
                           std::string message) {
  const std::size_t fileEnd = end > begin ? fileColumn(end - 1) + 1 : fileColumn(begin);
  record(line_, s, field, fileColumn(begin), fileEnd, std::move(message));
}

// Columns of the file's line.
void ScenarioCheck::record(std::size_t line, Severity s, int field, std::size_t begin,
                           std::size_t end, std::string message) {
  if (!roomFor(s)) return;
  (s == Severity::Error ? report_.errors : report_.warnings) += 1;
  report_.diagnostics.push_back({line, {s, field, begin, end, std::move(message)}});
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
      message += ", past the " + std::to_string(kMaxTeams) + " teams the game keeps";
    else
      message += ", but the file has " +
                 (team ? countText(teams, "team") : countText(triggers, "trigger"));
    message += ": " + std::string(ref.outcome);
    record(p.line, ref.pastTheEnd, ref.field, ref.begin, ref.end, std::move(message));
  }
  if (report_.triggers + report_.teams == 0) return;
  const std::size_t at = line_;
  const std::string needed = "NewINIFormat=" + std::to_string(kNewIniFormat);
  if (!hasFormat_) {
    line_ = firstSectionLine_;
    report(Severity::Warning, kNoField, 0, 0,
           "[Basic] has no " + needed +
               ": the game reads trigger and team lines of this layout only with it, and others "
               "in an older layout");
  } else if (format_ < 0) {
    // TRIGTYPE.CPP TriggerTypeClass::Read_INI and TEAMTYPE.CPP TeamTypeClass::Fill_In: a value
    // below 0 reads this layout, and then also takes the older layout's steps for values below
    // 2, which crash on most lines.
    const std::string what = "NewINIFormat=" + std::to_string(format_) +
                             ": the game reads the trigger and team lines in this layout, but "
                             "then takes an action's trigger number other than 0 for the "
                             "address of a name, and reads a field past a team's missions";
    if (olderStepsCrash_)
      record(formatLine_, Severity::Error, kNoField, formatColumn_, formatEnd_,
             what + ": with these lines it crashes; they need " + needed);
    else
      record(formatLine_, Severity::Warning, kNoField, formatColumn_, formatEnd_,
             what + "; these lines need " + needed);
  } else if (format_ < 2) {
    // TEVENT.CPP, TACTION.CPP, TEAMTYPE.CPP Read_INI and Fill_In: 0 and 1 read older layouts,
    // every other value this one.
    record(formatLine_, Severity::Warning, kNoField, formatColumn_, formatEnd_,
           "NewINIFormat=" + std::to_string(format_) +
               ": the game reads the trigger and team lines in an older layout; these need " +
               needed);
  }
  line_ = at;
}

// CCINI.CPP CCINIClass::Load: with a digest in [Digest], the game hashes the file as it would
// save it and refuses a scenario whose hash differs (SCENARIO.CPP Read_Scenario_INI, but for
// the multiplayer maps 1 to 24). Of two [Digest] sections it takes one and hashes the other.
void ScenarioCheck::checkDigest() {
  if (digestSections_ == 0 || !storedDigest_.present()) return;
  if (digestSections_ == 1 && storedDigest_.matches(savedForm_.finish())) return;
  record(digestLine_, Severity::Error, kNoField, digestBegin_, digestEnd_,
         "the [Digest] does not match the file: the game refuses to load the scenario (but for "
         "the multiplayer maps 1 to 24); delete the [Digest] section: without one the game "
         "checks nothing");
}

FileReport ScenarioCheck::finish() {
  if (finished_) reset();
  splitter_.finish([this](const SplitLine& line) { lastLine(line); });
  endSection();
  resolve();
  checkDigest();
  std::stable_sort(report_.diagnostics.begin(), report_.diagnostics.end(),
                   [](const FileDiagnostic& a, const FileDiagnostic& b) {
                     if (a.line != b.line) return a.line < b.line;
                     return a.diagnostic.begin < b.diagnostic.begin;
                   });
  // The check is made new when it is next used, not here: most checks read one file.
  finished_ = true;
  return std::move(report_);
}

FileReport checkScenario(std::string_view text, bool explainLines) {
  ScenarioCheck check(explainLines);
  check.feed(text);
  return check.finish();
}

}  // namespace game
