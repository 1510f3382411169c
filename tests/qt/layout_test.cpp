// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The widgets of all three windows against their layout tables: place and size at 15 twips a
// pixel, captions and texts, fonts, colours as drawn, tab order and accessible names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/launcher.h"
#include "app/program.h"
#include "form/user_actions.h"
#include "layout/accessible_names.h"
#include "layout/layout.h"
#include "qt_main.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"
#include "ui/window_set.h"

namespace app {
// Test names and failures show the window by its name.
void PrintTo(WindowId id, std::ostream* out) {
  *out << name(id);
}
}  // namespace app

namespace {

using app::WindowId;

// The length is passed along because a string_view need not end in a null byte.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
QColor colour(layout::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}
// Rounds to the nearest pixel, halves away from zero: 100 twips are 6.67 pixels and give 7, where
// a plain cast would give 6.
int px(int twips) {
  return static_cast<int>(std::lround(twips / 15.0));
}
// Place and size are rounded separately, so the right edge is the sum of two rounded values: left
// 22 and width 22 give 1 + 1 = 2, although 44 twips alone would round to 3.
QRect rectOf(const layout::ControlLayout& row) {
  return QRect(px(row.left), px(row.top), px(row.width), px(row.height));
}

// All three windows open on the offscreen platform, as the program shows them.
class Screen {
 public:
  Screen() : windows(nullptr), program(form::Environment{}, &windows) {
    // The handler captures this, so a Screen must stay at its address while its windows live.
    windows.onUserClose([this](form::WindowModel& m) { program.close(m); });
    program.start();
    program.show(WindowId::Trigger);
    program.show(WindowId::Team);
  }
  // Closes through the program, then runs the deletions still waiting on deleteLater, so that they
  // happen while both members exist and no widget lingers into the next test.
  ~Screen() {
    for (WindowId id : program.openWindows()) program.close(id);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Both pointers are dereferenced unchecked: ask only for a window that is open.
  ui::WindowWidget& window(WindowId id) { return *windows.find(*program.model(id)); }

  // Declared before the program, whose constructor takes its address: it is built first and
  // destroyed last.
  ui::WindowSet windows;
  app::Program program;
};

// A model as declared, before its Load: the design texts.
std::unique_ptr<form::WindowModel> designOf(WindowId id) {
  // Without a default case, a compiler can warn when a new WindowId is not handled here.
  switch (id) {
    case WindowId::Launcher:
      return std::make_unique<app::Launcher>(form::Environment{}, [](WindowId) {});
    case WindowId::Trigger:
      return std::make_unique<trigger::TriggerWindow>(form::Environment{});
    case WindowId::Team:
      return std::make_unique<team::TeamWindow>(form::Environment{});
  }
  return nullptr;
}

// The kinds whose text is a fixed caption. The text of the other kinds is content that may change,
// so the tests do not hold it to the design.
bool hasCaption(form::Kind kind) {
  return kind == form::Kind::Button || kind == form::Kind::Label || kind == form::Kind::Option ||
         kind == form::Kind::Check;
}

// QAbstractButton covers push buttons, options and checks alike. A widget of any other class gives
// a null string, which QString compares equal to an empty one.
QString shownText(QWidget* widget) {
  if (auto* b = qobject_cast<QAbstractButton*>(widget)) return b->text();
  if (auto* e = qobject_cast<QLineEdit*>(widget)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(widget)) return c->currentText();
  if (auto* l = qobject_cast<QLabel*>(widget)) return l->text();
  return {};
}

class Layout : public ::testing::TestWithParam<WindowId> {
 protected:
  // Must stay the first member: the three references below are bound from it in order of
  // declaration. GoogleTest builds a fixture for each test, so each starts with freshly opened
  // windows.
  Screen screen;
  ui::WindowWidget& window = screen.window(GetParam());
  // The window's name is the key to its layout table; the result is dereferenced unchecked, so
  // each window in the suite needs a table.
  const layout::WindowLayout& layout = *layout::layoutFor(app::name(GetParam()));
  const form::Window& model = screen.program.model(GetParam())->window();

