// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "random_user.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "inspection/model_state.h"

namespace random_use {

namespace {

// What users type: nothing, blanks, separators of the line itself, numbers of every size,
// letters of other scripts (two-, three- and four-byte UTF-8, a combining accent, right to
// left), and the quote and backslash of the script language.
constexpr std::array<std::string_view, 34> kPieces = {" ",
                                                      "  ",
                                                      ",",
                                                      ":",
                                                      ",0",
                                                      ":A",
                                                      "0",
                                                      "1",
                                                      "5",
                                                      "-1",
                                                      "42",
                                                      "07",
                                                      "65536",
                                                      "99999999999999999999",
                                                      "1,2",
                                                      "a:b",
                                                      "Name",
                                                      "E2",
                                                      "1TNK",
                                                      "=",
                                                      "#",
                                                      "\"",
                                                      "\\",
                                                      "x",
                                                      "\xc3\xa4" /* ä */,
                                                      "\xc3\x9c" /* Ü */,
                                                      "\xe6\x97\xa5\xe6\x9c\xac" /* 日本 */,
                                                      "\xf0\x9f\x99\x82" /* 🙂 */,
                                                      "e\xcc\x81" /* e + combining acute */,
                                                      "\xd7\xa9\xd7\x9c" /* שלום, in part */,
                                                      "\xe2\x82\xac" /* € */,
                                                      "-",
                                                      ".5",
                                                      "%"};

constexpr std::size_t kMebibyte = std::size_t{1} << 20;

bool takesClicks(form::Kind kind) {
  return kind == form::Kind::Button || kind == form::Kind::Option || kind == form::Kind::Check;
}

std::string_view launcherButton(app::WindowId editor) {
  return editor == app::WindowId::Trigger ? "Command1" : "Command2";
}

}  // namespace

RandomUser::RandomUser(std::uint64_t seed, app::WindowId editor, double longTexts)
    : random_(seed), editor_(editor), longTexts_(longTexts) {}

void RandomUser::changeHabits() {
  // Now and then an even-handed user, otherwise one with strong habits, drawn afresh for each
  // control as it is first met.
  // A user who never clears keeps building until the record is full.
  weights_.clear();
  plan_.clear();
  // The second and third episodes have a purpose, so that every run of a few episodes has both.
  const int episode = episodes_++;
  const int kind = episode == 1   ? 4
                   : episode == 2 ? 5
                                  : std::uniform_int_distribution<int>(0, 5)(random_);
  habit_ = kind == 0   ? Habit::EvenHanded
           : kind <= 2 ? Habit::Preferences
           : kind == 3 ? Habit::NeverClears
           : kind == 4 ? Habit::Filler
                       : Habit::Reopener;
  // Only the team record has classes and missions to fill.
  if (habit_ == Habit::Filler && editor_ != app::WindowId::Team) habit_ = Habit::Preferences;
  if (habit_ == Habit::NeverClears || habit_ == Habit::Filler) weights_.emplace("Command2", 0.0);
}

double RandomUser::weight(const std::string& control) {
  if (habit_ == Habit::EvenHanded) return 1.0;
  auto [it, fresh] = weights_.try_emplace(control, 1.0);
  if (fresh) it->second = std::exp(std::uniform_real_distribution<double>(-4.0, 4.0)(random_));
  return it->second;
}

Action RandomUser::next(const app::Program& program) {
  const form::WindowModel* editor = program.model(editor_);
  if (editor == nullptr)
    return Action{Verb::Click, app::WindowId::Launcher, std::string(launcherButton(editor_))};
  std::uniform_int_distribution<int> rare(0, 19999);
  const int roll = rare(random_);
  // The reopener closes the editor every hundred actions or so.
  if (roll == 0 || (habit_ == Habit::Reopener && roll < 200)) return Action{Verb::Close, editor_};
  if (roll < 10)
    return Action{Verb::Click, app::WindowId::Launcher, std::string(launcherButton(editor_))};
  if (habit_ == Habit::Filler && std::uniform_int_distribution<int>(0, 9)(random_) != 0)
    if (std::optional<Action> step = planned(*editor)) return *step;
  return onEditor(*editor);
}

void RandomUser::planClass() {
  // A category button shows its list and the count box; the pointer over the box arms the
  // entry; the same button again inserts the class.
  static const std::array<std::string_view, 4> kCategories = {"Command4", "Command5", "Command10",
                                                              "Command6"};
  const std::string category(
      kCategories[std::uniform_int_distribution<std::size_t>(0, kCategories.size() - 1)(random_)]);
  plan_.push_back({Verb::Click, {category}, {}});
  plan_.push_back({Verb::Choose, {"Combo18", "Combo19", "Combo20", "Combo21"}, {}});
  plan_.push_back({Verb::Move, {"Text8"}, {}});
  plan_.push_back(
      {Verb::Type, {"Text8"}, std::to_string(std::uniform_int_distribution<int>(1, 30)(random_))});
  plan_.push_back({Verb::Click, {category}, {}});
}

void RandomUser::planMission() {
  plan_.push_back({Verb::Choose, {"Combo24"}, {}});
  plan_.push_back({Verb::Click, {"Command3"}, {}});
  plan_.push_back({Verb::Choose, {"Combo2"}, {}});
  plan_.push_back(
      {Verb::Type, {"Text9"}, std::to_string(std::uniform_int_distribution<int>(0, 99)(random_))});
  plan_.push_back({Verb::Click, {"Command7"}, {}});
}

std::optional<Action> RandomUser::planned(const form::WindowModel& editor) {
  const form::Window& w = editor.window();
  for (int refills = 0; refills < 2; ++refills) {
    while (!plan_.empty()) {
      const Step step = plan_.front();
      plan_.pop_front();
      for (const std::string& name : step.controls) {
        if (!w.has(name) || !w.control(name).visible) continue;
        Action a{step.verb, editor_, name};
        a.text = step.text;
        if (step.verb == Verb::Choose) {
          const auto rows = static_cast<int>(w.control(name).rows.size());
          if (rows == 0) break;
          a.row = std::uniform_int_distribution<int>(0, rows - 1)(random_);
        }
        return a;
      }
    }
    // Past the record's end the presses are refused; after a few of them, start again.
    const auto last = inspection::variable(editor, "LastCell");
    if (last && !last->empty() && last->front() >= 95 &&
        std::uniform_int_distribution<int>(0, 11)(random_) == 0)
      plan_.push_back({Verb::Click, {"Command2"}, {}});
    if (classNext_)
      planClass();
    else
      planMission();
    classNext_ = !classNext_;
  }
  return std::nullopt;
}

Action RandomUser::onEditor(const form::WindowModel& editor) {
  const form::Window& w = editor.window();
  std::vector<const form::Control*> visible;
  std::vector<double> weights;
  for (const form::Control& c : w.controls()) {
    if (!c.visible) continue;
    visible.push_back(&c);
    weights.push_back(weight(c.name));
  }
  const form::Control& c =
      *visible[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(random_)];
  std::uniform_int_distribution<int> percent(0, 99);
  const int p = percent(random_);
  Action a{Verb::Move, editor_, c.name};
  if (takesClicks(c.kind)) {
    if (p < 88) a.verb = Verb::Click;
  } else if (c.kind == form::Kind::TextBox) {
    // Nobody types into a box that takes no focus.
    if (!c.readOnly && form::takesFocus(c) && p < 60) {
      a.verb = Verb::Type;
      a.text = typedText(editor);
    }
  } else if (c.kind == form::Kind::Combo) {
    if (p < 55 && !c.rows.empty()) {
      a.verb = Verb::Choose;
      a.row = std::uniform_int_distribution<int>(0, static_cast<int>(c.rows.size()) - 1)(random_);
    } else if (p < 85) {
      a.verb = Verb::Type;
      a.text = typedText(editor);
    }
  }
  return a;
}

std::string RandomUser::typedText(const form::WindowModel& editor) {
  std::uniform_int_distribution<int> permille(0, 999);
  const int p = permille(random_);
  if (p < 80) return {};
  if (p < 150) return std::string(static_cast<std::size_t>(1 + p % 3), ' ');
  if (p < 250) {
    // The exact text of some row of some list: typing it selects that row.
    std::vector<const std::string*> rows;
    for (const form::Control& c : editor.window().controls())
      for (const std::string& row : c.rows) rows.push_back(&row);
    if (!rows.empty())
      return *rows[std::uniform_int_distribution<std::size_t>(0, rows.size() - 1)(random_)];
  }
  if (std::uniform_real_distribution<double>(0, 1000)(random_) < longTexts_) return longText();
  std::string text;
  const int pieces = std::uniform_int_distribution<int>(1, 8)(random_);
  for (int i = 0; i < pieces; ++i)
    text += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random_)];
  return text;
}

