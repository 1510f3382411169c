// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "ui/window_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

#include "form/typed_text.h"
#include "ui/accessibility.h"
#include "ui/caption_button.h"
#include "ui/compact_indicators.h"
#include "ui/shape_widget.h"
#include "ui/twips.h"

namespace ui {

namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}
QColor colour(Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont fontFor(Font font) {
  QFont f = QApplication::font();
  switch (font) {
    case Font::Window:
      return f;
    case Font::SmallBold:
      f.setFamily("Arial");
      f.setPointSizeF(6.75);
      f.setBold(true);
      return f;
    case Font::LargeBold:
      f.setFamily("Arial");
      f.setPointSizeF(12);
      f.setBold(true);
      return f;
  }
  return f;
}

constexpr int kMaxTyped = static_cast<int>(form::kMaxTypedUnits);

// Typing and pasting stop at kMaxTyped code units; the program's own text (a line longer than
// that) is shown whole. The box's limit is lowered again with the user's first edit.
void setLimitedText(QLineEdit* edit, const QString& text) {
  const int limit = std::max(kMaxTyped, static_cast<int>(text.size()));
  if (edit->maxLength() != limit) edit->setMaxLength(limit);
  if (edit->text() != text) edit->setText(text);
}

// The text a user's edit leaves in the box, within kMaxTyped: Qt cuts a paste at the limit
// even between the two halves of a character beyond the Basic Multilingual Plane, whose lone
// first half then goes too, as the models count whole characters.
QString typedText(QLineEdit* edit) {
  if (edit->maxLength() != kMaxTyped) edit->setMaxLength(kMaxTyped);
  QString text = edit->text();
  if (text.size() == kMaxTyped && text.back().isHighSurrogate()) {
    text.chop(1);
    const QSignalBlocker blocker(edit);
    edit->setText(text);
  }
  return text;
}

}  // namespace

WindowWidget::WindowWidget(form::WindowModel& model, const WindowLayout& layout,
                           const PictureStore* pictures, std::function<void()> onUserClose)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      model_(&model),
      layout_(layout),
      pictures_(pictures),
      onUserClose_(std::move(onUserClose)) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  createGui();
  connectEvents();
  updateControls();
}

void WindowWidget::createGui() {
  const form::Window& w = model_->window();
  setObjectName(QString::fromUtf8(model_->id().data(), static_cast<int>(model_->id().size())));
  setWindowTitle(qs(w.caption()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, colour(layout_.background));
  palette.setColor(QPalette::WindowText, colour(layout_.foreground));
  setPalette(palette);
  setAutoFillBackground(true);

  options_ = new QButtonGroup(this);
  options_->setExclusive(true);

  int right = 0;
  int bottom = 0;
  for (const ControlLayout& row : layout_.controls) {
    if (!w.has(row.name)) continue;
    const form::Control& control = w.control(row.name);
    QWidget* widget = createWidget(control, row);
    widget->setObjectName(qs(control.name));
    widget->setGeometry(toPixels(row.left), toPixels(row.top), toPixels(row.width),
                        toPixels(row.height));
    applyLook(widget, row);
    if (control.kind == form::Kind::Option || control.kind == form::Kind::Check)
      fitIndicator(widget);
    widgets_.emplace(control.name, widget);
    names_.emplace(widget, control.name);
    right = std::max(right, toPixels(row.left + row.width));
    bottom = std::max(bottom, toPixels(row.top + row.height));
  }

  nameForAccessibility(this, layout_, w);

  // Only the controls of the tab order take the focus from the keyboard.
  QWidget* previous = nullptr;
  for (std::string_view name : layout_.tabOrder) {
    QWidget* widget = widgetFor(name);
    if (widget == nullptr) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, widget);
    previous = widget;
  }

  // The client area shows every control whole, however small the outer size is.
  const form::Size outer = w.outerSize();
  setFixedSize(std::max(toPixels(outer.width), right), std::max(toPixels(outer.height), bottom));
  move(toPixels(w.left()), toPixels(w.top()));
}

bool WindowWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Show) fitToFrame();
  return handled;
}

void WindowWidget::fitIndicator(QWidget* button) {
  const int limit = button->height() - 1;
  auto& style = indicatorStyles_[limit];
  if (style == nullptr) {
    style = new CompactIndicators(limit);
    style->setParent(this);
  }
  button->setStyle(style);
}

