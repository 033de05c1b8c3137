/*
 * Turns the desktop's language settings into one of the codes a caller ships. desktoplanguages
 * gathers the wishes in order of preference and leaves them as written; chooselanguage then
 * normalises each one and tries it against the shipped codes. The two lists at the end are built
 * on first use and handed out by reference.
 */
#include "data/language.h"

#include <cstdlib>

namespace {
const char* processenvironment(const char* name) {
  return std::getenv(name);
}

// "es_MX.UTF-8@euro" as "es_MX"; "es-MX" as "es_MX".
std::string bare(std::string_view code) {
  std::string out(code.substr(0, code.find_first_of(".@")));
  for (char& c : out)
    if (c == '-') c = '_';
  return out;
}
}  // namespace

std::vector<std::string> desktoplanguages(TEnvironment environment) {
  if (!environment) environment = processenvironment;
  std::vector<std::string> wanted;
  const char* list = environment("LANGUAGE");
  if (list && *list) {
    std::string_view rest(list);
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const std::string_view one = rest.substr(0, colon);
      if (!one.empty()) wanted.emplace_back(one);
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
    // A LANGUAGE of colons alone, such as "::", yields no entry and falls through to the locale
    // variables.
    if (!wanted.empty()) return wanted;
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = environment(name);
    if (value && *value) {
      wanted.emplace_back(value);
      break;
    }
  }
  return wanted;
}

std::string chooselanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string_view>& shipped) {
  for (const std::string& asked : wanted) {
    const std::string code = bare(asked);
    // Without an underscore find gives npos and substr keeps the whole code, so "de" is its own
    // language.
    const std::string language = code.substr(0, code.find('_'));
    for (std::string_view s : shipped)
      if (s == code) return std::string(s);
    for (std::string_view s : shipped)
      if (s == language) return std::string(s);
    // Tested after both searches, so a shipped "en_GB" is still found; "en_US:de" stops here and
    // does not go on to German.
    if (language == "en" || code == "C" || code == "POSIX") return "";
  }
  return "";
}

const std::vector<std::string_view>& cataloguelanguages() {
  static const std::vector<std::string_view> languages = {"es", "fr", "de"};
  return languages;
}

const std::vector<std::string_view>& listlanguages() {
  static const std::vector<std::string_view> languages = {"en_GB", "es", "fr", "de"};
  return languages;
}
