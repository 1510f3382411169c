// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// Which picture files the store takes and which it passes over: every kind of bad file leaves
// no picture, quietly and without hanging, and the lookup by name falls back to other casings.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "qt_main.h"
#include "ui/picture_store.h"

namespace {

namespace fs = std::filesystem;

void put16(std::string& s, std::uint32_t v) {
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>(v >> 8 & 0xff);
}
void put32(std::string& s, std::uint32_t v) {
  put16(s, v & 0xffff);
  put16(s, v >> 16);
}

struct Header {
  std::int32_t width = 16;
  std::int32_t height = 8;
  std::uint32_t bits = 24;
  std::uint32_t compression = 0;
  std::uint32_t planes = 1;
  std::uint32_t colours = 0;      // colour table entries
  bool masks = false;             // the bit fields of 8-bit red, green and blue follow the header
  std::int64_t offsetBy = 0;      // moves the pixel data offset
  std::uint32_t headerSize = 40;  // 108 and 124 hold the bit fields (and alpha) inside
};

std::string bitmap(const Header& h, const std::string& pixels) {
  std::string info;
  put32(info, h.headerSize);
  put32(info, static_cast<std::uint32_t>(h.width));
  put32(info, static_cast<std::uint32_t>(h.height));
  put16(info, h.planes);
  put16(info, h.bits);
  put32(info, h.compression);
  put32(info, static_cast<std::uint32_t>(pixels.size()));
  put32(info, 2835);
  put32(info, 2835);
  put32(info, h.colours);
  put32(info, 0);
  const bool masksInside = h.headerSize >= 108;
  if (h.masks && masksInside)
    for (std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu, 0u}) put32(info, mask);
  info.resize(h.headerSize, '\0');
  std::string masks;
  if (h.masks && !masksInside)
    for (std::uint32_t mask : {0x00ff0000u, 0x0000ff00u, 0x000000ffu}) put32(masks, mask);
  std::string table;
  for (std::uint32_t i = 0; i < h.colours; ++i) put32(table, i * 0x010000u);  // reds
  const auto offset = static_cast<std::uint32_t>(14 + info.size() + masks.size() + table.size() +
                                                 static_cast<std::size_t>(h.offsetBy));
  std::string file = "BM";
  put32(file, static_cast<std::uint32_t>(offset + pixels.size()));
  put32(file, 0);
  put32(file, offset);
  return file + info + masks + table + pixels;
}

// The old 12-byte header: 16-bit sides, no compression, 3-byte entries for every colour.
std::string coreBitmap(int width, int height, int bits, const std::string& pixels) {
  std::string info;
  put32(info, 12);
  put16(info, static_cast<std::uint32_t>(width));
  put16(info, static_cast<std::uint32_t>(height));
  put16(info, 1);
  put16(info, static_cast<std::uint32_t>(bits));
  std::string table;
  if (bits <= 8)
    for (int i = 0; i < 1 << bits; ++i) table += std::string{static_cast<char>(i), 0, 0};
  const auto offset = static_cast<std::uint32_t>(14 + info.size() + table.size());
  std::string file = "BM";
  put32(file, static_cast<std::uint32_t>(offset + pixels.size()));
  put32(file, 0);
  put32(file, offset);
  return file + info + table + pixels;
}

std::string rows(int count, int rowBytes, char value) {
  const int padded = (rowBytes + 3) / 4 * 4;
  std::string row(static_cast<std::size_t>(rowBytes), value);
  row.resize(static_cast<std::size_t>(padded), '\0');
  std::string all;
  for (int i = 0; i < count; ++i) all += row;
  return all;
}

// Run-length coded rows of one value: runs of up to 255 pixels, each row ended, then the end.
std::string rleRows(int width, int height, char value) {
  std::string data;
  for (int y = 0; y < height; ++y) {
    for (int left = width; left > 0; left -= 255) {
      data += static_cast<char>(left < 255 ? left : 255);
      data += value;
    }
    data += std::string("\0\0", 2);
  }
  return data + std::string("\0\1", 2);
}

