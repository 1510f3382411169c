// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/screen_environment.h"

#include <QGuiApplication>
#include <QScreen>

#include "layout/twips.h"

namespace ui {

form::Environment screenEnvironment(form::PictureSource* pictures) {
  form::Environment env;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    env.screenWidth = screen->geometry().width() * layout::kTwipsPerPixel;
    env.screenHeight = screen->geometry().height() * layout::kTwipsPerPixel;
  }
  env.pictures = pictures;
  return env;
}

}  // namespace ui
