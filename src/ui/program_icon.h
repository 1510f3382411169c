// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The window icon of every window of the program.

#include <QIcon>

namespace ui {

// Drawn by scripts/draw_pictures.py (assets/icon.png) and compiled into the program.
QIcon programIcon();

}  // namespace ui
