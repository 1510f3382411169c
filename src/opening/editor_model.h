// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What both editors hold and do alike beside their own controls: the record's cells, the line
// shown in the head's line box, the window's own variables, the banner with its hover strips,
// the head's rows of the handler table, and the undo of an opening, which puts back the
// window, the cells, the line and the variables. An editor derives from
// EditorModel<Editor, Variables>, makes it a friend (the head's rows name the editor's own
// newName, countryApplied and clear), and supplies the rest that OpenableModel asks for.

#include <array>
#include <string>
#include <utility>

#include "form/handler_table.h"
#include "form/window_declaration.h"
#include "line/banner_pictures.h"
#include "line/cells.h"
#include "opening/editor_head.h"
#include "opening/openable_model.h"

namespace opening {

// What the undo of an opening puts back.
template <class Variables>
struct EditorState {
  form::Window window;
  line::Cells cells;
  std::string lineText;
  Variables variables;
};

template <class Editor, class Variables>
class EditorModel : public OpenableModel<Editor, EditorState<Variables>> {
 public:
  int cellCount() const override { return cells_.count(); }
  std::string cell(int index) const override { return cells_[index]; }

  // For OpenableModel.
  const std::string& lineText() const { return lineText_; }
  EditorState<Variables> saveState() const { return {this->window(), cells_, lineText_, vars_}; }
  void restoreState(const EditorState<Variables>& saved) {
    this->window().restore(saved.window);
    cells_ = saved.cells;
    lineText_ = saved.lineText;
    vars_ = saved.variables;
  }

 protected:
  // The left corner's picture is the one the editors differ in (line/banner_pictures.h).
  EditorModel(const form::WindowDeclaration& declaration, form::Environment env, int cellCount,
              std::string leftCornerFile)
      : OpenableModel<Editor, EditorState<Variables>>(declaration, env),
        cells_(cellCount),
        pictures_(std::move(leftCornerFile)) {}

  // The rows each editor's handler table begins with: the head's buttons, each editor's own
  // handler, and the hover strips, the same in both.
  static constexpr std::array<form::HandlerRow<Editor>, 5> headHandlers() {
    using form::Event;
    return {{
        {kNewNameButton, Event::Click, &Editor::newName},
        {kCountryButton, Event::Click, &Editor::countryApplied},
        {kClearButton, Event::Click, &Editor::clear},
        {kRightStrip, Event::MouseMove, &EditorModel::rightStripMove},
        {kLeftStrip, Event::MouseMove, &EditorModel::leftStripMove},
    }};
  }

  // The banner's share of the Load.
  void loadPictures() { pictures_.load(this->window(), this->environment().pictures); }

  line::Cells cells_;
  std::string lineText_;
  Variables vars_{};

 private:
  void rightStripMove() { pictures_.showRightStrip(this->window()); }
  void leftStripMove() { pictures_.showLeftStrip(this->window()); }

  line::BannerPictures pictures_;
};

}  // namespace opening
