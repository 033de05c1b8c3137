#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const fs::path helpfolder = fs::path(KELVORA_SOURCE_DIR) / "resources" / "help";

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every match of `pattern`'s first group, in order of appearance.
std::vector<std::string> found(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> out;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), pattern);
       m != std::sregex_iterator(); ++m)
    out.push_back((*m)[1].str());
  return out;
}

const std::regex anchors(R"re(<a\s+name="([^"]*)")re", std::regex::icase);
const std::regex links(R"re(<a\s+href="([^"]*)")re", std::regex::icase);

std::vector<fs::path> englishfiles() {
  std::vector<fs::path> out;
  for (const auto& entry : fs::directory_iterator(helpfolder))
    if (entry.is_regular_file() && entry.path().extension() == ".HLP") out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

// Context help scrolls to an anchor by its number and the contents lines link by name: a
// translation that lost or renamed one would open on the wrong place or nowhere.
TEST(HelpTranslations, EachLanguageHasEveryFileWithTheEnglishAnchorsAndLinks) {
  const std::vector<fs::path> english = englishfiles();
  ASSERT_GE(english.size(), 2u);
  for (const char* language : {"es", "fr", "de"}) {
    for (const fs::path& file : english) {
      const fs::path translated = helpfolder / language / file.filename();
      SCOPED_TRACE(translated.string());
      ASSERT_TRUE(fs::is_regular_file(translated));
      const std::string source = contents(file), text = contents(translated);
      EXPECT_EQ(found(text, anchors), found(source, anchors));
      EXPECT_EQ(found(text, links), found(source, links));
      // The English text itself must not stand in for the translation.
      EXPECT_NE(text, source);
    }
  }
}

// Every link inside a help file reaches an anchor of that file.
TEST(HelpTranslations, EveryLinkReachesAnAnchorOfItsFile) {
  std::vector<fs::path> files = englishfiles();
  for (const char* language : {"es", "fr", "de"})
    for (const fs::path& file : englishfiles()) files.push_back(helpfolder / language / file.filename());
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string text = contents(file);
    const std::vector<std::string> names = found(text, anchors);
    const std::set<std::string> targets(names.begin(), names.end());
    for (const std::string& link : found(text, links)) {
      ASSERT_FALSE(link.empty());
      ASSERT_EQ(link[0], '#') << link;
      EXPECT_TRUE(targets.count(link.substr(1))) << link;
    }
  }
}

// The viewer reads a help file's bytes as Windows-1252, as it reads the English ones: an
// accent stored as UTF-8 would show as two wrong characters, so the translations keep
// every character outside ASCII as an HTML entity.
TEST(HelpTranslations, KeepEveryAccentAsAnEntity) {
  for (const char* language : {"es", "fr", "de"}) {
    for (const fs::path& file : englishfiles()) {
      const fs::path translated = helpfolder / language / file.filename();
      const std::string text = contents(translated);
      auto outside = std::find_if(text.begin(), text.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
      EXPECT_EQ(outside, text.end())
          << translated << " holds byte 0x" << std::hex
          << (outside == text.end() ? 0 : static_cast<unsigned char>(*outside)) << " at "
          << std::dec << std::distance(text.begin(), outside);
    }
  }
}
