// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The look of a window's widgets: fonts, palettes and sheets, and the widget of each kind of
// control, created, named, placed and styled.

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "layout/twips.h"
#include "ui/accessibility.h"
#include "ui/caption_button.h"
#include "ui/editable_combo.h"
#include "ui/light_controls_style.h"
#include "ui/picture_label.h"
#include "ui/shape_widget.h"
#include "ui/whole_area_buttons.h"
#include "ui/window_parts.h"
#include "ui/window_widget.h"

namespace ui {

QFont fontFor(layout::Font font) {
  // One font object for all widgets of a kind: copies share it, so Qt matches it only once.
  auto bold = [](double points) {
    QFont f = QApplication::font();
    f.setFamily(QStringLiteral("Arial"));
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

void showTone(QLabel* label, form::Tone tone) {
  const layout::Rgb rgb = tone == form::Tone::Error     ? layout::kErrorText
                          : tone == form::Tone::Warning ? layout::kWarningText
                                                        : layout::kFineText;
  if (label->palette().color(QPalette::WindowText) == colour(rgb)) return;
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour(rgb));
  label->setPalette(palette);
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
    setLightLook(widget, LightLook::Control);
  // A box the user cannot see is no stop of the keyboard's and takes no focus by a click.
  if (control.unseen) widget->setFocusPolicy(Qt::NoFocus);
  widgets_.emplace(control.name, widget);
  names_.emplace(widget, control.name);
  return widget;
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
    case form::Kind::Image:
      return new PictureLabel(this);
    case form::Kind::Shape:
      return new ShapeWidget(layout, this);
  }
  return new QWidget(this);
}

void WindowWidget::applyLook(QWidget* widget, const layout::ControlLayout& layout) {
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
  // not show at all: a bordered box gets a plain light frame instead, a borderless one shows a
  // frame only while it has the keyboard focus.
  if (auto* edit = qobject_cast<QLineEdit*>(widget))
    setLightLook(edit, layout.border ? LightLook::FramedText : LightLook::BareText);
}

}  // namespace ui
