// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// ra-line-check FILE...: what the game will read of the [Trigs] and [TeamTypes] lines of
// scenario files. Exit status 0: no error; 1: an error in a file; 2: a file could not be read or
// the arguments are wrong.
#include <CLI/CLI.hpp>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "game/scenario_check.h"
#include "input_file.h"
#include "report.h"

namespace {

constexpr int kClean = 0, kFoundError = 1, kTrouble = 2;

// Reads the whole file through the check, a piece at a time.
tool::CheckedFile check(const std::string& path, bool explain, std::vector<char>& buffer) {
  tool::CheckedFile f;
  f.name = path == "-" ? "<stdin>" : path;
  std::unique_ptr<tool::InputFile> in = tool::InputFile::open(path, f.problem);
  if (!in) return f;
  game::ScenarioCheck scenario(explain);
  for (;;) {
    const long n = in->read(buffer.data(), buffer.size(), f.problem);
    if (n < 0) return f;
    if (n == 0) break;
    scenario.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  f.report = scenario.finish();
  return f;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{
      "Checks the [Trigs] and [TeamTypes] lines of Red Alert scenario files as the game reads "
      "them, and the file's own rules. Prints one diagnostic a line: "
      "FILE:LINE:COLUMN: error: MESSAGE (or warning:).",
      "ra-line-check"};
  // On Windows CLI11 takes "/x" for an option by default; there it is a path from the drive's root.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", "ra-line-check " RA_VERSION);
  std::vector<std::string> files;
  bool explain = false;
  bool asJson = false;
  app.add_option("FILE", files, "scenario files; - reads standard input")->required();
  app.add_flag("--explain", explain,
               "also print each line in words: events, actions, parameters, and the lines "
               "that references point at");
  app.add_flag("--json", asJson, "print the same as one JSON document");
  app.footer(
      "Exit status: 0 when no error was found, 1 when one was, 2 when a file could not be read "
      "or the arguments are wrong.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? kClean : kTrouble;
  }

  std::unique_ptr<tool::Report> report =
      asJson ? tool::jsonReport(stdout, explain) : tool::textReport(stdout, explain);
  std::vector<char> buffer(64 * 1024);  // small enough to stay in cache while it is checked
  int status = kClean;
  for (const std::string& path : files) {
    const tool::CheckedFile f = check(path, explain, buffer);
    report->file(f);
    if (!f.problem.empty()) {
      if (asJson) std::fprintf(stderr, "%s: error: %s\n", f.name.c_str(), f.problem.c_str());
      status = kTrouble;
    } else if (f.report.errors > 0 && status == kClean) {
      status = kFoundError;
    }
  }
  report->finish();
  return status;
}
