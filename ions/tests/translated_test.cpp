// The ion lists' messages in the teacher's language: each a whole sentence with the list's
// values in it, in the program's Windows-1252 text.

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

#include "data/codepage.h"
#include "data/testing/testcatalogue.h"
#include "ions/paintions.h"
#include "ions/tests/fixture.h"

namespace {

class TranslatedLists : public SeededLists {
 protected:
  TranslatedLists() : SeededLists("kelvora-translated-") {}
  TTestCatalogue catalogue;
};

TEST_F(TranslatedLists, AMessageGetsItsArgumentsInTheTranslationsOrder) {
  // The translation puts the number first and the symbol before the name.
  catalogue.texts["ions|%1 (%2) is already number %3. Add it again?"] =
      "El número %3 ya es %2 (%1). ¿Añadirlo otra vez?";
  TIonLists lists(dir, defaultfilesystem());
  const TListResult asked = lists.add(TIonSide::cation, {"calcium", "Ca", "2"});
  EXPECT_EQ(asked.status.message(),
            "El n\xFAmero 2 ya es Ca (calcium). \xBF"
            "A\xF1"
            "adirlo otra vez?");
}

TEST_F(TranslatedLists, EachListHasItsOwnWholeSentence) {
  catalogue.texts
      ["ions|The anion list file %1 was not found. The program starts with an empty "
       "anion list; the file is made when a list is next changed."] =
      "Falta el archivo de aniones %1.";
  std::filesystem::remove(dir / anionfilename);
  TIonLists lists(dir, defaultfilesystem());
  EXPECT_EQ(lists.loadproblems().message(),
            "Falta el archivo de aniones " + pathtext(dir / anionfilename) + ".");
}

// The data layer's clause, translated, reaches the lists' message whole after their own
// sentence; the system's text of the fault stays as the system gives it.
TEST_F(TranslatedLists, ASaveFailureIsTheDataClauseWholeAfterTheListsSentence) {
  catalogue.texts["ions|The ion lists could not be saved."] =
      "No se pudieron guardar las listas de iones.";
  catalogue.texts["data|cannot save %1: %2"] = "el archivo %1 no se guardó: %2";
  std::filesystem::remove(dir / anionfilename);
  std::filesystem::create_directory(dir / anionfilename);
  TIonLists lists(dir, defaultfilesystem());
  const TListResult r = lists.add(TIonSide::anion, {"oxide", "O", "2"});
  ASSERT_FALSE(r.status);
  EXPECT_EQ(r.status.message().rfind("No se pudieron guardar las listas de iones.\n\n"
                                     "El archivo " +
                                         pathtext(dir / anionfilename) + " no se guard\xF3: " +
                                         std::generic_category().message(EISDIR) + ".\n\n",
                                     0),
            0u)
      << r.status.message();
}

TEST(TranslatedEntry, ACharacterNamedInTheRulesTranslation) {
  TTestCatalogue catalogue;
  catalogue.texts
      ["ions|The name may not hold %1. A name holds only letters, digits, blanks, "
       "parentheses, hyphens (-) and apostrophes (')."] = "Le nom ne peut pas contenir %1.";
  EXPECT_EQ(TIonLists::checkentry({"so;dium", "Na", "1"}).message(),
            "Le nom ne peut pas contenir \";\".");
}

TEST(TranslatedPrintout, TheListsHeadingsReachThePrinterInWindows1252) {
  TTestCatalogue catalogue;
  catalogue.texts["ions|Cations:"] = "Cationes:";
  catalogue.texts["ions|Name:                 Symbol:               Charge"] =
      "Nombre:               Símbolo:              Carga";
  TCollection none(10, 10);
  const std::string printed = printionlist(none, none);
  EXPECT_EQ(printed.substr(0, 11), "Cationes:\r\n");
  EXPECT_NE(printed.find("S\xEDmbolo:"), std::string::npos);
  EXPECT_NE(printed.find("Anions:"), std::string::npos);  // no translation: the English
}

}  // namespace