std::string RandomUser::longText() {
  // Up to a mebibyte, often exactly one; any length between is as likely on a log scale.
  std::size_t size = kMebibyte;
  if (std::uniform_int_distribution<int>(0, 2)(random_) != 0)
    size = static_cast<std::size_t>(
        std::exp2(std::uniform_real_distribution<double>(8.0, 20.0)(random_)));
  std::string pattern;
  for (int i = 0; i < 6; ++i)
    pattern += kPieces[std::uniform_int_distribution<std::size_t>(0, kPieces.size() - 1)(random_)];
  std::string text;
  text.reserve(size);
  while (text.size() + pattern.size() <= size) text += pattern;
  text.append(size - text.size(), 'x');  // whole characters only, and the exact size
  return text;
}

std::string toScript(const Action& a) {
  const auto quoted = [](const std::string& text) {
    std::string q = "\"";
    for (char ch : text) {
      if (ch == '"' || ch == '\\') q += '\\';
      q += ch;
    }
    return q + '"';
  };
  switch (a.verb) {
    case Verb::Click:
      return "click " + a.control;
    case Verb::Move:
      return "move " + a.control;
    case Verb::Type:
      return "type " + a.control + " " + quoted(a.text);
    case Verb::Choose:
      return "choose " + a.control + " " + std::to_string(a.row);
    case Verb::Close:
      return "close";
  }
  return {};
}

std::string toScript(const std::vector<Action>& actions) {
  std::string script;
  app::WindowId current = app::WindowId::Launcher;
  bool first = true;
  for (const Action& a : actions) {
    if (first || a.window != current) {
      script += "window " + std::string(app::name(a.window)) + "\n";
      current = a.window;
      first = false;
    }
    script += toScript(a) + "\n";
  }
  return script;
}

}  // namespace random_use