Header rle8(std::int32_t width, std::int32_t height) {
  return Header{.width = width, .height = height, .bits = 8, .compression = 1, .colours = 256};
}

std::string png() {
  QImage image(16, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

struct Case {
  const char* what;
  std::string bytes;
  bool shown;
  int width = 16;
  int height = 8;
};

std::vector<Case> cases() {
  const std::string good24 = bitmap({}, rows(8, 48, '\x40'));
  const Header eight{.bits = 8, .colours = 256};
  const Header rle4{.bits = 4, .compression = 2, .colours = 16};
  // RLE8, 4 x 2: a literal run of 3 (padded to 4 bytes) and a run of 1, then a run of 4.
  const char literal[] = {0, 3, 1, 2, 3, 0, 1, 4, 0, 0, 4, 5, 0, 1};
  return {
      {"a 24-bit picture", good24, true},
      {"an 8-bit picture", bitmap(eight, rows(8, 16, '\x05')), true},
      {"a top-down picture", bitmap({.height = -8}, rows(8, 48, '\x40')), true},
      {"a 1-bit picture", bitmap({.bits = 1, .colours = 2}, rows(8, 2, '\x55')), true},
      {"a 4-bit picture of odd width",
       bitmap({.width = 15, .bits = 4, .colours = 16}, rows(8, 8, '\x12')), true, 15},
      {"a 32-bit picture with bit fields",
       bitmap({.bits = 32, .compression = 3, .masks = true}, rows(8, 64, '\x7f')), true},
      {"a run-length coded 8-bit picture", bitmap(rle8(16, 8), rleRows(16, 8, '\x09')), true},
      {"literal runs", bitmap(rle8(4, 2), std::string(literal, sizeof literal)), true, 4, 2},
      {"a run-length coded 4-bit picture", bitmap(rle4, rleRows(16, 8, '\x21')), true},
      {"a side of 16383 pixels", bitmap(rle8(16383, 1), rleRows(16383, 1, '\x01')), true, 16383, 1},
      {"64 MiB once decoded", bitmap(rle8(4096, 4096), rleRows(4096, 4096, '\x01')), true, 4096,
       4096},

      {"an empty file", "", false},
      {"the magic alone", "BM", false},
      {"headers cut short", good24.substr(0, 30), false},
      {"an unknown header size",
       [&] {
         std::string s = good24;
         s[14] = 41;
         return s;
       }(),
       false},
      {"two planes", bitmap({.planes = 2}, rows(8, 48, '\x40')), false},
      {"7 bits a pixel", bitmap({.bits = 7}, rows(8, 14, '\x40')), false},
      {"no width", bitmap({.width = 0}, ""), false},
      {"no height", bitmap({.height = 0}, ""), false},
      {"a JPEG inside", bitmap({.compression = 4}, png()), false},
      {"a PNG inside", bitmap({.compression = 5}, png()), false},
      {"bit fields on 24 bits", bitmap({.compression = 3, .masks = true}, rows(8, 48, '\x40')),
       false},
      {"pixel data offset beyond the file", bitmap({.offsetBy = 10000}, ""), false},
      {"pixel data one byte short", good24.substr(0, good24.size() - 1), false},
      {"pixel data that starts late and so falls short",
       bitmap({.offsetBy = 4}, rows(8, 48, '\x40')), false},
      {"run-length data cut short",
       [] {
         std::string s = bitmap(rle8(16, 8), rleRows(16, 8, '\x09'));
         return s.substr(0, s.size() - 5);
       }(),
       false},
      {"run-length data ending early", bitmap(rle8(16, 8), std::string("\x10\x01\0\0\0\1", 6)),
       false},
      {"a run-length delta",
       bitmap(rle8(2, 2), std::string("\x02\x01\0\0\0\x02\x01\0\x01\x01\0\x01", 12)), false, 2, 2},
      {"a run beyond its row", bitmap(rle8(2, 1), std::string("\x03\x01\0\1", 4)), false, 2, 1},
      {"a row ended early", bitmap(rle8(2, 2), std::string("\x01\x01\0\0\x02\x01\0\1", 8)), false,
       2, 2},
      {"a literal run cut short", bitmap(rle8(4, 1), std::string("\0\x04\x01\x02", 4)), false, 4,
       1},
      {"top-down run-length data", bitmap(rle8(16, -8), rleRows(16, 8, '\x09')), false},
      {"a side of 16384 pixels", bitmap(rle8(16384, 1), rleRows(16384, 1, '\x01')), false},
      {"more than 64 MiB once decoded", bitmap(rle8(4097, 4096), rleRows(4097, 4096, '\x01')),
       false},
      // The data offset points inside the colour table or the masks, and from there the file
      // holds all the pixels; Qt reads them from the table's end, where they fall short.
      {"1-bit, data offset at the colour table",
       bitmap({.bits = 1, .colours = 2, .offsetBy = -8}, rows(8, 2, '\x55').substr(8)), false},
      {"8-bit, data offset inside the colour table",
       bitmap({.bits = 8, .colours = 256, .offsetBy = -64}, rows(8, 16, '\x05').substr(64)), false},
      // From the offset, the last entry's bytes read as a run of 15 and the data's first end of
      // line ends that row; from the table's end, the first row is never painted.
      {"run-length coded 4-bit, data offset inside the colour table",
       bitmap({.width = 15, .bits = 4, .compression = 2, .colours = 16, .offsetBy = -2},
              std::string("\0\0", 2) + rleRows(15, 7, '\x21')),
       false, 15},
      {"32-bit bit fields, data offset at the masks",
       bitmap({.bits = 32, .compression = 3, .masks = true, .offsetBy = -12},
              rows(8, 64, '\x7f').substr(12)),
       false},
      {"8-bit, data offset inside the colour table, all pixels after it",
       bitmap({.bits = 8, .colours = 256, .offsetBy = -64}, rows(8, 16, '\x05')), true},
      {"1-bit with 4 colours", bitmap({.bits = 1, .colours = 4}, rows(8, 2, '\x55')), false},
      {"4-bit with 17 colours", bitmap({.bits = 4, .colours = 17}, rows(8, 8, '\x12')), false},
      // The bit fields inside a version 4 or 5 header, the old header's 3-byte colour entries.
      {"32-bit bit fields in a version 5 header",
       bitmap({.bits = 32, .compression = 3, .masks = true, .headerSize = 124},
              rows(8, 64, '\x7f')),
       true},
      {"16-bit bit fields in a version 4 header",
       bitmap({.bits = 16, .compression = 3, .masks = true, .headerSize = 108},
              rows(8, 32, '\x7f')),
       true},
      {"an 8-bit picture with the old 12-byte header", coreBitmap(16, 8, 8, rows(8, 16, '\x05')),
       true},
      {"an 8-bit picture with the old 12-byte header, cut short",
       coreBitmap(16, 8, 8, rows(8, 16, '\x05').substr(1)), false},
      {"a PNG file", png(), false},
      {"a portable pixmap", "P6\n2 2\n255\n" + std::string(12, '\x7f'), false},
  };
}

// Each test works in a fresh current directory.
class InFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    previous_ = fs::current_path();
    fs::current_path(folder_.path().toStdString());
  }
  void TearDown() override { fs::current_path(previous_); }

  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }
  static std::string good() { return bitmap({}, rows(8, 48, '\x40')); }

  ui::PictureStore store;

 private:
  QTemporaryDir folder_;
  fs::path previous_;
};

