/*
 * Checks how two ions become a formula and a name. The charges are crossed over and reduced by
 * their common factor to give the counts, and the symbols' own characters decide whether a count
 * needs parentheses or square brackets. The later tests cover the longest results and charges that
 * are zero or negative. Tables go through the overload taking symbols and charges; one test passes
 * whole ions instead.
 */
#include "chem/formula.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of a table: each ion's symbol and charge, then the formula expected. The anion's charge
// is given without its sign, so SO4 has 2.
struct Pair {
  const char* cation;
  int cc;
  const char* anion;
  int ca;
  const char* formula;
};

TEST(MakeFormula, ClassroomTable) {
  const Pair table[] = {
      {"Na", 1, "Cl", 1, "NaCl"},        {"Na", 1, "SO4", 2, "Na2SO4"},
      {"NH4", 1, "SO4", 2, "(NH4)2SO4"}, {"Ca", 2, "NO3", 1, "Ca(NO3)2"},
      {"Cu", 2, "OH", 1, "Cu(OH)2"},     {"Ca", 2, "SO4", 2, "CaSO4"},
      {"Al", 3, "SO4", 2, "Al2(SO4)3"},  {"Al", 3, "PO4", 3, "AlPO4"},
      {"Fe", 3, "O", 2, "Fe2O3"},        {"Sn", 4, "O", 2, "SnO2"},
      {"Sn", 4, "SO4", 2, "Sn(SO4)2"},   {"Hg2", 2, "Cl", 1, "Hg2Cl2"},
      {"K", 1, "Cr2O7", 2, "K2Cr2O7"},   {"Ca", 2, "C", 4, "Ca2C"},  // reduced: not Ca4C2
      {"Cr", 6, "O", 2, "CrO3"},                                     // reduced: not Cr2O6
  };
  for (const auto& p : table)
    EXPECT_EQ(makeformula(p.cation, p.cc, p.anion, p.ca), p.formula) << p.cation << " " << p.anion;
}

// Each count is the other ion's charge divided by the common factor. For Xx 4 and Yy 6 the factor
// is 2, so Xx gets 6/2 = 3 and Yy gets 4/2 = 2, which gives Xx3Yy2.
TEST(MakeFormula, CommonFactorsAreAlwaysRemoved) {
  const Pair table[] = {
      {"Pb", 4, "O", 2, "PbO2"},       {"Pb", 4, "SO4", 2, "Pb(SO4)2"},
      {"Mn", 6, "PO4", 3, "Mn(PO4)2"}, {"Ba", 2, "O2", 2, "BaO2"},
      {"Zr", 4, "P2O7", 4, "ZrP2O7"},  {"Sn", 4, "N", 3, "Sn3N4"},
      {"Xx", 4, "Yy", 6, "Xx3Yy2"},    {"Xx", 6, "Yy", 4, "Xx2Yy3"},
      {"Xx", 2, "Yy", 6, "Xx3Yy"},     {"Xx", 3, "Yy", 6, "Xx2Yy"},
  };
  for (const auto& p : table)
    EXPECT_EQ(makeformula(p.cation, p.cc, p.anion, p.ca), p.formula) << p.cation << " " << p.anion;
}

TEST(MakeFormula, PolyatomicCationOfChargeFourWithAnAnionOfChargeTwoNeedsNoParentheses) {
  // Charges 4 and 2 reduce to one UO2 and two O. The cation has no count to set apart, and O is a
  // single atom, so the 2s stand side by side without parentheses.
  EXPECT_EQ(makeformula("UO2", 4, "O", 2), "UO2O2");
  EXPECT_EQ(makeformula("UO2", 4, "SO4", 2), "UO2(SO4)2");
}

TEST(MakeFormula, ParenthesesOnlyWithAWrittenSubscript) {
  // One capital-set character: never parenthesised, whatever the charges.
  EXPECT_EQ(makeformula("Fe", 3, "O", 2), "Fe2O3");
  EXPECT_EQ(makeformula("Zn", 2, "H", 1), "ZnH2");
  // Charge 1 on either side: the other side has no subscript and no parentheses.
  EXPECT_EQ(makeformula("NH4", 1, "Cr2O7", 2), "(NH4)2Cr2O7");
  // Hg2 counts as polyatomic through its H and its 2, but its own count is 1, so it stays bare
  // while NO3 is enclosed.
  EXPECT_EQ(makeformula("Hg2", 2, "NO3", 1), "Hg2(NO3)2");
  EXPECT_EQ(makeformula("NH4", 1, "OH", 1), "NH4OH");
}

