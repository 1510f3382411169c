// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// line-check-bench [--files N] [--runs N] [--tool PATH]: generates a map pack in a temporary
// folder and times ra-line-check against cat reading the same files (page cache warm), both
// on one core, for a quarter, a half and all of the files, so that the times show whether the
// check stays linear in its input.
#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "map_pack.h"

extern char** environ;

namespace {

// Runs the program over the files with its output to /dev/null; the wall time in seconds.
double timed(const std::string& program, const std::vector<std::string>& names, std::size_t count,
             const std::string& folder) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::size_t i = 0; i < count; ++i) argv.push_back(const_cast<char*>(names[i].c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string here = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  int status = 0;
  if (!failed) waitpid(pid, &status, 0);
  const auto end = std::chrono::steady_clock::now();
  std::filesystem::current_path(here);
  posix_spawn_file_actions_destroy(&actions);
  if (failed || !WIFEXITED(status) || WEXITSTATUS(status) > 1) {
    std::fprintf(stderr, "line-check-bench: %s failed\n", program.c_str());
    std::exit(2);
  }
  return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int files = 10000;
  int runs = 11;
  std::string tool = std::filesystem::path(argv[0]).parent_path() / "ra-line-check";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--files") files = std::atoi(argv[i + 1]);
    if (option == "--runs") runs = std::atoi(argv[i + 1]);
    if (option == "--tool") tool = argv[i + 1];
  }
  tool = std::filesystem::absolute(tool);
  if (files < 4 || runs < 1) {
    std::fprintf(stderr, "usage: line-check-bench [--files N>=4] [--runs N] [--tool PATH]\n");
    return 2;
  }

  // Both programs on the core this one runs on.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  sched_setaffinity(0, sizeof one, &one);

  std::string pattern = (std::filesystem::temp_directory_path() / "line-check-bench.XXXXXX");
  if (!mkdtemp(pattern.data())) {
    std::perror("line-check-bench: mkdtemp");
    return 2;
  }
  const std::string folder = pattern;
  std::size_t bytes = 0;
  const std::vector<std::string> names = bench::writeMapPack(folder, files, bytes);
  std::printf("map pack: %d files, %.1f MB in %s\n", files, bytes / 1e6, folder.c_str());

  const std::string cat = "/bin/cat";
  timed(cat, names, names.size(), folder);  // page cache warm
  timed(tool, names, names.size(), folder);
  std::printf("%8s %10s %12s %12s %8s %14s\n", "files", "MB", "cat ms", "check ms", "ratio",
              "check ms/MB");
  for (const std::size_t count : {names.size() / 4, names.size() / 2, names.size()}) {
    std::vector<double> catTimes, toolTimes;
    for (int r = 0; r < runs; ++r) {
      catTimes.push_back(timed(cat, names, count, folder));
      toolTimes.push_back(timed(tool, names, count, folder));
    }
    const double mb = bytes / 1e6 * static_cast<double>(count) / static_cast<double>(files);
    const double c = median(catTimes) * 1e3, t = median(toolTimes) * 1e3;
    std::printf("%8zu %10.1f %12.1f %12.1f %8.2f %14.2f\n", count, mb, c, t, t / c, t / mb);
  }
  if (!std::getenv("RA_BENCH_KEEP")) std::filesystem::remove_all(folder);
  return 0;
}
