/*
 * Drives the memory stream with hand-made bytes and checks values, status and position after each
 * step. Numbers and texts come first, then whole objects, which are found through a registry of
 * type ids shared by the whole process. The first error sticks: later reads give zeros and later
 * writes add nothing, so callers can check the status once at the end. The last tests cover
 * registrations that end the program.
 */
#include "data/stream.h"

#include <gtest/gtest.h>

#include "data/collection.h"
#include "data/ion.h"
#include "data/tests/bytes.h"

namespace {

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override { registerdatatypes(); }
};

// Has no stream record, so looking it up by object finds nothing.
class Unregistered : public TObject {};

TEST_F(StreamTest, NumbersAreLittleEndianAndTextFillsItsField) {
  TMemoryStream s;
  s.writeinteger(-2);
  s.writeword(0xC9);
  s.writeboolean(true);
  s.writeboolean(false);
  s.writetext("Na", 5);
  EXPECT_EQ(s.Status, stOk);
  // -2 is FFFE, stored low byte first as FE FF. A boolean takes one byte, and Na is padded with
  // three zeros to fill its five.
  EXPECT_EQ(s.bytes, (Bytes{0xFE, 0xFF, 0xC9, 0x00, 0x01, 0x00, 'N', 'a', 0, 0, 0}));

  TMemoryStream r(s.bytes);
  EXPECT_EQ(r.readinteger(), -2);
  EXPECT_EQ(r.readword(), 0xC9);
  EXPECT_TRUE(r.readboolean());
  EXPECT_FALSE(r.readboolean());
  EXPECT_EQ(r.readtext(5), "Na");
  EXPECT_EQ(r.Status, stOk);
}

TEST_F(StreamTest, TextReaderIgnoresBytesAfterTheTerminatorAndCutsAnUnendedField) {
  TMemoryStream s(Bytes{'C', 'a', 0, 'x', 'y', 'A', 'B', 'C', 'D', 'E'});
  // All five bytes are consumed, x and y included, so the next field starts at A.
  EXPECT_EQ(s.readtext(5), "Ca");
  EXPECT_EQ(s.cuttexts, 0);
  EXPECT_EQ(s.readtext(5), "ABCD");  // never more than the field can hold with its end
  // A cut text is only counted; it does not put the stream in error.
  EXPECT_EQ(s.cuttexts, 1);
  EXPECT_EQ(s.Status, stOk);
}

TEST_F(StreamTest, TextWriterNeverOverrunsItsField) {
  TMemoryStream s;
  s.writetext("ABCDEFGH", 5);
  EXPECT_EQ(s.bytes, (Bytes{'A', 'B', 'C', 'D', 0}));
}

TEST_F(StreamTest, ShortReadGivesZerosAndEveryLaterReadToo) {
  TMemoryStream s(Bytes{0x34, 0x12, 0x78});
  EXPECT_EQ(s.readword(), 0x1234);
  EXPECT_EQ(s.readword(), 0);  // one byte left: the whole word is zero, not 0x0078
  EXPECT_EQ(s.Status, stReadError);
  EXPECT_EQ(s.ErrorInfo, 0);
  EXPECT_EQ(s.readtext(21), "");
  EXPECT_EQ(s.Status, stReadError);
}

TEST_F(StreamTest, FirstErrorStaysAndLeavesTheBytesUntouched) {
  TMemoryStream s(Bytes{0x32, 0x00, 0x01, 0x00});
  s.error(stError, 5);
  s.error(stGetError, 7);
  EXPECT_EQ(s.Status, stError);
  EXPECT_EQ(s.ErrorInfo, 5);
  EXPECT_EQ(s.readword(), 0);
  // A read on a failed stream does not move the position, although four bytes are waiting.
  EXPECT_EQ(s.position, 0u);
  EXPECT_EQ(s.Get(), nullptr);

  TMemoryStream w;
  w.error(stWriteError, 0);
  w.writeword(50);
  // On a working stream this would write the two zero bytes of a nil object.
  w.Put(nullptr);
  EXPECT_TRUE(w.bytes.empty());
}