  // Reports a missing widget without ending the test, as a fatal assertion cannot be used in a
  // function that returns a value. The caller gets null and can go on to the next control.
  QWidget* widget(std::string_view name) {
    QWidget* w = window.widgetFor(name);
    EXPECT_NE(w, nullptr) << name << " has no widget";
    return w;
  }
  form::Kind kind(std::string_view name) const { return model.control(name).kind; }
};

TEST_P(Layout, EveryControlLiesWhereItsLayoutPutsIt) {
  // The loop goes through the layout's rows only; the equal counts also catch a control of the
  // model that has no row.
  ASSERT_EQ(layout.controls.size(), model.controls().size());
  for (const layout::ControlLayout& row : layout.controls) {
    QWidget* w = widget(row.name);
    if (w == nullptr) continue;
    // geometry() is relative to the parent, so it can be compared with the row only for a direct
    // child of the window.
    EXPECT_EQ(w->parentWidget(), &window) << row.name;
    EXPECT_EQ(w->geometry(), rectOf(row)) << row.name;
  }
}

TEST_P(Layout, CaptionsAreTheDesignCaptionsAndBoxesShowTheirModelsText) {
  const std::unique_ptr<form::WindowModel> design = designOf(GetParam());
  for (const form::Control& c : model.controls()) {
    QWidget* w = widget(c.name);
    if (w == nullptr || c.kind == form::Kind::Shape || c.kind == form::Kind::Image) continue;
    EXPECT_EQ(shownText(w), qs(c.text)) << c.name;
    // A caption is compared twice, with the running model and with the design, so a Load that
    // changed it would fail here. Boxes may be filled by Load and answer to the running model
    // alone.
    if (hasCaption(c.kind)) {
      EXPECT_EQ(shownText(w), qs(design->window().text(c.name))) << c.name;
    }
  }
}

TEST_P(Layout, TextBearingControlsUseTheirLayoutsFont) {
  // A new widget without a parent has the application's default font, which stands for the window
  // font here.
  const QFont windowFont = QWidget().font();
  for (const layout::ControlLayout& row : layout.controls) {
    QWidget* w = widget(row.name);
    if (w == nullptr || kind(row.name) == form::Kind::Shape || kind(row.name) == form::Kind::Image)
      continue;
    const QFont f = w->font();
    if (row.font == layout::Font::Window) {
      EXPECT_EQ(f.family(), windowFont.family()) << row.name;
      EXPECT_EQ(f.pointSizeF(), windowFont.pointSizeF()) << row.name;
      EXPECT_EQ(f.bold(), windowFont.bold()) << row.name;
      continue;
    }
    EXPECT_EQ(f.family(), QStringLiteral("Arial")) << row.name;
    // At 96 dots an inch, 6.75 points are 9 pixels and 12 points are 16.
    EXPECT_EQ(f.pointSizeF(), row.font == layout::Font::SmallBold ? 6.75 : 12.0) << row.name;
    EXPECT_TRUE(f.bold()) << row.name;
    // Arial itself, or the metric twin that fonts-liberation brings.
    const QFontInfo drawn(f);
    // QFont repeats the family that was asked for; QFontInfo tells which one the platform matched
    // to it.
    EXPECT_TRUE(drawn.family() == QStringLiteral("Arial") ||
                drawn.family() == QStringLiteral("Liberation Sans"))
        << row.name << " is drawn in " << drawn.family().toStdString();
    EXPECT_TRUE(drawn.bold()) << row.name;
  }
}

TEST_P(Layout, ControlsCarryTheirLayoutsColours) {
  EXPECT_EQ(window.palette().color(QPalette::Window), colour(layout.background));
  EXPECT_EQ(window.palette().color(QPalette::WindowText), colour(layout.foreground));
  for (const layout::ControlLayout& row : layout.controls) {
    QWidget* w = widget(row.name);
    if (w == nullptr) continue;
    const QPalette p = w->palette();
    // Colours are optional in a row; one that is absent is not checked.
    if (row.foreground) {
      const QColor fg = colour(*row.foreground);
      EXPECT_EQ(p.color(QPalette::WindowText), fg) << row.name;
      if (kind(row.name) != form::Kind::Option && kind(row.name) != form::Kind::Check) {
        EXPECT_EQ(p.color(QPalette::Text), fg) << row.name;
      }
    }
    if (row.background) {
      EXPECT_EQ(p.color(QPalette::Window), colour(*row.background)) << row.name;
      // Boxes paint their field with the Base role, so the Window role alone would not show that
      // the background takes effect.
      if (kind(row.name) == form::Kind::TextBox || kind(row.name) == form::Kind::Combo) {
        EXPECT_EQ(p.color(QPalette::Base), colour(*row.background)) << row.name;
      }
    }
  }
}

// What the window looks like on the screen: the ground, the frames and the line box backdrop,
// and the text of every shown label in its colour.
TEST_P(Layout, TheWindowIsDrawnInItsColours) {
  const QImage drawn = window.grab().toImage();
  ASSERT_FALSE(drawn.isNull());
  // Tells whether a shown control other than a shape lies over the point. The assertions that use
  // it guard the test itself: a pixel beneath a control says nothing about the ground or a frame.
  auto covered = [&](QPoint at, std::string_view except) {
    for (const layout::ControlLayout& row : layout.controls)
      if (row.name != except && kind(row.name) != form::Kind::Shape &&
          !window.widgetFor(row.name)->isHidden() && rectOf(row).contains(at))
        return true;
    return false;
  };

  ASSERT_FALSE(covered(QPoint(1, 1), {}));
  EXPECT_EQ(drawn.pixelColor(1, 1), colour(layout.background));

  for (const layout::ControlLayout& row : layout.controls) {
    if (kind(row.name) != form::Kind::Shape) continue;
    const QRect r = rectOf(row);
    // A border width of 0 still counts as a line one pixel wide.
    const int border = std::max(1, row.borderWidth);
    // bottomRight() is the last pixel inside the rectangle: with left 10 and width 20 it lies at x
    // = 29, still on the frame.
    for (QPoint edge : {r.topLeft(), r.bottomRight()}) {
      ASSERT_FALSE(covered(edge, row.name)) << row.name;
      EXPECT_EQ(drawn.pixelColor(edge), colour(row.borderColour)) << row.name;
    }
    // One pixel clear of the border's inner edge: a border of 2 covers offsets 0 and 1, and the
    // probe is at 3.
    const QPoint inside = r.topLeft() + QPoint(border + 1, border + 1);
    ASSERT_FALSE(covered(inside, row.name)) << row.name;
    // A shape without a fill lets the window's background through.
    EXPECT_EQ(drawn.pixelColor(inside), row.fill ? colour(*row.fill) : colour(layout.background))
        << row.name;
  }

  for (const layout::ControlLayout& row : layout.controls) {
    if (kind(row.name) != form::Kind::Label) continue;
    if (!row.foreground || window.widgetFor(row.name)->isHidden()) continue;
    // The brightest pixel of the control's text is its text colour.
    const QImage text = window.widgetFor(row.name)->grab().toImage();
    QColor brightest = colour(layout::kBlack);
    for (int y = 0; y < text.height(); ++y)
      for (int x = 0; x < text.width(); ++x) {
        const QColor c = text.pixelColor(x, y);
        // Smoothed glyph edges blend the text with its ground, so only the glyphs' full pixels
        // reach the text colour. This relies on the text being brighter than its ground.
        if (c.red() + c.green() + c.blue() > brightest.red() + brightest.green() + brightest.blue())
          brightest = c;
      }
    EXPECT_EQ(brightest, colour(*row.foreground)) << row.name;
  }
}

// Earlier rows lie beneath later ones, also for widgets built only when first asked for: asked
// for from the last row to the first, each must still end up beneath the later rows.
TEST_P(Layout, WidgetsAreStackedInTheLayoutsOrder) {
  for (auto row = layout.controls.rbegin(); row != layout.controls.rend(); ++row) widget(row->name);
  // Qt keeps child widgets in stacking order, the lowest first, so the list of children can be
  // read as the stack. Children that are not controls of the model are left out.
  std::vector<std::string> stacked;
  for (QObject* child : window.children())
    if (auto* w = qobject_cast<QWidget*>(child);
        w != nullptr && model.has(w->objectName().toStdString()))
      stacked.push_back(w->objectName().toStdString());
  std::vector<std::string> rows;
  for (const layout::ControlLayout& row : layout.controls) rows.emplace_back(row.name);
  EXPECT_EQ(stacked, rows);
}

// Tab runs through the controls in the layout's order, one stop for the option group (at its
// checked option, or its first) and none on a box the user cannot see; hidden ones are shown
// here so that the whole order is walked.
TEST_P(Layout, TabWalksTheLayoutsOrder) {
  for (std::string_view name : layout.tabOrder) widget(name)->show();
  std::vector<std::string> stops;
  for (std::string_view name : layout.tabOrder)
    if (kind(name) == form::Kind::Option ? form::groupStop(model, layout.tabOrder) == name
                                         : form::takesFocus(model.control(name)))
      stops.emplace_back(name);
  // Key focus goes to the active window, so it is activated before the first control takes the
  // focus.
  window.activateWindow();
  widget(layout.tabOrder.front())->setFocus(Qt::TabFocusReason);
  std::vector<std::string> walked;
  // Each round notes the focused control before it presses Tab. With three stops, the third press
  // comes after the third name is noted and must wrap to the start.
  for (std::size_t i = 0; i < stops.size(); ++i) {
    walked.push_back(window.focusedControl());
    QTest::keyClick(window.focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(walked, stops);
  EXPECT_EQ(window.focusedControl(), layout.tabOrder.front()) << "Tab wraps to the first control";
}

TEST_P(Layout, EveryControlHasItsAccessibleName) {
  // Controls with an explicit name; the last check does not hold these to their caption.
  std::set<std::string_view> named;
  for (const layout::AccessibleName& entry : layout::accessibleNamesFor(layout.id)) {
    ASSERT_TRUE(model.has(entry.control)) << entry.control;
    const QString name = widget(entry.control)->accessibleName();
    if (!entry.name.empty()) {
      EXPECT_EQ(name, qs(entry.name)) << entry.control;
      named.insert(entry.control);
    } else if (!entry.labelledBy.empty()) {
      // Only a control without a caption may borrow its name from another, and the lender must
      // have a caption.
      EXPECT_FALSE(hasCaption(kind(entry.control))) << entry.control << " has a caption of its own";
      ASSERT_TRUE(model.has(entry.labelledBy)) << entry.labelledBy;
      EXPECT_TRUE(hasCaption(kind(entry.labelledBy))) << entry.labelledBy;
      QString expected = qs(layout::nameFromCaption(model.text(entry.labelledBy)));
      if (!entry.detail.empty()) expected += u' ' + qs(entry.detail);
      EXPECT_EQ(name, expected) << entry.control;
    }
    if (!entry.description.empty()) {
      EXPECT_EQ(widget(entry.control)->accessibleDescription(), qs(entry.description))
          << entry.control;
    }
  }
  // The other direction: controls without a table entry need a name too. Only shapes and controls
  // marked as decoration may go without.
  for (const form::Control& c : model.controls()) {
    QWidget* w = widget(c.name);
    if (w == nullptr) continue;
    const layout::AccessibleName* entry = layout::accessibleNameOf(layout.id, c.name);
    if (c.kind == form::Kind::Shape || (entry != nullptr && entry->decoration)) continue;
    EXPECT_FALSE(w->accessibleName().isEmpty()) << c.name;
    // A captioned control with no explicit name is announced by its text as it stands.
    if (hasCaption(c.kind) && !named.contains(c.name)) {
      EXPECT_EQ(w->accessibleName(), qs(c.text)) << c.name;
    }
  }
}

// The window's name becomes the test's suffix, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Windows, Layout,
                         ::testing::Values(WindowId::Launcher, WindowId::Trigger, WindowId::Team),
                         [](const auto& test) { return std::string(app::name(test.param)); });

}  // namespace

RA_QT_TEST_MAIN()