// A symbol is enclosed when at least two of its characters are in the set iscapital accepts. Cl7
// has only C in the set, so its count of 2 follows directly and "CaCl72" is Cl7 taken twice.
TEST(MakeFormula, OnlyTwoToSixAndCapitalsCountTowardPolyatomic) {
  EXPECT_TRUE(iscapital('A'));
  EXPECT_TRUE(iscapital('Z'));
  int count = 0;
  // Runs through all 256 values a char can hold, so a character wrongly let in from anywhere in
  // the range changes the count.
  for (int c = 0; c < 256; ++c) count += iscapital(static_cast<char>(c));
  // 26 capital letters and the five digits 2 to 6.
  EXPECT_EQ(count, 31);
  for (char c : std::string("0178abz(-+ ")) EXPECT_FALSE(iscapital(c)) << c;
  // "Cl7" holds one capital-set character: 7 does not count.
  EXPECT_EQ(makeformula("Ca", 2, "Cl7", 1), "CaCl72");
  // "Cd1" the same with 1.
  EXPECT_EQ(makeformula("Cd1", 2, "SO4", 1), "Cd1(SO4)2");
  // Cr2O7 counts C, 2 and O.
  EXPECT_EQ(makeformula("Al", 3, "Cr2O7", 2), "Al2(Cr2O7)3");
}

// Brackets are judged by what they span. "(SO4)" is enclosed as a whole and gets nothing more, but
// "(CH3)4N" goes on after its parenthesis closes, so it still needs square brackets.
TEST(MakeFormula, ComplexIonsAreSetInSquareBracketsAndEnclosedSymbolsAreNotEnclosedAgain) {
  const Pair table[] = {
      // A symbol holding parentheses: square brackets, with a count after them or none.
      {"K", 1, "Fe(CN)6", 4, "K4[Fe(CN)6]"},
      {"Co(NH3)6", 3, "Cl", 1, "[Co(NH3)6]Cl3"},
      {"Fe", 3, "Fe(CN)6", 4, "Fe4[Fe(CN)6]3"},
      {"Co(NH3)6", 3, "SO4", 2, "[Co(NH3)6]2(SO4)3"},
      {"Co(NH3)6", 3, "Fe(CN)6", 3, "[Co(NH3)6][Fe(CN)6]"},
      // Already enclosed by the teacher: as written, the count right after.
      {"Fe", 3, "[Fe(CN)6]", 4, "Fe4[Fe(CN)6]3"},
      {"Al", 3, "(SO4)", 2, "Al2(SO4)3"},
      {"Na", 1, "(SO4)", 2, "Na2(SO4)"},
      {"[Co(NH3)6]", 3, "Cl", 1, "[Co(NH3)6]Cl3"},
      // Brackets that close before the end do not hold the whole symbol.
      {"(CH3)4N", 1, "Cl", 1, "[(CH3)4N]Cl"},
      {"Ca", 2, "(NH4)(OH)", 1, "Ca[(NH4)(OH)]2"},
  };
  for (const auto& p : table)
    EXPECT_EQ(makeformula(p.cation, p.cc, p.anion, p.ca), p.formula) << p.cation << " " << p.anion;
  const std::string complex = "A(" + std::string(16, 'B') + ")C";  // 20 characters
  // Charges 3 and 2 share no factor, so both counts are written. Each half is 20 characters, two
  // brackets and a digit, 23 in all, and the whole is 46.
  EXPECT_EQ(makeformula(complex, 3, complex, 2), "[" + complex + "]2[" + complex + "]3");
  EXPECT_EQ(makeformula(complex, 3, complex, 2).size(), maxformula);
}

TEST(MakeFormula, LongestFormulaFitsItsStorage) {
  // Twenty capitals make each symbol polyatomic, so this reaches the same 46 characters with
  // parentheses: 2 x (20 + 2 + 1).
  const std::string a(20, 'A'), b(20, 'B');
  std::string f = makeformula(a, 3, b, 2);
  EXPECT_EQ(f, "(" + a + ")2(" + b + ")3");
  EXPECT_EQ(f.size(), maxformula);
}

TEST(MakeFormula, StrayChargesNeverDivideByZero) {
  // Two zero charges have no common factor to divide by; the result has to come out as if both
  // counts were 1.
  EXPECT_EQ(makeformula("Na", 0, "Cl", 0), "NaCl");
  EXPECT_EQ(makeformula("Ca", 2, "Cl", -1), "CaCl2");
}

TEST(MakeFormula, TakesTheIonsSymbolsAndCharges) {
  Tion ammonium("Ammonium", "NH4", 1), sulfate("Sulfate", "SO4", 2);
  EXPECT_EQ(makeformula(ammonium, sulfate), "(NH4)2SO4");
}

TEST(CompoundName, IsBothNamesAsStoredWithOneSpace) {
  Tion sodium("Sodium", "Na", 1), chloride("Chloride", "Cl", 1);
  EXPECT_EQ(compoundname(sodium, chloride), "Sodium Chloride");
  Tion lower("sodium", "Na", 1);
  EXPECT_EQ(compoundname(lower, chloride), "sodium Chloride");
  // Two names of 20 characters and the space between them make 41.
  Tion a(std::string(20, 'a'), "A", 1), b(std::string(20, 'b'), "B", 1);
  EXPECT_EQ(compoundname(a, b).size(), maxcompoundname);
}

}  // namespace
