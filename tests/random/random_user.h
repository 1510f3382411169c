// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A random user of one editor: actions on the controls that are visible at the time (clicks,
// pointer moves, picks of rows, typing), drawn from a fixed seed, and their event-script form
// so that a failing run can be replayed with event-script.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/program.h"
#include "app/window_id.h"

namespace random_use {

enum class Verb { Click, Move, Type, Choose, Close };

struct Action {
  Action() = default;
  Action(Verb v, app::WindowId w, std::string name = {})
      : verb(v), window(w), control(std::move(name)) {}

  Verb verb = Verb::Click;
  app::WindowId window = app::WindowId::Launcher;
  std::string control;  // empty for Close
  std::string text;     // Type
  int row = -1;         // Choose
};

class RandomUser {
 public:
  // longTexts: how many typed texts in a thousand are long ones, up to a mebibyte.
  RandomUser(std::uint64_t seed, app::WindowId editor, double longTexts);

  // The next action: the launcher's button when the editor is closed, otherwise an action on a
  // visible control of the editor (rarely the launcher's button again, or closing the editor).
  Action next(const app::Program& program);

  // Draws new preferences for the controls. Runs with strong preferences reach the far ends of
  // the record (many classes, many missions) that an even mix of clicks, Clear buttons
  // included, would never get to. Some users have a purpose: one fills the team record with
  // classes and missions by turns and presses on past its end, one closes and reopens the
  // editor again and again.
  void changeHabits();

  std::mt19937_64& random() { return random_; }

 private:
  enum class Habit { EvenHanded, Preferences, NeverClears, Filler, Reopener };
  // A planned step: the action on the first of its controls that is visible when it is due
  // (dropped when none is); a choice takes a random row of that control.
  struct Step {
    Verb verb;
    std::vector<std::string> controls;
    std::string text;
  };

  Action onEditor(const form::WindowModel& editor);
  // The filler's next step: one whole class entry or mission entry at a time, by turns.
  std::optional<Action> planned(const form::WindowModel& editor);
  void planClass();
  void planMission();
  std::string typedText(const form::WindowModel& editor);
  std::string longText();
  double weight(const std::string& control);

  std::mt19937_64 random_;
  app::WindowId editor_;
  double longTexts_;
  std::unordered_map<std::string, double> weights_;
  Habit habit_ = Habit::EvenHanded;
  std::deque<Step> plan_;
  bool classNext_ = true;
  int episodes_ = 0;
};

// The actions as an event script, one step a line.
std::string toScript(const std::vector<Action>& actions);
std::string toScript(const Action& action);

}  // namespace random_use
