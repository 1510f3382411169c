// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// FILE:LINE:COLUMN: error: MESSAGE, the form that editors and CI systems read.
#include <string>

#include "game/limits.h"
#include "game/text.h"
#include "report.h"

namespace tool {

std::optional<std::string> referredName(const game::FileReport& report,
                                        const game::Reference& reference) {
  const auto& names =
      reference.target == game::Reference::Target::Team ? report.teamNames : report.triggerNames;
  if (reference.index < 0 || reference.index >= static_cast<int>(names.size())) return {};
  return names[static_cast<std::size_t>(reference.index)];
}

void printProblem(const CheckedFile& file) {
  // The problem may hold a message of the operating system, which is outside text too.
  std::fprintf(stderr, "%s: error: %s\n", game::printable(file.name).c_str(),
               game::printable(file.problem).c_str());
}

std::string lineTitle(const game::ExplainedLine& line) {
  return std::string(line.kind == game::LineKind::Trigger ? "trigger " : "team ") +
         std::to_string(line.index) + " " + game::quoted(line.name);
}

namespace {

class TextReport : public Report {
 public:
  TextReport(std::FILE* out, bool explain) : out_(out), explain_(explain) {}

  void file(const CheckedFile& f) override {
    // A name is as much outside text as the file's own: a line feed in it would print a line of
    // its choosing, an escape sequence would reach the terminal.
    const std::string name = game::printable(f.name);
    if (!f.problem.empty()) {
      printProblem(f);
      return;
    }
    const game::FileReport& r = f.report;
    std::size_t next = 0;  // the next explained line
    for (const game::FileDiagnostic& d : r.diagnostics) {
      if (explain_)
        while (next < r.lines.size() && r.lines[next].line <= d.line)
          explained(f, name, r.lines[next++]);
      put(name + ":" + std::to_string(d.line) + ":" + std::to_string(d.diagnostic.begin + 1) +
          (d.diagnostic.severity == game::Severity::Error ? ": error: " : ": warning: ") +
          d.diagnostic.message + "\n");
    }
    if (explain_)
      while (next < r.lines.size()) explained(f, name, r.lines[next++]);
    if (r.notShown > 0)
      put(name + ": note: " + std::to_string(r.notShown) + " further diagnostics are not shown\n");
  }

  void finish() override { std::fflush(out_); }

 private:
  void explained(const CheckedFile& f, const std::string& fileName,
                 const game::ExplainedLine& line) {
    std::string text =
        fileName + ":" + std::to_string(line.line) + ":1: note: " + lineTitle(line) + " reads";
    char separator = ':';
    for (const game::ExplainedPart& p : line.parts) {
      text += separator;
      text += " " + p.what + ": " + p.reads;
      if (p.reference) {
        const std::optional<std::string> name = referredName(f.report, *p.reference);
        text += name ? " (" + game::quoted(*name) + ")" : " (no such line)";
      }
      separator = ';';
    }
    put(text + "\n");
  }

  void put(const std::string& text) { std::fwrite(text.data(), 1, text.size(), out_); }

  std::FILE* out_;
  bool explain_;
};

}  // namespace

std::unique_ptr<Report> textReport(std::FILE* out, bool explain) {
  return std::make_unique<TextReport>(out, explain);
}

}  // namespace tool
