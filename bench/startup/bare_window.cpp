// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The floor: a bare Qt Widgets program that shows one empty window of the launcher's size and
// then, as a click on the launcher would, an empty window of an editor's size. It prints when
// each was first painted.
//   bare-window LAUNCHER_W LAUNCHER_H EDITOR_W EDITOR_H   (pixels)

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "first_paint.h"

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  QApplication application(argc, argv);
  QWidget window;
  window.setFixedSize(std::atoi(argv[1]), std::atoi(argv[2]));
  std::unique_ptr<QWidget> editor;
  std::unique_ptr<startup::FirstPaint> editorPaint;
  long long clicked = 0;
  startup::FirstPaint firstPaint([&](QWidget* w) { return w == &window; },
                                 [&] {
                                   std::printf("painted %lld\n", startup::monotonicNanoseconds());
                                   clicked = startup::monotonicNanoseconds();
                                   editor = std::make_unique<QWidget>();
                                   editor->setFixedSize(std::atoi(argv[3]), std::atoi(argv[4]));
                                   editorPaint = std::make_unique<startup::FirstPaint>(
                                       [&](QWidget* w) { return w == editor.get(); },
                                       [&] {
                                         std::printf("editor %lld %lld\n", clicked,
                                                     startup::monotonicNanoseconds());
                                         std::fflush(stdout);
                                         QCoreApplication::exit(0);
                                       });
                                   editor->show();
                                 });
  window.show();
  return application.exec();
}
