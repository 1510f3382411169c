// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// Ctrl+C copies an editor's line from anywhere in the window: from a button, an option, a check
// box, or a box or list whose text has no selection. A box with selected text keeps its own
// Ctrl+C.

class QEvent;
class QLineEdit;
class QObject;

namespace ui {

// Whether the event is the platform's Copy key pressed on a control with no text selection of
// its own, so that it copies the line instead.
bool copiesTheLine(const QObject* control, const QEvent* event);
// Puts the line box's whole text on the clipboard.
void copyLine(const QLineEdit& lineBox);

}  // namespace ui
