// Judging on the lists a new installation starts with, as students of different courses
// answer, and the judge agreeing with the answer keys of quizzes made from those lists.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chem/formula.h"
#include "data/filesystem.h"
#include "data/ionfiles.h"
#include "data/random.h"
#include "data/tests/ionlist.h"
#include "practice/judge.h"
#include "practice/tests/judgecases.h"
#include "quiz/answerkey.h"
#include "quiz/generate.h"
#include "quiz/quiz.h"

namespace {

// Checks the judge against the default cation and anion lists, read anew from their files for each
// test that uses this fixture. SetUp fills both lists before it builds the judge from them. Most
// tests then pass a table through expectcases, each row holding the kind of question, what is
// shown, the student's answer, the hint expected and its sentence. One test generates quizzes,
// takes their answer keys and gives each answer back to a judge with the same selection. The last
// two tests leave the fixture aside and use small lists made in memory, where the writing of each
// ion is known.
class DefaultLists : public ::testing::Test {
 protected:
  void SetUp() override {
    registerdatatypes();
    const std::filesystem::path folder = KELVORA_DEFAULT_IONS;
    // A fatal failure here ends SetUp and GoogleTest then skips the test body, so no test
    // dereferences a null list or an empty judge.
    ASSERT_EQ(readionfile(folder / cationfilename, cations, defaultfilesystem()).state,
              TFileState::clean);
    ASSERT_EQ(readionfile(folder / anionfilename, anions, defaultfilesystem()).state,
              TFileState::clean);
    judge.emplace(*cations, *anions);
  }
  // Declared before the judge and so destroyed after it: the lists outlive the judge built from
  // them.
  PCollection cations, anions;
  // Optional because a judge needs both lists, and they are null until SetUp has read them.
  std::optional<TJudge> judge;
};

// The lists' own spellings show in the hints, Sodium Sulfate and Aluminum Oxide. Other accepted
// spellings are right without any remark, and the case of the letters does not count. In
// "aluminium oxyde" only the second word is at fault, yet the hint gives the whole name as the
// list spells it.
TEST_F(DefaultLists, BritishIupacAndUsSpellingsAreAllRight) {
  expectcases(*judge, {
                          {name, "Na2SO4", "sodium sulphate", THint::none, ""},
                          {name, "AlCl3", "aluminium chloride", THint::none, ""},
                          {name, "CsCl", "Caesium Chloride", THint::none, ""},
                          {name, "Na2S2O3", "sodium thiosulphate", THint::none, ""},
                          {name, "NaHSO4", "sodium hydrogensulphate", THint::none, ""},
                          {name, "NaHCO3", "sodium hydrogencarbonate", THint::none, ""},
                          {name, "NaH2PO4", "sodium dihydrogenphosphate", THint::none, ""},
                          {name, "NaC2H3O2", "sodium ethanoate", THint::none, ""},
                          // A spelling that is no form of the name is still misspelt.
                          {name, "Na2SO4", "sodium sulfat", THint::spelling,
                           "Check the spelling: it is Sodium Sulfate."},
                          {name, "Al2O3", "aluminium oxyde", THint::spelling,
                           "Check the spelling: it is Aluminum Oxide."},
                      });
}

// Unlike a variant spelling, a common name earns a note although it is right and carries no hint.
// The note uses the list's spelling even when the student's was British: Bisulphate is answered
// with Hydrogen Sulfate.
TEST_F(DefaultLists, CommonNamesAreRightWithTheSystematicName) {
  expectcases(*judge, {
                          {name, "NaHCO3", "sodium bicarbonate", THint::none,
                           "Right. Its systematic name is Sodium Hydrogen Carbonate."},
                          {name, "KHSO4", "Potassium Bisulphate", THint::none,
                           "Right. Its systematic name is Potassium Hydrogen Sulfate."},
                          {name, "NaHSO3", "sodium bisulfite", THint::none,
                           "Right. Its systematic name is Sodium Hydrogen Sulfite."},
                      });
}

// The blanks may be missing as well as added, but the parentheses must be there: "iron III
// chloride" gets the roman hint in a later test.
TEST_F(DefaultLists, BlanksAroundARomanNumeralAndInAFormulaDoNotCount) {
  expectcases(*judge, {
                          {name, "FeCl3", "Iron (III) Chloride", THint::none, ""},
                          {name, "FeCl3", "iron(III)chloride", THint::none, ""},
                          {name, "FeCl3", "iron ( III ) chloride", THint::none, ""},
                          {formula, "Sodium Sulfate", "Na2 SO4", THint::none, ""},
                          {formula, "Calcium Nitrate", "Ca (NO3) 2", THint::none, ""},
                      });
}

// The same atoms in another order are taken as the same ion, and the note gives the whole formula
// in the list's writing. When a fault remains, as in the last row, the hint keeps the student's
// own writing, CH3COO, and not the list's C2H3O2.
TEST_F(DefaultLists, OtherWritingsOfAnIonAreRightWithTheListsWriting) {
  expectcases(*judge, {
                          {formula, "Calcium Acetate", "Ca(CH3COO)2", THint::none,
                           "Right. This list writes it Ca(C2H3O2)2."},
                          {formula, "Calcium Acetate", "Ca(CH3CO2)2", THint::none,
                           "Right. This list writes it Ca(C2H3O2)2."},
                          {formula, "Sodium Hypochlorite", "NaOCl", THint::none,
                           "Right. This list writes it NaClO."},
                          {formula, "Potassium Thiocyanate", "KNCS", THint::none,
                           "Right. This list writes it KSCN."},
                          // The writing is no excuse for its parentheses.
                          {formula, "Calcium Acetate", "CaCH3COO2", THint::parentheses,
                           "To take 2 Acetate (CH3COO), put it in parentheses: (CH3COO)2."},
                      });
}

// The ion is looked at before the counts. Na2O2 for Sodium Oxide has two sodium, as it should, but
// its O2 reads as Peroxide, so the fault is the ion. NaO holds the right ions in the wrong numbers
// and gets the charges hint: one 2- needs two 1+.
TEST_F(DefaultLists, AnotherIonTheElementOrAMoleculeForAnIonIsTheIonFault) {
  expectcases(
      *judge,
      {
          {name, "NaCl", "sodium chlorine", THint::ion,
           "Chlorine is the element; its ion is Chloride."},
          {name, "MgO", "magnesium oxygen", THint::ion, "Oxygen is the element; its ion is Oxide."},
          {name, "Na3AsO4", "sodium arsenite", THint::ion,
           "Arsenite is AsO3; the ion here is Arsenate, AsO4."},
          {name, "NaNO3", "sodium nitrite", THint::ion,
           "Nitrite is NO2; the formula has NO3, which is Nitrate."},
          // A common name is the name of its ion too.
          {name, "CaCO3", "calcium bicarbonate", THint::ion,
           "Hydrogen Carbonate is HCO3; the formula has CO3, which is Carbonate."},
          {name, "NH4Cl", "ammonia chloride", THint::ion,
           "Ammonia is NH3, a molecule; the ion here is Ammonium, NH4."},
          {formula, "Ammonium Chloride", "NH3Cl", THint::ion,
           "NH3 is Ammonia, a molecule; the ion here is Ammonium, NH4."},
          {formula, "Sodium Oxide", "Na2O2", THint::ion, "O2 is Peroxide; Oxide is O."},
          // The counts of the right ions still say what balances them.
          {formula, "Sodium Oxide", "NaO", THint::charges,
           "Sodium is 1+ and Oxide is 2-: it takes 2 Sodium for each Oxide."},
      });
}

// The prefix hint comes before any word on a missing Roman numeral, and its sentence supplies the
// numeral. In PbO2 two oxides of 2- make 4-, so the one lead is 4+ and the name is Lead(IV) Oxide;
// in Fe2O3 three oxides make 6-, shared by two irons, so Iron(III).
TEST_F(DefaultLists, GreekPrefixesInAnIonicNameArePrefix) {
  expectcases(*judge,
              {
                  {name, "MgCl2", "magnesium dichloride", THint::prefix,
                   "Ionic compounds are named without prefixes such as di- or tri-: Magnesium "
                   "Chloride."},
                  {name, "Na2O", "disodium oxide", THint::prefix,
                   "Ionic compounds are named without prefixes such as di- or tri-: Sodium "
                   "Oxide."},
                  {name, "Fe2O3", "diiron trioxide", THint::prefix,
                   "Ionic compounds are named without prefixes such as di- or tri-: Iron(III) "
                   "Oxide."},
                  {name, "PbO2", "lead dioxide", THint::prefix,
                   "Ionic compounds are named without prefixes such as di- or tri-: Lead(IV) "
                   "Oxide."},
                  // The anion's name of two words.
                  {name, "Na2HPO4", "disodium hydrogen phosphate", THint::prefix,
                   "Ionic compounds are named without prefixes such as di- or tri-: Sodium "
                   "Hydrogen Phosphate."},
                  // A prefix that belongs to the ion's own name is no fault, and where that
                  // ion is not the one meant, the fault is the ion.
                  {name, "K2Cr2O7", "potassium dichromate", THint::none, ""},
                  {name, "KH2PO4", "potassium dihydrogen phosphate", THint::none, ""},
                  {name, "K2CrO4", "potassium dichromate", THint::ion,
                   "Dichromate is Cr2O7; the formula has CrO4, which is Chromate."},
                  {name, "Na2HPO4", "sodium dihydrogen phosphate", THint::ion,
                   "Dihydrogen Phosphate is H2PO4; the formula has HPO4, which is Hydrogen "
                   "Phosphate."},
              });
}

// An old name is classical even when it stands for the wrong charge: FeCl3 has three chlorides of
// 1-, so its iron is 3+, and "ferrous" gets a sentence that names both charges. The last two rows
// separate a charge written for the numeral from a numeral without its parentheses; both are roman
// faults.
TEST_F(DefaultLists, OldNamesAreClassicalAndACargeForTheNumeralIsRoman) {
  expectcases(*judge,
              {
                  {name, "FeCl3", "ferric chloride", THint::classical,
                   "Ferric is the old name of Iron(III): write Iron(III) Chloride."},
                  {name, "CuSO4", "Cupric Sulphate", THint::classical,
                   "Cupric is the old name of Copper(II): write Copper(II) Sulfate."},
                  {name, "FeCl3", "ferrous chloride", THint::classical,
                   "Ferrous is the old name of Iron(II); here it is Iron(III): write Iron(III) "
                   "Chloride."},
                  {name, "Hg2Cl2", "mercurous chloride", THint::classical,
                   "Mercurous is the old name of Mercury(I): write Mercury(I) Chloride."},
                  {name, "FeCl3", "iron 3+ chloride", THint::roman,
                   "The Roman numeral is the charge: with Chloride (1-), Iron is 3+ here, so "
                   "Iron(III)."},
                  {name, "FeCl3", "iron III chloride", THint::roman,
                   "The Roman numeral goes in parentheses, right after the name: Iron(III)."},
              });
}

// Square brackets around an ordinary polyatomic ion are understood but not accepted. In the case
// rows the sentence names just the symbols at fault: "cucn" has two, "CuCn" only the n, and "CUCN"
// a capital too many in Cu.
TEST_F(DefaultLists, SquareBracketsAndEverySymbolInTheWrongCase) {
  expectcases(*judge,
              {
                  {formula, "Ammonium Sulfate", "[NH4]2SO4", THint::parentheses,
                   "Write parentheses here, not square brackets: (NH4)2."},
                  {formula, "Calcium Nitrate", "Ca[NO3]2", THint::parentheses,
                   "Write parentheses here, not square brackets: (NO3)2."},
                  {formula, "Copper(I) Cyanide", "cucn", THint::lettercase,
                   "A symbol starts with a capital letter: write Cu and CN, not cu and cn."},
                  {formula, "Copper(I) Cyanide", "CuCn", THint::lettercase,
                   "A symbol starts with a capital letter: write N, not n."},
                  {formula, "Copper(I) Cyanide", "CUCN", THint::lettercase,
                   "A capital letter starts a new symbol: write Cu, not CU."},
              });
}

// PbO2 drawn within limits that leave Lead(IV) out is still lead(IV) oxide, as the key of
// a quiz with the same limits prints it.
TEST_F(DefaultLists, NamesOfAFormulaComeFromTheWholeLists) {
  const TJudge limited(*cations, *anions, TSelection::highest(15, 22));
  const TJudgement result = limited.judge(name, "PbO2", "lead(IV) oxide");
  EXPECT_EQ(result.verdict, TOutcome::right);
  // The formula balances in two ways: lead 2+ with one peroxide of 2-, or lead 4+ with two oxides
  // of 2-. Both names are expected although the limits leave one of the cations out.
  EXPECT_EQ(result.answers, (std::vector<std::string>{"Lead(II) Peroxide", "Lead(IV) Oxide"}));
  // In this direction the limits do count. Even the correct formula gets unknown, not wrong,
  // because the name shown is outside the selection.
  EXPECT_EQ(limited.judge(formula, "Lead(IV) Oxide", "PbO2").verdict, TOutcome::unknown)
      << "Lead(IV) is beyond the limits, so no question shows it";
}

// Every answer of every key line is judged right, and the judge knows the same answers.
TEST_F(DefaultLists, TheJudgeTakesEveryAnswerOfEveryQuizKey) {
  const int cationcount = cations->Count(), anioncount = anions->Count();
  // The limits, and a teacher's choice: the polyatomic anions with every third cation,
  // more questions than ions.
  std::vector<int> third;
  // The selection takes indexes into the list: 0, 3, 6 and so on.
  for (int i = 0; i < cationcount; i += 3) third.push_back(i);
  const TSelection selections[] = {
      TSelection::highest(15, 22), TSelection::highest(5, 5),
      TSelection::highest(cationcount, anioncount), TSelection::highest(36, 10),
      TSelection::chosen(third, ionsofkind(*anions, TIonKind::polyatomic), 40)};
  // Counts the answers really judged, since the loops below would pass silently over key lines
  // without answers.
  int judged = 0;
  for (const TSelection& selection : selections)
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      // Names the selection and seed in a failure; as the random source is seeded, that pair is
      // enough to repeat the quiz.
      SCOPED_TRACE("selection of " + std::to_string(selection.cations.size()) + " and " +
                   std::to_string(selection.anions.size()) + ", seed " + std::to_string(seed));
      TSeededRandom random(seed);
      TCollection quiz(10, 5), choices(10, 5);
      ASSERT_TRUE(generatequiz({"Quiz"}, *cations, *anions, selection, random, quiz, choices));
      // The key is made from the whole lists, not from the selection. The comparison of answers
      // below therefore holds only if the judge, too, looks beyond its limits for the names of a
      // formula.
      const TAnswerKey key = answerkey(quiz, *cations, *anions);
      ASSERT_FALSE(key.questions.empty());
      EXPECT_EQ(key.unknown, 0);
      // It must have the selection the quiz was drawn with, or a name in the quiz could lie
      // outside the judge's limits and come back as unknown.
      const TJudge limited(*cations, *anions, selection);
      for (const TKeyLine& line : key.questions) {
        const TAsked asked = line.asksformula ? formula : name;
        for (const std::string& answer : line.answers) {
          const TJudgement result = limited.judge(asked, line.question, answer);
          EXPECT_EQ(result.verdict, TOutcome::right) << line.question << " <- " << answer;
          // Whole vectors are compared, so the order of the answers must agree as well as their
          // content.
          EXPECT_EQ(result.answers, line.answers) << line.question;
          ++judged;
        }
      }
    }
  // Five selections with twelve seeds make 60 quizzes, so this asks for little more than three
  // answers from each on average.
  EXPECT_GT(judged, 200);
}

