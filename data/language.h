#pragma once
// Which of the shipped languages the desktop asks for, read as Qt reads it: the colon list
// of LANGUAGE, else the first set of LC_ALL, LC_MESSAGES and LANG.

#include <string>
#include <string_view>
#include <vector>

// The languages asked for, first choice first, as written ("es_MX.UTF-8", "de", "C").
// `environment` reads one variable (nullptr when unset); the default reads the process's.
using TEnvironment = const char* (*)(const char*);
std::vector<std::string> desktoplanguages(TEnvironment environment = nullptr);

// The first of `wanted` that `shipped` holds, exactly ("en_GB") or by its language
// ("es_MX.UTF-8" is "es"), with its code set and modifier left out; "" (the English the
// texts are written in) when none matches before an English, "C" or "POSIX" one.
std::string chooselanguage(const std::vector<std::string>& wanted,
                           const std::vector<std::string_view>& shipped);

// The languages the catalogue has translations for.
const std::vector<std::string_view>& cataloguelanguages();
// The languages the default ion lists are written in besides US English.
const std::vector<std::string_view>& listlanguages();
