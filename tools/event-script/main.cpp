// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Red Alert line composer authors
// event-script [--backend model|qt] FILE...: runs event scripts against the window models or
// the real widgets and ends with "N passed, M failed".

#include <iostream>
#include <string>
#include <vector>

#include "driver.h"

int main(int argc, char** argv) {
  std::string backend = "model";
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--backend" && i + 1 < argc) {
      backend = argv[++i];
    } else if (arg.rfind("--backend=", 0) == 0) {
      backend = arg.substr(10);
    } else if (arg == "--help" || arg == "-h") {
      std::cout << "usage: event-script [--backend model|qt] FILE...\n";
      return 0;
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty() || (backend != "model" && backend != "qt")) {
    std::cerr << "usage: event-script [--backend model|qt] FILE...\n";
    return 2;
  }
  return script::runDriver(argc, argv, backend, files);
}
