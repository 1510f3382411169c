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
#include "form/user_actions.h"
#include "layout/twips.h"
#include "ui/accessibility.h"
#include "ui/accessible_interfaces.h"
#include "ui/caption_button.h"
#include "ui/editable_combo.h"
#include "ui/light_controls_style.h"
#include "ui/line_box_input.h"
#include "ui/line_box_menu.h"
#include "ui/line_copy.h"
#include "ui/plain_tool_tips.h"
#include "ui/shape_widget.h"
#include "ui/whole_area_buttons.h"

namespace ui {

namespace {

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}
QColor colour(layout::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont fontFor(layout::Font font) {
  // One font object for all widgets of a kind: copies share it, so Qt matches it only once.
  auto bold = [](double points) {
    QFont f = QApplication::font();
    f.setFamily("Arial");
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
  };
  static const QFont smallBold = bold(6.75);
  static const QFont largeBold = bold(12);
  switch (font) {
    case layout::Font::Window: {
      // Every property set, so that nothing of the window's own font shows through.
      QFont f = QApplication::font();
      f.setResolveMask(QFont::AllPropertiesResolved);
      return f;
    }
    case layout::Font::SmallBold:
      return smallBold;
    case layout::Font::LargeBold:
      return largeBold;
  }
  return QApplication::font();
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

// A status label (layout::ControlLayout::status): the dynamic property that marks its widget.
constexpr const char* kStatusProperty = "raStatus";

// Its colour follows the word after the length ("84 / 127  Error: ..."), which says the same
// for those who do not see the colour. Screen readers hear it through the line box's description
// (ui/accessibility.h); the strip's accessible name is its text, for their status bar command.
void showStatus(QLabel* label, const form::Control& c) {
  const QString text = label->text();
  const QString word = text.section("  ", 1).section(':', 0, 0);
  const layout::Rgb rgb = word == "Error"     ? layout::kErrorText
                          : word == "Warning" ? layout::kWarningText
                                              : layout::kFineText;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour(rgb));
  label->setPalette(palette);
  label->setAccessibleName(text);
  label->setAccessibleDescription(qs(c.toolTip));
}

}  // namespace

WindowWidget::WindowWidget(form::WindowModel& model, const layout::WindowLayout& layout,
                           const PictureStore* pictures, std::function<void()> onUserClose)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      model_(&model),
      layout_(layout),
      pictures_(pictures),
      onUserClose_(std::move(onUserClose)) {
  installAccessibleInterfaces();
  setAttribute(Qt::WA_DeleteOnClose, false);
  createGui();
  connectEvents();
  if (auto* line = qobject_cast<QLineEdit*>(builtWidget(model_->lineBox())))
    new LineBoxInput(
        line, [this] { return model_; },
        [this] {
          updateControls();
          applyModelFocus();
        },
        {{QStringLiteral("Copy line"), [this] { copyLine(); }}});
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
  // Most controls use the small bold font: they inherit it from the window instead of each
  // setting its own, which would send every widget and its parts a font change.
  setFont(fontFor(layout::Font::SmallBold));

  options_ = new QButtonGroup(this);
  options_->setExclusive(true);
  plainToolTips_ = new PlainToolTips(this);

  int right = 0;
  int bottom = 0;
  for (const layout::ControlLayout& row : layout_.controls) {
    if (!w.has(row.name)) continue;
    const form::Control& control = w.control(row.name);
    if (!row.builtinPicture.empty()) builtinPictures_.emplace(control.name, row.builtinPicture);
    // A control hidden at the Load gets its widget when it is first shown or asked for.
    if (control.visible)
      buildControl(control, row);
    else
      deferred_.emplace(control.name, Deferred{&row, accessibleTextFor(layout_, w, row.name)});
    right = std::max(right, layout::toPixels(row.left + row.width));
    bottom = std::max(bottom, layout::toPixels(row.top + row.height));
  }

  for (auto& [name, widget] : widgets_)
    applyAccessibleText(widget, accessibleTextFor(layout_, w, name));
  describeWindow(this, layout_.id);

  chainTabOrder();

  // The client area shows every control whole, however small the outer size is.
  const form::Size outer = w.outerSize();
  setFixedSize(std::max(layout::toPixels(outer.width), right),
               std::max(layout::toPixels(outer.height), bottom));
  move(layout::toPixels(w.left()), layout::toPixels(w.top()));
}

QWidget* WindowWidget::buildControl(const form::Control& control,
                                    const layout::ControlLayout& row) {
  QWidget* widget = createWidget(control, row);
  widget->setObjectName(qs(control.name));
  widget->installEventFilter(plainToolTips_);
  widget->setGeometry(layout::toPixels(row.left), layout::toPixels(row.top),
                      layout::toPixels(row.width), layout::toPixels(row.height));
  applyLook(widget, row);
  if (row.status) {
    widget->setProperty(kStatusProperty, true);
    static_cast<QLabel*>(widget)->setWordWrap(false);
  }
  if (control.kind == form::Kind::Option || control.kind == form::Kind::Check ||
      control.kind == form::Kind::Combo)
    applyLightStyle(widget);
  // A box the user cannot see is no stop of the keyboard's and takes no focus by a click.
  if (control.unseen) widget->setFocusPolicy(Qt::NoFocus);
  widgets_.emplace(control.name, widget);
  names_.emplace(widget, control.name);
  return widget;
}

void WindowWidget::chainTabOrder() {
  // Only the controls of the tab order take the focus from the keyboard.
  QWidget* previous = nullptr;
  for (std::string_view name : layout_.tabOrder) {
    auto it = widgets_.find(name);
    if (it == widgets_.end()) continue;
    if (previous != nullptr) QWidget::setTabOrder(previous, it->second);
    previous = it->second;
  }
}

bool WindowWidget::event(QEvent* event) {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::Move || event->type() == QEvent::Show) fitToFrame();
  return handled;
}

