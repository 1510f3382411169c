// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace ui {

QIcon programIcon() {
  // Named as a PNG, the picture is read by Qt's own PNG reader; left to guess, Qt would first
  // load every image format plugin to ask whether it knows the file, which costs the start-up
  // several milliseconds.
  QImageReader reader(QStringLiteral(":/pictures/icon.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace ui
