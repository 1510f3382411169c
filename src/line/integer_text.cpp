#include "line/integer_text.h"

namespace line {

std::string integerText(long long value) {
  return std::to_string(value);
}

}  // namespace line
