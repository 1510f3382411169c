// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// The driver of a build without Qt: the model backend alone, without picture decoding.

#include <iostream>

#include "driver.h"
#include "model_backend.h"
#include "runner.h"

namespace script {

int runDriver(int& /*argc*/, char** /*argv*/, const std::string& backend,
              const std::vector<std::string>& files) {
  if (backend != "model") {
    std::cerr << "event-script: this build has no qt backend\n";
    return 2;
  }
  BackendFactory makeBackend = [] { return makeModelBackend(); };
  return runFiles(files, makeBackend, nullptr, std::cout);
}

}  // namespace script
