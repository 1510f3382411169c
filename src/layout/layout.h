// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// A window's look, declared as data: the place and size of every control in twips, its font,
// colours and frame, the stacking order (earlier rows lie beneath later ones) and the tab order.
// The binding builds the widgets from these tables; the model declares the same names.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace layout {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
// The check strip's text: an error, a warning, and a line that the game reads as it stands.
inline constexpr Rgb kErrorText{255, 96, 96};
inline constexpr Rgb kWarningText{255, 224, 64};
inline constexpr Rgb kFineText{128, 224, 128};

enum class Font {
  Window,     // the window's default font
  SmallBold,  // "Arial" 6.75 point bold
  LargeBold,  // "Arial" 12 point bold
};

struct ControlLayout {
  std::string_view name = {};
  int left = 0;  // twips, from the client area
  int top = 0;
  int width = 0;
  int height = 0;
  Font font = Font::SmallBold;
  // nullopt keeps the platform's own look (command buttons).
  std::optional<Rgb> foreground = kWhite;
  std::optional<Rgb> background = kBlack;
  bool border = true;  // text boxes
  // A label that tells a state: its colour follows the tone the model gives it (form::Tone),
  // and screen readers hear every change of its text.
  bool status = false;
  bool alignRight = false;  // text boxes
  // Images: the built-in picture shown until a picture file takes its place (a resource path).
  std::string_view builtinPicture = {};
  // Shapes: a rectangle with a border and an optional solid fill.
  Rgb borderColour = kRed;
  int borderWidth = 2;
  std::optional<Rgb> fill = std::nullopt;
};

struct WindowLayout {
  std::string_view id = {};  // the model's id()
  Rgb background = kBlack;
  Rgb foreground = kWhite;
  std::span<const ControlLayout> controls = {};
  std::span<const std::string_view> tabOrder = {};
};

// The layouts of the three windows; nullptr for an unknown id.
const WindowLayout* layoutFor(std::string_view id);
// A control's row of a window's layout; nullptr for a name the layout does not place.
const ControlLayout* rowFor(const WindowLayout& layout, std::string_view control);

extern const WindowLayout kLauncherLayout;
extern const WindowLayout kTriggerLayout;
extern const WindowLayout kTeamLayout;

}  // namespace layout
