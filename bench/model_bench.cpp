// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The editors on the plain models: each window's Load, the typical handlers, the team line's
// assembly over a full record; then how resident memory stands after long use.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "app/program.h"
#include "form/user_actions.h"
#include "line/display.h"
#include "random_run.h"
#include "resident_memory.h"
#include "team/line_display.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"

namespace {

using Clock = std::chrono::steady_clock;

void must(form::ActionError e) {
  if (e != form::ActionError::None) std::abort();
}

template <class Window>
void BM_Load(benchmark::State& state) {
  for (auto _ : state) {
    Window window{form::Environment{}};
    window.load();
    benchmark::DoNotOptimize(window.window().controls().data());
  }
}
BENCHMARK(BM_Load<trigger::TriggerWindow>)->Name("Load/trigger");
BENCHMARK(BM_Load<team::TeamWindow>)->Name("Load/team");

// Insert of the first event row, "Entered By", in the mode "Trigger 1 -> Action1".
void BM_TriggerInsert(benchmark::State& state) {
  trigger::TriggerWindow w{form::Environment{}};
  w.load();
  must(form::click(w, "Option1"));
  must(form::choose(w, "Combo2", 1));
  for (auto _ : state) must(form::click(w, "Command3"));
}
BENCHMARK(BM_TriggerInsert)->Name("Handler/trigger Insert");

// "Add" of the house that "Entered By" waits for; each Add is timed alone after its Insert.
void BM_TriggerAdd(benchmark::State& state) {
  trigger::TriggerWindow w{form::Environment{}};
  w.load();
  must(form::click(w, "Option1"));
  must(form::choose(w, "Combo2", 1));
  for (auto _ : state) {
    must(form::click(w, "Command3"));
    must(form::choose(w, "Combo11", 1));
    const auto start = Clock::now();
    must(form::click(w, "Command7"));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}
BENCHMARK(BM_TriggerAdd)->Name("Handler/trigger Add")->UseManualTime();

// A team with one class and 42 missions reaches cell 97; a second class moves the whole
// mission block two cells up. Only the click that inserts is timed.
void BM_TeamClassShift(benchmark::State& state) {
  for (auto _ : state) {
    team::TeamWindow w{form::Environment{}};
    w.load();
    for (int round = 0; round < 2; ++round) {
      must(form::click(w, "Command4"));
      must(form::move(w, "Text8"));
      if (round == 1) break;
      must(form::type(w, "Text8", "5"));
      must(form::click(w, "Command4"));
      for (int m = 0; m < 42; ++m) {
        must(form::choose(w, "Combo24", 3));
        must(form::click(w, "Command3"));
        must(form::type(w, "Text9", std::to_string(m)));
        must(form::click(w, "Command7"));
      }
    }
    const auto start = Clock::now();
    must(form::click(w, "Command4"));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (w.cell(99) == ",0") std::abort();  // the mission block did move
  }
}
BENCHMARK(BM_TeamClassShift)->Name("Handler/team class over 42 missions")->UseManualTime();

// ShowTeamLine over a record whose 100 cells are all in use.
void BM_ShowTeamLine(benchmark::State& state) {
  team::TeamWindow w{form::Environment{}};
  w.load();
  line::Cells cells(100);
  for (int i = 1; i <= 100; ++i) cells[i] = "," + std::to_string(i * 7);
  std::string lineText;
  int lastCell = 0;
  for (auto _ : state) team::showTeamLine(w.window(), cells, lineText, lastCell);
  if (lastCell != 100) std::abort();
}
BENCHMARK(BM_ShowTeamLine)->Name("ShowTeamLine/100 used cells");

// Resident memory before and after long use in one process.
void reportGrowth() {
  using random_use::residentBytes;
  std::printf("\nResident memory (KiB) in one process:\n");
  for (app::WindowId editor : {app::WindowId::Trigger, app::WindowId::Team}) {
    app::Program program{form::Environment{}};
    program.start();
    const char* button = editor == app::WindowId::Trigger ? "Command1" : "Command2";
    std::size_t settled = 0;
    for (int round = 0; round < 1000; ++round) {
      if (round == 100) settled = residentBytes();
      must(form::click(*program.model(app::WindowId::Launcher), button));
      program.close(editor);
    }
    std::printf("  open and close the %s window: after 100 times %zu, after 1000 times %zu\n",
                std::string(app::name(editor)).c_str(), settled >> 10, residentBytes() >> 10);
    // The first run takes the allocator to its working size; the second shows what stays.
    for (std::uint64_t seed : {77U, 78U}) {
      const std::size_t before = residentBytes();
      random_use::RunPlan plan(editor, seed, 100'000);
      plan.longTexts = 0;  // a mebibyte typed at the end would hide what stayed behind
      const random_use::RunResult run = random_use::runRandomUse(plan, random_use::modelSession);
      std::printf("  100000 random actions on the %s window: before %zu, after %zu%s\n",
                  std::string(app::name(editor)).c_str(), before >> 10, residentBytes() >> 10,
                  run.failure.empty() ? "" : " (a check failed)");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportGrowth();
  return 0;
}
