// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The floors: a bare Qt Widgets program that shows a window of the launcher's size with its four
// controls and then, at a click on the launcher's buttons, one editor window after another: either
// empty, of the editor's size, or holding the same widgets as the program's editor, built the
// plain way (every widget at Load, rows added one by one, a font and a palette per widget, the
// pictures read from their files). It prints when each window was first painted.
//   bare-window LAUNCHER_W LAUNCHER_H EDITOR...   (pixels)
// where each EDITOR is W,H (an empty window) or W,H,trigger or W,H,team (the same widgets).

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/launcher.h"
#include "first_paint.h"
#include "layout/layout.h"
#include "layout/twips.h"
#include "team/team_window.h"
#include "trigger/trigger_window.h"

namespace {

QColor colour(layout::Rgb rgb) {
  return QColor(rgb.red, rgb.green, rgb.blue);
}

class Frame : public QWidget {
 public:
  Frame(QColor border, QWidget* parent) : QWidget(parent), border_(border) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(border_, 2));
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
  }

 private:
  QColor border_;
};

QWidget* plainWidget(const form::Control& c, const layout::ControlLayout& row, QWidget* parent) {
  const QString text = QString::fromStdString(c.text);
  switch (c.kind) {
    case form::Kind::Button:
      return new QPushButton(text, parent);
    case form::Kind::TextBox: {
      auto* edit = new QLineEdit(text, parent);
      edit->setFrame(row.border);
      edit->setReadOnly(c.readOnly);
      if (row.border)
        edit->setStyleSheet(
            QString::fromUtf8("QLineEdit { border: 1px solid #a0a0a0; background-color: black; "
                              "color: white; }"));
      return edit;
    }
    case form::Kind::Combo: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      for (const std::string& r : c.rows) combo->addItem(QString::fromStdString(r));
      if (c.selected >= 0) combo->setCurrentIndex(c.selected);
      combo->setEditText(text);
      return combo;
    }
    case form::Kind::Option:
      return new QRadioButton(text, parent);
    case form::Kind::Check:
      return new QCheckBox(text, parent);
    case form::Kind::Label: {
      auto* label = new QLabel(text, parent);
      label->setWordWrap(true);
      return label;
    }
    case form::Kind::Image: {
      // The same pictures the program shows when no picture file is at hand.
      auto* image = new QLabel(parent);
      image->setScaledContents(true);
      const std::string_view resource = row.builtinPicture;
      const std::string_view file = resource.substr(resource.rfind('/') + 1);
      image->setPixmap(
          QPixmap(QString::fromUtf8(RA_BUILTIN_PICTURES "/") +
                  QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()))));
      return image;
    }
    case form::Kind::Shape:
      return new Frame(colour(row.borderColour), parent);
  }
  return new QWidget(parent);
}

// The window's controls as a plain Qt program would build them from the layout table and the
// model's state after its Load.
void buildPlainly(QWidget* window, const layout::WindowLayout& layout, const form::Window& model) {
  QPalette ground = window->palette();
  ground.setColor(QPalette::Window, colour(layout.background));
  ground.setColor(QPalette::WindowText, colour(layout.foreground));
  window->setPalette(ground);
  window->setAutoFillBackground(true);
  window->setWindowTitle(QString::fromStdString(model.caption()));
  for (const layout::ControlLayout& row : layout.controls) {
    const form::Control& c = model.control(row.name);
    QWidget* w = plainWidget(c, row, window);
    w->setObjectName(QString::fromStdString(c.name));
    w->setGeometry(layout::toPixels(row.left), layout::toPixels(row.top),
                   layout::toPixels(row.width), layout::toPixels(row.height));
    if (row.font != layout::Font::Window) {
      QFont font(QString::fromUtf8("Arial"));
      font.setPointSizeF(row.font == layout::Font::LargeBold ? 12 : 6.75);
      font.setBold(true);
      w->setFont(font);
    }
    QPalette palette = w->palette();
    if (row.foreground)
      for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, colour(*row.foreground));
    if (row.background) {
      palette.setColor(QPalette::Window, colour(*row.background));
      palette.setColor(QPalette::Button, colour(*row.background));
      palette.setColor(QPalette::Base, colour(*row.background));
    }
    w->setPalette(palette);
    w->setVisible(c.visible);
  }
}

struct EditorShape {
  int width = 0;
  int height = 0;
  std::string widgets;  // "trigger", "team" or empty for an empty window
};

std::unique_ptr<QWidget> makeEditor(const EditorShape& shape) {
  auto editor = std::make_unique<QWidget>();
  editor->setFixedSize(shape.width, shape.height);
  if (shape.widgets == "trigger") {
    trigger::TriggerWindow model{form::Environment{}};
    model.load();
    buildPlainly(editor.get(), layout::kTriggerLayout, model.window());
  } else if (shape.widgets == "team") {
    team::TeamWindow model{form::Environment{}};
    model.load();
    buildPlainly(editor.get(), layout::kTeamLayout, model.window());
  }
  return editor;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  std::vector<EditorShape> shapes;
  for (int i = 3; i < argc; ++i) {
    EditorShape shape;
    char name[16] = {};
    if (std::sscanf(argv[i], "%d,%d,%15s", &shape.width, &shape.height, name) < 2) return 2;
    shape.widgets = name;
    shapes.push_back(shape);
  }
  QApplication application(argc, argv);
  application.setQuitOnLastWindowClosed(false);
  std::function<void()> clickNext;
  QWidget window;
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  {
    app::Launcher launcher(form::Environment{}, {});
    launcher.load();
    buildPlainly(&window, layout::kLauncherLayout, launcher.window());
  }

  // As in the program, a click on the launcher's button opens the next editor.
  std::vector<std::unique_ptr<QWidget>> editors;
  std::unique_ptr<startup::FirstPaint> editorPaint;
  long long clicked = 0;
  auto openEditor = [&] {
    editors.push_back(makeEditor(shapes[editors.size()]));
    QWidget* editor = editors.back().get();
    editorPaint = std::make_unique<startup::FirstPaint>(
        [editor](QWidget* w) { return w->window() == editor; },
        [&] {
          std::printf("editor %lld %lld\n", clicked, startup::monotonicNanoseconds());
          clickNext();
        });
    editor->show();
  };
  for (const char* name : {"Command1", "Command2"})
    QObject::connect(window.findChild<QPushButton*>(QString::fromUtf8(name)), &QPushButton::clicked,
                     openEditor);
  clickNext = [&] {
    if (editors.size() == shapes.size()) {
      std::fflush(stdout);
      QCoreApplication::exit(0);
      return;
    }
    clicked = startup::monotonicNanoseconds();
    startup::clickOn(window.findChild<QPushButton*>(
        QString::fromUtf8(editors.empty() ? "Command1" : "Command2")));
  };
  startup::FirstPaint firstPaint([&](QWidget* w) { return w->window() == &window; },
                                 [&] {
                                   std::printf("painted %lld\n", startup::monotonicNanoseconds());
                                   startup::afterPause(clickNext);
                                 });
  window.show();
  return application.exec();
}