void WindowWidget::applyLightStyle(QWidget* button) {
  const int limit = button->height() - 1;
  auto& style = indicatorStyles_[limit];
  if (style == nullptr) {
    style = new LightControlsStyle(limit);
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
  for (const layout::ControlLayout& row : layout_.controls) {
    right = std::max(right, layout::toPixels(row.left + row.width));
    bottom = std::max(bottom, layout::toPixels(row.top + row.height));
  }
  const form::Size outer = model_->window().outerSize();
  setFixedSize(std::max(layout::toPixels(outer.width) - frameWidth, right),
               std::max(layout::toPixels(outer.height) - frameHeight, bottom));
}

QWidget* WindowWidget::createWidget(const form::Control& control,
                                    const layout::ControlLayout& layout) {
  switch (control.kind) {
    case form::Kind::Button: {
      auto* button = new CaptionButton(this);
      button->installEventFilter(this);
      return button;
    }
    case form::Kind::TextBox: {
      auto* edit = new QLineEdit(this);
      edit->setMaxLength(kMaxTyped);
      edit->setFrame(layout.border);
      edit->setReadOnly(control.readOnly);
      if (layout.alignRight) edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (model_->hasHandler(control.name, form::Event::MouseMove)) edit->setMouseTracking(true);
      edit->installEventFilter(this);
      return edit;
    }
    case form::Kind::Combo: {
      auto* combo = newEditableCombo(this);
      combo->setInsertPolicy(QComboBox::NoInsert);
      combo->setMaxVisibleItems(20);
      combo->lineEdit()->setMaxLength(kMaxTyped);
      // The wheel turns only the combo that has the keyboard focus.
      combo->setFocusPolicy(Qt::StrongFocus);
      combo->installEventFilter(this);
      names_.emplace(combo->lineEdit(), control.name);
      return combo;
    }
    case form::Kind::Option: {
      auto* option = new OptionButton(this);
      option->installEventFilter(this);
      options_->addButton(option);
      return option;
    }
    case form::Kind::Check: {
      auto* check = new CheckBox(this);
      check->installEventFilter(this);
      return check;
    }
    case form::Kind::Label: {
      auto* label = layout.status ? new StatusStrip(this) : new QLabel(this);
      // A label may quote typed text (the check strip does): never markup.
      label->setTextFormat(Qt::PlainText);
      label->setWordWrap(true);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      label->setFocusPolicy(Qt::NoFocus);
      return label;
    }
    case form::Kind::Image: {
      auto* image = new QLabel(this);
      image->setTextFormat(Qt::PlainText);
      image->setScaledContents(true);
      image->setFocusPolicy(Qt::NoFocus);
      return image;
    }
    case form::Kind::Shape:
      return new ShapeWidget(layout, this);
  }
  return new QWidget(this);
}

void WindowWidget::applyLook(QWidget* widget, const layout::ControlLayout& layout) const {
  if (layout.font != layout::Font::SmallBold) widget->setFont(fontFor(layout.font));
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
    widget->setStyleSheet(QString("QLineEdit { border: 1px solid %3; background-color: %1; "
                                  "color: %2; } QLineEdit:focus { border-color: %4; }")
                              .arg(bg.name(), fg.name(), kFrameColour, kFocusColour));
  } else if (qobject_cast<QLineEdit*>(widget) != nullptr) {
    // A borderless box shows a frame only while it has the keyboard focus.
    const QColor bg = palette.color(QPalette::Base);
    const QColor fg = palette.color(QPalette::Text);
    widget->setStyleSheet(
        QString("QLineEdit { border: 1px solid transparent; background-color: %1; "
                "color: %2; } QLineEdit:focus { border: 1px dotted %3; }")
            .arg(bg.name(), fg.name(), kFocusColour));
  }
}

