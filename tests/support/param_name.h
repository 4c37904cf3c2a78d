// A readable name for a parameterised test case from its description: letters and digits
// kept, everything else an underscore, as GoogleTest allows in names.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace test_support {

inline std::string ParamName(std::string_view description) {
  std::string name;
  for (const char c : description) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace test_support
