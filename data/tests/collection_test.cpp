/*
 * Checks TCollection in memory and through the stream format, with expected bytes built by hand so
 * that an error shared by reading and writing cannot hide. The fixture registers the data types
 * before each test, then turns bytes into a list or a list into bytes. The tests cover growth and
 * its ceiling, the mending of bad header numbers, and how much of a list survives when its items
 * are empty, unknown or cut short.
 */
#include "data/collection.h"

#include <gtest/gtest.h>

#include "data/ion.h"
#include "data/tests/bytes.h"

namespace {

class CollectionTest : public ::testing::Test {
 protected:
  void SetUp() override { registerdatatypes(); }

  // Reads one object and hands it over as a list. The cast comes before the release, so an object
  // of another type is still owned by obj and is freed when null is returned. The stream's status
  // is copied out first because the stream ends with this call.
  static PCollection loaded(const Bytes& b, int16_t* status = nullptr) {
    TMemoryStream s(b);
    PObject obj = s.Get();
    if (status) *status = s.Status;
    auto* c = dynamic_cast<TCollection*>(obj.get());
    if (!c) return nullptr;
    obj.release();
    return PCollection(c);
  }

  static Bytes stored(const TObject* obj) {
    TMemoryStream s;
    s.Put(obj);
    EXPECT_EQ(s.Status, stOk);
    return s.bytes;
  }
};

PObject ion(const char* name = "Sodium") {
  return std::make_unique<Tion>(name, "Na", 1);
}

TEST_F(CollectionTest, EmptyCollectionIsEightBytes) {
  // Four 16-bit words make the eight bytes: type id, count, limit and delta.
  TCollection c(10, 5);
  EXPECT_EQ(stored(&c), listheader(0, 10, 5));
}

TEST_F(CollectionTest, InitKeepsLimitWithinTheMaximum) {
  EXPECT_EQ(TCollection(20000, 5).Limit, MaxCollectionSize);
  EXPECT_EQ(TCollection(-3, 5).Limit, 0);
}

TEST_F(CollectionTest, LoadedCapacityGrowsByDeltaAndNeverShrinks) {
  Bytes b = listheader(7, 7, 5);
  for (int i = 0; i < 7; ++i) addion(b, "Ion", "X", 1);
  PCollection c = loaded(b);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->damage, "");
  // The list is full at 7 of 7, so the insert adds one delta: 7 + 5 = 12. Removing the eighth
  // item, or all of them, leaves the limit at 12, and that limit is what gets stored.
  ASSERT_TRUE(c->Insert(ion()));
  EXPECT_EQ(c->Limit, 12);
  EXPECT_EQ(c->Delta, 5);
  c->AtFree(7);
  EXPECT_EQ(c->Count(), 7);
  EXPECT_EQ(c->Limit, 12);
  Bytes out = stored(c.get());
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 8), listheader(7, 12, 5));

  c->FreeAll();
  EXPECT_EQ(stored(c.get()), listheader(0, 12, 5));
}

TEST_F(CollectionTest, AtFreeMovesLaterItemsDown) {
  TCollection c(10, 5);
  for (const char* n : {"A", "B", "C"}) ASSERT_TRUE(c.Insert(ion(n)));
  c.AtFree(0);
  ASSERT_EQ(c.Count(), 2);
  EXPECT_EQ(c.at<Tion>(0)->name, "B");
  EXPECT_EQ(c.at<Tion>(1)->name, "C");
  auto* found = c.FirstThat([](TObject* o) { return static_cast<Tion*>(o)->name == "C"; });
  EXPECT_EQ(found, c.At(1));
  EXPECT_EQ(c.FirstThat([](TObject*) { return false; }), nullptr);
}

TEST_F(CollectionTest, ZeroDeltaStillGrowsByOne) {
  TCollection c(1, 0);
  ASSERT_TRUE(c.Insert(ion()));
  // With one place taken and a delta of 0, adding delta would leave no room, so the limit must
  // still rise from 1 to 2.
  ASSERT_TRUE(c.Insert(ion()));
  EXPECT_EQ(c.Limit, 2);
  EXPECT_EQ(c.Count(), 2);
}

TEST_F(CollectionTest, FullCollectionRefusesAnInsertAndStaysAsItWas) {
  TCollection c(MaxCollectionSize, 5);
  // Null items count like others here, which fills the list without creating thousands of ions.
  for (int i = 0; i < MaxCollectionSize; ++i) ASSERT_TRUE(c.Insert(nullptr));
  EXPECT_FALSE(c.Insert(ion()));
  EXPECT_EQ(c.Count(), MaxCollectionSize);
  EXPECT_EQ(c.Limit, MaxCollectionSize);
}

TEST_F(CollectionTest, GrowthStopsAtTheMaximum) {
  TCollection c(MaxCollectionSize - 2, 5);
  // The last of these inserts finds the list full at the maximum less 2. A whole delta of 5 would
  // pass the maximum by 3, so growth is capped there.
  for (int i = 0; i < MaxCollectionSize - 1; ++i) ASSERT_TRUE(c.Insert(nullptr));
  EXPECT_EQ(c.Limit, MaxCollectionSize);
}

