// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What an editor does with its line box's own text, the same in both editors: a paste that
// replaced the whole text opens it as the line; any other edit leaves the box edited until
// Return opens its text or Escape puts the line back; the undo right after an opening puts
// the editor back as it was. The editor supplies the reading and showing of a line:
//   static constexpr game::LineKind kLineKind;   // how the game reads its lines
//   static Opening readLine(std::string_view text);
//   void showOpened(const OpenedLine& line);     // the state of that line, composed
//   State saveState() const;  void restoreState(const State& saved);
//   const std::string& lineText() const;         // the line shown
// and calls showCheck() whenever it shows its line in the box.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "form/handler_table.h"
#include "game/check_strip.h"
#include "line/display.h"
#include "opening/line_shapes.h"
#include "opening/whole_line.h"

namespace opening {

template <class Model, class State>
class OpenableModel : public form::TabledModel<Model> {
 public:
  using form::TabledModel<Model>::TabledModel;

  bool handle(std::string_view control, form::Event event) override {
    // Only right after an opening does the undo put the editor back.
    if (event == form::Event::Click) beforeOpen_.reset();
    return form::TabledModel<Model>::handle(control, event);
  }
  void pasteLine(std::string text) override { open(std::move(text)); }
  void editLine(std::string text) override {
    beforeOpen_.reset();
    edited_ = true;
    showStrip(editedStrip(text));
    this->window().setText(line::kLineBox, std::move(text));
  }
  void takeLine() override {
    if (edited_) open(this->window().text(line::kLineBox));
  }
  void restoreLine() override {
    if (!edited_) return;
    this->window().setText(line::kLineBox, self().lineText());
    showCheck();
    this->window().setFocus(line::kLineBox);
  }
  bool canUndoOpen() const override { return beforeOpen_.has_value(); }
  bool undoOpen() override {
    if (!beforeOpen_) return false;
    self().restoreState(beforeOpen_->state);
    edited_ = beforeOpen_->edited;
    beforeOpen_.reset();
    return true;
  }

 protected:
  // The box shows the line again, and the check strip what the game will read of it; the box is
  // no longer edited.
  void showCheck() {
    game::CheckStrip strip = game::checkStrip(Model::kLineKind, self().lineText());
    this->window().setText(line::kCheckStrip, std::move(strip.text));
    form::Control& c = this->window().control(line::kCheckStrip);
    c.toolTip = std::move(strip.toolTip);
    c.tone = !strip.severity                            ? form::Tone::Fine
             : *strip.severity == game::Severity::Error ? form::Tone::Error
                                                        : form::Tone::Warning;
    edited_ = false;
  }

 private:
  struct Before {
    State state;
    bool edited;
  };

  Model& self() { return static_cast<Model&>(*this); }

  void showStrip(std::string text) {
    form::Control& strip = this->window().control(line::kCheckStrip);
    strip.toolTip = text;
    strip.text = std::move(text);
    strip.tone = form::Tone::Fine;
  }

  void open(std::string text) {
    const Opening opening = Model::readLine(text);
    this->window().setFocus(line::kLineBox);
    if (!opening.line) {
      // The record stays as it is; the box keeps the text, which Escape replaces.
      beforeOpen_.reset();
      edited_ = true;
      showStrip(refusedStrip(text, opening.refusal));
      this->window().setText(line::kLineBox, std::move(text));
      return;
    }
    Before before{self().saveState(), edited_};
    self().showOpened(*opening.line);
    beforeOpen_ = std::move(before);
  }

  std::optional<Before> beforeOpen_;
  bool edited_ = false;
};

}  // namespace opening
