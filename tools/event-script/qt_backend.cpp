// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "qt_backend.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "layout/layout.h"

namespace script {

namespace {

// Plays script steps as simulated mouse and keyboard input on real widgets and reads the results
// back, mostly from those widgets. A pointer step finds the widget lying on top at the control's
// centre and sends the event there, so a covering control gets it as it would from a user. Each
// action ends by settling the event queue, so the next step or check sees its effects. start must
// run first, since it creates the window set and the program through which the widgets are found.
std::string str(const QString& text) {
  return text.toStdString();
}

// Plain printable ASCII goes in as key presses; anything else (and long texts, which would
// take a key event a character) arrives as input-method text, as a paste or an IME gives it.
bool typeable(const std::string& text) {
  if (text.size() > 256) return false;
  // Bytes of UTF-8 characters beyond ASCII fail whichever way char is signed: as negative values
  // they are below 0x20, as positive ones above 0x7e. Tabs and line breaks fail too.
  for (char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

void enterText(QLineEdit* edit, const std::string& text) {
  // Selecting everything makes the new text replace the old one, by key presses and by input
  // method alike.
  edit->selectAll();
  // Without a key there would be nothing to replace the selection, and the old text would stay.
  if (text.empty()) {
    QTest::keyClick(edit, Qt::Key_Delete);
  } else if (typeable(text)) {
    QTest::keyClicks(edit, QString::fromStdString(text));
  } else {
    QInputMethodEvent event;
    event.setCommitString(QString::fromStdString(text));
    QApplication::sendEvent(edit, &event);
  }
}

}  // namespace

QtBackend::~QtBackend() {
  // The widgets go before the models they show.
  windows_.reset();
  program_.reset();
  // Deletions that the teardown queued are carried out here, before the backend is gone.
  settle();
}

void QtBackend::start(form::Environment env) {
  // A null source or one of another type gives null, and picture() then expects the built-in
  // picture.
  pictures_ = dynamic_cast<const ui::PictureStore*>(env.pictures);
  // The set is created before the program, which takes a pointer to it.
  windows_ = std::make_unique<ui::WindowSet>(pictures_);
  program_ = std::make_unique<app::Program>(env, windows_.get());
  // Closing a widget goes through this callback to the program, so the model side closes too. It
  // is set before the program starts, so it is in place for the first window.
  windows_->onUserClose([this](form::WindowModel& model) { program_->close(model); });
  program_->start();
  settle();
}

void QtBackend::settle() {
  QCoreApplication::processEvents();
  // Without a running event loop processEvents() leaves deferred deletions queued, so they are
  // sent separately. Otherwise widgets given up with deleteLater() would linger into the next
  // step.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ui::WindowWidget& QtBackend::windowWidget(app::WindowId window) {
  form::WindowModel* model = program_->model(window);
  ui::WindowWidget* w = model ? windows_->find(*model) : nullptr;
  // A missing model and a missing widget end alike. The runner's loop catches StepError only, so
  // this exception ends the whole run instead of counting as a failed step.
  if (w == nullptr) throw std::logic_error("the window has no widget");
  return *w;
}

QWidget& QtBackend::widget(app::WindowId window, std::string_view control) {
  QWidget* w = windowWidget(window).widgetFor(control);
  if (w == nullptr) throw std::logic_error("no widget for " + std::string(control));
  return *w;
}

QtBackend::Spot QtBackend::spotOf(app::WindowId window, std::string_view control) {
  ui::WindowWidget& top = windowWidget(window);
  QWidget& w = widget(window, control);
  // The centre is taken in the control's coordinates and carried over to the window's. A control
  // of 100 by 20 at (30, 40) has its centre at (49, 9), which is (79, 49) in the window.
  const QPoint inWindow = w.mapTo(&top, w.rect().center());
  QWidget* there = top.childAt(inWindow);
  // Where no child lies at the point, the window itself takes the event.
  if (there == nullptr) there = &top;
  // The point is mapped again for the widget that gets the event. If a label at (70, 45) covers
  // (79, 49), its own point is (9, 4).
  return {there, there->mapFrom(&top, inWindow)};
}

std::string QtBackend::topAt(app::WindowId window, std::string_view control) {
  const Spot spot = spotOf(window, control);
  // The runner compares control names, so the widget found is turned back into one. It may be an
  // inner part, such as the line edit of an editable combo box.
  return windowWidget(window).controlOf(spot.widget);
}

void QtBackend::click(app::WindowId window, std::string_view control) {
  const Spot spot = spotOf(window, control);
  QTest::mouseClick(spot.widget, Qt::LeftButton, Qt::NoModifier, spot.at);
  settle();
}

void QtBackend::move(app::WindowId window, std::string_view control) {
  const Spot spot = spotOf(window, control);
  const QPointF local(spot.at);
  // The event is built by hand with no button held and sent straight to the widget, so the real
  // pointer stays where it is.
  QMouseEvent event(QEvent::MouseMove, local, spot.widget->mapToGlobal(local), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(spot.widget, &event);
  settle();
}

void QtBackend::type(app::WindowId window, std::string_view control, const std::string& text) {
  QWidget& w = widget(window, control);
  QLineEdit* edit = qobject_cast<QLineEdit*>(&w);
  if (auto* combo = qobject_cast<QComboBox*>(&w)) edit = combo->lineEdit();
  // lineEdit() is null for a combo box that cannot be edited, so this one test covers it and the
  // widgets of other kinds.
  if (edit == nullptr) throw std::logic_error("no text to type into");
  // The user clicks where the box is seen, then types.
  const Spot spot = spotOf(window, control);
  QTest::mouseClick(spot.widget, Qt::LeftButton, Qt::NoModifier, spot.at);
  settle();
  enterText(edit, text);
  settle();
}

QLineEdit* QtBackend::editOf(app::WindowId window, std::string_view control) {
  QWidget& w = widget(window, control);
  QLineEdit* edit = qobject_cast<QLineEdit*>(&w);
  if (auto* combo = qobject_cast<QComboBox*>(&w)) edit = combo->lineEdit();
  if (edit == nullptr) throw std::logic_error("no text to type into");
  return edit;
}

void QtBackend::paste(app::WindowId window, std::string_view control, const std::string& text) {
  QLineEdit* edit = editOf(window, control);
  QGuiApplication::clipboard()->setText(QString::fromStdString(text));
  // The line box gets Ctrl+V with the selection that earlier steps left in it. Whether the paste
  // replaces the line or adds to it depends on that, so selecting here would hide the difference.
  if (control != program_->model(window)->lineBox()) {
    // Another box: the user clicks it and selects its whole text first.
    const Spot spot = spotOf(window, control);
    QTest::mouseClick(spot.widget, Qt::LeftButton, Qt::NoModifier, spot.at);
    settle();
    edit->selectAll();
  }
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  settle();
}

// A key name other than these three presses nothing and only settles the queue.
void QtBackend::key(app::WindowId window, std::string_view control, std::string_view key) {
  QLineEdit* edit = editOf(window, control);
  if (key == "Return") QTest::keyClick(edit, Qt::Key_Return);
  if (key == "Escape") QTest::keyClick(edit, Qt::Key_Escape);
  if (key == "Ctrl+Z") QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
  settle();
}

void QtBackend::choose(app::WindowId window, std::string_view control, int row) {
  auto* combo = qobject_cast<QComboBox*>(&widget(window, control));
  if (combo == nullptr) throw std::logic_error("not a combo box");
  const Spot spot = spotOf(window, control);
  QTest::mouseClick(spot.widget, Qt::LeftButton, Qt::NoModifier, spot.at);
  settle();
  // The click may have landed on the edit part of the combo box, which opens no list, so the list
  // is opened explicitly.
  combo->showPopup();
  settle();
  QAbstractItemView* view = combo->view();
  view->setCurrentIndex(combo->model()->index(row, 0));
  // Moving the current index of the view only highlights the row. Return accepts it, so the combo
  // box reports the choice as one made by the user.
  QTest::keyClick(view, Qt::Key_Return);
  settle();
}

void QtBackend::tab(app::WindowId window, std::string_view control) {
  ui::WindowWidget& top = windowWidget(window);
  if (top.focusedControl() == control) return;
  // The focus rests on the nearest shown control before this one in the tab order and the user
  // presses Tab, or on the nearest after it and the user presses Shift+Tab. An option group in
  // between would take the key itself (one tab stop per group), so that side is not used.
  const layout::WindowLayout* layout = layout::layoutFor(program_->model(window)->id());
  if (layout == nullptr) throw std::logic_error("no layout");
  const auto& order = layout->tabOrder;
  const auto at = std::find(order.begin(), order.end(), control);
  if (at == order.end()) throw std::logic_error(std::string(control) + " is not in the tab order");
  const form::Window& model = program_->model(window)->window();
  // Gives the first usable widget in a range, walked forwards or backwards. Controls that are no
  // Tab stop, have no widget or are hidden are passed over, since Tab would not rest on them.
  const auto neighbour = [&](auto first, auto last) -> QWidget* {
    for (auto it = first; it != last; ++it) {
      if (!form::isTabStop(model, order, *it)) continue;
      QWidget* w = top.widgetFor(*it);
      if (w == nullptr || !w->isVisibleTo(&top)) continue;
      return w;
    }
    return nullptr;
  };
  // A reverse iterator made from a position starts at the element before it. For c in the order a,
  // b, c, d with b hidden, the search tries b, then a, and Tab is pressed from a.
  QWidget* from = neighbour(std::make_reverse_iterator(at), order.rend());
  Qt::Key key = Qt::Key_Tab;
  // Nothing usable comes before the control, for instance when it is first in the order, so the
  // user comes from the other side.
  if (from == nullptr) {
    from = neighbour(at + 1, order.end());
    key = Qt::Key_Backtab;
  }
  if (from == nullptr) throw std::logic_error("no way to tab onto " + std::string(control));
  from->setFocus(Qt::OtherFocusReason);
  // The handlers for the neighbour's focus must run before the key is pressed, or their effects
  // would mix with those of the Tab.
  settle();
  QTest::keyClick(QApplication::focusWidget(), key,
                  key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
  settle();
}

void QtBackend::key(app::WindowId window, form::Key key) {
  // Every key that the runner can pass needs an entry, because the search result is used without a
  // test for the end.
  static constexpr std::pair<form::Key, Qt::Key> kQtKeys[] = {
      {form::Key::Tab, Qt::Key_Tab},    {form::Key::ShiftTab, Qt::Key_Backtab},
      {form::Key::Up, Qt::Key_Up},      {form::Key::Down, Qt::Key_Down},
      {form::Key::Left, Qt::Key_Left},  {form::Key::Right, Qt::Key_Right},
      {form::Key::Space, Qt::Key_Space}};
  const auto* found = std::find_if(std::begin(kQtKeys), std::end(kQtKeys),
                                   [key](const auto& k) { return k.first == key; });
  ui::WindowWidget& top = windowWidget(window);
  // With no focused widget in the window the key goes to the window itself.
  QWidget* target = top.focusWidget() != nullptr ? top.focusWidget() : &top;
  QTest::keyClick(target, found->second,
                  key == form::Key::ShiftTab ? Qt::ShiftModifier : Qt::NoModifier);
  settle();
}

void QtBackend::activate(app::WindowId window) {
  ui::WindowWidget& w = windowWidget(window);
  w.raise();
  w.activateWindow();
  settle();
}

void QtBackend::close(app::WindowId window) {
  // Closes the widget as a user does, so the program learns of it through the callback set in
  // start().
  windowWidget(window).close();
  settle();
}

std::string QtBackend::text(app::WindowId window, std::string_view control) {
  QWidget& w = widget(window, control);
  if (auto* edit = qobject_cast<QLineEdit*>(&w)) return str(edit->text());
  if (auto* combo = qobject_cast<QComboBox*>(&w)) return str(combo->currentText());
  if (auto* button = qobject_cast<QAbstractButton*>(&w)) return str(button->text());
  if (auto* label = qobject_cast<QLabel*>(&w)) return str(label->text());
  // A widget of another kind has no text to read and gives an empty string.
  return {};
}

bool QtBackend::shown(app::WindowId window, std::string_view control) {
  QWidget& w = widget(window, control);
  // Visibility is asked relative to the window, so a control counts as shown even while its window
  // is not on screen, but not when a parent inside the window is hidden.
  return w.isVisibleTo(w.window());
}

int QtBackend::selectedRow(app::WindowId window, std::string_view control) {
  auto* combo = qobject_cast<QComboBox*>(&widget(window, control));
  if (combo == nullptr) return -1;
  // An edit text that is no row means no row is selected, whatever currentIndex() says.
  const QString text = combo->currentText();
  const int current = combo->currentIndex();
  // The current index goes first because rows can repeat. With rows a, b, b and the last one
  // chosen this gives 2, while findText() would give 1.
  if (current >= 0 && combo->itemText(current) == text) return current;
  return combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

int QtBackend::rowCount(app::WindowId window, std::string_view control) {
  auto* combo = qobject_cast<QComboBox*>(&widget(window, control));
  return combo == nullptr ? 0 : combo->count();
}

std::string QtBackend::item(app::WindowId window, std::string_view control, int row) {
  auto* combo = qobject_cast<QComboBox*>(&widget(window, control));
  return combo == nullptr ? std::string() : str(combo->itemText(row));
}

int QtBackend::value(app::WindowId window, std::string_view control) {
  auto* button = qobject_cast<QAbstractButton*>(&widget(window, control));
  return button != nullptr && button->isChecked() ? 1 : 0;
}

std::string QtBackend::focus(app::WindowId window) {
  return windowWidget(window).focusedControl();
}

std::string_view QtBackend::builtinPictureOf(app::WindowId window, std::string_view control) {
  const layout::WindowLayout* table = layout::layoutFor(program_->model(window)->id());
  const layout::ControlLayout* row = table == nullptr ? nullptr : layout::rowFor(*table, control);
  return row == nullptr ? std::string_view() : row->builtinPicture;
}

std::string QtBackend::picture(app::WindowId window, std::string_view control) {
  const std::string& file = program_->model(window)->window().control(control).picture;
  const ui::PictureStore* store = pictures_;
  // The expected image is built from what the model names: the file's picture from the store, or
  // the layout's built-in one when there is no file or no store.
  const QImage expected = file.empty() || store == nullptr
                              ? ui::PictureStore::builtin(builtinPictureOf(window, control))
                              : store->picture(file);
  auto* label = qobject_cast<QLabel*>(&widget(window, control));
  const QImage shown = label == nullptr ? QImage() : label->pixmap().toImage();
  // QImage comparison also looks at the pixel format, so both images are brought to one format
  // before their pixels are compared.
  const auto comparable = [](const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
  };
  const std::string name = file.empty() ? "builtin" : file;
  // The mismatch is returned as text that equals no plain file name, so the runner's comparison
  // fails and its message tells what was wrong.
  if (shown.isNull() || comparable(shown) != comparable(expected))
    return "a picture other than the one from " + name;
  return name;
}

std::vector<app::WindowId> QtBackend::openWindows() {
  std::vector<app::WindowId> open;
  for (app::WindowId id : program_->openWindows()) {
    ui::WindowWidget* w = windows_->find(*program_->model(id));
    // A window counts as open only when the program lists it and its widget is visible. A window
    // that the program opened but never showed is left out.
    if (w != nullptr && w->isVisible()) open.push_back(id);
  }
  return open;
}

}  // namespace script
