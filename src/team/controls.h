// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Every control of the team window, declared once: name, kind, design text, design visibility
// and the read-only boxes. The layout table in ui/ gives the same names their place and look.

#include <array>
#include <string>
#include <string_view>

#include "form/control.h"
#include "form/window.h"

namespace team {

// The design's 5430 twips high, and the check strip below.
inline constexpr form::Size kOuterSize{9225, 5790};
inline constexpr double kDesignLeft = 1890;
inline constexpr double kDesignTop = 2190;

extern const std::array<form::ControlSpec, 55> kControls;

// "Ver 1.2 of Korvane <address> Please write if you find any bugs !"
std::string windowCaption();

}  // namespace team