void WindowWidget::fitToFrame() {
  if (model_ == nullptr) return;
  const int frameWidth = frameGeometry().width() - geometry().width();
  const int frameHeight = frameGeometry().height() - geometry().height();
  const QSize frame(frameWidth, frameHeight);
  if (frame == fittedFrame_ || frameWidth < 0 || frameHeight < 0) return;
  fittedFrame_ = frame;
  int right = 0;
  int bottom = 0;
  for (const ControlLayout& row : layout_.controls) {
    right = std::max(right, toPixels(row.left + row.width));
    bottom = std::max(bottom, toPixels(row.top + row.height));
  }
  const form::Size outer = model_->window().outerSize();
  setFixedSize(std::max(toPixels(outer.width) - frameWidth, right),
               std::max(toPixels(outer.height) - frameHeight, bottom));
}

QWidget* WindowWidget::createWidget(const form::Control& control, const ControlLayout& layout) {
  switch (control.kind) {
    case form::Kind::Button:
      return new CaptionButton(this);
    case form::Kind::TextBox: {
      auto* edit = new QLineEdit(this);
      edit->setMaxLength(kMaxTyped);
      edit->setFrame(layout.border);
      edit->setReadOnly(control.readOnly);
      if (layout.alignRight) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (model_->hasHandler(control.name, form::Event::MouseMove)) {
        edit->setMouseTracking(true);
        edit->installEventFilter(this);
      }
      return edit;
    }
    case form::Kind::Combo: {
      auto* combo = new QComboBox(this);
      combo->setEditable(true);
      combo->setCompleter(nullptr);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setMaxVisibleItems(20);
      combo->lineEdit()->setMaxLength(kMaxTyped);
      names_.emplace(combo->lineEdit(), control.name);
      return combo;
    }
    case form::Kind::Option: {
      auto* option = new QRadioButton(this);
      options_->addButton(option);
      return option;
    }
    case form::Kind::Check:
      return new QCheckBox(this);
    case form::Kind::Label: {
      auto* label = new QLabel(this);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case form::Kind::Image: {
      auto* image = new QLabel(this);
      image->setScaledContents(true);
      image->setFocusPolicy(Qt::NoFocus);
      return image;
    }
    case form::Kind::Shape:
      return new ShapeWidget(layout, this);
  }
  return new QWidget(this);
}

void WindowWidget::applyLook(QWidget* widget, const ControlLayout& layout) const {
  widget->setFont(fontFor(layout.font));
  QPalette palette = widget->palette();
  if (layout.foreground) {
    const QColor fg = colour(*layout.foreground);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(role, fg);
  }
  if (layout.background) {
    const QColor bg = colour(*layout.background);
    palette.setColor(QPalette::Window, bg);
    palette.setColor(QPalette::Button, bg);
    // The round and square indicators of option buttons and check boxes keep their light
    // inside, so they stand out on the black window.
    if (qobject_cast<QRadioButton*>(widget) == nullptr &&
        qobject_cast<QCheckBox*>(widget) == nullptr)
      palette.setColor(QPalette::Base, bg);
    else
      palette.setColor(QPalette::Text, Qt::black);
    widget->setAutoFillBackground(qobject_cast<QLabel*>(widget) != nullptr ||
                                  qobject_cast<QAbstractButton*>(widget) != nullptr);
  }
  widget->setPalette(palette);
  // On a black window the style's own frame of a text box, drawn from the window colour, would
  // not show at all: a bordered box gets a plain light frame instead.
  if (qobject_cast<QLineEdit*>(widget) != nullptr && layout.border) {
    const QColor bg = palette.color(QPalette::Base);
    const QColor fg = palette.color(QPalette::Text);
    widget->setStyleSheet(QString("QLineEdit { border: 1px solid #a0a0a0; background-color: %1; "
                                  "color: %2; }")
                              .arg(bg.name(), fg.name()));
  }
}

void WindowWidget::connectEvents() {
  for (auto& [name, widget] : widgets_) {
    const std::string control = name;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      connect(button, &QAbstractButton::clicked, this,
              [this, control] { userAction(control, form::Event::Click); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
      connect(combo, &QComboBox::editTextChanged, this, [this, control, combo] {
        if (updating_ || model_ == nullptr) return;
        model_->window().setText(control, typedText(combo->lineEdit()).toStdString());
        model_->window().setFocus(control);
      });
      connect(combo, &QComboBox::activated, this, [this, control](int row) {
        if (updating_ || model_ == nullptr) return;
        model_->window().selectRow(control, row);
        model_->window().setFocus(control);
      });
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
      connect(edit, &QLineEdit::textEdited, this, [this, control, edit] {
        if (updating_ || model_ == nullptr) return;
        model_->window().setText(control, typedText(edit).toStdString());
        model_->window().setFocus(control);
      });
    }
  }
}

void WindowWidget::userAction(const std::string& control, form::Event event) {
  if (model_ == nullptr) return;
  form::Window& w = model_->window();
  const form::Control& c = w.control(control);
  if (event == form::Event::Click) {
    if (form::takesFocus(c.kind)) w.setFocus(control);
    if (c.kind == form::Kind::Option) {
      for (const form::Control& other : w.controls())
        if (other.kind == form::Kind::Option) w.setValue(other.name, 0);
      w.setValue(control, 1);
    } else if (c.kind == form::Kind::Check) {
      auto* box = qobject_cast<QAbstractButton*>(widgetFor(control));
      w.setValue(control, box != nullptr && box->isChecked() ? 1 : 0);
    }
  }
  model_->handle(control, event);
  updateControls();
  // After a handler has shown the line, its whole text is selected, ready for Ctrl+C.
  if (event == form::Event::Click && w.focus() == "Text2")
    if (auto* line = qobject_cast<QLineEdit*>(widgetFor("Text2"))) line->selectAll();
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    auto it = names_.find(watched);
    if (it != names_.end()) userAction(it->second, form::Event::MouseMove);
  }
  return QWidget::eventFilter(watched, event);
}

void WindowWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closing_ || model_ == nullptr) return;
  closing_ = true;
  if (onUserClose_) onUserClose_();
}

