// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The pictures as the windows show them: the built-in pictures compiled into the program, the
// window icon, and every image stretching its picture over its whole rectangle.

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <filesystem>

#include "app/program.h"
#include "layout/layout_rows.h"
#include "layout/twips.h"
#include "qt_main.h"
#include "ui/picture_store.h"
#include "ui/program_icon.h"
#include "ui/window_set.h"

namespace {

using app::WindowId;

// The bits a pixel that a bitmap file's header gives.
int bitsPerPixel(const char* resource) {
  // Zero stands for a file that can't be opened, is too short or isn't a bitmap. No expected depth
  // is zero, so each of these fails the depth check in the caller.
  QFile file(QString::fromUtf8(resource));
  if (!file.open(QIODevice::ReadOnly)) return 0;
  const QByteArray bytes = file.readAll();
  // The depth is read from bytes 28 and 29, so at least 30 bytes must be there before either is
  // indexed.
  if (bytes.size() < 30 || !bytes.startsWith("BM")) return 0;
  // The depth is stored low byte first: 24 and 0 give 24 | 0 << 8 = 24. The casts keep a byte
  // above 127 from turning negative and filling the upper bits.
  return static_cast<unsigned char>(bytes[28]) | static_cast<unsigned char>(bytes[29]) << 8;
}

TEST(BuiltinPictures, EachImageHasItsOwnAtItsSizeAndDepth) {
  struct Expected {
    const char* image;
    const char* resource;
    QSize size;
    int bits;
  };
  for (const Expected& e : {Expected{"Image1", ":/pictures/builtin/image1.bmp", {227, 91}, 24},
                            Expected{"Image2", ":/pictures/builtin/image2.bmp", {148, 130}, 8},
                            Expected{"Image3", ":/pictures/builtin/image3.bmp", {145, 115}, 8}}) {
    // Both windows' tables must name the same resource for an image. A table without a row of that
    // name passes unnoticed.
    for (const layout::WindowLayout* table : {&layout::kTriggerLayout, &layout::kTeamLayout})
      for (const layout::ControlLayout& row : table->controls)
        if (row.name == e.image) {
          EXPECT_EQ(row.builtinPicture, e.resource) << e.image;
        }
    EXPECT_EQ(ui::PictureStore::builtin(e.resource).size(), e.size) << e.image;
    EXPECT_EQ(bitsPerPixel(e.resource), e.bits) << e.image;
  }
  // If the two corners were alike, the stretching tests below could not tell one corner's picture
  // from the other's.
  EXPECT_NE(ui::PictureStore::builtin(layout::rows::kRightCornerPicture),
            ui::PictureStore::builtin(layout::rows::kLeftCornerPicture));
  EXPECT_TRUE(ui::PictureStore::builtin("").isNull());
}

TEST(ProgramIcon, IsCompiledIn) {
  const QIcon icon = ui::programIcon();
  ASSERT_FALSE(icon.isNull());
  // QIcon may hand back a pixmap smaller than the one asked for, so the exact size is checked as
  // well.
  EXPECT_EQ(icon.pixmap(32, 32).size(), QSize(32, 32));
}

// The program's windows over a picture store, started in a given folder.
class Screen {
 public:
  // Entering the folder comes first, so the store and the program are both built with it as the
  // current folder.
  explicit Screen(const std::filesystem::path& folder)
      : previous(enter(folder)), windows(&store), program(environment(), &windows) {
    windows.onUserClose([this](form::WindowModel& m) { program.close(m); });
    program.start();
  }
  // The windows are closed while the program, the window set and the store still exist. No event
  // loop runs here, so the deferred deletions are sent by hand. The current folder belongs to the
  // whole process and is put back for the next test.
  ~Screen() {
    for (WindowId id : program.openWindows()) program.close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::current_path(previous);
  }

  // The window must have been shown before. A control that isn't a label gives null, which
  // expectStretched reports.
  QLabel* image(WindowId id, const char* name) {
    return qobject_cast<QLabel*>(windows.find(*program.model(id))->widgetFor(name));
  }

 private:
  static std::filesystem::path enter(const std::filesystem::path& folder) {
    // The old folder has to be read before the change, or the destructor would have nothing to
    // return to.
    std::filesystem::path was = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    return was;
  }
  form::Environment environment() {
    form::Environment env;
    env.pictures = &store;
    return env;
  }

