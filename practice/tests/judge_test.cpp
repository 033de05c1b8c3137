/*
 * Checks what the judge says to typed names and formulas over one fixed pair of ion lists: the
 * verdict, the hint and the exact sentence the student reads. Most tests hand a table to
 * expectcases, where a row with THint::none must be judged right and a row with another hint
 * wrong. Tests that need the accepted answers, the unknown verdict or a judge with limits call
 * judge themselves. The expected sentences and answers depend on the spelling, the charges and the
 * order of the lists, so a change to an ion can break tests far from it.
 */
#include "practice/judge.h"

#include <gtest/gtest.h>

#include "data/ion.h"
#include "data/tests/ionlist.h"
#include "practice/tests/judgecases.h"

namespace {

// Two names of 20 characters: their compound's name has 41.
constexpr const char* longcation = "Hexaamminecobalt(II)";
constexpr const char* longanion = "Dihydrogen Phosphate";

// gtest builds a new fixture for each test, so no test sees another's lists. The judge must stay
// declared after both lists: members are initialised in the order declared, and its initialiser
// dereferences them.
class Judge : public ::testing::Test {
 protected:
  // The order counts. Lead(IV) stands before Lead(II), as in the answers expected for PbO2, and
  // Iron(II) before Iron(III), as the hint for FeO names them. The first eight end with Lead(II),
  // which leaves Mercury(I), the tenth, outside the limits tested below. Iron, Lead and Mercury
  // appear with two numerals each, while Sodium has one entry, which is what the Roman numeral
  // hints tell apart.
  PCollection cations = listof({{"Sodium", "Na", 1},
                                {"Calcium", "Ca", 2},
                                {"Aluminum", "Al", 3},
                                {"Ammonium", "NH4", 1},
                                {"Iron(II)", "Fe", 2},
                                {"Iron(III)", "Fe", 3},
                                {"Lead(IV)", "Pb", 4},
                                {"Lead(II)", "Pb", 2},
                                {"Cobalt(II)", "Co", 2},
                                {"Mercury(I)", "Hg2", 2},
                                {"Mercury(II)", "Hg", 2},
                                {"Potassium", "K", 1},
                                {longcation, "[Co(NH3)6]", 2}});
  // Peroxide must stay ninth, just outside a limit of eight. Oxide and Peroxide together give PbO2
  // two names. Nitrate and Nitrite, like Sulfide and Sulfite, are one letter apart, so the tests
  // can tell a wrong ion from a misspelt one.
  PCollection anions = listof({{"Chloride", "Cl", 1},
                               {"Oxide", "O", 2},
                               {"Sulfate", "SO4", 2},
                               {"Nitrate", "NO3", 1},
                               {"Nitrite", "NO2", 1},
                               {"Sulfide", "S", 2},
                               {"Sulfite", "SO3", 2},
                               {longanion, "H2PO4", 1},
                               {"Peroxide", "O2", 2}});
  // Made without a selection, so it knows Lead(II) Peroxide and Mercury(I) Chloride, which the
  // limited judge below must call unknown.
  TJudge judge{*cations, *anions};
};

// Blanks and tabs at the ends, runs of blanks and capitals make no difference. The blank between
// the two words does: without it the name is misspelt, not right.
TEST_F(Judge, NamesAreComparedWithoutStrayBlanksOrCapitals) {
  expectcases(judge, {
                         {name, "Al(NO3)3", "Aluminum Nitrate", THint::none, ""},
                         {name, "Al(NO3)3", "Aluminum Nitrate ", THint::none, ""},
                         {name, "Al(NO3)3", "\t  aluminum   NITRATE", THint::none, ""},
                         {name, "Al(NO3)3", "aluminum nitrate", THint::none, ""},
                         {name, "Al(NO3)3", "AluminumNitrate", THint::spelling,
                          "Check the spelling: it is Aluminum Nitrate."},
                     });
}

// Blanks are ignored even inside a symbol or before a count, so "Na 2 S O 4" is Na2SO4. Capitals
// must count because they separate the symbols: CoO is Co and O, while COO reads as C, O and O.
TEST_F(Judge, FormulasAreComparedWithoutBlanksButWithTheirCapitals) {
  expectcases(judge, {
                         {formula, "Aluminum Nitrate", " Al(NO3)3 ", THint::none, ""},
                         {formula, "Aluminum Nitrate", "Al(NO3)3\t", THint::none, ""},
                         {formula, "Aluminum Nitrate", "Al(NO3) 3", THint::none, ""},
                         {formula, "Sodium Sulfate", "Na2 SO4", THint::none, ""},
                         {formula, "Sodium Sulfate", "Na 2 S O 4", THint::none, ""},
                         {formula, "Cobalt(II) Oxide", "CoO", THint::none, ""},
                         {formula, "Cobalt(II) Oxide", "COO", THint::lettercase,
                          "A capital letter starts a new symbol: write Co, not CO."},
                     });
}

// PbO2 balances in two ways: one Pb of 4+ with two O of 2-, or one Pb of 2+ with one O2 of 2-.
// Either name is right, and the answers hold both whichever was typed.
TEST_F(Judge, EveryNameOfTheShownFormulaIsRight) {
  const TJudgement result = judge.judge(name, "PbO2", "Lead(II) Peroxide");
  EXPECT_EQ(result.verdict, TOutcome::right);
  EXPECT_EQ(result.answers, (std::vector<std::string>{"Lead(IV) Oxide", "Lead(II) Peroxide"}));
  // Lead(II) Oxide fits neither reading, since it would be PbO. The hint keeps the anion the
  // student typed and works out the charge from it: two Oxide make 4-, so the one Lead is 4+.
  expectcases(judge, {
                         {name, "PbO2", "lead(iv) oxide", THint::none, ""},
                         {name, "PbO2", "Lead(II) Oxide", THint::roman,
                          "The Roman numeral is the charge: with Oxide (2-), Lead is 4+ here, "
                          "so Lead(IV)."},
                         {formula, "Lead(II) Peroxide", "PbO2", THint::none, ""},
                         {formula, "Lead(IV) Oxide", "PbO2", THint::none, ""},
                     });
}

TEST_F(Judge, TheLimitsBoundWhatIsAskedAndTheWholeListsWhatIsRight) {
  // The first eight cations and the first eight anions: Peroxide is outside, so PbO2 is
  // asked as Lead(IV) Oxide, but its other name is still right, as a key prints both.
  const TJudge limited(*cations, *anions, TSelection::highest(8, 8));
  // The question is known because one of the formula's pairs, Lead(IV) with Oxide, is inside the
  // limits. The answer given is the pair outside them.
  const TJudgement peroxide = limited.judge(name, "PbO2", "Lead(II) Peroxide");
  EXPECT_EQ(peroxide.verdict, TOutcome::right);
  EXPECT_EQ(peroxide.answers, (std::vector<std::string>{"Lead(IV) Oxide", "Lead(II) Peroxide"}));
  // Here the shown name itself is the pair outside the limits, so the verdict is unknown although
  // PbO2 is its formula.
  EXPECT_EQ(limited.judge(formula, "Lead(II) Peroxide", "PbO2").verdict, TOutcome::unknown);
  // Unlike PbO2, Hg2Cl2 has no second reading among the first eight cations, so even its correct
  // name gets unknown.
  EXPECT_EQ(limited.judge(name, "Hg2Cl2", "Mercury(I) Chloride").verdict, TOutcome::unknown);
}

// The tolerance for typed answers does not extend to the question: shown text in the wrong case,
// in the wrong order, misspelt, unbalanced or empty matches no pair. Such a question is unknown,
// not wrong, so a student is not marked down for it.
TEST_F(Judge, ShownTextThatNoPairGivesIsUnknown) {
  for (auto [asked, shown] : {std::pair{name, "NaCl2"},
                              {name, "nacl"},
                              {name, ""},
                              {formula, "Sodium Chlorine"},
                              {formula, "Chloride Sodium"}}) {
    SCOPED_TRACE(shown);
    // The same plausible answer goes with each question, so the verdict can only come from the
    // shown text.
    const TJudgement result = judge.judge(asked, shown, "NaCl");
    EXPECT_EQ(result.verdict, TOutcome::unknown);
    EXPECT_EQ(result.hint, THint::none);
    // A caller must look at the verdict before taking a first answer: for an unknown question
    // there is none.
    EXPECT_TRUE(result.answers.empty());
  }
}

// The sentence gives the ratio the charges need, whichever ion was taken too often, so CaCl and
// Ca2Cl get the same one. For Al 3+ and O 2- the smallest common charge is 6, so 6/3 = 2 Aluminum
// and 6/2 = 3 Oxide. The wording follows the ratio: "one" for 1 to 1, "for each" when one side is
// 1, "for every" when neither is.
TEST_F(Judge, CountsThatDoNotBalanceTheChargesSayWhatBalancesThem) {
  expectcases(judge,
              {
                  {formula, "Calcium Chloride", "CaCl", THint::charges,
                   "Calcium is 2+ and Chloride is 1-: it takes 2 Chloride for each Calcium."},
                  {formula, "Calcium Chloride", "Ca2Cl", THint::charges,
                   "Calcium is 2+ and Chloride is 1-: it takes 2 Chloride for each Calcium."},
                  {formula, "Calcium Nitrate", "Ca(NO3)3", THint::charges,
                   "Calcium is 2+ and Nitrate is 1-: it takes 2 Nitrate for each Calcium."},
                  {formula, "Sodium Sulfate", "NaSO4", THint::charges,
                   "Sodium is 1+ and Sulfate is 2-: it takes 2 Sodium for each Sulfate."},
                  {formula, "Aluminum Oxide", "Al3O2", THint::charges,
                   "Aluminum is 3+ and Oxide is 2-: it takes 2 Aluminum for every 3 Oxide."},
                  {formula, "Calcium Oxide", "Ca2O", THint::charges,
                   "Calcium is 2+ and Oxide is 2-: it takes one Oxide for each Calcium."},
                  // Hg2 is one ion of charge 2+, though its numeral is I.
                  {formula, "Mercury(I) Chloride", "Hg2Cl", THint::charges,
                   "Mercury(I), Hg2, is 2+ and Chloride is 1-: it takes 2 Chloride for each "
                   "Mercury(I)."},
              });
}

// The counts balance in all four rows, so only the notation is at fault. In CaNO32 the 2 is meant
// for the whole NO3 but runs into its 3. Parentheses need both a polyatomic ion and a count above
// one: Ca(SO4) fails the second condition, Ca(Cl)2 the first.
TEST_F(Judge, ParenthesesGoAroundAPolyatomicIonTakenMoreThanOnceOnly) {
  expectcases(judge, {
                         {formula, "Calcium Nitrate", "CaNO32", THint::parentheses,
                          "To take 2 Nitrate (NO3), put it in parentheses: (NO3)2."},
                         {formula, "Ammonium Sulfate", "NH42SO4", THint::parentheses,
                          "To take 2 Ammonium (NH4), put it in parentheses: (NH4)2."},
                         {formula, "Calcium Sulfate", "Ca(SO4)", THint::parentheses,
                          "There is only one Sulfate, so it takes no parentheses: SO4."},
                         {formula, "Calcium Chloride", "Ca(Cl)2", THint::parentheses,
                          "Cl is a single atom, so it takes no parentheses."},
                     });
}

// Ca2O2 has 4+ against 4-, so it is no charge fault, and halving both counts gives CaO. The
// reduction counts ions, not atoms: Na2O2 is two Na and one O2, a ratio of 2 to 1 that cannot be
// reduced, though its atoms are 2 and 2.
TEST_F(Judge, BalancedCountsThatAreNotReducedAreLowestTerms) {
  expectcases(judge, {
                         {formula, "Calcium Oxide", "Ca2O2", THint::lowestterms,
                          "The ratio is right, but a formula uses the smallest whole numbers: "
                          "CaO, not Ca2O2."},
                         {formula, "Lead(IV) Oxide", "Pb2O4", THint::lowestterms,
                          "The ratio is right, but a formula uses the smallest whole numbers: "
                          "PbO2, not Pb2O4."},
                         {formula, "Calcium Sulfate", "Ca2(SO4)2", THint::lowestterms,
                          "The ratio is right, but a formula uses the smallest whole numbers: "
                          "CaSO4, not Ca2(SO4)2."},
                         // Peroxide is O2 itself: Na2O2 is its lowest terms.
                         {formula, "Sodium Peroxide", "Na2O2", THint::none, ""},
                     });
}

// The sentence depends on how the case is wrong: a capital too many (CO, CL), a missing first
// capital (co, cl), or, when one answer has both as in NAno3, the general rule. Symbols already
// written correctly are left out, so coCl2 is told about Co alone.
TEST_F(Judge, RightButForCapitalsSaysWhichSymbol) {
  expectcases(judge, {
                         {formula, "Cobalt(II) Chloride", "COCl2", THint::lettercase,
                          "A capital letter starts a new symbol: write Co, not CO."},
                         {formula, "Cobalt(II) Chloride", "coCl2", THint::lettercase,
                          "A symbol starts with a capital letter: write Co, not co."},
                         // Every symbol in the wrong case is named, an ion's whole symbol
                         // when more than one of its elements is.
                         {formula, "Cobalt(II) Chloride", "cocl2", THint::lettercase,
                          "A symbol starts with a capital letter: write Co and Cl, not co and "
                          "cl."},
                         {formula, "Sodium Nitrate", "NAno3", THint::lettercase,
                          "A symbol is a capital letter and its small letters: write Na and "
                          "NO3, not NA and no3."},
                         {formula, "Sodium Chloride", "NaCL", THint::lettercase,
                          "A capital letter starts a new symbol: write Cl, not CL."},
                     });
}

// Each count stays with its own ion when the order is reversed: Cl2Ca is still two Cl and one Ca,
// so the charges are not blamed. For a formula the sentence gives the charges as the reason, for a
// name just the corrected name.
TEST_F(Judge, TheAnionWrittenFirstIsOrder) {
  expectcases(judge, {
                         {formula, "Sodium Chloride", "ClNa", THint::order,
                          "Write the cation first: Na (1+), then Cl (1-)."},
                         {formula, "Calcium Chloride", "Cl2Ca", THint::order,
                          "Write the cation first: Ca (2+), then Cl (1-)."},
                         {name, "NaCl", "Chloride Sodium", THint::order,
                          "Name the cation first, then the anion: Sodium Chloride."},
                     });
}

// An ion found in the lists comes before the other reasons: Nitrite is one letter from Nitrate yet
// not called a misspelling, and HgCl is not called unbalanced. A symbol that two ions share, as
// Fe, is given with both names because the symbol alone does not tell which.
TEST_F(Judge, AnotherIonOfTheListsSaysWhichItIsAndWhichWasMeant) {
  expectcases(judge, {
                         {formula, "Sodium Nitrate", "NaNO2", THint::ion,
                          "NO2 is Nitrite; the ion here is Nitrate, NO3."},
                         {formula, "Sodium Nitrate", "KNO3", THint::ion,
                          "K is Potassium; the ion here is Sodium, Na."},
                         {formula, "Cobalt(II) Oxide", "FeO", THint::ion,
                          "Fe is Iron(II) or Iron(III); the ion here is Cobalt(II), Co."},
                         // Read as Hg, not as a count of 2 Hg2.
                         {formula, "Mercury(I) Chloride", "HgCl", THint::ion,
                          "Hg is Mercury(II); the ion here is Mercury(I), Hg2."},
                         {name, "NaNO3", "Sodium Nitrite", THint::ion,
                          "Nitrite is NO2; the formula has NO3, which is Nitrate."},
                         {name, "Na2S", "sodium sulfite", THint::ion,
                          "Sulfite is SO3; the formula has S, which is Sulfide."},
                         {name, "NaCl", "Potassium Chloride", THint::ion,
                          "Potassium is K; the formula has Na, which is Sodium."},
                     });
}

// The charge comes from the formula: three Chloride of 1- need one Iron of 3+. A numeral must be
// Roman, so "iron(3)" and "Iron (3+)" are wrong even though they state the right charge.
TEST_F(Judge, AMissingOrWrongRomanNumeralSaysTheCharge) {
  expectcases(judge,
              {
                  {name, "FeCl3", "Iron Chloride", THint::roman,
                   "Iron can have more than one charge: with Chloride (1-) it is 3+ here, so "
                   "Iron(III)."},
                  {name, "FeCl3", "Iron(II) Chloride", THint::roman,
                   "The Roman numeral is the charge: with Chloride (1-), Iron is 3+ here, so "
                   "Iron(III)."},
                  {name, "FeCl3", "iron(3) chloride", THint::roman,
                   "The Roman numeral is the charge: with Chloride (1-), Iron is 3+ here, so "
                   "Iron(III)."},
                  {name, "FeCl3", "Iron (3+) Chloride", THint::roman,
                   "The Roman numeral is the charge: with Chloride (1-), Iron is 3+ here, so "
                   "Iron(III)."},
                  {name, "NaCl", "Sodium(I) Chloride", THint::roman,
                   "Sodium has only one charge, 1+, so its name takes no Roman numeral."},
                  // Hg2 is 2+ as one ion: its numeral is not its charge, so none is claimed.
                  {name, "Hg2Cl2", "Mercury Chloride", THint::roman,
                   "Mercury can have more than one charge: name it with its Roman numeral, "
                   "Mercury(I)."},
                  {name, "Hg2Cl2", "Mercury(II) Chloride", THint::roman,
                   "The Roman numeral is wrong here: it is Mercury(I)."},
              });
}

// The limit holds for the whole name: "Aluminium Oxyde" is off by one letter in each word and
// still a misspelling, but "Sodum Clorde" lacks three letters in all, though neither word lacks
// more than two.
TEST_F(Judge, ANameWithinTwoLettersIsSpelling) {
  expectcases(judge, {
                         {name, "NaCl", "Sodium Cloride", THint::spelling,
                          "Check the spelling: it is Sodium Chloride."},
                         {name, "NaCl", "Sodium Chlordie", THint::spelling,
                          "Check the spelling: it is Sodium Chloride."},
                         {name, "Al2O3", "Aluminium Oxyde", THint::spelling,
                          "Check the spelling: it is Aluminum Oxide."},
                         {name, "NaCl", "Sodum Clorde", THint::other, ""},
                     });
}

// The verdict is still wrong here, but the sentence is empty, so a caller must be ready to show no
// reason. An empty answer and a copy of the question both end here, and so does Na1Cl: a count of
// 1 is not written out.
TEST_F(Judge, NoReasonFoundGivesOtherWithoutASentence) {
  expectcases(judge, {
                         {name, "NaCl", "", THint::other, ""},
                         {name, "NaCl", "NaCl", THint::other, ""},
                         {formula, "Sodium Chloride", "Sodium Chloride", THint::other, ""},
                         {formula, "Sodium Chloride", "XyCl", THint::other, ""},
                         {formula, "Sodium Chloride", "Na1Cl", THint::other, ""},
                     });
}

TEST_F(Judge, APairWhoseNameIsLongerThanFortyCharacters) {
  const std::string longname = std::string(longcation) + " " + longanion;
  // Fatal on purpose: if someone shortens either ion, the rest would pass without testing a name
  // of more than forty characters.
  ASSERT_EQ(longname.size(), 41u);
  const TJudgement result = judge.judge(name, "[Co(NH3)6](H2PO4)2", " " + longname + "  ");
  EXPECT_EQ(result.verdict, TOutcome::right);
  EXPECT_EQ(result.answers, std::vector<std::string>{longname});
  // The table holds bare pointers, and longname outlives the call. The cation's brackets belong to
  // its own symbol. Its 2+ needs two H2PO4 of 1-, which is why the formula ends in (H2PO4)2 and
  // why a single H2PO4 is a charge fault. The misspelt name lacks one m.
  expectcases(judge, {
                         {formula, longname.c_str(), "[Co(NH3)6](H2PO4)2", THint::none, ""},
                         {name, "[Co(NH3)6](H2PO4)2", "hexaaminecobalt(ii) dihydrogen phosphate",
                          THint::spelling,
                          "Check the spelling: it is Hexaamminecobalt(II) Dihydrogen Phosphate."},
                         {formula, longname.c_str(), "[Co(NH3)6]H2PO4", THint::charges,
                          "Hexaamminecobalt(II) is 2+ and Dihydrogen Phosphate is 1-: it takes 2 "
                          "Dihydrogen Phosphate for each Hexaamminecobalt(II)."},
                     });
}

}  // namespace
