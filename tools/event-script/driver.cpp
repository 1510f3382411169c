// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
#include "driver.h"

#include <QApplication>
#include <iostream>
#include <memory>

#include "model_backend.h"
#include "qt_backend.h"
#include "runner.h"
#include "ui/picture_store.h"

namespace script {

namespace {

// The offscreen platform says at every window that it cannot raise it or pass size hints;
// that noise would bury the script's own report.
QtMessageHandler standardHandler = nullptr;

void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  if (standardHandler != nullptr)
    standardHandler(type, context, message);
  else
    std::cerr << message.toStdString() << std::endl;
}

}  // namespace

int runDriver(int& argc, char** argv, const std::string& backend,
              const std::vector<std::string>& files) {
  std::unique_ptr<QApplication> application;
  if (backend == "qt") {
    standardHandler = qInstallMessageHandler(quietPlatformNotes);
    application = std::make_unique<QApplication>(argc, argv);
  }

  // Both backends decode pictures with the program's own code; the runner owns the store of
  // each file and hands it to the program in its environment.
  PictureSourceFactory pictures = []() -> std::unique_ptr<form::PictureSource> {
    return std::make_unique<ui::PictureStore>();
  };
  BackendFactory makeBackend = [&]() -> std::unique_ptr<Backend> {
    if (backend == "qt") return std::make_unique<QtBackend>();
    return makeModelBackend();
  };

  return runFiles(files, makeBackend, pictures, std::cout);
}

}  // namespace script
