#pragma once

#include <string>

namespace line {

// A whole number as it enters a cell: decimal, minus sign when negative, nothing else.
std::string integerText(long long value);

}  // namespace line
