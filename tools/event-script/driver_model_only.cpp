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
  BackendFactory makeBackend = [] { return std::make_unique<ModelBackend>(); };
  Tally total;
  for (const std::string& file : files) {
    Tally t = runFile(file, makeBackend, nullptr, std::cout);
    total.passed += t.passed;
    total.failed += t.failed;
  }
  std::cout << total.passed << " passed, " << total.failed << " failed" << std::endl;
  return total.failed == 0 ? 0 : 1;
}

}  // namespace script
