// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The head both editors share: the name row (New Name, the name box and its label), the house
// row (Country Applied and the house list), the line box with its check strip below all else,
// the Clear button, and the banner with its hover strips. Each editor places these rows in its
// own declaration and layout; EditorModel (editor_model.h) holds what the head does alike.

#include <string_view>

#include "form/control.h"
#include "game/check_strip.h"
#include "line/banner_pictures.h"
#include "line/display.h"

namespace opening {

// The head's names; each editor's names.h takes them all.
namespace head {

inline constexpr std::string_view kNameBox = "Text1";
inline constexpr std::string_view kNameLabel = "Label1";
// Both editors show their line in the box the display steps write.
using line::kLineBox;
// What the game will read of the line (game/check_strip.h), below all else.
inline constexpr std::string_view kGameCheck = line::kCheckStrip;
inline constexpr std::string_view kHouseBox = "Combo1";
inline constexpr std::string_view kNewNameButton = "Command1";
inline constexpr std::string_view kCountryButton = "Add1";
inline constexpr std::string_view kClearButton = "Command2";
// The banner's pictures and hover strips (line/banner_pictures.h).
using line::kBannerImage;
using line::kLeftCornerImage;
using line::kLeftStrip;
using line::kRightCornerImage;
using line::kRightStrip;

}  // namespace head

using namespace head;

// The head's controls as both editors declare them.
inline constexpr form::ControlSpec kNewNameRow{kNewNameButton, form::Kind::Button, "New Name"};
inline constexpr form::ControlSpec kNameBoxRow{kNameBox, form::Kind::TextBox, kNameBox};
inline constexpr form::ControlSpec kLineBoxRow{kLineBox, form::Kind::TextBox, kLineBox};
inline constexpr form::ControlSpec kGameCheckRow{kGameCheck, form::Kind::Label, game::kNoLineStrip};
inline constexpr form::ControlSpec kCountryRow{kCountryButton, form::Kind::Button,
                                               "Country Applied"};
inline constexpr form::ControlSpec kHouseBoxRow{kHouseBox, form::Kind::Combo, kHouseBox};

}  // namespace opening
