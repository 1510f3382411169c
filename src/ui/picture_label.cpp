// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/picture_label.h"

#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <tuple>
#include <utility>

namespace ui {

namespace {

// A few pictures at a few sizes; the bound keeps a stream of changed picture files from
// growing it.
constexpr std::size_t kMostScaled = 64;

// The picture as QLabel scales its pixmap: from the pixmap's own image, smoothly, to the
// contents' size in device pixels. Pictures, not pixmaps: they may outlive the application.
QImage scaled(const QImage& picture, const QPixmap& shown, QSize size, qreal ratio) {
  static std::map<std::tuple<qint64, int, int, qreal>, QImage> pictures;
  const auto key = std::tuple(picture.cacheKey(), size.width(), size.height(), ratio);
  auto it = pictures.find(key);
  if (it == pictures.end()) {
    if (pictures.size() >= kMostScaled) pictures.clear();
    QImage image = shown.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    it = pictures.emplace(key, std::move(image)).first;
  }
  return it->second;
}

}  // namespace

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setScaledContents(true);
  setFocusPolicy(Qt::NoFocus);
}

void PictureLabel::setPicture(const QImage& picture) {
  picture_ = picture;
  setPixmap(QPixmap::fromImage(picture));
}

void PictureLabel::paintEvent(QPaintEvent* event) {
  if (picture_.isNull() || pixmap().isNull()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  const QRect contents = contentsRect();
  const qreal ratio = devicePixelRatio();
  const QImage stretched = scaled(picture_, pixmap(), contents.size() * ratio, ratio);
  if (isEnabled()) {
    // The picture fills the contents exactly, so no alignment moves it.
    painter.drawImage(contents.topLeft(), stretched);
    return;
  }
  // The style's disabled look, as QLabel gets it.
  QStyleOption option;
  option.initFrom(this);
  const QPixmap disabled =
      style()->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(stretched), &option);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  style()->drawItemPixmap(&painter, contents, static_cast<int>(align.toInt()), disabled);
}

}  // namespace ui
