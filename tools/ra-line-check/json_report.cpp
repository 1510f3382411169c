// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// One JSON document: {"files": [...], "errors": N, "warnings": N}, written a file at a time.
#include <nlohmann/json.hpp>

#include "game/text.h"
#include "report.h"

namespace tool {

namespace {

using nlohmann::json;

// Writes the report as one JSON document in pieces: the constructor prints the opening, each call
// of file adds one object, and finish prints the totals and the closing brackets. Only the current
// file's object is built in memory, while the error and warning totals are carried along. The
// output is a complete document only when finish is called once, after the last file.
json diagnostic(const game::FileDiagnostic& d) {
  // The end lies one past the last character and the column counts from 1: begin 4 and end 7 give
  // column 5 and length 3.
  return {
      {"line", d.line},
      {"column", d.diagnostic.begin + 1},
      {"length", d.diagnostic.end - d.diagnostic.begin},
      {"severity", d.diagnostic.severity == game::Severity::Error ? "error" : "warning"},
      {"field", d.diagnostic.field},
      {"message", d.diagnostic.message},
  };
}

json explained(const game::FileReport& r, const game::ExplainedLine& line) {
  json parts = json::array();
  for (const game::ExplainedPart& p : line.parts) {
    json part = {{"what", p.what}, {"reads", p.reads}};
    if (p.reference) {
      const bool team = p.reference->target == game::Reference::Target::Team;
      json to = {{"section", team ? "TeamTypes" : "Trigs"}, {"index", p.reference->index}};
      const std::optional<std::string> name = referredName(r, *p.reference);
      // The name is null when the reference points at no line; the index is still given. Both
      // branches are made json because ?: needs a common type.
      to["name"] = name ? json(game::printable(*name)) : json(nullptr);
      part["refers_to"] = std::move(to);
    }
    parts.push_back(std::move(part));
  }
  return {
      {"line", line.line},
      {"section", line.kind == game::LineKind::Trigger ? "Trigs" : "TeamTypes"},
      {"index", line.index},
      {"name", game::printable(line.name)},
      {"parts", std::move(parts)},
  };
}

class JsonReport : public Report {
 public:
  JsonReport(std::FILE* out, bool explain) : out_(out), explain_(explain) {
    std::fputs("{\"files\": [", out_);
  }

  void file(const CheckedFile& f) override {
    json j = {{"file", game::printable(f.name)}, {"read", f.problem.empty()}};
    // A file that could not be read gets no counts or diagnostics and adds nothing to the totals.
    if (!f.problem.empty()) {
      j["problem"] = f.problem;
    } else {
      const game::FileReport& r = f.report;
      errors_ += r.errors;
      warnings_ += r.warnings;
      j["errors"] = r.errors;
      j["warnings"] = r.warnings;
      j["not_shown"] = r.notShown;
      j["triggers"] = r.triggers;
      j["teams"] = r.teams;
      json diagnostics = json::array();
      for (const game::FileDiagnostic& d : r.diagnostics) diagnostics.push_back(diagnostic(d));
      j["diagnostics"] = std::move(diagnostics);
      if (explain_) {
        json lines = json::array();
        for (const game::ExplainedLine& line : r.lines) lines.push_back(explained(r, line));
        j["lines"] = std::move(lines);
      }
    }
    // The comma goes before each object except the first, so none trails. With replace, invalid
    // UTF-8 becomes U+FFFD, where the default handler would throw.
    const std::string text =
        (first_ ? "\n" : ",\n") + j.dump(-1, ' ', false, json::error_handler_t::replace);
    first_ = false;
    std::fwrite(text.data(), 1, text.size(), out_);
  }

  void finish() override {
    std::fprintf(out_, "\n], \"errors\": %zu, \"warnings\": %zu}\n", errors_, warnings_);
    std::fflush(out_);
  }

 private:
  // Borrowed from the caller: it is flushed in finish but not closed.
  std::FILE* out_;
  bool explain_;
  bool first_ = true;
  std::size_t errors_ = 0;
  std::size_t warnings_ = 0;
};

}  // namespace

std::unique_ptr<Report> jsonReport(std::FILE* out, bool explain) {
  return std::make_unique<JsonReport>(out, explain);
}

}  // namespace tool
