// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Start-up of the program against bare Qt Widgets programs (bench/startup/bare_window.cpp): the
// time from process start to the launcher's first paint against a bare window of the launcher's
// size with its four controls; the click on "Trigger editor" or "Team editor" to that window's
// first paint against a bare window that builds the same widgets the plain way (and, for
// reference, an empty window of the editor's size); the peak resident memory of a session with
// both editors open against a bare program that opens two empty windows (and one that builds
// the same widgets). Medians of many runs, the program and the floors interleaved so that the
// machine's noise falls on all alike; each ratio beside its goal. The clicks come twice: at once
// after the launcher's first paint, and as a person's, a moment after it has appeared (the
// program prepares its editors in that moment; the floors have nothing to prepare).
//   startup-compare [--runs N] [--xvfb] [--before PROBE]
// With --before, another build's startup-probe (say, of the last release) runs interleaved with
// the rest, and its figures stand beside the program's.
// Without --xvfb it runs on Qt's offscreen platform; with it, on a private Xvfb display with
// openbox managing the windows.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "app/launcher.h"
#include "layout/twips.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

long long monotonicNanoseconds() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

struct Sample {
  double startMs = 0;  // process start to the first window's first paint
  double clickMs = 0;  // click to the editor window's first paint
  double peakMiB = 0;  // peak resident memory
};

// The first click comes at once after the launcher's first paint, or this long after, as a
// person's would.
constexpr int kPersonPauseMs = 300;

