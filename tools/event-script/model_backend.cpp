// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "model_backend.h"

#include <map>
#include <memory>

#include "form/typed_text.h"
#include "form/user_actions.h"
#include "layout/layout.h"
#include "layout/stacking.h"

namespace script {

namespace {

// Runs script steps on the window models directly, with no widgets behind them. An action step
// looks up the window's model in the running program and hands the step to the form's user actions
// or, for the line box, to the model's own handlers. Most steps then record whether the line box
// is left wholly selected, which is what a later paste reads to tell an opening from an edit. The
// queries read the same models back. start must come first, because the model lookup dereferences
// the program it creates.
class ModelBackend final : public Backend {
 public:
  void start(form::Environment env) override {
    program_ = std::make_unique<app::Program>(env);
    program_->start();
  }

  app::Program& program() override { return *program_; }

  void click(app::WindowId window, std::string_view control) override {
    form::click(model(window), control);
    // True only counts when the click left the focus in the line box, since noteSelection checks
    // the focus itself. A paste right after such a click replaces the whole line.
    noteSelection(window, true);
  }

  void move(app::WindowId window, std::string_view control) override {
    form::move(model(window), control);
  }

  void type(app::WindowId window, std::string_view control, const std::string& text) override {
    form::type(model(window), control, text);
    // Typing leaves nothing selected, so a paste that follows is added to the typed text instead
    // of opening a new line.
    noteSelection(window, false);
  }

  void choose(app::WindowId window, std::string_view control, int row) override {
    form::choose(model(window), control, row);
    noteSelection(window, false);
  }

  void paste(app::WindowId window, std::string_view control, const std::string& text) override {
    form::WindowModel& m = model(window);
    if (control != m.lineBox()) {
      form::type(m, control, text);
      noteSelection(window, false);
      return;
    }
    // Over the whole text the paste opens the line; anywhere else it is an edit of the box.
    const bool whole = lineSelected_[window] || m.window().text(control).empty();
    // The focus moves before the handler runs, as it would for a user. noteSelection below also
    // needs it: with the focus elsewhere it would record false even after a whole paste.
    m.window().setFocus(control);
    if (whole) {
      m.pasteLine(form::capTyped(text));
    } else {
      // With nothing selected the paste goes at the end: "ab" in the box and "c" pasted gives
      // "abc". capTyped gets the joined text, so what the box already held counts as well.
      m.editLine(form::capTyped(m.window().text(control) + text));
    }
    noteSelection(window, whole);
  }

  void key(app::WindowId window, std::string_view control, std::string_view key) override {
    form::WindowModel& m = model(window);
    // These keys have handlers for the line box alone. For another control the step returns before
    // it touches the focus or the selection record.
    if (control != m.lineBox()) return;
    m.window().setFocus(control);
    if (key == "Return") m.takeLine();
    if (key == "Escape") m.restoreLine();
    // Ctrl+Z undoes an opening; otherwise the box's own undo of typing, which the scripts leave
    // to the widgets.
    if (key == "Ctrl+Z") m.undoOpen();
    noteSelection(window, true);
  }

  void tab(app::WindowId window, std::string_view control) override {
    form::WindowModel& m = model(window);
    // A control that already holds the focus gets no second focus action, just as a real Tab could
    // not arrive there again.
    if (m.window().focus() != control) form::focusByUser(m, control);
    noteSelection(window, true);
  }

  void key(app::WindowId window, form::Key key) override {
    form::WindowModel& m = model(window);
    const layout::WindowLayout* layout = layout::layoutFor(m.id());
    // A window without a layout table gets an empty tab order.
    form::press(m, layout == nullptr ? form::TabOrder{} : layout->tabOrder, key);
  }

  void close(app::WindowId window) override { program_->close(window); }

  void activate(app::WindowId /*window*/) override {}

  std::string text(app::WindowId window, std::string_view control) override {
    return model(window).window().text(control);
  }

  bool shown(app::WindowId window, std::string_view control) override {
    return model(window).window().isVisible(control);
  }

  int selectedRow(app::WindowId window, std::string_view control) override {
    return model(window).window().selectedRow(control);
  }

  int rowCount(app::WindowId window, std::string_view control) override {
    return static_cast<int>(model(window).window().control(control).rows.size());
  }

  std::string item(app::WindowId window, std::string_view control, int row) override {
    const auto& rows = model(window).window().control(control).rows;
    // A row outside the list gives an empty string, the same text as an empty row, so a caller who
    // must tell them apart checks rowCount first.
    if (row < 0 || row >= static_cast<int>(rows.size())) return {};
    return rows[static_cast<std::size_t>(row)];
  }

  int value(app::WindowId window, std::string_view control) override {
    return model(window).window().value(control);
  }

  std::string focus(app::WindowId window) override { return model(window).window().focus(); }

  std::string picture(app::WindowId window, std::string_view control) override {
    const std::string& file = model(window).window().control(control).picture;
    return file.empty() ? "builtin" : file;
  }

  std::vector<app::WindowId> openWindows() override { return program_->openWindows(); }

  // The result is empty in three cases: the window has no layout, the control has no row in it, or
  // nothing lies at the row's centre. The runner reports them alike as a control that cannot be
  // reached.
  std::string topAt(app::WindowId window, std::string_view control) override {
    const form::WindowModel& m = model(window);
    const layout::WindowLayout* layout = layout::layoutFor(m.id());
    const layout::ControlLayout* row =
        layout == nullptr ? nullptr : layout::rowFor(*layout, control);
    if (row == nullptr) return {};
    const layout::ControlLayout* top =
        layout::topControlAt(*layout, m.window(), layout::centreOf(*row));
    return top == nullptr ? std::string() : std::string(top->name);
  }

 private:
  // The window must have a model. The runner looks up the same model before a step that names a
  // control.
  form::WindowModel& model(app::WindowId window) { return *program_->model(window); }
  // After a step, whether the line box of a window holds the focus with its whole text
  // selected, as the binding leaves it after every handler and the toolkit after a Tab.
  void noteSelection(app::WindowId window, bool whole) {
    const form::WindowModel& m = model(window);
    lineSelected_[window] = whole && !m.lineBox().empty() && m.window().focus() == m.lineBox();
  }

  std::unique_ptr<app::Program> program_;
  // Read with operator[], so a window without an entry counts as not selected.
  std::map<app::WindowId, bool> lineSelected_;
};

}  // namespace

std::unique_ptr<Backend> makeModelBackend() {
  return std::make_unique<ModelBackend>();
}

}  // namespace script