// A symbol that holds parentheses is a complex ion: the judge reads the writing the
// formula rule gives, square brackets or not, and takes only that one.
TEST(ComplexIons, TheFormulaRulesWritingIsRightAndItsBracketsAreRead) {
  // The number is the size of the charge, written without a sign for cations and anions alike.
  // Potassium 1 with Hexacyanoferrate(II) 4 gives K4, and Hexaamminecobalt(III) 3 with Chloride 1
  // gives Cl3.
  PCollection cations = listof({{"Potassium", "K", 1}, {"Hexaamminecobalt(III)", "Co(NH3)6", 3}});
  PCollection anions = listof({{"Hexacyanoferrate(II)", "Fe(CN)6", 4}, {"Chloride", "Cl", 1}});
  const TJudge judge(*cations, *anions);
  for (auto [cation, anion, plain, bracketed] :
       {std::tuple{0, 0, "K4Fe(CN)6", "K4[Fe(CN)6]"}, {1, 1, "Co(NH3)6Cl3", "[Co(NH3)6]Cl3"}}) {
    const std::string right = makeformula(*cations->at<Tion>(cation), *anions->at<Tion>(anion));
    // The test does not fix which of the two writings the rule gives; it only requires one of
    // them, and takes the remaining one as the answer to refuse.
    ASSERT_TRUE(right == plain || right == bracketed) << right;
    const std::string other = right == plain ? bracketed : plain;
    const std::string shown = compoundname(*cations->at<Tion>(cation), *anions->at<Tion>(anion));
    SCOPED_TRACE(shown);
    EXPECT_EQ(judge.judge(formula, shown, right).verdict, TOutcome::right);
    const TJudgement wrong = judge.judge(formula, shown, other);
    EXPECT_EQ(wrong.verdict, TOutcome::wrong);
    // The refused writing has the right ions in the right numbers, so the hint must be about the
    // brackets and not about ions or charges.
    EXPECT_EQ(wrong.hint, THint::parentheses) << wrong.sentence;
    // The way back: the rule's writing is the question, and the name, with the parentheses of its
    // own numeral, is the answer.
    EXPECT_EQ(judge.judge(name, right, shown).verdict, TOutcome::right);
  }
}