// Runs the program, reads its report and its peak resident memory.
Sample runOnce(const std::vector<std::string>& command, int pauseMs) {
  if (pauseMs > 0)
    setenv("RA_STARTUP_PAUSE_MS", std::to_string(pauseMs).c_str(), 1);
  else
    unsetenv("RA_STARTUP_PAUSE_MS");
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const long long started = monotonicNanoseconds();
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", argv[0]);
    std::exit(1);
  }
  close(out[1]);
  std::string report;
  char buffer[512];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  posix_spawn_file_actions_destroy(&actions);
  long long painted = 0, clicked = 0, editorPainted = 0;
  std::istringstream in(report);
  for (std::string word; in >> word;) {
    if (word == "painted") in >> painted;
    if (word == "editor" && editorPainted == 0) in >> clicked >> editorPainted;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == 0 || editorPainted == 0) {
    std::fprintf(stderr, "%s did not report its paints (status %d)\n", argv[0], status);
    std::exit(1);
  }
  return {static_cast<double>(painted - started) / 1e6,
          static_cast<double>(editorPainted - clicked) / 1e6,
          static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string pixels(double twips) {
  return std::to_string(layout::toPixels(twips));
}

// A private X server for the runs; stopped at exit.
pid_t xvfb = 0;
void stopXvfb() {
  if (xvfb > 0) kill(xvfb, SIGTERM);
}

// A window manager, as on a desktop: it frames and maps the windows; stopped at exit.
pid_t windowManager = 0;
void stopWindowManager() {
  if (windowManager > 0) kill(windowManager, SIGTERM);
}

bool windowManagerRuns() {
  const char* check = "xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'";
  return std::system(check) == 0;
}

void startWindowManager() {
  char program[] = "/usr/bin/openbox";
  char* argv[] = {program, nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&windowManager, argv[0], &actions, nullptr, argv, environ) != 0) {
    std::fprintf(stderr, "cannot start openbox\n");
    std::exit(1);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::atexit(stopWindowManager);
  for (int i = 0; i < 100 && !windowManagerRuns(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void startXvfb() {
  int display = 90;
  while (fs::exists("/tmp/.X" + std::to_string(display) + "-lock")) ++display;
  const std::string name = ":" + std::to_string(display);
  std::vector<std::string> args = {"/usr/bin/Xvfb", name,      "-noreset", "-nolisten",
                                   "tcp",           "-screen", "0",        "1280x1024x24"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (posix_spawn(&xvfb, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    std::exit(1);
  }
  std::atexit(stopXvfb);
  const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
  for (int i = 0; i < 100 && !fs::exists(socket); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  setenv("DISPLAY", name.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  startWindowManager();
}

std::string machine() {
  std::ifstream cpu("/proc/cpuinfo");
  std::string model = "unknown CPU";
  for (std::string line; std::getline(cpu, line);)
    if (line.rfind("model name", 0) == 0) {
      model = line.substr(line.find(':') + 2);
      break;
    }
  return std::to_string(std::thread::hardware_concurrency()) + " CPUs, " + model;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 21;
  bool onXvfb = false;
  std::string before;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--xvfb") == 0)
      onXvfb = true;
    else if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc)
      before = argv[++i];
    else {
      std::fprintf(stderr, "usage: %s [--runs N] [--xvfb] [--before PROBE]\n", argv[0]);
      return 2;
    }
  }
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const std::string probe = (here / "startup-probe").string();
  if (!before.empty() && !fs::exists(before)) {
    std::fprintf(stderr, "%s: no program to compare with at %s\n", argv[0], before.c_str());
    return 2;
  }
  const std::string bare = (here / "bare-window").string();

  setenv("QT_FONT_DPI", "96", 0);
  if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
    const std::string dir = "/tmp/startup-compare-" + std::to_string(getuid());
    mkdir(dir.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  }
  if (onXvfb)
    startXvfb();
  else
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

  // The floors' windows measure what the program's windows measure.
  const form::Size launcher = app::Launcher(form::Environment{}, {}).window().outerSize();
  const form::Size trigger = trigger::TriggerWindow(form::Environment{}).window().outerSize();
  const form::Size team = team::TeamWindow(form::Environment{}).window().outerSize();
  auto editorSpec = [](form::Size size, const std::string& widgets) {
    std::string argument = pixels(size.width) + "," + pixels(size.height);
    return widgets.empty() ? argument : argument + "," + widgets;
  };
  auto floor = [&](std::vector<std::string> editors) {
    std::vector<std::string> command = {bare, pixels(launcher.width), pixels(launcher.height)};
    command.insert(command.end(), editors.begin(), editors.end());
    return command;
  };
  struct Runs {
    std::vector<std::string> command;
    int pauseMs = 0;
    std::vector<Sample> samples;
  };
  struct Editor {
    const char* name;
    double sameWidgetsGoal;
    Runs program, sameWidgets, empty, previous;
  };
  std::vector<Editor> editors;
  for (int pause : {0, kPersonPauseMs})
    for (auto [name, size, goal] :
         {std::tuple{"trigger", trigger, 0.75}, std::tuple{"team", team, 0.65}})
      editors.push_back({name,
                         goal,
                         {{probe, name}, pause, {}},
                         {floor({editorSpec(size, name)}), pause, {}},
                         {floor({editorSpec(size, "")}), pause, {}},
                         {{before, name}, pause, {}}});
  Runs session{{probe, "both"}, 0, {}};
  Runs previousSession{{before, "both"}, 0, {}};
  Runs bareSession{floor({editorSpec(trigger, ""), editorSpec(team, "")}), 0, {}};
  Runs plainSession{floor({editorSpec(trigger, "trigger"), editorSpec(team, "team")}), 0, {}};
  std::vector<Runs*> all = {&session, &bareSession, &plainSession};
  for (Editor& e : editors)
    for (Runs* r : {&e.program, &e.sameWidgets, &e.empty}) all.push_back(r);
  if (!before.empty()) {
    all.push_back(&previousSession);
    for (Editor& e : editors) all.push_back(&e.previous);
  }

  // One run of each first, to fill the page cache; then the runs, interleaved.
  for (Runs* r : all) runOnce(r->command, r->pauseMs);
  for (int i = 0; i < runs; ++i)
    for (Runs* r : all) r->samples.push_back(runOnce(r->command, r->pauseMs));

  auto pick = [](const Runs& r, double Sample::*field) {
    std::vector<double> out;
    for (const Sample& s : r.samples) out.push_back(s.*field);
    return median(out);
  };
  std::vector<double> startProgram, startFloor, startBefore;
  for (const Runs* r : all)
    for (const Sample& s : r->samples)
      (r->command.front() == probe    ? startProgram
       : r->command.front() == before ? startBefore
                                      : startFloor)
          .push_back(s.startMs);

  std::printf("Start-up on %s, medians of %d runs; %s\n",
              onXvfb ? "Xvfb (xcb) with openbox" : "the offscreen platform", runs,
              machine().c_str());
  std::printf("%-52s %10s %10s %7s %6s%s\n", "", "program", "floor", "ratio", "goal",
              before.empty() ? "" : "          before  ratio");
  // With --before, the program to compare with, run interleaved with the others: its figure
  // and its ratio to the same floor.
  auto row = [&](const std::string& what, double program, double floorValue, const char* unit,
                 double goal, double previous) {
    std::printf("%-52s %7.1f %-2s %7.1f %-2s %6.2f %6.2f %-6s", what.c_str(), program, unit,
                floorValue, unit, program / floorValue, goal,
                program / floorValue <= goal ? "met" : "MISSED");
    if (!before.empty()) std::printf(" %7.1f %-2s %6.2f", previous, unit, previous / floorValue);
    std::printf("\n");
  };
  auto pickOr = [&](const Runs& r, double Sample::*field) {
    return r.samples.empty() ? 0.0 : pick(r, field);
  };
  row("process start to launcher painted", median(startProgram), median(startFloor), "ms", 1.10,
      startBefore.empty() ? 0.0 : median(startBefore));
  int pause = -1;
  for (const Editor& e : editors) {
    if (e.program.pauseMs != pause) {
      pause = e.program.pauseMs;
      if (pause == 0)
        std::printf("The click at once after the launcher's first paint:\n");
      else
        std::printf("The click %d ms after the launcher's first paint, as a person's:\n", pause);
    }
    const double program = pick(e.program, &Sample::clickMs);
    const double previous = pickOr(e.previous, &Sample::clickMs);
    row(std::string("  click to ") + e.name + " window painted", program,
        pick(e.sameWidgets, &Sample::clickMs), "ms", e.sameWidgetsGoal, previous);
    row("    against an empty window of its size", program, pick(e.empty, &Sample::clickMs), "ms",
        1.60, previous);
  }
  row("peak resident memory, both editors open", pick(session, &Sample::peakMiB),
      pick(bareSession, &Sample::peakMiB), "MB", 1.25, pickOr(previousSession, &Sample::peakMiB));
  std::printf(
      "Floors: the launcher's size with its four controls; the same widgets built "
      "plainly (or an empty window); two empty editor windows.\nFor reference:\n");
  std::printf("  peak resident memory, the same widgets of both editors built plainly: %.1f MB\n",
              pick(plainSession, &Sample::peakMiB));
  return 0;
}
