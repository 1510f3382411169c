// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/program_icon.h"

#include <QImageReader>
#include <QPixmap>

namespace ui {

QIcon programIcon() {
  // Read by Qt's own PNG reader alone: left to detect the format, Qt would first load every
  // image format plugin to offer it the file.
  QImageReader reader(QStringLiteral(":/pictures/icon.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace ui
