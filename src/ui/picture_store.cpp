// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/picture_store.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "files/regular_file.h"
#include "ui/bitmap_check.h"

namespace ui {

namespace {

// Room for the largest picture within the bounds plus its headers and colour table.
constexpr std::size_t kMaxFileBytes = (std::size_t{64} << 20) + (std::size_t{1} << 20);

char lowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return lowerAscii(x) == lowerAscii(y);
         });
}

// The other names in the current directory that equal fileName ignoring case, in byte order.
std::vector<std::string> otherCasings(const std::string& fileName) {
  std::vector<std::string> names;
  std::error_code ec;
  std::filesystem::directory_iterator it(".", ec);
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name != fileName && equalIgnoringCase(name, fileName)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());  // std::string compares bytes as unsigned
  return names;
}

std::optional<QImage> decode(const std::string& path) {
  const std::optional<std::string> bytes = files::readRegularFile(path, kMaxFileBytes);
  if (!bytes) return std::nullopt;
  const std::optional<BitmapShape> shape = checkBitmap(*bytes);
  if (!shape) return std::nullopt;

  QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
  QBuffer buffer(&data);
  if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader(&buffer, "bmp");
  reader.setDecideFormatFromContent(false);
  reader.setAutoDetectImageFormat(false);
  QImageReader::setAllocationLimit(static_cast<int>(kMaxDecodedBytes >> 20));
  QImage image = reader.read();
  if (image.isNull() || image.width() != shape->width || image.height() != shape->height)
    return std::nullopt;
  return image;
}

// A bitmap read by Qt's own reader alone: left to detect the format, Qt would first load every
// image format plugin to offer it the file, which costs a window's first opening a millisecond.
QImage resourcePicture(std::string_view path) {
  QImageReader reader(QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())), "bmp");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

}  // namespace

std::optional<std::string> PictureStore::load(const std::string& fileName) {
  std::optional<std::string> used;
  std::optional<QImage> image = decode(fileName);
  if (image) {
    used = fileName;
  } else {
    for (std::string& name : otherCasings(fileName)) {
      if ((image = decode(name))) {
        used = std::move(name);
        break;
      }
    }
  }
  if (used) decoded_[*used] = std::move(*image);
  return used;
}

QImage PictureStore::picture(const std::string& file) const {
  auto it = decoded_.find(file);
  return it == decoded_.end() ? QImage() : it->second;
}

QImage PictureStore::builtin(std::string_view resource) {
  // Decoded once; the resources are ours and do not change.
  static std::map<std::string, QImage, std::less<>> pictures;
  if (resource.empty()) return QImage();
  auto it = pictures.find(resource);
  if (it == pictures.end())
    it = pictures.emplace(std::string(resource), resourcePicture(resource)).first;
  return it->second;
}

}  // namespace ui
