/*
 * Checks ions in memory, as stored bytes, and under use from two threads. The storage tests put
 * objects into a memory stream and compare its bytes, or get objects back from given bytes and
 * look at their fields. One fixed byte list serves both directions, so writing and reading are
 * held to the same layout rather than merely to each other. The rest cover the wording of ion
 * flaws and the pair of chosen indices.
 */
#include "data/ion.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "data/tests/bytes.h"

namespace {

class IonTest : public ::testing::Test {
 protected:
  // Runs before each test, so registration has to bear being repeated within one process.
  void SetUp() override { registerdatatypes(); }
};

// The two-ion cation list, byte for byte.
const Bytes twoions = [] {
  Bytes b = {0x32, 0x00, 0x02, 0x00, 0x0A, 0x00, 0x05, 0x00, 0xC9, 0x00};
  for (uint8_t c : std::string("Sodium")) b.push_back(c);
  // Zeros pad each text to 21 bytes: 6 + 15 for Sodium, 7 + 14 for Calcium and 2 + 19 for either
  // symbol. With the 10 bytes in front, the 4 between the ions and the 2 at the end, that makes 10
  // + 42 + 4 + 42 + 2 = 100.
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
  // Only borrowed: obj still owns the list and must outlive this pointer.
  auto* list = dynamic_cast<TCollection*>(obj.get());
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Limit, 10);
  EXPECT_EQ(list->Delta, 5);
  ASSERT_EQ(list->Count(), 2);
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
  // The name starts after two leading bytes and takes offsets 2 to 21, which leaves offset 22 for
  // the zero and puts the symbol at 23.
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
  addion(b, "Cuivre\xE9", "Cu", 2);
  TMemoryStream s(b);
  PObject obj = s.Get();
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(static_cast<Tion&>(*obj).name, "Cuivre\xE9");
}

TEST_F(IonTest, FlawsAreThoseTheAddCommandRefuses) {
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
  // An empty text means no flaw. The cases sit on both sides of the limits: charge 6 passes while
  // 0 and 7 fail, and a name of 21 characters is one too many.
  for (const auto& c : cases) EXPECT_EQ(ionflaw(c.ion), c.flaw) << c.ion.name;
}

// Ions are made and freed on the printing thread as well as the window's: however the two
// interleave, each ion keeps its own texts, and a freed ion's place serves later ones whole.
TEST_F(IonTest, IonsMadeAndFreedOnTwoThreadsAtOnceKeepTheirOwnTexts) {
  // Each round adds 64 ions, checks them all and replaces them with half as many, so held grows to
  // 32, 48, 56 and so on until it settles at 64 after a round.
  auto churn = [](char mark, int& wrong) {
    auto nameof = [mark](std::size_t i) { return std::string(18, mark) + char('0' + i % 10); };
    std::vector<PObject> held;
    for (int round = 0; round < 300; ++round) {
      const std::size_t first = held.size();
      for (std::size_t i = first; i < first + 64; ++i)
        held.push_back(std::make_unique<Tion>(nameof(i), std::string(1, mark), 1));
      for (std::size_t i = 0; i < held.size(); ++i)
        if (static_cast<const Tion&>(*held[i]).name != nameof(i)) ++wrong;
      // Every other ion goes, and the rest keep their places' names.
      std::vector<PObject> kept;
      for (std::size_t i = 0; i < held.size(); i += 2) {
        if (static_cast<const Tion&>(*held[i]).symbol != std::string(1, mark)) ++wrong;
        // Named by its new index, kept.size(), because the next round checks every ion against its
        // position in held.
        kept.push_back(std::make_unique<Tion>(nameof(kept.size()), std::string(1, mark), 2));
      }
      // The old ions are freed here, after their replacements were made, so both sets are alive
      // together for a while.
      held = std::move(kept);
    }
  };
  int wronga = 0, wrongb = 0;
  // Each thread counts into its own int, so no lock is needed; the counts are read only after
  // join.
  std::thread other(churn, 'a', std::ref(wronga));
  churn('b', wrongb);
  other.join();
  EXPECT_EQ(wronga, 0);
  EXPECT_EQ(wrongb, 0);
}

TEST_F(IonTest, ChosenPairHoldsBothIndices) {
  TChosen pair(3, 7);
  EXPECT_EQ(pair.cation, 3);
  EXPECT_EQ(pair.anion, 7);
  EXPECT_EQ(findtype(pair), nullptr);  // never stored
}

}  // namespace
