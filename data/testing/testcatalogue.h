#pragma once
// A small catalogue for tests: translations by context and source, a plural form chosen by
// n == 1 ("|one") or not ("|many"), in use from its making to its end.

#include <map>
#include <string>

#include "data/catalogue.h"

class TTestCatalogue : public TCatalogue {
 public:
  std::map<std::string, std::string> texts;  // "context|source" (and "|one"/"|many"): UTF-8
  TTestCatalogue() { usecatalogue(this); }
  ~TTestCatalogue() override { usecatalogue(nullptr); }
  TTestCatalogue(const TTestCatalogue&) = delete;
  TTestCatalogue& operator=(const TTestCatalogue&) = delete;
  std::string translation(const char* context, const char* source, const char*,
                          int n) const override {
    std::string key = std::string(context) + "|" + source;
    if (n >= 0) key += n == 1 ? "|one" : "|many";
    auto it = texts.find(key);
    return it == texts.end() ? "" : it->second;
  }
};
