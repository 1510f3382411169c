// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/button_faces.h"

#include <QImage>
#include <QStyle>
#include <map>
#include <tuple>
#include <vector>

namespace ui {

namespace {

// Everything of the option that a face depends on, the palette by its colours.
struct FaceKey {
  const QStyle* style;
  int width;
  int height;
  qreal ratio;
  int state;
  int features;
  std::vector<QRgb> colours;
  auto tie() const { return std::tie(style, width, height, ratio, state, features, colours); }
  bool operator<(const FaceKey& other) const { return tie() < other.tie(); }
};

FaceKey keyOf(const QStyleOptionButton& option, const QWidget* widget, qreal ratio) {
  FaceKey key{widget->style(),
              option.rect.width(),
              option.rect.height(),
              ratio,
              static_cast<int>(option.state),
              static_cast<int>(option.features),
              {}};
  key.colours.reserve(std::size_t{QPalette::NColorGroups} * std::size_t{QPalette::NColorRoles});
  for (int group = 0; group < QPalette::NColorGroups; ++group)
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      key.colours.push_back(option.palette
                                .color(static_cast<QPalette::ColorGroup>(group),
                                       static_cast<QPalette::ColorRole>(role))
                                .rgba());
  return key;
}

// A few dozen looks at most (sizes times states); the bound keeps a stray one from growing it.
constexpr std::size_t kMostFaces = 256;

}  // namespace

void drawButtonFace(QPainter& painter, const QStyleOptionButton& option, const QWidget* widget) {
  // Pictures, not pixmaps: they may outlive the application.
  static std::map<FaceKey, QImage> faces;
  const qreal ratio = painter.device()->devicePixelRatio();
  const FaceKey key = keyOf(option, widget, ratio);
  auto it = faces.find(key);
  if (it == faces.end()) {
    if (faces.size() >= kMostFaces) faces.clear();
    QImage face(option.rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(ratio);
    face.fill(Qt::transparent);
    QPainter facePainter(&face);
    QStyleOptionButton at = option;
    at.rect.moveTopLeft(QPoint(0, 0));
    widget->style()->drawControl(QStyle::CE_PushButtonBevel, &at, &facePainter, widget);
    facePainter.end();
    it = faces.emplace(key, std::move(face)).first;
  }
  painter.drawImage(option.rect.topLeft(), it->second);
}

}  // namespace ui
