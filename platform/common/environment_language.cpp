#include "environment_language.h"

#include <cstdlib>
#include <string_view>

#include "translation/translation.h"

namespace host_common {

std::string EnvironmentLanguage() {
  return translation::LanguageFromEnvironment([](std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    return std::string(value != nullptr ? value : "");
  });
}

std::string ChooseLanguageFromEnvironment() {
  translation::SetLanguage(EnvironmentLanguage());
  return std::string(translation::Language());
}

}  // namespace host_common
