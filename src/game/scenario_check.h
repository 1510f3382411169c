// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A whole scenario file as the game reads it, fed in pieces of any size: every line of [Trigs]
// and [TeamTypes], the references between them, their counts and names, and the file's own
// rules, its [Digest] among them. A LineSplitter makes the pieces lines, and keeps the first
// characters of the line being read; the check applies the game's rules to those lines and
// keeps the names and references of the lines the game keeps, what it reports, and the
// file's saved form up to a megabyte (hashed as it goes past), never the file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/diagnostic.h"
#include "game/explain.h"
#include "game/key_table.h"
#include "game/line_check.h"
#include "game/line_splitter.h"
#include "game/scenario_digest.h"

namespace game {

struct FileDiagnostic {
  std::size_t line = 0;  // from 1
  Diagnostic diagnostic;
};

struct ExplainedLine {
  std::size_t line = 0;
  LineKind kind = LineKind::Trigger;
  int index = 0;  // its position in its section
  std::string name;
  std::vector<ExplainedPart> parts;
};

struct FileReport {
  std::vector<FileDiagnostic> diagnostics;  // by line and column
  std::vector<ExplainedLine> lines;         // when asked for
  std::size_t notShown = 0;                 // diagnostics past the limit of what one report keeps
  std::size_t errors = 0;                   // all of them, shown or not
  std::size_t warnings = 0;
  int triggers = 0;
  int teams = 0;
  // The names of the lines the game keeps, by index, for reading references.
  std::vector<std::string> triggerNames;
  std::vector<std::string> teamNames;
};

class ScenarioCheck {
 public:
  // The most diagnostics (and explained lines) one report keeps.
  static constexpr std::size_t kMaxReported = 10000;

  explicit ScenarioCheck(bool explainLines = false);

  // The next bytes of the file.
  void feed(std::string_view bytes);
  // Reads unit codes as the 1996 release did, without the expansions' units.
  void withoutExpansions() { reading_.expansions = false; }
  // The end of the file: the last line, the references, the counts. Afterwards the check is
  // as new, ready for another file.
  FileReport finish();

 private:
  enum class Section { None, Basic, Trigs, TeamTypes, Digest, Other };
  struct PendingReference {
    std::size_t line;
    Reference reference;
  };

  void reset();
  static PhysicalLine asRead(const SplitLine& line);
  void splitLine(const SplitLine& line);
  void irregularLine(const SplitLine& line);
  void lastLine(const SplitLine& line);
  void loneCr(const SplitLine& line);
  std::size_t fileColumn(std::size_t column) const;
  void physicalLine(std::string_view text, std::size_t length);
  void section(const Entry& e);
  void endSection();
  void keptEntry(const Entry& e);
  std::size_t sameKeyLine(std::string_view key);
  void basicEntry(const Entry& e);
  void sectionLine(const PhysicalLine& line);
  void names(const Entry& e, int index, bool sameKey);
  bool roomFor(Severity s);
  void report(Severity s, int field, std::size_t begin, std::size_t end, std::string message);
  void record(std::size_t line, Severity s, int field, std::size_t begin, std::size_t end,
              std::string message);
  void resolve();
  void checkDigest();

  bool explain_;
  bool finished_ = false;  // finish() has given the report: the next use starts anew
  FileReport report_;
  LineSplitter splitter_;
  std::size_t line_ = 1;
  const SplitLine* current_ = nullptr;  // the line being read
  bool sawLoneCr_ = false;
  bool sawInvalidUtf8_ = false;
  Section section_ = Section::None;
  Entry entry_;  // of the line outside the two sections
  // The section being read, and the sections that the game keeps, by name: their header lines.
  std::string sectionName_;
  std::size_t sectionLine_ = 0, sectionBegin_ = 0, sectionEnd_ = 0;
  std::size_t sectionEntries_ = 0;
  std::size_t repeatOf_ = 0;  // the line of the first section of this name, or 0
  KeyTable sections_;
  KeyTable keys_;  // of [Trigs] or [TeamTypes]
  // The [Digest] rule.
  SavedFormDigest savedForm_;
  StoredDigest storedDigest_;
  std::size_t digestLine_ = 0, digestBegin_ = 0, digestEnd_ = 0;
  int digestSections_ = 0;
  std::size_t firstSectionLine_ = 0;  // of [Trigs] or [TeamTypes]
  std::size_t formatLine_ = 0;        // of NewINIFormat in [Basic]
  std::size_t formatColumn_ = 0, formatEnd_ = 0;
  int format_ = 0;
  bool olderStepsCrash_ = false;  // a line that crashes the game with NewINIFormat below 0
  bool hasFormat_ = false;
  // The kept names of one section by a hash of them in lower case: open addressing over more
  // slots than the game keeps names. The names themselves are in the report.
  struct NameTable {
    static constexpr std::size_t kSlots = 256;
    std::array<std::uint64_t, kSlots> hashes{};
    std::array<std::int16_t, kSlots> indices;  // -1: a free slot
    std::vector<std::size_t> lines;            // by index
    NameTable() { indices.fill(-1); }
  };
  NameTable triggerTable_, teamTable_;
  std::vector<PendingReference> references_;
  LineReading reading_;
  std::vector<Diagnostic> lineDiagnostics_;
};

// The whole check of text held whole.
FileReport checkScenario(std::string_view text, bool explainLines = false);

}  // namespace game
