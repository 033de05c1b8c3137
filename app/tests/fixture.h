#pragma once
// What the main window's tests share: a folder of their own with ion list files written
// byte by byte (independently of the data layer), and a main window on the scripted screen.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/symbolwindow.h"
#include "data/ion.h"
#include "data/random.h"
#include "ions/paintions.h"
#include "platform/scripted/scripted.h"

struct TIonRow {
  std::string name, symbol;
  int16_t charge;
};

// An ion list file as the program writes it: collection 50 (Count, Limit, Delta), then
// each ion as type 201, name and symbol in 21 bytes each, the charge in two.
inline std::string listbytes(const std::vector<TIonRow>& ions, int16_t limit = 10,
                             int16_t delta = 5) {
  std::string out;
  auto word = [&](int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
  };
  auto text = [&](const std::string& t) {
    std::string field = t;
    field.resize(21, '\0');
    out += field;
  };
  word(50);
  word(static_cast<int>(ions.size()));
  word(limit);
  word(delta);
  for (const TIonRow& ion : ions) {
    word(201);
    text(ion.name);
    text(ion.symbol);
    word(ion.charge);
  }
  return out;
}

inline std::string readbytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writebytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A new empty folder under the system's temporary one, its name starting with `prefix`
// (empty when none could be made).
inline std::filesystem::path makefolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) return {};
  return pattern;
}

// The warnings of the list commands and of the limit prompt, as the user reads them.
const std::string emptyentry = "You must put an entry in the name and symbol box!!";
const std::string badcharge = "You must put an reasonable oxidation state in the charge box!!";
const std::string negative = "Do not use negative numbers!!";
const std::string badnumber =
    "You must put an number that exists!! Use the value to the left of the ion you want to "
    "change";
const std::string outofrange =
    "Make sure your values are within the range of cations and anions listed!!";

// The file's identity: a save goes through a new file renamed over the old, so a file that
// was written has a new inode even when its bytes are the same.
inline ino_t inode(const std::filesystem::path& file) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0) return 0;
  return st.st_ino;
}

const std::vector<TIonRow> somecations = {
    {"sodium", "Na", 1}, {"calcium", "Ca", 2}, {"ammonium", "NH4", 1}};
const std::vector<TIonRow> someanions = {{"chloride", "Cl", 1}, {"sulfate", "SO4", 2}};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerdatatypes();
    dir = makefolder("kelvora-app-");
    ASSERT_FALSE(dir.empty());
  }
  void TearDown() override {
    window.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    EXPECT_EQ(screen.unanswered(), 0u) << "scripted answers were left over";
  }

  void writelists(const std::vector<TIonRow>& cations, const std::vector<TIonRow>& anions) {
    writebytes(catfile(), listbytes(cations));
    writebytes(anifile(), listbytes(anions));
  }
  // The main window on the given lists, created and shown as the program shows it.
  TSymbolWindow& open(const std::vector<TIonRow>& cations = somecations,
                      const std::vector<TIonRow>& anions = someanions) {
    writelists(cations, anions);
    return openfolder();
  }
  TSymbolWindow& openfolder(TFileSystem& files = defaultfilesystem()) {
    window = std::make_unique<TSymbolWindow>(nullptr, kelvoratitle, dir, files, *drawsfrom);
    EXPECT_TRUE(window->create());
    window->show(sw_shownormal);
    return *window;
  }

  std::filesystem::path catfile() const { return dir / "kelvora.cat"; }
  std::filesystem::path anifile() const { return dir / "kelvora.ani"; }

  // Both files' inodes, to tell whether a command wrote them.
  std::pair<ino_t, ino_t> inodes() const { return {inode(catfile()), inode(anifile())}; }

  // The text drawn in column x of the list rows, top to bottom (rows start at y 35).
  std::vector<std::string> column(int x) {
    TScriptedCanvas dc = screen.paint(*window);
    std::vector<std::string> out;
    for (const auto& t : dc.drawn)
      if (t.x == x && t.y >= 35) out.push_back(t.text);
    return out;
  }

  TScriptedPlatform screen;
  std::filesystem::path dir;
  // What the window opened next draws from: the program's kind unless a test seeds one.
  TProgramRandom programrandom;
  TRandom* drawsfrom = &programrandom;
  std::unique_ptr<TSymbolWindow> window;
};
