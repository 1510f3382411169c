// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// The faces of command buttons, drawn once for each look and shared. The style draws a face
// into a picture of its own before it puts it on the button, and a window has many buttons of
// the same size; Qt's own cache of those pictures is switched off (WindowSet), since it keys
// them by the identity of each widget's palette. Here a face is known by what it shows.

#include <QPainter>
#include <QStyleOptionButton>
#include <QWidget>

namespace ui {

// Draws the face (bevel) of a push button as `widget`'s style would, from the shared faces.
void drawButtonFace(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget);

}  // namespace ui