void WindowWidget::connectEvents(QWidget* only) {
  for (auto& [name, widget] : widgets_) {
    if (only != nullptr && widget != only) continue;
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
        model_->window().setFocus(control);
        if (control == model_->lineBox()) {
          // The line box's own edit: the model marks it edited and says so in the strip.
          model_->editLine(typedText(edit).toStdString());
          updateControls();
          return;
        }
        model_->window().setText(control, typedText(edit).toStdString());
      });
    }
  }
}

void WindowWidget::userAction(const std::string& control, form::Event event) {
  if (model_ == nullptr || !model_->window().has(control)) return;
  form::Window& w = model_->window();
  if (event == form::Event::Click) {
    const form::Control& c = w.control(control);
    if (form::takesFocus(c)) w.setFocus(control);
    auto* box = qobject_cast<QAbstractButton*>(widgetFor(control));
    form::beforeClick(w, control,
                      box != nullptr ? std::optional<int>(box->isChecked() ? 1 : 0) : std::nullopt);
  }
  model_->handle(control, event);
  updateControls();
  if (event != form::Event::Click) return;
  applyModelFocus();
}

bool WindowWidget::moveInOptionGroup(const std::string& option, int key) {
  const int step = key == Qt::Key_Down || key == Qt::Key_Right ? 1
                   : key == Qt::Key_Up || key == Qt::Key_Left  ? -1
                                                               : 0;
  if (step == 0) return false;
  // The toolkit's rule, as the models have it: the next option is clicked and keeps the focus.
  form::arrowInGroup(*model_, layout_.tabOrder, option, step);
  updateControls();
  return true;
}

void WindowWidget::applyGroupStop() {
  // Tab and Shift+Tab stop once in the group, at the option that form::groupStop() names; Qt
  // itself would stop at the option that last had the focus.
  const std::string_view stop = form::groupStop(model_->window(), layout_.tabOrder);
  for (QAbstractButton* option : options_->buttons()) {
    const Qt::FocusPolicy policy = controlOf(option) == stop ? Qt::StrongFocus : Qt::ClickFocus;
    if (option->focusPolicy() != policy) option->setFocusPolicy(policy);
  }
}

void WindowWidget::copyLine() const {
  if (model_ == nullptr || model_->lineBox().empty()) return;
  if (auto* line = qobject_cast<QLineEdit*>(widgetFor(model_->lineBox()))) ui::copyLine(*line);
}

void WindowWidget::applyModelFocus() {
  const form::Window& w = model_->window();
  updating_ = true;
  if (QWidget* target = widgetFor(w.focus()); target != nullptr && !target->isHidden())
    if (focusedControl() != w.focus()) target->setFocus(Qt::OtherFocusReason);
  updating_ = false;
  // After a handler has shown the line, its whole text is selected, ready for Ctrl+C.
  if (!model_->lineBox().empty() && w.focus() == model_->lineBox())
    if (auto* line = qobject_cast<QLineEdit*>(widgetFor(model_->lineBox()))) line->selectAll();
}

void WindowWidget::focusedByUser(const std::string& control) {
  form::focusByUser(*model_, control);
  updateControls();
}