int messages = 0;
void countMessage(QtMsgType, const QMessageLogContext&, const QString&) {
  ++messages;
}

TEST_F(InFolder, TakesCompleteBitmapsWithinTheBoundsAndNothingElseQuietly) {
  messages = 0;
  const QtMessageHandler previous = qInstallMessageHandler(countMessage);
  for (const Case& c : cases()) {
    write("RED.bmp", c.bytes);
    const std::optional<std::string> got = store.load("RED.bmp");
    EXPECT_EQ(got.has_value(), c.shown) << c.what;
    if (got && c.shown) {
      EXPECT_EQ(*got, "RED.bmp");
      const QImage image = store.picture("RED.bmp");
      EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.what;
    }
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(messages, 0);  // nothing reported
}

TEST_F(InFolder, ShowsWhatTheFileHolds) {
  write("S.bmp", bitmap({.width = 2, .height = 1}, std::string("\x00\x00\xff\xff\x00\x00\0\0", 8)));
  ASSERT_EQ(store.load("S.bmp"), "S.bmp");
  const QImage image = store.picture("S.bmp");
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(image.pixel(1, 0), qRgb(0, 0, 255));
  EXPECT_TRUE(store.picture("RED.bmp").isNull());  // never loaded
}

TEST_F(InFolder, PassesOverWhatIsNotARegularFileWithoutWaiting) {
  ASSERT_EQ(::mkfifo("RED.bmp", 0600), 0);  // opening it for reading would wait for a writer
  EXPECT_EQ(store.load("RED.bmp"), std::nullopt);
  fs::create_directory("S.bmp");
  EXPECT_EQ(store.load("S.bmp"), std::nullopt);
  fs::create_symlink("RED.bmp", "A.bmp");  // a link to the FIFO
  EXPECT_EQ(store.load("A.bmp"), std::nullopt);
  fs::create_symlink("nowhere.bmp", "a.bmp");
  EXPECT_EQ(store.load("a.bmp"), std::nullopt);
  EXPECT_EQ(store.load("missing.bmp"), std::nullopt);

  write("picture.bmp", good());
  fs::create_symlink("picture.bmp", "linked.bmp");
  EXPECT_EQ(store.load("linked.bmp"), "linked.bmp");  // a link to a picture is that picture
}

TEST_F(InFolder, PassesOverAFileItMayNotRead) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads files whatever their permissions";
  write("RED.bmp", good());
  fs::permissions("RED.bmp", fs::perms::none);
  EXPECT_EQ(store.load("RED.bmp"), std::nullopt);
}

