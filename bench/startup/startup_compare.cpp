// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Start-up of the program against a bare Qt Widgets window of the same size: the time from
// process start to the launcher's first paint, and from the click on "Trigger editor" or "Team
// editor" to that window's first paint; medians of many runs, the ratio to the floor, and peak
// resident memory.
//   startup-compare [--runs N] [--xvfb]
// Without --xvfb it runs on Qt's offscreen platform; with it, on a private Xvfb display.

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

// Runs the program, reads its report and its peak resident memory.
Sample runOnce(const std::vector<std::string>& command) {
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
    if (word == "editor") in >> clicked >> editorPainted;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || painted == 0 || editorPainted == 0) {
    std::fprintf(stderr, "%s did not report its paints (status %d)\n", argv[0], status);
    std::exit(1);
  }
  return {(painted - started) / 1e6, (editorPainted - clicked) / 1e6, usage.ru_maxrss / 1024.0};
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
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--xvfb") == 0)
      onXvfb = true;
    else {
      std::fprintf(stderr, "usage: %s [--runs N] [--xvfb]\n", argv[0]);
      return 2;
    }
  }
  const fs::path here = fs::canonical("/proc/self/exe").parent_path();
  const std::string probe = (here / "startup-probe").string();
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

  // The floor's windows measure what the program's windows measure.
  const form::Size launcher = app::Launcher(form::Environment{}, {}).window().outerSize();
  const form::Size trigger = trigger::TriggerWindow(form::Environment{}).window().outerSize();
  const form::Size team = team::TeamWindow(form::Environment{}).window().outerSize();
  struct Editor {
    const char* name;
    form::Size size;
    std::vector<Sample> program, floor;
  };
  std::vector<Editor> editors = {{"trigger", trigger, {}, {}}, {"team", team, {}, {}}};
  auto floorCommand = [&](const Editor& e) {
    return std::vector<std::string>{bare, pixels(launcher.width), pixels(launcher.height),
                                    pixels(e.size.width), pixels(e.size.height)};
  };
  // One run of each first, to fill the page cache; then the runs, interleaved.
  for (Editor& e : editors) {
    runOnce({probe, e.name});
    runOnce(floorCommand(e));
  }
  for (int r = 0; r < runs; ++r)
    for (Editor& e : editors) {
      e.program.push_back(runOnce({probe, e.name}));
      e.floor.push_back(runOnce(floorCommand(e)));
    }

  auto pick = [](const std::vector<Sample>& v, double Sample::*field) {
    std::vector<double> out;
    for (const Sample& s : v) out.push_back(s.*field);
    return out;
  };
  std::vector<double> startProgram, startFloor;
  for (const Editor& e : editors) {
    for (double v : pick(e.program, &Sample::startMs)) startProgram.push_back(v);
    for (double v : pick(e.floor, &Sample::startMs)) startFloor.push_back(v);
  }
  std::printf("Start-up on %s, medians of %d runs; %s\n",
              onXvfb ? "Xvfb (xcb)" : "the offscreen platform", runs, machine().c_str());
  std::printf("%-40s %10s %10s %7s\n", "", "program", "floor", "ratio");
  auto row = [](const std::string& what, double program, double floor, const char* unit) {
    std::printf("%-40s %7.1f %-2s %7.1f %-2s %6.2f\n", what.c_str(), program, unit, floor, unit,
                program / floor);
  };
  row("process start to launcher painted", median(startProgram), median(startFloor), "ms");
  for (const Editor& e : editors)
    row(std::string("click to ") + e.name + " window painted",
        median(pick(e.program, &Sample::clickMs)), median(pick(e.floor, &Sample::clickMs)), "ms");
  for (const Editor& e : editors)
    row(std::string("peak resident memory, ") + e.name + " run",
        median(pick(e.program, &Sample::peakMiB)), median(pick(e.floor, &Sample::peakMiB)), "MB");
  return 0;
}
