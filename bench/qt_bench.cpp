// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The same handlers through the Qt binding on the offscreen platform, timed from the click to
// the line box having painted the new line, beside the toolkit's own repaint of the line box
// and of the whole window (the floor); then resident memory after opening and closing the
// windows a thousand times.

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>

#include "qt_backend.h"
#include "resident_memory.h"
#include "ui/picture_store.h"

namespace {

using app::WindowId;
using Clock = std::chrono::steady_clock;

// Notes when a widget has painted.
class PaintProbe : public QObject {
 public:
  explicit PaintProbe(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
  ~PaintProbe() override { widget_->removeEventFilter(this); }
  void arm() { painted_ = false; }
  // Runs the event loop until the widget has painted.
  void wait() {
    for (int spins = 0; !painted_ && spins < 100000; ++spins) QCoreApplication::processEvents();
    if (!painted_) std::abort();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  QWidget* widget_;
  bool painted_ = false;
};

// A program on the screen, driven as event-script drives it.
class Screen {
 public:
  Screen() {
    form::Environment env;
    env.pictures = &pictures_;
    backend_.start(env);
  }
  script::QtBackend& drive() { return backend_; }
  QWidget* window(WindowId id) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QString::fromUtf8(app::name(id).data()) && w->isVisible()) return w;
    std::abort();
  }
  QWidget* control(WindowId id, const char* name) {
    auto* w = window(id)->findChild<QWidget*>(QString::fromUtf8(name));
    if (w == nullptr) std::abort();
    return w;
  }
  // A click on a button, and the time until the line box has painted what the handler showed.
  double clickUntilLinePainted(WindowId id, const char* button) {
    QWidget* target = control(id, button);
    PaintProbe probe(control(id, "Text2"));
    probe.arm();
    const auto start = Clock::now();
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
    probe.wait();
    return std::chrono::duration<double>(Clock::now() - start).count();
  }

 private:
  ui::PictureStore pictures_;
  script::QtBackend backend_;
};

void BM_QtTriggerInsert(benchmark::State& state) {
  Screen s;
  s.drive().click(WindowId::Launcher, "Command1");
  s.drive().click(WindowId::Trigger, "Option1");
  s.drive().choose(WindowId::Trigger, "Combo2", 1);
  for (auto _ : state)
    state.SetIterationTime(s.clickUntilLinePainted(WindowId::Trigger, "Command3"));
}
BENCHMARK(BM_QtTriggerInsert)->Name("Qt/trigger Insert")->UseManualTime();

void BM_QtTriggerAdd(benchmark::State& state) {
  Screen s;
  s.drive().click(WindowId::Launcher, "Command1");
  s.drive().click(WindowId::Trigger, "Option1");
  s.drive().choose(WindowId::Trigger, "Combo2", 1);
  for (auto _ : state) {
    s.drive().click(WindowId::Trigger, "Command3");
    s.drive().choose(WindowId::Trigger, "Combo11", 1);
    state.SetIterationTime(s.clickUntilLinePainted(WindowId::Trigger, "Command7"));
  }
}
BENCHMARK(BM_QtTriggerAdd)->Name("Qt/trigger Add")->UseManualTime();

void enterClass(Screen& s, const char* count) {
  s.drive().click(WindowId::Team, "Command4");
  s.drive().move(WindowId::Team, "Text8");
  s.drive().type(WindowId::Team, "Text8", count);
  s.drive().click(WindowId::Team, "Command4");
}

void BM_QtTeamClassShift(benchmark::State& state) {
  for (auto _ : state) {
    Screen s;
    s.drive().click(WindowId::Launcher, "Command2");
    enterClass(s, "5");
    for (int m = 0; m < 42; ++m) {
      s.drive().choose(WindowId::Team, "Combo24", 3);
      s.drive().click(WindowId::Team, "Command3");
      s.drive().type(WindowId::Team, "Text9", std::to_string(m));
      s.drive().click(WindowId::Team, "Command7");
    }
    s.drive().click(WindowId::Team, "Command4");
    s.drive().move(WindowId::Team, "Text8");
    state.SetIterationTime(s.clickUntilLinePainted(WindowId::Team, "Command4"));
  }
}
BENCHMARK(BM_QtTeamClassShift)
    ->Name("Qt/team class over 42 missions")
    ->UseManualTime()
    ->Iterations(40);

// 44 classes, the most a team takes, fill the record to cell 98 and the mission count behind
// them to cell 99; "New Name" then shows the whole line.
void BM_QtShowTeamLine(benchmark::State& state) {
  Screen s;
  s.drive().click(WindowId::Launcher, "Command2");
  for (int c = 0; c < 44; ++c) enterClass(s, "9");
  if (s.drive().program().model(WindowId::Team)->cell(98) == ",0") std::abort();
  for (auto _ : state) state.SetIterationTime(s.clickUntilLinePainted(WindowId::Team, "Command1"));
}
BENCHMARK(BM_QtShowTeamLine)->Name("Qt/team ShowTeamLine, 44 classes (99 cells)")->UseManualTime();

// The floor: the toolkit repainting the line box with a new text of the same length, and
// repainting the whole editor window, with no handler at all.
void BM_QtLineBoxRepaint(benchmark::State& state) {
  Screen s;
  s.drive().click(WindowId::Launcher, "Command1");
  auto* line = static_cast<QLineEdit*>(s.control(WindowId::Trigger, "Text2"));
  PaintProbe probe(line);
  const QString texts[2] = {QStringLiteral("Name=0,0,0,0,1,-1,1,0,-1,-1,12,-1,0,-1,0,-1,-1,-1"),
                            QStringLiteral("Name=0,0,0,0,1,-1,1,1,-1,-1,12,-1,0,-1,0,-1,-1,-1")};
  int i = 0;
  for (auto _ : state) {
    probe.arm();
    line->setText(texts[i++ % 2]);
    probe.wait();
  }
}
BENCHMARK(BM_QtLineBoxRepaint)->Name("Qt floor/line box repaint");

void BM_QtWindowRepaint(benchmark::State& state) {
  Screen s;
  s.drive().click(WindowId::Launcher, "Command2");
  QWidget* window = s.window(WindowId::Team);
  PaintProbe probe(window);
  for (auto _ : state) {
    probe.arm();
    window->update();
    probe.wait();
  }
}
BENCHMARK(BM_QtWindowRepaint)->Name("Qt floor/team window repaint");

void reportGrowth() {
  using random_use::residentBytes;
  std::printf("\nResident memory (KiB) in one process, through the widgets:\n");
  for (WindowId editor : {WindowId::Trigger, WindowId::Team}) {
    Screen s;
    const char* button = editor == WindowId::Trigger ? "Command1" : "Command2";
    std::size_t settled = 0;
    std::size_t settledHeap = 0;
    for (int round = 0; round < 1000; ++round) {
      if (round == 100) {
        settled = residentBytes();
        settledHeap = mallinfo2().uordblks;
      }
      s.drive().click(WindowId::Launcher, button);
      s.drive().close(editor);
    }
    std::printf(
        "  open and close the %s window: after 100 times %zu, after 1000 times %zu"
        " (heap in use %zu, then %zu)\n",
        std::string(app::name(editor)).c_str(), settled >> 10, residentBytes() >> 10,
        settledHeap >> 10, mallinfo2().uordblks >> 10);
  }
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  qInstallMessageHandler(quiet);  // the offscreen platform's notes on raising windows
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  reportGrowth();
  return 0;
}
