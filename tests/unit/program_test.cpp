// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Which windows are open, and what showing and closing them does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launcher.h"
#include "app/program.h"
#include "form/user_actions.h"

namespace {

using app::WindowId;

// Drives a program through its launcher's buttons and its own show and close, and checks the
// result against a log of what its host was told. The log holds one text per call, such as "raise
// trigger", in the order the calls came. The fixture starts the program before each test body, so
// "open launcher" is already the first entry. In the launcher, Command1 opens the trigger editor
// and Command2 the team editor.
class HostLog : public form::WindowHost {
 public:
  void windowOpened(form::WindowModel& m) override { note("open", m); }
  void windowRaised(form::WindowModel& m) override { note("raise", m); }
  void windowClosed(form::WindowModel& m) override { note("close", m); }
  std::vector<std::string> events;

 private:
  void note(const char* what, const form::WindowModel& m) {
    // The id is copied into the text, so an entry can still be read after its window has closed.
    events.push_back(std::string(what) + " " + std::string(m.id()));
  }
};

struct ProgramFixture : ::testing::Test {
  // Declared before the program, which is given its address; members are destroyed in reverse
  // order, so the host outlives the program.
  HostLog host;
  app::Program program{form::Environment{}, &host};
  ProgramFixture() { program.start(); }
  // Looks the model up at each call and dereferences it, so it may be used only while the launcher
  // is open.
  form::WindowModel& launcher() { return *program.model(WindowId::Launcher); }
};

TEST_F(ProgramFixture, StartsWithTheLauncherAlone) {
  EXPECT_EQ(program.openWindows(), std::vector<WindowId>{WindowId::Launcher});
  EXPECT_EQ(host.events, std::vector<std::string>{"open launcher"});
}

TEST_F(ProgramFixture, ASecondPressRaisesTheOpenEditorWithItsStateUntouched) {
  form::click(launcher(), "Command1");
  form::WindowModel* trigger = program.model(WindowId::Trigger);
  ASSERT_NE(trigger, nullptr);
  trigger->window().setText("Text2", "composed so far");
  form::click(launcher(), "Command1");
  // The same pointer means that the second press made no new model; the text below shows that it
  // was not reset either.
  EXPECT_EQ(program.model(WindowId::Trigger), trigger);
  EXPECT_EQ(trigger->window().text("Text2"), "composed so far");
  EXPECT_EQ(host.events.back(), "raise trigger");
  // The window in front is the last in the stacking order.
  EXPECT_EQ(program.stacking().back(), WindowId::Trigger);
}

TEST_F(ProgramFixture, AClosedEditorStartsAfreshAndTheLastWindowEndsTheProgram) {
  form::click(launcher(), "Command2");
  program.model(WindowId::Team)->window().setText("Text2", "old");
  program.close(WindowId::Launcher);
  EXPECT_TRUE(program.running());
  program.close(WindowId::Team);
  EXPECT_FALSE(program.running());
  // Showing a window works even after running() has turned false, and gives a new model without
  // the "old" text.
  program.show(WindowId::Team);
  EXPECT_EQ(program.model(WindowId::Team)->window().text("Text2"), "");
}

// The program's screen ends the program when it hears that the last window has closed.
TEST(Program, TheHostHearsOfTheLastCloseWithNothingLeftRunning) {
  struct EndWatch : HostLog {
    // Set after construction, since the program needs the host first. It must be set before any
    // window closes, because windowClosed reads through it.
    app::Program* program = nullptr;
    std::vector<bool> runningAtClose;
    void windowClosed(form::WindowModel& m) override {
      runningAtClose.push_back(program->running());
      HostLog::windowClosed(m);
    }
  } host;
  app::Program program(form::Environment{}, &host);
  host.program = &program;
  program.start();
  program.show(WindowId::Team);
  program.close(WindowId::Launcher);
  program.close(WindowId::Team);
  // When the launcher closes, the team window is still open, so true is noted; when the team
  // window closes, none is left, so false is.
  EXPECT_EQ(host.runningAtClose, (std::vector<bool>{true, false}));
}

TEST_F(ProgramFixture, ClosingAWindowThatIsNotOpenDoesNothing) {
  program.close(WindowId::Trigger);
  // A launcher that the program did not open: closing it must not close the program's own
  // launcher, though both are of one class.
  app::Launcher stranger(form::Environment{}, [](WindowId) {});
  program.close(stranger);
  // The one event is the opening of the launcher at the start.
  EXPECT_EQ(host.events.size(), 1u);
}

TEST_F(ProgramFixture, AWindowIsClosedByItsModelAsByItsName) {
  form::click(launcher(), "Command2");
  program.close(*program.model(WindowId::Team));
  EXPECT_FALSE(program.isOpen(WindowId::Team));
  EXPECT_EQ(host.events.back(), "close team");
}

}  // namespace
