// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A control of a window as the models see it: its kind and every property a user can observe.

#include <string>
#include <string_view>
#include <vector>

namespace form {

enum class Kind { Button, TextBox, Combo, Option, Check, Label, Image, Shape };

// How a label that tells a state reads: its colour, set by the model beside the words that say
// the same for those who do not see the colour.
enum class Tone { Fine, Warning, Error };

// How a model declares a control once: name, kind, design text, design visibility.
struct ControlSpec {
  std::string_view name;
  Kind kind;
  std::string_view text = {};
  bool visible = true;
  bool readOnly = false;
  // A box the user cannot see (its text in its background's colour, or covered whole) takes no
  // Tab stop and no click focus.
  bool unseen = false;
};

struct Control {
  std::string name;
  Kind kind = Kind::Label;
  std::string text;               // caption of a button, label, option or check box; text of a box
  std::vector<std::string> rows;  // combo box rows
  int selected = -1;              // combo box: selected row, -1 for none
  int value = 0;                  // check box: 0 or 1; option button: 1 when chosen
  bool visible = true;
  bool readOnly = false;
  bool unseen = false;     // see ControlSpec
  std::string picture;     // image: the file its picture came from; empty for the built-in picture
  std::string toolTip;     // shown when the pointer rests on the control; empty for none
  Tone tone = Tone::Fine;  // a label that tells a state (layout::ControlLayout::status)
  // Stacking: 0 keeps the control at its place in the window's layout; a control that a handler
  // has shown lies above every control with a lower number (see Window::show).
  int raised = 0;
};

// Whether a control of this kind takes the keyboard focus when the user acts on it.
bool takesFocus(Kind kind);
// Whether this control does: of such a kind, and one the user can see.
bool takesFocus(const Control& control);

}  // namespace form
