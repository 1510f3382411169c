// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// ra-line-check FILE...: what the game will read of the [Trigs] and [TeamTypes] lines of
// scenario files. Exit status 0: no error; 1: an error in a file; 2: a file could not be read,
// the output could not be written, or the arguments are wrong.
#include <CLI/CLI.hpp>
#include <array>
#include <cerrno>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "compiled_in.h"
#include "game/scenario_check.h"
#include "input_file.h"
#include "output.h"
#include "report.h"

namespace {

constexpr int kClean = 0, kFoundError = 1, kTrouble = 2;

// Reads the whole file through the check, a piece at a time.
tool::CheckedFile check(const std::string& path, bool explain, bool expansions,
                        std::vector<char>& buffer) {
  tool::CheckedFile f;
  f.name = path == "-" ? "<stdin>" : path;
  std::unique_ptr<tool::InputFile> in = tool::InputFile::open(path, f.problem);
  if (!in) return f;
  game::ScenarioCheck scenario(explain);
  if (!expansions) scenario.withoutExpansions();
  for (;;) {
    const long n = in->read(buffer.data(), buffer.size(), f.problem);
    if (n < 0) return f;
    if (n == 0) break;
    scenario.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
  }
  f.report = scenario.finish();
  return f;
}

// The end of the program: standard output written out, or exit status 2.
int finished(int status, int outputError) {
  const std::string problem = tool::closeStandardOutput(outputError);
  if (problem.empty()) return status;
  std::fprintf(stderr, "ra-line-check: error: %s\n", problem.c_str());
  return kTrouble;
}

// The program, given its arguments in UTF-8.
int checkFiles(int argc, char** argv) {
  CLI::App app{
      "Checks the [Trigs] and [TeamTypes] lines of Red Alert scenario files as the game reads "
      "them, and the file's own rules. Prints one diagnostic a line: "
      "FILE:LINE:COLUMN: error: MESSAGE (or warning:).",
      "ra-line-check"};
  // On Windows CLI11 takes "/x" for an option by default; there it is a path from the drive's root.
  app.allow_windows_style_options(false);
  app.set_version_flag("--version", "ra-line-check " RA_VERSION "\n" + tool::compiledInLibraries());
  std::vector<std::string> files;
  bool explain = false;
  bool asJson = false;
  bool noExpansions = false;
  app.add_option("FILE", files, "scenario files; - reads standard input")->required();
  app.add_flag("--explain", explain,
               "also print each line in words: events, actions, parameters, and the lines "
               "that references point at");
  app.add_flag("--json", asJson, "print the same as one JSON document");
  app.add_flag("--no-expansions", noExpansions,
               "read unit codes as the 1996 release without the expansions does: SHOK, MECH, "
               "ANT1-3, CTNK, TTNK, QTNK, DTRK, STNK, MSUB and CARR are unknown");
  app.footer(
      "Exit status: 0 when no error was found, 1 when one was, 2 when a file could not be read, "
      "the output could not be written, or the arguments are wrong.");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // The message may quote an argument: it reaches the terminal escaped.
    std::ostringstream message;
    const int status = app.exit(e, std::cout, message);
    std::fputs(tool::printableLines(message.str()).c_str(), stderr);
    return finished(status == 0 ? kClean : kTrouble, 0);
  }

  std::unique_ptr<tool::Report> report =
      asJson ? tool::jsonReport(stdout, explain) : tool::textReport(stdout, explain);
  std::vector<char> buffer(64 * 1024);  // small enough to stay in cache while it is checked
  int status = kClean;
  int outputError = 0;
  for (const std::string& path : files) {
    const tool::CheckedFile f = check(path, explain, !noExpansions, buffer);
    errno = 0;
    report->file(f);
    if (std::ferror(stdout)) {  // the output is lost: no point in checking further files
      outputError = errno;
      break;
    }
    if (!f.problem.empty()) {
      if (asJson) tool::printProblem(f);
      status = kTrouble;
    } else if (f.report.errors > 0 && status == kClean) {
      status = kFoundError;
    }
  }
  report->finish();
  return finished(status, outputError);
}

}  // namespace

#ifdef _WIN32
// Windows gives the arguments in UTF-16, and the C runtime has expanded their wildcards
// (_dowildcard below): every name reaches the program whole, whatever the code page.
extern "C" {
int _dowildcard = -1;
}

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments = tool::utf8Arguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& a : arguments) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  return checkFiles(argc, pointers.data());
}
#else
int main(int argc, char** argv) {
  return checkFiles(argc, argv);
}
#endif
