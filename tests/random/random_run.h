// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Runs a random user against a program, episode after episode, and checks the line after
// every action. The same run drives the plain models or the real widgets.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "random_user.h"

namespace random_use {

// One program under test, from its start: how to act on it and what the user sees of it.
class Session {
 public:
  virtual ~Session() = default;
  virtual app::Program& program() = 0;
  // Does what the user does; returns why the user could not, or nothing.
  virtual std::string apply(const Action& action) = 0;
  virtual std::string lineBox(app::WindowId editor) = 0;
  virtual std::string focus(app::WindowId editor) = 0;
  // What the screen shows differently from the model (nothing for the model alone).
  virtual std::vector<std::string> screenFaults(app::WindowId) { return {}; }
};

struct RunPlan {
  RunPlan(app::WindowId e, std::uint64_t s, long n) : editor(e), seed(s), actions(n) {}

  app::WindowId editor = app::WindowId::Trigger;
  std::uint64_t seed = 1;
  long actions = 0;
  int shortestEpisode = 1000;
  int longestEpisode = 20000;
  double longTexts = 0.3;  // typed texts in a thousand that are long
};

// How far the run reached, to tell that it went to the ends of the record.
struct Reach {
  long actions = 0;
  int episodes = 0;
  int longestLine = 0;         // cells
  long maxClasses = 0;         // team
  long maxMissions = 0;        // team
  long typedBytes = 0;         // the longest text typed
  long linesAtTheEnd = 0;      // actions after which the team line reached cell 99 or 100
  long mixedFull = 0;          // team: the most classes and as many missions in one record
  long classRefusals = 0;      // team: presses of an armed class entry that inserted nothing
  long insertsPastTheEnd = 0;  // team: Insert Command with the mission's cells past cell 100
  long addsPastTheEnd = 0;     // team: Add with the argument's cell past cell 100
  long reopens = 0;            // the editor opened again after it was closed
};

struct RunResult {
  std::string failure;  // empty when every check held
  Reach reach;
};

RunResult runRandomUse(const RunPlan& plan, const std::function<std::unique_ptr<Session>()>& start);

// The plain models, acted on as the toolkit would.
std::unique_ptr<Session> modelSession();

std::string describe(const Reach& reach);

}  // namespace random_use
