// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#pragma once
// What the window models need of the machine, read from the primary screen.

#include "form/picture_source.h"

namespace ui {

// The primary screen's size in twips, and the pictures' source.
form::Environment screenEnvironment(form::PictureSource* pictures);

}  // namespace ui
