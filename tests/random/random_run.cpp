// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "random_run.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>

#include "form/user_actions.h"
#include "inspection/model_state.h"
#include "line_invariants.h"
#include "team/record.h"

namespace random_use {

namespace {

// Owns one program, started in the constructor, and acts on its window models directly. The line
// box and focus read as empty strings while the editor is closed. The inherited screenFaults
// reports nothing, as there is no screen to compare.
class ModelSession : public Session {
 public:
  ModelSession() : program_(form::Environment{}) { program_.start(); }
  app::Program& program() override { return program_; }

  std::string apply(const Action& a) override {
    // A close goes to the program rather than to a window's model, so it returns before the lookup
    // and never counts as refused. The Close case in the switch below is therefore not reached.
    if (a.verb == Verb::Close) {
      program_.close(a.window);
      return {};
    }
    form::WindowModel* model = program_.model(a.window);
    if (model == nullptr) return "the window is not open";
    form::ActionError e = form::ActionError::None;
    switch (a.verb) {
      case Verb::Click:
        e = form::click(*model, a.control);
        break;
      case Verb::Move:
        e = form::move(*model, a.control);
        break;
      case Verb::Type:
        e = form::type(*model, a.control, a.text);
        break;
      case Verb::Choose:
        e = form::choose(*model, a.control, a.row);
        break;
      case Verb::Close:
        break;
    }
    return e == form::ActionError::None ? std::string() : std::string(form::describe(e));
  }

  std::string lineBox(app::WindowId editor) override {
    const form::WindowModel* model = program_.model(editor);
    return model == nullptr ? std::string() : model->window().text("Text2");
  }
  std::string focus(app::WindowId editor) override {
    const form::WindowModel* model = program_.model(editor);
    return model == nullptr ? std::string() : model->window().focus();
  }

