#include "core/quadrant.h"

#include <climits>

namespace zelmora {

std::string numberText(int value) { return std::to_string(value); }

int textNumber(std::string_view text) {
  long long n = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') break;
    // Only short digit strings reach here; saturate rather than overflow on anything longer.
    n = n * 10 + (c - '0');
    if (n > INT_MAX) return INT_MAX;
  }
  return static_cast<int>(n);
}

} // namespace zelmora
