#include "chem/compounds.h"

#include <gtest/gtest.h>

#include "data/ion.h"
#include "data/tests/ionlist.h"

namespace {

class CompoundIndex : public ::testing::Test {
 protected:
  // Lead appears with two charges so that one formula can have two sources; "C1" here and "A7"
  // below end in digits, to be told apart from counts.
  PCollection cations = listof({{"Lead(IV)", "Pb", 4},
                                {"Lead(II)", "Pb", 2},
                                {"Calcium", "Ca", 2},
                                {"Ammonium", "NH4", 1},
                                {"Cobalt(II)", "Co", 2},
                                {"Cation one", "C1", 3}});
  PCollection anions = listof({{"Oxide", "O", 2},
                               {"Peroxide", "O2", 2},
                               {"Chloride", "Cl", 1},
                               {"Sulfate", "SO4", 2},
                               {"Phosphate", "PO4", 3},
                               {"Anion seven", "A7", 2}});
  // Declared after the lists because its constructor reads them and it keeps references to them.
  TCompoundIndex index{*cations, *anions};
};

TEST_F(CompoundIndex, OneFormulaGivesEveryNameOfItsPairs) {
  // After "Pb" the rest "O2" is looked up both as O2 and as O. Lead(IV) with peroxide is dropped,
  // since it gives Pb(O2)2.
  EXPECT_EQ(index.namesof("PbO2"),
            (std::vector<std::string>{"Lead(IV) Oxide", "Lead(II) Peroxide"}));
  EXPECT_EQ(index.namesof("PbO"), (std::vector<std::string>{"Lead(II) Oxide"}));
}

TEST_F(CompoundIndex, FormulasWithCountsAndParenthesesAreFound) {
  // In "C12A73" charges 3 and 2 cross to C1 twice and A7 three times; neither symbol gets
  // parentheses, as 1 and 7 are outside the capital set.
  const struct {
    const char* formula;
    TPair pair;
  } cases[] = {
      {"CaCl2", {2, 2}},    {"(NH4)2SO4", {3, 3}}, {"Ca3(PO4)2", {2, 4}}, {"(NH4)3PO4", {3, 4}},
      {"Pb(SO4)2", {0, 3}}, {"Pb3(PO4)4", {0, 4}}, {"C12A73", {5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(index.withformula(c.formula), std::vector<TPair>{c.pair});
    EXPECT_EQ(index.formula(c.pair), c.formula);
  }
}

TEST(CompoundIndexOfComplexIons, FormulasWithSquareBracketsAreFound) {
  PCollection cations = listof(
      {{"Potassium", "K", 1}, {"Iron(III)", "Fe", 3}, {"Hexaamminecobalt(III)", "Co(NH3)6", 3}});
  PCollection anions = listof(
      {{"Hexacyanoferrate(II)", "Fe(CN)6", 4}, {"Chloride", "Cl", 1}, {"Sulfate", "(SO4)", 2}});
  const TCompoundIndex index(*cations, *anions);
  const struct {
    const char* formula;
    TPair pair;
  } cases[] = {
      {"K4[Fe(CN)6]", {0, 0}},           {"Fe4[Fe(CN)6]3", {1, 0}}, {"[Co(NH3)6]Cl3", {2, 1}},
      {"[Co(NH3)6]4[Fe(CN)6]3", {2, 0}}, {"Fe2(SO4)3", {1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    EXPECT_EQ(index.formula(c.pair), c.formula);
    EXPECT_EQ(index.withformula(c.formula), std::vector<TPair>{c.pair});
  }
  EXPECT_TRUE(index.withformula("K4Fe(CN)6").empty());
}

TEST_F(CompoundIndex, FormulasMatchExactlyAndNamesFolded) {
  EXPECT_TRUE(index.withformula("CaCl").empty());
  EXPECT_TRUE(index.withformula("cacl2").empty());
  EXPECT_TRUE(index.withformula("").empty());
  EXPECT_EQ(index.formulasof("  calcium   CHLORIDE "), (std::vector<std::string>{"CaCl2"}));
  EXPECT_TRUE(index.withname("Calcium").empty());
  EXPECT_TRUE(index.withname("CalciumChloride").empty());
}

TEST_F(CompoundIndex, CoversOnlyTheIonsUnderTheLimits) {
  // Limits of 1 leave Lead(IV) and Oxide alone, so the peroxide answer disappears; limits of 99
  // are cut to the six ions present.
  TCompoundIndex limited(*cations, *anions, 1, 1);
  EXPECT_EQ(limited.namesof("PbO2"), (std::vector<std::string>{"Lead(IV) Oxide"}));
  EXPECT_TRUE(limited.withformula("CaO").empty());
  TCompoundIndex beyond(*cations, *anions, 99, 99);
  EXPECT_EQ(beyond.withformula("CoO"), (std::vector<TPair>{{4, 0}}));
}

TEST(FoldName, DropsBlanksAroundTakesRunsAsOneAndLowersWindows1252Letters) {
  EXPECT_EQ(foldname("  Aluminum \t  Acetate "), "aluminum acetate");
  EXPECT_EQ(foldname("\xC9thyl \x8A"), "\xE9thyl \x9A");
  EXPECT_EQ(foldname("   "), "");
}

}  // namespace