struct HeaderCase {
  const char* label;
  int count, limit, delta;  // as stored
  int ionsstored;           // ion records that follow
  int wantcount, wantlimit, wantdelta;
  const char* damage;  // a part of the damage text; "" for none
  friend void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.label; }
};

class CollectionHeaderTest : public CollectionTest,
                             public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(CollectionHeaderTest, LoadMendsTheHeaderAndKeepsCleanItems) {
  const HeaderCase& h = GetParam();
  Bytes b = listheader(h.count, h.limit, h.delta);
  for (int i = 0; i < h.ionsstored; ++i) addion(b, "Ion", "X", 1);
  PCollection c = loaded(b);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Count(), h.wantcount);
  EXPECT_EQ(c->Limit, h.wantlimit);
  EXPECT_EQ(c->Delta, h.wantdelta);
  // An empty text asks for no damage at all, not for a match with anything.
  if (*h.damage) {
    EXPECT_NE(c->damage.find(h.damage), std::string::npos) << c->damage;
  } else {
    EXPECT_EQ(c->damage, "");
  }
  // Whatever was mended, the list can grow again.
  EXPECT_TRUE(c->Insert(ion()));
  EXPECT_LE(c->Count(), c->Limit);
}

// The count is cut down to what could be read: a stored 16381 with three ions behind it ends as 3.
// A capacity below the count is raised to it, one outside the range is clamped to 0 or 16380, and
// a growth step below 1 becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Headers, CollectionHeaderTest,
    ::testing::Values(
        HeaderCase{"clean", 2, 10, 5, 2, 2, 10, 5, ""},
        HeaderCase{"negative_count", -4, 10, 5, 0, 0, 10, 5, "count -4 is negative"},
        HeaderCase{"count_above_max", 16381, 16380, 5, 3, 3, 16380, 5,
                   "count 16381 is above 16380"},
        HeaderCase{"limit_below_count", 3, 1, 5, 3, 3, 3, 5, "capacity 1 is below its count 3"},
        HeaderCase{"negative_limit", 0, -1, 5, 0, 0, 0, 5, "capacity -1 is outside"},
        HeaderCase{"limit_above_max", 0, 20000, 5, 0, 0, 16380, 5, "capacity 20000 is outside"},
        HeaderCase{"zero_delta", 1, 1, 0, 1, 1, 1, 1, "growth step 0 is below 1"},
        HeaderCase{"negative_delta", 1, 4, -7, 1, 1, 4, 1, "growth step -7"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CollectionTest, NilItemsAreDropped) {
  Bytes b = listheader(3, 10, 5);
  addion(b, "Sodium", "Na", 1);
  // A type id of 0 stands for nil and has no body, so reading goes on with the next item and the
  // status stays stOk.
  add16(b, 0);
  addion(b, "Calcium", "Ca", 2);
  int16_t status;
  PCollection c = loaded(b, &status);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(status, stOk);
  ASSERT_EQ(c->Count(), 2);
  EXPECT_EQ(c->at<Tion>(1)->name, "Calcium");
  EXPECT_EQ(c->damage, "1 empty item");
}

TEST_F(CollectionTest, UnknownTypeEndsTheListAndKeepsTheItemsBefore) {
  Bytes b = listheader(3, 10, 5);
  addion(b, "Sodium", "Na", 1);
  // An unregistered id gives no record length, so the reader cannot skip to the calcium ion behind
  // it.
  add16(b, 0x777);
  addion(b, "Calcium", "Ca", 2);
  int16_t status;
  PCollection c = loaded(b, &status);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(status, stGetError);
  ASSERT_EQ(c->Count(), 1);
  EXPECT_EQ(c->at<Tion>(0)->name, "Sodium");
}

TEST_F(CollectionTest, EveryTruncationKeepsOnlyWholeItems) {
  Bytes full = listheader(2, 10, 5);
  addion(full, "Sodium", "Na", 1);
  addion(full, "Calcium", "Ca", 2);
  ASSERT_EQ(full.size(), 100u);
  for (std::size_t size = 0; size < full.size(); ++size) {
    SCOPED_TRACE("cut to " + std::to_string(size) + " bytes");
    int16_t status;
    PCollection c = loaded(Bytes(full.begin(), full.begin() + static_cast<long>(size)), &status);
    EXPECT_EQ(status, stReadError);
    if (size < 8) {
      EXPECT_EQ(c, nullptr);  // not even the header
      continue;
    }
    ASSERT_NE(c, nullptr);
    // The header takes 8 bytes and each ion 46, so the first ion is whole from byte 54 on; the
    // second would need all 100.
    const int whole = size < 54 ? 0 : 1;
    ASSERT_EQ(c->Count(), whole);
    if (whole) {
      EXPECT_EQ(c->at<Tion>(0)->name, "Sodium");
    }
  }
}

}  // namespace
