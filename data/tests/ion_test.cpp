/*
 * Checks ions and ion lists against fixed bytes in both directions: objects put into a memory
 * stream must give the expected layout, and the same layout must read back as equal objects. One
 * shared byte list serves as the reference for writing and reading, so a matching mistake in both
 * directions still shows. The remaining tests cover the limits on an ion's values and the pair of
 * chosen indices.
 */
#include "data/ion.h"

#include <gtest/gtest.h>

#include "data/tests/bytes.h"

namespace {

class IonTest : public ::testing::Test {
 protected:
  // Runs before each test, so registration must bear being repeated within one process.
  void SetUp() override { registerdatatypes(); }
};

// The two-ion cation list, byte for byte.
const Bytes twoions = [] {
  // Four words open the list: type 50, count 2, limit 10, delta 5. Each ion then takes 46 bytes:
  // type 201, two 21-byte texts padded with zeros, and the charge. Sodium has 6 letters and 15
  // zeros, so 8 + 2 * 46 = 100.
  Bytes b = {0x32, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x05, 0x00, 0xC9, 0x00};
  for (uint8_t c : std::string("Sodium")) b.push_back(c);
  b.insert(b.end(), 15, 0);
  b.insert(b.end(), {0x4E, 0x61});
  b.insert(b.end(), 19, 0);
  b.insert(b.end(), {0x01, 0x00, 0xC9, 0x00});
  for (uint8_t c : std::string("Calcium")) b.push_back(c);
  b.insert(b.end(), 14, 0);
  b.insert(b.end(), {0x43, 0x61});
  b.insert(b.end(), 19, 0);
  b.insert(b.end(), {0x02, 0x00});
  return b;
}();

TEST_F(IonTest, TwoIonCationListIsExactlyTheHundredBytes) {
  ASSERT_EQ(twoions.size(), 100u);
  TCollection list(10, 5);
  ASSERT_TRUE(list.Insert(std::make_unique<Tion>("Sodium", "Na", 1)));
  ASSERT_TRUE(list.Insert(std::make_unique<Tion>("Calcium", "Ca", 2)));
  TMemoryStream s;
  s.Put(&list);
  EXPECT_EQ(s.Status, stOk);
  EXPECT_EQ(s.bytes, twoions);
}

TEST_F(IonTest, HundredByteFileReadsBackAsTwoIons) {
  TMemoryStream s(twoions);
  PObject obj = s.Get();
  EXPECT_EQ(s.Status, stOk);
  EXPECT_TRUE(s.atend());
  auto* list = dynamic_cast<TCollection*>(obj.get());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Limit, 10);
  EXPECT_EQ(list->Delta, 5);
  ASSERT_EQ(list->Count(), 2);
  // The second ion starts at byte 54, so it reads correctly only if the first took exactly its 46
  // bytes.
  auto* calcium = list->at<Tion>(1);
  ASSERT_NE(calcium, nullptr);
  EXPECT_EQ(calcium->name, "Calcium");
  EXPECT_EQ(calcium->symbol, "Ca");
  EXPECT_EQ(calcium->charge, 2);
}

TEST_F(IonTest, TwentyCharacterNameFillsItsFieldUpToTheTerminator) {
  const std::string name = "Dihydrogen Phosphate";
  ASSERT_EQ(name.size(), 20u);
  Tion ion(name, "H2PO4", 1);
  TMemoryStream s;
  s.Put(&ion);
  ASSERT_EQ(s.bytes.size(), ionrecordsize);
  // The name follows the two-byte type id: bytes 2 to 21 hold its 20 characters, 22 the zero, and
  // 23 starts the symbol.
  EXPECT_EQ(std::string(s.bytes.begin() + 2, s.bytes.begin() + 22), name);
  EXPECT_EQ(s.bytes[22], 0);
  EXPECT_EQ(s.bytes[23], 'H');

  TMemoryStream r(s.bytes);
  PObject back = r.Get();
  ASSERT_NE(dynamic_cast<Tion*>(back.get()), nullptr);
  EXPECT_EQ(static_cast<Tion&>(*back).name, name);
}

TEST_F(IonTest, TextsAreWindows1252BytesAsStored) {
  Bytes b;
  // The accented letter is the single byte E9; a conversion to UTF-8 would make it two and fail
  // the comparison.
  addion(b, "Cuivre\xE9", "Cu", 2);
  TMemoryStream s(b);
  PObject obj = s.Get();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(static_cast<Tion&>(*obj).name, "Cuivre\xE9");
}

TEST_F(IonTest, FlawsAreThoseTheAddCommandRefuses) {
  // Each refused ion breaks one rule only, so the order of the checks inside ionflaw is not fixed
  // here.
  struct Case {
    Tion ion;
    const char* flaw;
  };
  const Case cases[] = {
      {Tion("Sodium", "Na", 1), ""},
      {Tion("Tin(IV)", "Sn", 6), ""},
      {Tion("", "Na", 1), "has no name"},
      {Tion("Sodium", "", 1), "has no symbol"},
      {Tion("Sodium", "Na", 0), "has the charge 0, not 1 to 6"},
      {Tion("Sodium", "Na", 7), "has the charge 7, not 1 to 6"},
      {Tion("Sodium", "Na", -2), "has the charge -2, not 1 to 6"},
      {Tion(std::string(21, 'x'), "Na", 1), "has a text over 20 characters"},
  };
  for (const auto& c : cases) EXPECT_EQ(ionflaw(c.ion), c.flaw) << c.ion.name;
}

TEST_F(IonTest, ChosenPairHoldsBothIndices) {
  TChosen pair(3, 7);
  EXPECT_EQ(pair.cation, 3);
  EXPECT_EQ(pair.anion, 7);
  EXPECT_EQ(findtype(pair), nullptr);  // never stored
}

}  // namespace