TEST_F(InFolder, FallsBackToOtherCasingsInByteOrderWhenTheExactNameCannotBeHad) {
  write("RED.BMP", good());
  write("Red.bmp", good());
  write("red.bmp", good());
  EXPECT_EQ(store.load("RED.bmp"), "RED.BMP");  // missing: "RED.BMP" < "Red.bmp" < "red.bmp"
  write("RED.bmp", good());
  EXPECT_EQ(store.load("RED.bmp"), "RED.bmp");  // the exact name comes first

  ASSERT_EQ(::mkfifo("a.bmp", 0600), 0);
  write("A.bmp", "not a picture");
  fs::create_directory("a.BMP");
  write("a.bmP", good());
  EXPECT_EQ(store.load("a.bmp"), "a.bmP");  // past a FIFO, a bad file and a folder

  write("S.bmp", "");
  EXPECT_EQ(store.load("s.bmp"), std::nullopt);  // no casing of it holds a picture
  EXPECT_EQ(store.load("x.bmp"), std::nullopt);
}

TEST_F(InFolder, CaseIsIgnoredOnlyForLettersOfTheAsciiRange) {
  write("\xc3\x89.bmp", good());  // "É.bmp" in UTF-8
  EXPECT_EQ(store.load("\xc3\xa9.bmp"), std::nullopt);
  write("_.bmp", good());
  EXPECT_EQ(store.load("\x7f.bmp"), std::nullopt);  // '_' and DEL differ by the case bit
}

}  // namespace

RA_QT_TEST_MAIN()