void WindowWidget::detach() {
  model_ = nullptr;
  // Clicks and keys that the window system delivered together with the close still arrive;
  // a disabled window and its controls take none of them.
  setEnabled(false);
}

QWidget* WindowWidget::widgetFor(std::string_view control) const {
  auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

std::string WindowWidget::focusedControl() const {
  for (QObject* o = focusWidget(); o != nullptr && o != this; o = o->parent()) {
    auto it = names_.find(o);
    if (it != names_.end()) return it->second;
  }
  return {};
}

void WindowWidget::noteFocus(QWidget* now) {
  if (updating_ || model_ == nullptr) return;
  for (QObject* o = now; o != nullptr && o != this; o = o->parent()) {
    auto it = names_.find(o);
    if (it != names_.end()) {
      model_->window().setFocus(it->second);
      return;
    }
  }
}

void WindowWidget::applyControl(const form::Control& c, QWidget* widget) {
  const QSignalBlocker blocker(widget);
  if (widget->isHidden() == c.visible) widget->setVisible(c.visible);
  const QString text = qs(c.text);
  switch (c.kind) {
    case form::Kind::Button:
    case form::Kind::Option:
    case form::Kind::Check: {
      auto* button = static_cast<QAbstractButton*>(widget);
      if (button->text() != text) button->setText(text);
      if (c.kind != form::Kind::Button && button->isChecked() != (c.value != 0)) {
        options_->setExclusive(false);
        button->setChecked(c.value != 0);
        options_->setExclusive(true);
      }
      break;
    }
    case form::Kind::TextBox: {
      setLimitedText(static_cast<QLineEdit*>(widget), text);
      break;
    }
    case form::Kind::Combo: {
      auto* combo = static_cast<QComboBox*>(widget);
      const QSignalBlocker editBlocker(combo->lineEdit());
      std::vector<std::string>& shown = shownRows_[c.name];
      if (shown != c.rows) {
        // One call for all rows: row by row, the list model signals every insertion.
        QStringList rows;
        rows.reserve(static_cast<qsizetype>(c.rows.size()));
        for (const std::string& row : c.rows) rows.append(qs(row));
        combo->clear();
        combo->addItems(rows);
        shown = c.rows;
      }
      if (c.selected >= 0 && combo->currentIndex() != c.selected)
        combo->setCurrentIndex(c.selected);
      setLimitedText(combo->lineEdit(), text);
      break;
    }
    case form::Kind::Label: {
      auto* label = static_cast<QLabel*>(widget);
      if (label->text() != text) label->setText(text);
      break;
    }
    case form::Kind::Image: {
      auto [it, fresh] = shownPictures_.try_emplace(c.name, c.picture);
      if (fresh || it->second != c.picture) {
        it->second = c.picture;
        QImage image = c.picture.empty() || pictures_ == nullptr ? PictureStore::builtin(c.name)
                                                                 : pictures_->picture(c.picture);
        static_cast<QLabel*>(widget)->setPixmap(QPixmap::fromImage(image));
      }
      break;
    }
    case form::Kind::Shape:
      break;
  }
}

void WindowWidget::updateControls() {
  if (model_ == nullptr) return;
  updating_ = true;
  const form::Window& w = model_->window();
  if (windowTitle() != qs(w.caption())) setWindowTitle(qs(w.caption()));
  for (const form::Control& c : w.controls())
    if (QWidget* widget = widgetFor(c.name)) applyControl(c, widget);
  if (QWidget* target = widgetFor(w.focus()); target != nullptr && !target->isHidden())
    if (focusedControl() != w.focus()) target->setFocus(Qt::OtherFocusReason);
  updating_ = false;
}

}  // namespace ui