 private:
  app::Program program_;
};

// Takes the variable's first element. A missing or empty variable gives 0, which callers cannot
// tell from a real 0.
long scalar(const form::WindowModel& model, const char* name) {
  const auto v = inspection::variable(model, name);
  return v && !v->empty() ? v->front() : 0;
}

// The team editor's cursors and entries before an action, to tell what the action did.
struct TeamBefore {
  bool open = false;
  long classCursor = 0;
  long missionCursor = 0;
  bool armed = false;  // a class entry waits for its second press
};

// Copies the values out, because the action that follows may move the cursors or close the editor.
// For a closed editor or the trigger editor, open stays false and the zero cursors mean nothing.
TeamBefore teamBefore(const form::WindowModel* editor) {
  TeamBefore b;
  if (editor == nullptr || editor->id() != "team") return b;
  b.open = true;
  b.classCursor = scalar(*editor, "ClassCursor");
  b.missionCursor = scalar(*editor, "MissionCursor");
  if (const auto entries = inspection::variable(*editor, "EntryState"))
    b.armed = std::find(entries->begin(), entries->end(), team::kArmed) != entries->end();
  return b;
}

// The buttons that RandomUser::planClass presses twice: first to show the list, then to insert the
// class.
bool isCategory(const std::string& control) {
  return control == "Command4" || control == "Command5" || control == "Command10" ||
         control == "Command6";
}

// Runs after the action: editor and lineBox are the new state, openBefore and before the old one.
// It only raises maxima and counters, so reach accumulates over all episodes of a run.
void noteReach(const form::WindowModel* editor, const std::string& lineBox, const Action& a,
               bool openBefore, const TeamBefore& before, Reach& reach) {
  // Measured before the check for a closed editor, and in bytes, so a two-byte letter counts as 2.
  reach.typedBytes = std::max(reach.typedBytes, static_cast<long>(a.text.size()));
  if (editor == nullptr) return;
  if (!openBefore && a.window == app::WindowId::Launcher) ++reach.reopens;
  if (editor->id() == "team") {
    const auto last = inspection::variable(*editor, "LastCell");
    const int end = last ? static_cast<int>(last->front()) : 0;
    reach.longestLine = std::max(reach.longestLine, end);
    if (end >= 99 && !lineBox.empty()) ++reach.linesAtTheEnd;
    // The cursors step by two from -2, which stands for no entry: -2 gives 0, 0 gives 1 and 8
    // gives 5.
    const long classes = (scalar(*editor, "ClassCursor") + 2) / 2;
    const long missions = (scalar(*editor, "MissionCursor") + 2) / 2;
    reach.maxClasses = std::max(reach.maxClasses, classes);
    reach.maxMissions = std::max(reach.maxMissions, missions);
    // The smaller count decides, so 12 classes with 7 missions give 7, and a record of classes
    // alone gives 0.
    reach.mixedFull = std::max(reach.mixedFull, std::min(classes, missions));
    if (before.open && a.verb == Verb::Click && a.window == app::WindowId::Team) {
      const auto classCursor = static_cast<int>(before.classCursor);
      const auto missionCursor = static_cast<int>(before.missionCursor);
      // An armed entry should insert on this press; a class cursor that has not moved shows that
      // nothing was inserted.
      if (isCategory(a.control) && before.armed &&
          scalar(*editor, "ClassCursor") == before.classCursor)
        ++reach.classRefusals;
      // Insert Command needs the mission's cell and the one after it, so cell 99 still fits (99 +
      // 1 = 100) and cell 100 counts as past the end. The cursors from before the press are used,
      // since the press may move them.
      if (a.control == "Command3" && team::missionCell(classCursor, missionCursor) + 1 > 100)
        ++reach.insertsPastTheEnd;
      if (a.control == "Command7" && team::argumentCell(classCursor, missionCursor) > 100)
        ++reach.addsPastTheEnd;
    }
  } else {
    reach.longestLine = std::max(reach.longestLine, editor->cellCount());
  }
}

// Writes the whole episode as a replayable script to the working directory and returns a message
// with its last steps. The failing action is the last of steps, so steps.size() is its number
// within the episode.
std::string failureReport(const RunPlan& plan, int episode, const std::vector<Action>& steps,
                          long index, const std::vector<std::string>& broken) {
  std::ostringstream out;
  const std::string editor(app::name(plan.editor));
  out << "random use of the " << editor << " window, seed " << plan.seed << ", episode " << episode
      << ", action " << steps.size() << " of the episode (" << index << " of the run):\n";
  for (const std::string& b : broken) out << "  " << b << "\n";
  // Editor and seed in the name keep runs of different seeds, side by side, from overwriting each
  // other's script.
  const std::string file = "random-failure-" + editor + "-" + std::to_string(plan.seed) + ".script";
  std::ofstream(file) << "# Replays a failed random run: event-script " << file << "\n"
                      << toScript(steps);
  out << "The episode from the program's start is in " << file << "; its last steps:\n";
  // With 50 steps the excerpt starts at index 30; with 20 or fewer it is the whole episode.
  const std::size_t from = steps.size() > 20 ? steps.size() - 20 : 0;
  const std::vector<Action> tail(steps.begin() + static_cast<long>(from), steps.end());
  std::istringstream lines(toScript(tail));
  // A typed text can be a mebibyte long, so the message cuts lines at 200 bytes and closes the
  // quote; the file keeps them whole.
  for (std::string line; std::getline(lines, line);)
    out << "  " << (line.size() > 200 ? line.substr(0, 200) + "...\"" : line) << "\n";
  return out.str();
}

}  // namespace

std::unique_ptr<Session> modelSession() {
  return std::make_unique<ModelSession>();
}

// One random user lasts for the whole run, so the seed fixes the sequence of choices across
// episodes, while each episode gets a new program, new invariants and an empty step list. The
// first action that breaks anything ends the run.
RunResult runRandomUse(const RunPlan& plan,
                       const std::function<std::unique_ptr<Session>()>& start) {
  RunResult result;
  RandomUser user(plan.seed, plan.editor, plan.longTexts);
  long done = 0;
  while (done < plan.actions) {
    ++result.reach.episodes;
    user.changeHabits();
    const int length = std::uniform_int_distribution<int>(plan.shortestEpisode,
                                                          plan.longestEpisode)(user.random());
    std::unique_ptr<Session> session = start();
    LineInvariants invariants;
    std::vector<Action> steps;
    for (int i = 0; i < length && done < plan.actions; ++i, ++done) {
      app::Program& program = session->program();
      const Action action = user.next(program);
      // Recorded before it is applied, so that an action that throws is still in the replay
      // script.
      steps.push_back(action);
      invariants.before(program.model(plan.editor), session->lineBox(plan.editor));
      const bool openBefore = program.model(plan.editor) != nullptr;
      const TeamBefore before = teamBefore(program.model(plan.editor));
      std::vector<std::string> broken;
      try {
        // A refusal is itself a failure, but the checks below still run, so the report can hold
        // several faults.
        if (std::string refused = session->apply(action); !refused.empty())
          broken.push_back("the user could not do it: " + refused);
        // Fetched again, because the action may have opened or closed the editor and made an
        // earlier pointer stale.
        const form::WindowModel* editor = program.model(plan.editor);
        const std::string lineBox = session->lineBox(plan.editor);
        for (std::string& b :
             invariants.after(editor, action, lineBox, session->focus(plan.editor)))
          broken.push_back(std::move(b));
        for (std::string& b : session->screenFaults(plan.editor)) broken.push_back(std::move(b));
        noteReach(editor, lineBox, action, openBefore, before, result.reach);
      } catch (const std::exception& e) {
        // line::Cells throws std::out_of_range for any cell outside the record.
        broken.push_back(std::string("an exception escaped: ") + e.what());
      }
      if (!broken.empty()) {
        // The loop has not yet counted this action, hence done + 1.
        result.failure = failureReport(plan, result.reach.episodes, steps, done + 1, broken);
        result.reach.actions = done + 1;
        return result;
      }
    }
  }
  result.reach.actions = done;
  return result;
}

// The class and mission figures are left out when both maxima are 0, as in a trigger run.
std::string describe(const Reach& r) {
  std::ostringstream out;
  out << r.actions << " actions in " << r.episodes << " episodes; longest line " << r.longestLine
      << " cells";
  if (r.maxClasses > 0 || r.maxMissions > 0)
    out << ", at most " << r.maxClasses << " classes and " << r.maxMissions << " missions, "
        << r.linesAtTheEnd << " actions with the line at cell 99 or 100; up to " << r.mixedFull
        << " classes and as many missions in one record; " << r.classRefusals
        << " class presses refused, " << r.insertsPastTheEnd << " Insert Command and "
        << r.addsPastTheEnd << " Add presses with the mission's cells past cell 100";
  out << "; reopened " << r.reopens << " times";
  out << "; longest typed text " << r.typedBytes << " bytes";
  return out.str();
}

}  // namespace random_use
