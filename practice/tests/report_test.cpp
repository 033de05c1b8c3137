#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/testing/testcatalogue.h"
#include "practice/report.h"

namespace {

const TDateTime when{2027, 1, 2, 9, 5, 41};

std::string sub(char digit) {
  return std::string("\x1BS\x01") + digit + "\x1BT";
}

// A miss's number and what was shown stay apart from the first miss to the hundredth.
TEST(PracticeReport, ThreeDigitNumbersKeepTheirBlank) {
  TVerdict miss;
  miss.asked = TAsked::formula;
  miss.shown = "Lithium Oxide";
  miss.rightanswer = "Li2O";
  const std::string page = reporttext("Ann", "Lee", when, 0, 100, std::vector<TVerdict>(100, miss));
  for (const char* head : {"\r\n1.  Lithium Oxide\r\n", "\r\n99. Lithium Oxide\r\n",
                           "\r\n100. Lithium Oxide\r\n"})
    EXPECT_NE(page.find(head), std::string::npos) << head;
}

TEST(PracticeReport, PercentIsRoundedHalfUpAndNoneTriedHasNone) {
  const struct {
    int right, tried, percent;
  } cases[] = {{0, 0, -1}, {0, 3, 0}, {1, 3, 33}, {2, 3, 67}, {1, 2, 50}, {1, 8, 13}, {5, 5, 100}};
  for (const auto& c : cases)
    EXPECT_EQ(percentright(c.right, c.tried), c.percent) << c.right << "/" << c.tried;
}

// The whole page for one miss of each kind: a formula asked (shown its name; the answers
// with their subscripts) and a name asked (shown its formula with subscripts; the answers
// plain), each hint under its label; the page ends with a form feed.
TEST(PracticeReport, EachMissShowsTheAnswerGivenTheRightOneAndTheHint) {
  TVerdict formula;
  formula.asked = TAsked::formula;
  formula.shown = "Calcium Chloride";
  formula.answer = "CaCl";
  formula.rightanswer = "CaCl2";
  formula.hintsentence = "Calcium is 2+ and chloride is 1-.";
  TVerdict name;
  name.asked = TAsked::name;
  name.shown = "Na2SO4";
  name.answer = "";
  name.rightanswer = "Sodium Sulfate";
  const std::string page = reporttext("Ann", "Lee", when, 7, 9, {formula, name});
  const std::string expected =
      "Symbols and Charges Practice Report for: Ann Lee\r\n"
      "Date: 2027-01-02 09:05\r\n"
      "Right: 7   Tried: 9   Percent: 78%\r\n"
      "\r\n"
      "Missed: 2\r\n"
      "\r\n"
      "1.  Calcium Chloride\r\n"
      "    Your answer:  CaCl\r\n"
      "    Right answer: CaCl" +
      sub('2') +
      "\r\n"
      "    Hint:         Calcium is 2+ and chloride is 1-.\r\n"
      "\r\n"
      "2.  Na" +
      sub('2') + "SO" + sub('4') +
      "\r\n"
      "    Your answer:  (none)\r\n"
      "    Right answer: Sodium Sulfate\r\n"
      "\x0C\r\n";
  EXPECT_EQ(page, expected);
}

TEST(PracticeReport, NothingMissedSaysSoAndALongHintKeepsToThePaper) {
  EXPECT_NE(reporttext("", "", when, 0, 0, {}).find("Percent: -\r\n\r\nMissed: none\r\n"),
            std::string::npos);
  TVerdict v;
  v.asked = TAsked::name;
  v.shown = "PbO2";
  v.answer = "lead oxide";
  v.rightanswer = "Lead(IV) Oxide";
  v.hintsentence = std::string(30, 'w') + " " + std::string(30, 'x') + " " + std::string(30, 'y');
  const std::string page = reporttext("A", "B", when, 0, 1, {v});
  std::size_t start = 0, hints = 0;
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = page.substr(start, end - start);
    EXPECT_LE(line.size(), 80u) << line;
    if (line.find(std::string(30, 'w')) != std::string::npos ||
        line.find(std::string(30, 'y')) != std::string::npos) {
      ++hints;
      EXPECT_EQ(line.find_first_of("wy"), 18u) << "in the column after the label: " << line;
    }
  }
  EXPECT_EQ(hints, 2u) << page;
}

// A language whose labels are longer than the English column: the answers move to the right
// of the longest label, none is cut, and every answer line keeps one column.
TEST(PracticeReport, LongerTranslatedLabelsWidenTheColumnAndAreNotCut) {
  TTestCatalogue catalogue;
  catalogue.texts["practice|Your answer:"] = "Tu respuesta:";
  catalogue.texts["practice|Right answer:"] = "Respuesta correcta:";
  catalogue.texts["practice|Hint:"] = "Pista:";
  TVerdict v;
  v.asked = TAsked::name;
  v.shown = "Fe2(SO4)3";
  v.answer = "hierro(III) sulfato";
  v.rightanswer = "sulfato de hierro(III)";
  v.hintsentence = "Nombra primero el anion.";
  const std::string page = reporttext("Ann", "Lee", when, 0, 1, {v});
  for (const char* line : {"    Tu respuesta:       hierro(III) sulfato\r\n",
                           "    Respuesta correcta: sulfato de hierro(III)\r\n",
                           "    Pista:              Nombra primero el anion.\r\n"})
    EXPECT_NE(page.find(line), std::string::npos) << line << " in " << page;
}

}  // namespace
