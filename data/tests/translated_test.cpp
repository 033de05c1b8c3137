// The data files' failure clauses in the teacher's language: each clause whole with its
// arguments, a clause inside another where the fault fills the outer one, the count's plural
// form chosen by the count, and all of it in the program's Windows-1252 text.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/codepage.h"
#include "data/datafile.h"
#include "data/filesystem.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/ownfile.h"
#include "data/testing/testcatalogue.h"
#include "data/tests/bytes.h"

namespace fs = std::filesystem;

namespace {

class TranslatedData : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    registerdatatypes();
  }
  TTestCatalogue catalogue;
};

// A list with bytes after it: the report and its problem both translated, the kept count in
// the form of its number.
TEST_F(TranslatedData, TheDamagedReportIsOneClauseWithItsProblemsAndItsCount) {
  catalogue.texts["data|%1 is damaged: %2 (%n item kept)|one"] =
      "%1 está dañado: %2 (queda %n ion)";
  catalogue.texts["data|%1 is damaged: %2 (%n items kept)|many"] =
      "%1 está dañado: %2 (quedan %n iones)";
  catalogue.texts["data|it has bytes after its list"] = "tiene bytes después de su lista";
  const struct {
    int ions;
    std::string said;  // after the file's name, in Windows-1252
  } cases[] = {
      {1,
       " est\xE1 da\xF1"
       "ado: tiene bytes despu\xE9s de su lista (queda 1 ion)"},
      {2,
       " est\xE1 da\xF1"
       "ado: tiene bytes despu\xE9s de su lista (quedan 2 iones)"},
  };
  for (const auto& c : cases) {
    Bytes file = listheader(c.ions, 10, 5);
    for (int i = 0; i < c.ions; ++i) addion(file, "sodium", "Na", 1);
    const fs::path list = folder / ("list" + std::to_string(c.ions));
    writebytes(list, file + Bytes{0x42});
    PCollection read;
    const TLoadReport report = readionfile(list, read, defaultfilesystem());
    EXPECT_EQ(report.status.message(), pathtext(list) + c.said) << c.ions;
    EXPECT_EQ(read->Count(), c.ions);
  }
}

// The named characters fill the ions' rules; each is the catalogue's, quotes included.
TEST_F(TranslatedData, ACharacterIsNamedInTheCataloguesWords) {
  catalogue.texts["data|a tab"] = "un tabulador";
  catalogue.texts["data|the control character %1 (hex)"] = "el carácter de control %1 (hex)";
  catalogue.texts["data|\"%1\""] = "«%1»";
  const struct {
    char c;
    std::string named;
  } cases[] = {
      {'\t', "un tabulador"},
      {'\x01',
       "el car\xE1"
       "cter de control 01 (hex)"},
      {';', "\xAB;\xBB"},
      {' ', "a blank"},  // no translation: the English
  };
  for (const auto& c : cases) EXPECT_EQ(charactername(c.c), c.named) << int(c.c);
}

// The folder check's fault is a clause of its own that fills the caller's clause.
TEST_F(TranslatedData, ALinkOutOfTheFolderIsAClauseInsideTheSaveClause) {
  catalogue.texts["data|cannot save %1: %2"] = "no se pudo guardar %1: %2";
  catalogue.texts["data|it is a link to %1 outside the program's folder"] =
      "es un vínculo a %1, fuera de la carpeta del programa";
  fs::create_directories(folder / "class");
  fs::create_directories(folder / "elsewhere");
  const fs::path target = folder / "elsewhere" / "x";
  const fs::path link = folder / "class" / cationfilename;
  fs::create_symlink(target, link);
  const TStatus status = withinfolder(folder / "class", link, defaultfilesystem());
  EXPECT_EQ(status.code(), eoutside);
  EXPECT_EQ(status.message(), "no se pudo guardar " + pathtext(link) + ": es un v\xEDnculo a " +
                                  pathtext(fs::weakly_canonical(target)) +
                                  ", fuera de la carpeta del programa");
}

}  // namespace