TEST_F(StreamTest, TypeIdZeroIsNilAndAnEmptyStreamIsNil) {
  TMemoryStream zero(Bytes{0, 0});
  EXPECT_EQ(zero.Get(), nullptr);
  EXPECT_EQ(zero.Status, stOk);

  TMemoryStream empty;
  EXPECT_EQ(empty.Get(), nullptr);
  // The result is nil as for a stored id of zero; only the status tells the two apart.
  EXPECT_EQ(empty.Status, stReadError);
}

TEST_F(StreamTest, UnregisteredTypeIdSetsGetErrorWithTheId) {
  TMemoryStream s(Bytes{0x34, 0x12, 1, 2, 3});
  EXPECT_EQ(s.Get(), nullptr);
  EXPECT_EQ(s.Status, stGetError);
  // The id is read low byte first, so 34 12 becomes 1234 hexadecimal, and the error carries it.
  EXPECT_EQ(static_cast<uint16_t>(s.ErrorInfo), 0x1234);
}

TEST_F(StreamTest, PutOfNilWritesTypeIdZero) {
  TMemoryStream s;
  s.Put(nullptr);
  EXPECT_EQ(s.bytes, (Bytes{0, 0}));
}

TEST_F(StreamTest, PutOfAnUnregisteredTypeWritesNothing) {
  TMemoryStream s;
  Unregistered obj;
  s.Put(&obj);
  EXPECT_EQ(s.Status, stPutError);
  EXPECT_TRUE(s.bytes.empty());
}

TEST_F(StreamTest, ObjectsNestedTooDeepAreRefusedNotRecursedInto) {
  Bytes b;
  // Each header announces one item, and that item is the next header, so the lists nest 5000 deep.
  for (int i = 0; i < 5000; ++i) b = b + listheader(1, 1, 1);
  TMemoryStream s(b);
  PObject obj = s.Get();
  EXPECT_EQ(s.Status, stGetError);
  EXPECT_EQ(s.ErrorInfo, 50);
  // The outer list is there, but the list inside it was cut off at the limit, so it is
  // dropped as damaged.
  auto* outer = dynamic_cast<TCollection*>(obj.get());
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(outer->Count(), 0);
}

TEST_F(StreamTest, FindTypeByIdAndByObject) {
  ASSERT_NE(findtype(IonTypeId), nullptr);
  EXPECT_EQ(findtype(IonTypeId)->ObjType, IonTypeId);
  Tion ion("Sodium", "Na", 1);
  TCollection list(10, 5);
  EXPECT_EQ(findtype(ion)->ObjType, IonTypeId);
  EXPECT_EQ(findtype(list)->ObjType, CollectionTypeId);
  EXPECT_EQ(findtype(Unregistered{}), nullptr);
  EXPECT_EQ(findtype(uint16_t{999}), nullptr);
}

TEST_F(StreamTest, RegisteringTheSameRecordTwiceThroughRegisterOnceIsHarmless) {
  // SetUp has registered this record already, so both calls here are repeats.
  registeronce(RIon);
  registerdatatypes();
  EXPECT_TRUE(isregistered(IonTypeId));
  EXPECT_TRUE(isregistered(CollectionTypeId));
}

// These two only fill the function slots of the records below, whose registration ends the program
// before either could be called.
PObject loadnothing(TStream&) {
  return nullptr;
}
void storenothing(const TObject&, TStream&) {}

using StreamDeathTest = StreamTest;

// Googletest runs suites whose names end in DeathTest before the others.
TEST_F(StreamDeathTest, RegisteringTypeIdZeroStopsTheProgram) {
  const TStreamRec zero = {0, &typeid(Unregistered), loadnothing, storenothing};
  // The statement runs in a child process, so its exit leaves this process and its registry as
  // they were. The pattern is matched against what the child writes to standard error.
  EXPECT_EXIT(RegisterType(zero), ::testing::ExitedWithCode(212), "type 0: .*run-time error 212");
}

TEST_F(StreamDeathTest, RegisteringAnIdTwiceStopsTheProgram) {
  EXPECT_EXIT(RegisterType(RIon), ::testing::ExitedWithCode(212),
              "type 201: that type id is registered already");
  // registeronce accepts a repeat of the same record only; a different record under id 201 still
  // stops the program.
  const TStreamRec other = {IonTypeId, &typeid(Unregistered), loadnothing, storenothing};
  EXPECT_EXIT(registeronce(other), ::testing::ExitedWithCode(212), "type 201");
}

}  // namespace