bool WindowWidget::eventFilter(QObject* watched, QEvent* event) {
  if (model_ == nullptr) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseMove: {
      auto it = names_.find(watched);
      if (it != names_.end() && model_->hasHandler(it->second, form::Event::MouseMove))
        userAction(it->second, form::Event::MouseMove);
      break;
    }
    case QEvent::FocusIn: {
      // Only the user's own moves count: not a handler's, nor the focus that comes back with
      // a reactivated window.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      const bool byUser = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                          reason == Qt::MouseFocusReason;
      auto it = names_.find(watched);
      if (byUser && !updating_ && it != names_.end()) focusedByUser(it->second);
      break;
    }
    case QEvent::Wheel:
      if (auto* combo = qobject_cast<QComboBox*>(watched); combo != nullptr && !combo->hasFocus())
        return true;
      break;
    case QEvent::KeyPress: {
      if (!model_->lineBox().empty() && copiesTheLine(watched, event)) {
        copyLine();
        return true;
      }
      // Return and keypad Enter press the focused button, as Space does.
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (auto* option = qobject_cast<QRadioButton*>(watched)) {
        const std::string name = controlOf(option);
        if (key == Qt::Key_Space && !form::spacePresses(model_->window(), name)) return true;
        if (moveInOptionGroup(name, key)) return true;
      }
      auto* button = qobject_cast<QPushButton*>(watched);
      if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
      }
      break;
    }
    default:
      break;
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
  if (it != widgets_.end()) return it->second;
  // Building a deferred widget changes nothing that the window shows.
  return const_cast<WindowWidget*>(this)->buildDeferred(control);
}

std::string WindowWidget::controlOf(const QObject* widget) const {
  for (const QObject* o = widget; o != nullptr && o != this; o = o->parent()) {
    auto it = names_.find(const_cast<QObject*>(o));
    if (it != names_.end()) return it->second;
  }
  return {};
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
  if (const QString tip = qs(c.toolTip); widget->toolTip() != tip) widget->setToolTip(tip);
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
      if (label->text() != text) {
        label->setText(text);
        if (label->property(kStatusProperty).toBool()) showStatus(label, c);
      }
      break;
    }
    case form::Kind::Image: {
      auto [it, fresh] = shownPictures_.try_emplace(c.name, c.picture);
      if (fresh || it->second != c.picture) {
        it->second = c.picture;
        QImage image = c.picture.empty() || pictures_ == nullptr
                           ? PictureStore::builtin(builtinPictures_[c.name])
                           : pictures_->picture(c.picture);
        static_cast<QLabel*>(widget)->setPixmap(QPixmap::fromImage(image));
      }
      break;
    }
    case form::Kind::Shape:
      break;
  }
}

void WindowWidget::mirrorStacking() {
  const form::Window& w = model_->window();
  if (w.raiseCount() == mirroredRaises_) return;
  std::vector<const form::Control*> lifted;
  for (const form::Control& c : w.controls())
    if (c.raised > mirroredRaises_) lifted.push_back(&c);
  std::sort(lifted.begin(), lifted.end(),
            [](const form::Control* a, const form::Control* b) { return a->raised < b->raised; });
  for (const form::Control* c : lifted)
    if (QWidget* widget = widgetFor(c->name)) widget->raise();
  mirroredRaises_ = w.raiseCount();
}

void WindowWidget::updateControls() {
  if (model_ == nullptr) return;
  updating_ = true;
  const form::Window& w = model_->window();
  if (windowTitle() != qs(w.caption())) setWindowTitle(qs(w.caption()));
  for (const form::Control& c : w.controls())
    if (QWidget* widget = c.visible ? widgetFor(c.name) : builtWidget(c.name))
      applyControl(c, widget);
  // Before the focus moves there, so that the screen reader reads it with the line.
  if (QWidget* line = builtWidget(model_->lineBox()))
    if (const QString said = lineVoice_.update(layout_, *model_);
        line->accessibleDescription() != said)
      line->setAccessibleDescription(said);
  mirrorStacking();
  applyGroupStop();
  if (QWidget* target = widgetFor(w.focus()); target != nullptr && !target->isHidden())
    if (focusedControl() != w.focus()) target->setFocus(Qt::OtherFocusReason);
  updating_ = false;
}

}  // namespace ui
