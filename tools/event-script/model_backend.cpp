// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "model_backend.h"

#include "form/typed_text.h"
#include "form/user_actions.h"
#include "layout/layout.h"
#include "layout/stacking.h"

namespace script {

void ModelBackend::start(form::Environment env) {
  program_ = std::make_unique<app::Program>(env);
  program_->start();
}

void ModelBackend::noteSelection(app::WindowId window, bool whole) {
  const form::WindowModel& m = model(window);
  lineSelected_[window] = whole && !m.lineBox().empty() && m.window().focus() == m.lineBox();
}

void ModelBackend::click(app::WindowId window, std::string_view control) {
  form::click(model(window), control);
  noteSelection(window, true);
}

void ModelBackend::move(app::WindowId window, std::string_view control) {
  form::move(model(window), control);
}

void ModelBackend::type(app::WindowId window, std::string_view control, const std::string& text) {
  form::type(model(window), control, text);
  noteSelection(window, false);
}

void ModelBackend::choose(app::WindowId window, std::string_view control, int row) {
  form::choose(model(window), control, row);
  noteSelection(window, false);
}

void ModelBackend::paste(app::WindowId window, std::string_view control, const std::string& text) {
  form::WindowModel& m = model(window);
  if (control != m.lineBox()) {
    form::type(m, control, text);
    noteSelection(window, false);
    return;
  }
  // Over the whole text the paste opens the line; anywhere else it is an edit of the box.
  const bool whole = lineSelected_[window] || m.window().text(control).empty();
  m.window().setFocus(control);
  if (whole) {
    m.pasteLine(form::capTyped(text));
  } else {
    m.editLine(form::capTyped(m.window().text(control) + text));
  }
  noteSelection(window, whole);
}

void ModelBackend::key(app::WindowId window, std::string_view control, std::string_view key) {
  form::WindowModel& m = model(window);
  if (control != m.lineBox()) return;
  m.window().setFocus(control);
  if (key == "Return") m.takeLine();
  if (key == "Escape") m.restoreLine();
  // Ctrl+Z undoes an opening; otherwise the box's own undo of typing, which the scripts leave
  // to the widgets.
  if (key == "Ctrl+Z") m.undoOpen();
  noteSelection(window, true);
}

void ModelBackend::tab(app::WindowId window, std::string_view control) {
  form::WindowModel& m = model(window);
  if (m.window().focus() != control) form::focusByUser(m, control);
  noteSelection(window, true);
}

void ModelBackend::key(app::WindowId window, form::Key key) {
  form::WindowModel& m = model(window);
  const layout::WindowLayout* layout = layout::layoutFor(m.id());
  form::press(m, layout == nullptr ? form::TabOrder{} : layout->tabOrder, key);
}

void ModelBackend::close(app::WindowId window) {
  program_->close(window);
}

std::string ModelBackend::text(app::WindowId window, std::string_view control) {
  return model(window).window().text(control);
}

bool ModelBackend::shown(app::WindowId window, std::string_view control) {
  return model(window).window().isVisible(control);
}

int ModelBackend::selectedRow(app::WindowId window, std::string_view control) {
  return model(window).window().selectedRow(control);
}

int ModelBackend::rowCount(app::WindowId window, std::string_view control) {
  return static_cast<int>(model(window).window().control(control).rows.size());
}

std::string ModelBackend::item(app::WindowId window, std::string_view control, int row) {
  const auto& rows = model(window).window().control(control).rows;
  if (row < 0 || row >= static_cast<int>(rows.size())) return {};
  return rows[static_cast<std::size_t>(row)];
}

int ModelBackend::value(app::WindowId window, std::string_view control) {
  return model(window).window().value(control);
}

std::string ModelBackend::focus(app::WindowId window) {
  return model(window).window().focus();
}

std::string ModelBackend::picture(app::WindowId window, std::string_view control) {
  const std::string& file = model(window).window().control(control).picture;
  return file.empty() ? "builtin" : file;
}

std::vector<app::WindowId> ModelBackend::openWindows() {
  return program_->openWindows();
}

std::string ModelBackend::topAt(app::WindowId window, std::string_view control) {
  const form::WindowModel& m = model(window);
  const layout::WindowLayout* layout = layout::layoutFor(m.id());
  const layout::ControlLayout* row = layout == nullptr ? nullptr : layout::rowFor(*layout, control);
  if (row == nullptr) return {};
  const layout::ControlLayout* top =
      layout::topControlAt(*layout, m.window(), layout::centreOf(*row));
  return top == nullptr ? std::string() : std::string(top->name);
}

}  // namespace script
