// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Random use of each editor through the real widgets on Qt's offscreen platform, driven as the
// event-script driver drives them: the same checks as on the models, read from the widgets,
// and the widgets showing exactly the controls that the model shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <iostream>

#include "qt_backend.h"
#include "qt_main.h"
#include "random_run.h"
#include "resident_memory.h"
#include "ui/picture_store.h"

namespace app {

// Names the window in test reports.
inline void PrintTo(WindowId id, std::ostream* out) {
  *out << name(id);
}

}  // namespace app

namespace {

using app::WindowId;
using random_use::Action;
using random_use::Verb;

class QtSession : public random_use::Session {
 public:
  QtSession() {
    form::Environment env;
    env.pictures = &pictures_;
    backend_.start(env);
  }
  app::Program& program() override { return backend_.program(); }

  std::string apply(const Action& a) override {
    switch (a.verb) {
      case Verb::Click:
        backend_.click(a.window, a.control);
        break;
      case Verb::Move:
        backend_.move(a.window, a.control);
        break;
      case Verb::Type:
        backend_.type(a.window, a.control, a.text);
        break;
      case Verb::Choose:
        backend_.choose(a.window, a.control, a.row);
        break;
      case Verb::Close:
        backend_.close(a.window);
        break;
    }
    return {};
  }

  std::string lineBox(WindowId editor) override {
    return open(editor) ? backend_.text(editor, "Text2") : std::string();
  }
  std::string focus(WindowId editor) override {
    return open(editor) ? backend_.focus(editor) : std::string();
  }

  std::vector<std::string> screenFaults(WindowId editor) override {
    std::vector<std::string> faults;
    if (!open(editor)) return faults;
    const form::Window& w = backend_.program().model(editor)->window();
    for (const form::Control& c : w.controls())
      if (backend_.shown(editor, c.name) != c.visible)
        faults.push_back(c.name + (c.visible ? " is hidden on the screen but shown in the model"
                                             : " is shown on the screen but hidden in the model"));
    if (backend_.text(editor, "Text2") != w.text("Text2"))
      faults.push_back("the line box on the screen differs from the model's");
    return faults;
  }

 private:
  bool open(WindowId editor) { return backend_.program().model(editor) != nullptr; }

  ui::PictureStore pictures_;
  script::QtBackend backend_;
};

class QtRandomUse : public ::testing::TestWithParam<std::tuple<WindowId, int>> {};

TEST_P(QtRandomUse, EveryActionLeavesASoundLine) {
  random_use::RunPlan plan(std::get<0>(GetParam()), std::get<1>(GetParam()), 10'000);
  plan.shortestEpisode = 300;
  plan.longestEpisode = 2'000;
  plan.longTexts = 5;
  const random_use::RunResult result =
      random_use::runRandomUse(plan, [] { return std::make_unique<QtSession>(); });
  std::cout << random_use::describe(result.reach) << std::endl;
  if (!result.failure.empty()) ADD_FAILURE() << result.failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, QtRandomUse,
                         ::testing::Combine(::testing::Values(WindowId::Trigger, WindowId::Team),
                                            ::testing::Values(11, 12)),
                         [](const ::testing::TestParamInfo<std::tuple<WindowId, int>>& info) {
                           return std::string(app::name(std::get<0>(info.param))) + "_seed" +
                                  std::to_string(std::get<1>(info.param));
                         });

// Opening and closing an editor's window a thousand times leaves nothing behind: checked by
// LeakSanitizer at exit in the sanitizer build, by the resident memory elsewhere.
class QtOpenAndClose : public ::testing::TestWithParam<WindowId> {};

TEST_P(QtOpenAndClose, LeavesTheResidentMemoryFlat) {
  constexpr int kRounds = 1000;
  constexpr int kWarmUp = 100;
  // Far less than a thousand windows of widgets would leave behind.
  constexpr std::size_t kSlack = 8u << 20;
  // A window that left as little as a kilobyte behind would pass this after 900 rounds.
  constexpr std::size_t kHeapSlack = 512u << 10;
  QtSession session;
  const Action open(Verb::Click, WindowId::Launcher,
                    GetParam() == WindowId::Trigger ? "Command1" : "Command2");
  std::size_t settled = 0;
  std::size_t settledHeap = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round == kWarmUp) {
      settled = random_use::residentBytes();
      settledHeap = random_use::heapInUse();
    }
    session.apply(open);
    ASSERT_TRUE(session.program().isOpen(GetParam()));
    session.apply(Action(Verb::Click, GetParam(), "Command2"));
    session.apply(Action(Verb::Close, GetParam()));
    ASSERT_FALSE(session.program().isOpen(GetParam()));
  }
  std::cout << "resident memory after " << kWarmUp << " rounds " << (settled >> 10)
            << " KiB, after " << kRounds << " rounds " << (random_use::residentBytes() >> 10)
            << " KiB" << std::endl;
  if (random_use::kResidentMemoryMeaningful) {
    EXPECT_LE(random_use::residentBytes(), settled + kSlack);
    EXPECT_LE(random_use::heapInUse(), settledHeap + kHeapSlack)
        << "heap in use after " << kWarmUp << " rounds " << (settledHeap >> 10) << " KiB, after "
        << kRounds << " rounds " << (random_use::heapInUse() >> 10) << " KiB";
  }
}

INSTANTIATE_TEST_SUITE_P(Editors, QtOpenAndClose,
                         ::testing::Values(WindowId::Trigger, WindowId::Team),
                         [](const ::testing::TestParamInfo<WindowId>& info) {
                           return std::string(app::name(info.param));
                         });

}  // namespace

RA_QT_TEST_MAIN()