 public:
  // Members are built in this order whatever the initializer list says, and destroyed in reverse:
  // the window set points to the store, and the program to both.
  std::filesystem::path previous;
  ui::PictureStore store;
  ui::WindowSet windows;
  app::Program program;
};

// The image's picture drawn over its rectangle: the label shows exactly the source picture,
// scaled to the label's size, which is the control's rectangle.
void expectStretched(QLabel* label, const QImage& source, QSize twips, const char* what) {
  ASSERT_NE(label, nullptr) << what;
  // At 15 twips a pixel, the banner's 6735 by 645 becomes 449 by 43 pixels.
  const QSize pixels(layout::toPixels(twips.width()), layout::toPixels(twips.height()));
  EXPECT_EQ(label->size(), pixels) << what;
  EXPECT_TRUE(label->hasScaledContents()) << what;
  // Images of different formats don't compare equal, so both sides are brought to one format
  // first. The label must hold the picture unscaled.
  EXPECT_EQ(label->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
            source.convertToFormat(QImage::Format_RGB32))
      << what;
  // What the label paints covers its whole rectangle with the picture, corner to corner.
  const QImage drawn = label->grab().toImage().scaled(pixels);
  const QImage expected = source.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // For the 449 by 43 banner the points are (1,1), (447,41) and (224,21). A picture drawn at its
  // own smaller size would miss the far corner.
  for (QPoint p : {QPoint(1, 1), QPoint(pixels.width() - 2, pixels.height() - 2),
                   QPoint(pixels.width() / 2, pixels.height() / 2)}) {
    const QColor got = drawn.pixelColor(p);
    const QColor want = expected.pixelColor(p);
    // The label and QImage may blend neighbouring pixels differently when scaling, hence the wide
    // tolerance.
    EXPECT_NEAR(got.red(), want.red(), 40) << what << " at " << p.x() << "," << p.y();
    EXPECT_NEAR(got.green(), want.green(), 40) << what << " at " << p.x() << "," << p.y();
    EXPECT_NEAR(got.blue(), want.blue(), 40) << what << " at " << p.x() << "," << p.y();
  }
}

TEST(Banner, TheSamplePicturesAreStretchedOverTheirImagesAndFollowTheStrips) {
  Screen screen(std::filesystem::path(RA_SOURCE_DIR) / "assets");
  screen.program.show(WindowId::Team);
  const QImage red = screen.store.picture("RED.bmp");
  const QImage s = screen.store.picture("S.bmp");
  const QImage a = screen.store.picture("A.bmp");
  ASSERT_FALSE(red.isNull() || s.isNull() || a.isNull());
  expectStretched(screen.image(WindowId::Team, "Image1"), red, {6735, 645}, "banner");
  expectStretched(screen.image(WindowId::Team, "Image2"), s, {735, 495}, "right corner");
  expectStretched(screen.image(WindowId::Team, "Image3"), a, {855, 525}, "left corner");

  QWidget* strip = screen.windows.find(*screen.program.model(WindowId::Team))->widgetFor("Text6");
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), strip->mapToGlobal(QPointF(5, 5)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent returns after the strip has handled the move, so the picture can be checked at once.
  QApplication::sendEvent(strip, &move);
  expectStretched(screen.image(WindowId::Team, "Image3"), s, {855, 525}, "left corner on hover");

  // The hover in the Team window must not carry over to the Trigger window opened after it.
  screen.program.show(WindowId::Trigger);
  expectStretched(screen.image(WindowId::Trigger, "Image3"), screen.store.picture("a.bmp"),
                  {855, 525}, "trigger left corner");
}

TEST(Banner, WithoutFilesTheBuiltInPicturesAreStretchedOverTheirImages) {
  // This folder holds none of the sample pictures, so the store has to fall back on the
  // compiled-in ones.
  Screen screen(std::filesystem::path(RA_SOURCE_DIR) / "tests" / "qt");
  screen.program.show(WindowId::Trigger);
  expectStretched(screen.image(WindowId::Trigger, "Image1"),
                  ui::PictureStore::builtin(layout::rows::kBannerPicture), {6735, 645}, "banner");
  expectStretched(screen.image(WindowId::Trigger, "Image2"),
                  ui::PictureStore::builtin(layout::rows::kRightCornerPicture), {735, 495},
                  "right corner");
  expectStretched(screen.image(WindowId::Trigger, "Image3"),
                  ui::PictureStore::builtin(layout::rows::kLeftCornerPicture), {855, 525},
                  "left corner");
}

}  // namespace

RA_QT_TEST_MAIN()