// A list may hold the British spelling or a common name itself; the hint's sentence starts
// with a capital even when the list's names do not.
TEST(ListSpellings, EitherSpellingInTheListTakesTheOther) {
  // Here the roles are turned round: the lists hold the British spellings and the common name, and
  // the American and systematic ones are the variants. Sodium bicarbonate therefore gets no note,
  // as it is the list's own name.
  PCollection cations = listof({{"aluminium", "Al", 3}, {"sodium", "Na", 1}});
  PCollection anions = listof({{"sulphate", "SO4", 2}, {"Bicarbonate", "HCO3", 1}});
  const TJudge judge(*cations, *anions);
  // In the last two rows only the first word gains a capital; further on the names stay as the
  // list has them. The counts follow from the charges: two aluminium of 3+ balance three sulphate
  // of 2-, and one sulphate takes two sodium of 1+.
  expectcases(judge, {
                         {name, "Al2(SO4)3", "Aluminum Sulfate", THint::none, ""},
                         {name, "Al2(SO4)3", "aluminium sulphate", THint::none, ""},
                         {name, "NaHCO3", "sodium hydrogen carbonate", THint::none, ""},
                         {name, "NaHCO3", "sodium bicarbonate", THint::none, ""},
                         {formula, "aluminium sulphate", "Al2SO43", THint::parentheses,
                          "To take 3 sulphate (SO4), put it in parentheses: (SO4)3."},
                         {formula, "sodium sulphate", "NaSO4", THint::charges,
                          "Sodium is 1+ and sulphate is 2-: it takes 2 sodium for each "
                          "sulphate."},
                     });
}

}  // namespace
