// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "app/program.h"

#include <algorithm>

#include "app/launcher.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"

namespace app {

Program::Program(form::Environment env, form::WindowHost* host) : env_(env), host_(host) {}

Program::~Program() = default;

void Program::start() {
  show(WindowId::Launcher);
}

std::unique_ptr<form::WindowModel> Program::create(WindowId id) {
  switch (id) {
    case WindowId::Launcher:
      return std::make_unique<Launcher>(env_, [this](WindowId w) { show(w); });
    case WindowId::Trigger:
      return std::make_unique<trigger::TriggerWindow>(env_);
    case WindowId::Team:
      return std::make_unique<team::TeamWindow>(env_);
  }
  return nullptr;
}

void Program::show(WindowId id) {
  auto& model = models_[slot(id)];
  std::erase(stacking_, id);
  stacking_.push_back(id);
  if (model) {
    if (host_) host_->windowRaised(*model);
    return;
  }
  model = create(id);
  model->load();
  if (host_) host_->windowOpened(*model);
}

void Program::close(WindowId id) {
  auto& model = models_[slot(id)];
  if (!model) return;
  // The host hears of the close with the window already gone from the open ones, so that it
  // can tell whether it was the last.
  std::erase(stacking_, id);
  if (host_) host_->windowClosed(*model);
  model.reset();
}

void Program::close(const form::WindowModel& window) {
  for (WindowId id : openWindows())
    if (model(id) == &window) return close(id);
}

form::WindowModel* Program::model(WindowId id) const {
  return models_[slot(id)].get();
}

std::vector<WindowId> Program::openWindows() const {
  std::vector<WindowId> open;
  for (WindowId id : {WindowId::Launcher, WindowId::Trigger, WindowId::Team})
    if (isOpen(id)) open.push_back(id);
  return open;
}

}  // namespace app
