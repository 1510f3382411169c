// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Where a parameter value comes from and where it goes: the picker grid by parameter number and
// picker kind, the label of each parameter, and the four entry slots of the trigger line.

#include <array>
#include <string_view>

namespace trigger {

// Picker kinds as PendingParam element 2 records them.
enum PickerKind : int {
  kNoPicker = 0,
  kTyped = 1,  // the parameter's text box
  kHouse = 2,
  kBuilding = 3,
  kInfantry = 4,
  kVehicle = 5,
  kAircraft = 6,
  kShip = 7,
};

inline constexpr int kParameterCount = 3;
inline constexpr int kPickerKinds = 7;

// Row: picker kind 1..7; column: parameter number 1..3. The ship pickers run the other way.
inline constexpr std::array<std::array<std::string_view, kParameterCount>, kPickerKinds>
    kPickerGrid = {{
        {"Text3", "Text4", "Text5"},
        {"Combo6", "Combo11", "Combo16"},
        {"Combo7", "Combo12", "Combo17"},
        {"Combo8", "Combo13", "Combo18"},
        {"Combo9", "Combo14", "Combo19"},
        {"Combo10", "Combo15", "Combo20"},
        {"Combo23", "Combo22", "Combo21"},
    }};

inline constexpr std::array<std::string_view, kParameterCount> kParameterLabels = {
    "Label7", "Label8", "Label9"};

// "1. Parameter", "2. Parameter", "3.Parameter": each opens the typed box of its parameter.
inline constexpr std::array<std::string_view, kParameterCount> kParameterButtons = {
    "Command8", "Command9", "Command10"};

// The control of kind `kind` in the picker group of parameter `parameter`; empty when either
// is out of range.
constexpr std::string_view pickerFor(int parameter, int kind) {
  if (parameter < 1 || parameter > kParameterCount || kind < 1 || kind > kPickerKinds) return {};
  return kPickerGrid[static_cast<std::size_t>(kind - 1)][static_cast<std::size_t>(parameter - 1)];
}

constexpr std::string_view labelFor(int parameter) {
  if (parameter < 1 || parameter > kParameterCount) return {};
  return kParameterLabels[static_cast<std::size_t>(parameter - 1)];
}

// What an event or action asks for: its parameter and the picker it takes it from (the
// editor's column of the rows in game/trigger_rules.h).
struct ParameterEntry {
  int parameter = 0;  // 1..3, or 0 for none
  int kind = kNoPicker;
  // Written into the second parameter cell after the reset; empty for none.
  std::string_view presetSecond = {};
};

// One of the four places of the trigger line that the insert rows fill.
struct EntrySlot {
  bool event;  // an event slot (two parameters) or an action slot (three)
  std::string_view combo;
  std::string_view insertButton;
  std::string_view label;
  int numberCell;
  int parameters;  // the slot's parameter cells follow its number cell
};

inline constexpr std::array<EntrySlot, 4> kEntrySlots = {{
    {true, "Combo2", "Command3", "Label3", 7, 2},
    {true, "Combo3", "Command4", "Label4", 10, 2},
    {false, "Combo4", "Command6", "Label5", 13, 3},
    {false, "Combo5", "Command5", "Label6", 17, 3},
}};

// The cell that receives parameter `parameter` of entry slot `slot` (both from 1), or 0 when the
// slot has no such parameter.
constexpr int targetCell(int slot, int parameter) {
  if (slot < 1 || slot > static_cast<int>(kEntrySlots.size())) return 0;
  const EntrySlot& s = kEntrySlots[static_cast<std::size_t>(slot - 1)];
  if (parameter < 1 || parameter > s.parameters) return 0;
  return s.numberCell + parameter;
}

}  // namespace trigger
