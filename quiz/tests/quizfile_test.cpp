/*
 * Checks the quiz file format byte by byte, and what loading and saving do when something goes
 * wrong. le16, linerecord and collectionheader build the expected bytes by hand, apart from the
 * stream code, while stored and loaded run that code in memory. The fixture registers the stream
 * types before a test body runs and owns the folder its files go in. Tests of loads that fail
 * start from a quiz already in memory, so that they can tell a replaced quiz from one left alone.
 */
#include "quiz/quizfile.h"
#include "data/testing/faultyfilesystem.h"

#include <gtest/gtest.h>

#include "data/random.h"
#include "data/tests/savefaults.h"
#include "quiz/generate.h"
#include "quiz/tests/helpers.h"

namespace {

// Low byte first, as a two-byte field in the file. A negative value comes out in two's complement:
// -1 gives FF FF, which the negative count case relies on.
std::string le16(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
}

// One line's record as a quiz file holds it, zeros behind the text.
std::string linerecord(const std::string& letters, bool sub) {
  std::string field = letters;
  // The text is padded to the full field, so a record has one length whatever the text: 2 bytes of
  // type id, 111 of field and 1 of flag make 114. Letters must stay within maxletters (110) for a
  // zero to remain at the end.
  field.resize(sentencesize, '\0');
  return le16(QuizTypeId) + field + std::string(1, sub ? '\1' : '\0');
}

// The eight bytes that open a stored collection; the item records follow directly. Count, limit
// and delta are taken as given, so that a test can write a header that disagrees with its items.
std::string collectionheader(int count, int limit, int delta) {
  return le16(CollectionTypeId) + le16(count) + le16(limit) + le16(delta);
}

std::string stored(const TObject& obj) {
  TMemoryStream s;
  s.Put(&obj);
  return {s.bytes.begin(), s.bytes.end()};
}

PObject loaded(const std::string& bytes) {
  TMemoryStream s(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  return s.Get();
}

class QuizFile : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the registration runs again before each one
  // and must bear repetition.
  void SetUp() override { registerstreamtypes(); }
  TScratch scratch;
};

TEST_F(QuizFile, LineIsStoredAsTypeIdAllOfItsFieldAndItsFlag) {
  struct Case {
    std::string letters;
    bool sub;
  };
  const Case cases[] = {
      {"", false},
      {" ", false},
      {"Al2(SO4)3", true},
      {std::string(maxletters, 'x'), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letters);
    const std::string bytes = stored(TQuiz(c.letters, c.sub));
    ASSERT_EQ(bytes.size(), quizrecordsize);
    EXPECT_EQ(bytes, linerecord(c.letters, c.sub));
  }
}

TEST_F(QuizFile, LineTextIsCutAtItsTerminatorAndAtTheFieldSize) {
  EXPECT_EQ(TQuiz(std::string("ab\0cd", 5), false).letters, "ab");
  EXPECT_EQ(TQuiz(std::string(maxletters + 5, 'y'), false).letters, std::string(maxletters, 'y'));
}

TEST_F(QuizFile, LoadIgnoresBytesBehindTheTerminatorAndStoreWritesZerosThere) {
  std::string field = std::string("Hi\0", 3) + std::string(sentencesize - 3, '\x7F');
  const std::string record = le16(QuizTypeId) + field + "\x02";
  PObject obj = loaded(record);
  auto* line = dynamic_cast<TQuiz*>(obj.get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->letters, "Hi");
  EXPECT_TRUE(line->sub) << "any non-zero flag byte is a question";
  // Storing the loaded line writes zeros for the 7F bytes and 1 for the flag that was read as 2,
  // so the bytes differ from the record it came from.
  EXPECT_EQ(stored(*line), linerecord("Hi", true));
}

TEST_F(QuizFile, FieldWithoutTerminatorReadsAsItsFirst110Characters) {
  // All 111 bytes are letters, with no zero to stop at. The load keeps 110 and drops the last, so
  // the text still fits a field with its terminator when it is stored again.
  PObject obj = loaded(le16(QuizTypeId) + std::string(sentencesize, 'z') + '\0');
  auto* line = dynamic_cast<TQuiz*>(obj.get());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->letters, std::string(maxletters, 'z'));
  EXPECT_FALSE(line->sub);
}

// A one-line heading and five questions make 22 lines; the new collection grew from 10 to
// 25 by steps of 5.
TEST_F(QuizFile, GeneratedQuizOf22LinesIsThe2516ByteFile) {
  PCollection cations = ionlist(5, "Cation");
  PCollection anions = ionlist(5, "Anion");
  TCollection thequiz(10, 5), thechoices(10, 5);
  TSeededRandom random(7);
  ASSERT_TRUE(generatequiz({"Chemistry 101"}, *cations, *anions, TSelection::highest(5, 5), random,
                           thequiz, thechoices));
  ASSERT_EQ(thequiz.Count(), 22);

  const auto file = scratch / "first.quz";
  ASSERT_TRUE(savequizfile(file, thequiz, defaultfilesystem()).ok());
  const std::string bytes = readbytes(file);
  // 8 bytes of header and 22 records of 114 bytes: 8 + 2508 = 2516.
  ASSERT_EQ(bytes.size(), 2516u);
  std::string expected = collectionheader(22, 25, 5);
  for (int i = 0; i < thequiz.Count(); ++i)
    expected += linerecord(lineat(thequiz, i).letters, lineat(thequiz, i).sub);
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.substr(8, quizrecordsize), linerecord("Chemistry 101", false));
  EXPECT_EQ(bytes.substr(8 + 2 * quizrecordsize, quizrecordsize),
            linerecord(std::string(formulatitle), false));
}

TEST_F(QuizFile, RoundTripKeepsLinesCapacityAndStep) {
  PCollection quiz = quizof({{"Heading", false}, {" ", false}, {"Sodium Chloride", true}});
  // Neither number is what quizof sets (10 and 5), so a load that made a new collection with the
  // usual values would fail here.
  quiz->Limit = 40;
  quiz->Delta = 7;
  const auto file = scratch / "kept.quz";
  ASSERT_TRUE(savequizfile(file, *quiz, defaultfilesystem()).ok());

  PCollection back = quizof({{"old", false}});
  TQuizLoad load = loadquizfile(file, back, defaultfilesystem());
  EXPECT_EQ(load.state, TFileState::clean);
  EXPECT_TRUE(load.status.ok()) << load.status.message();
  ASSERT_TRUE(load.replaced);
  ASSERT_EQ(back->Count(), 3);
  EXPECT_EQ(back->Limit, 40);
  EXPECT_EQ(back->Delta, 7);
  EXPECT_EQ(lineat(*back, 0).letters, "Heading");
  EXPECT_FALSE(lineat(*back, 0).sub);
  EXPECT_EQ(lineat(*back, 2).letters, "Sodium Chloride");
  EXPECT_TRUE(lineat(*back, 2).sub);
}

TEST_F(QuizFile, BytesAfterTheQuizDoNotStopItsLinesBeingRead) {
  const auto file = scratch / "tail.quz";
  writebytes(file, collectionheader(1, 10, 5) + linerecord("One", true) + "trailing junk");
  PCollection quiz = quizof({});
  TQuizLoad load = loadquizfile(file, quiz, defaultfilesystem());
  ASSERT_TRUE(load.replaced);
  ASSERT_EQ(quiz->Count(), 1);
  EXPECT_EQ(lineat(*quiz, 0).letters, "One");
}

// Files from which no quiz line can be read leave the teacher's quiz alone and say why.
TEST_F(QuizFile, FileWithoutAnyQuizLineLeavesTheQuizInMemory) {
  // A record under the ion type id. A collection of these can be a proper list, yet none of its
  // items is a quiz line, so the load must refuse it.
  const std::string ion = le16(IonTypeId) + std::string(44, '\0');
  struct Case {
    const char* what;
    std::string bytes;
  };
  // None of these gives a complete first line: the header is cut to 5 of its 8 bytes, the first
  // record to 40 of 114, and so on. A count of -1 is refused although a whole record follows it.
  const Case cases[] = {
      {"empty file", ""},
      {"nil object", le16(0)},
      {"cut in the header", collectionheader(3, 10, 5).substr(0, 5)},
      {"cut in the first line", collectionheader(3, 10, 5) + linerecord("A", false).substr(0, 40)},
      {"an ion list", collectionheader(2, 10, 5) + ion + ion},
      {"unknown object type", le16(999) + collectionheader(1, 10, 5).substr(2)},
      {"unknown type for the first line", collectionheader(1, 10, 5) + le16(777)},
      {"negative count", collectionheader(-1, 10, 5) + linerecord("A", false)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto file = scratch / "bad.quz";
    writebytes(file, c.bytes);
    PCollection quiz = quizof({{"Mine", false}, {"Sodium Chloride", true}});
    const TCollection* before = quiz.get();
    TQuizLoad load = loadquizfile(file, quiz, defaultfilesystem());
    EXPECT_EQ(load.state, TFileState::damaged);
    EXPECT_FALSE(load.status.ok());
    EXPECT_EQ(load.status.file(), file);
    EXPECT_FALSE(load.replaced);
    ASSERT_EQ(quiz.get(), before);
    ASSERT_EQ(quiz->Count(), 2);
    EXPECT_EQ(lineat(*quiz, 0).letters, "Mine");
  }
}

TEST_F(QuizFile, MissingFileIsReportedAsMissing) {
  PCollection quiz = quizof({{"Mine", false}});
  TQuizLoad load = loadquizfile(scratch / "absent.quz", quiz, defaultfilesystem());
  EXPECT_EQ(load.state, TFileState::missing);
  EXPECT_FALSE(load.replaced);
  EXPECT_EQ(quiz->Count(), 1);
}

// The lines that read cleanly are kept, in order, and the damage is reported.
TEST_F(QuizFile, DamagedFileGivesTheLinesThatReadCleanly) {
  const std::string a = linerecord("First", false), b = linerecord("Second", true),
                    c = linerecord("Third", true);
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  };
  // The headers promise three lines. A nil object is just its two-byte id, so the reader can go on
  // to the third line; after an unknown id nothing tells how long the record is, so the reading
  // ends there.
  const Case cases[] = {
      {"cut in the third line",
       collectionheader(3, 10, 5) + a + b + c.substr(0, 60),
       {"First", "Second"}},
      {"cut after the second line", collectionheader(3, 10, 5) + a + b, {"First", "Second"}},
      {"nil second line", collectionheader(3, 10, 5) + a + le16(0) + c, {"First", "Third"}},
      {"unknown type for the second line",
       collectionheader(3, 10, 5) + a + le16(777) + c,
       {"First"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const auto file = scratch / "part.quz";
    writebytes(file, k.bytes);
    PCollection quiz = quizof({{"Mine", false}});
    TQuizLoad load = loadquizfile(file, quiz, defaultfilesystem());
    EXPECT_EQ(load.state, TFileState::damaged);
    EXPECT_FALSE(load.status.ok());
    EXPECT_EQ(load.status.file(), file);
    ASSERT_TRUE(load.replaced);
    ASSERT_EQ(quiz->Count(), static_cast<int>(k.lines.size()));
    for (int i = 0; i < quiz->Count(); ++i) EXPECT_EQ(lineat(*quiz, i).letters, k.lines[i]);
    EXPECT_GE(quiz->Limit, quiz->Count());
  }
}

// A capacity below the count or a step below 1 must still give a quiz that can grow.
TEST_F(QuizFile, OddCapacityOrStepStillGivesAUsableQuiz) {
  const std::string a = linerecord("First", false), b = linerecord("Second", true);
  for (auto [limit, delta] : {std::pair{1, 5}, std::pair{2, 0}, std::pair{-3, -1}}) {
    SCOPED_TRACE(std::to_string(limit) + " " + std::to_string(delta));
    const auto file = scratch / "odd.quz";
    writebytes(file, collectionheader(2, limit, delta) + a + b);
    PCollection quiz = quizof({});
    TQuizLoad load = loadquizfile(file, quiz, defaultfilesystem());
    ASSERT_TRUE(load.replaced);
    ASSERT_EQ(quiz->Count(), 2);
    EXPECT_GE(quiz->Limit, quiz->Count());
    // With limit 2 and delta 0 as the file has them there would be no room for a third line, so
    // the file's numbers cannot be used as they stand.
    EXPECT_TRUE(quiz->Insert(std::make_unique<TQuiz>("Third", false)));
    EXPECT_EQ(quiz->Count(), 3);
  }
}

TEST_F(QuizFile, FailedSaveNamesTheFile) {
  PCollection quiz = quizof({{"Line", false}});
  const auto nofolder = scratch / "no-such-folder" / "q.quz";
  const TStatus saved = savequizfile(nofolder, *quiz, defaultfilesystem());
  EXPECT_NE(saved.message().find("q.quz"), std::string::npos) << saved.message();
  EXPECT_EQ(saved.file(), nofolder);
  EXPECT_EQ(saved.code(), ENOENT);

  std::filesystem::create_directory(scratch / "folder.quz");
  const TStatus onfolder = savequizfile(scratch / "folder.quz", *quiz, defaultfilesystem());
  EXPECT_FALSE(onfolder.ok());
  EXPECT_EQ(onfolder.file(), scratch / "folder.quz");
  EXPECT_TRUE(std::filesystem::is_directory(scratch / "folder.quz"));
}

class QuizFileFault : public QuizFile, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(QuizFileFault, ASaveLeavesTheOldFileWholeAndSaysSoOrSavesWhereTheCallIsBestEffort) {
  PCollection before = quizof({{"Old line", false}}), after = quizof({{"New", true}, {"B", false}});
  const auto file = scratch / "quiz.quz";
  // expectsaveunder gets the file with its old and new bytes, and the save as a function of the
  // file system, so that it can hand in one whose calls fail. An empty message means the save
  // succeeded.
  expectsaveunder(GetParam(), {{file, stored(*before), stored(*after)}},
                  [&](TFileSystem& files) { return savequizfile(file, *after, files).message(); });
}

// One test per fault; its label ends the test name, so labels must differ and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(EachCall, QuizFileFault, ::testing::ValuesIn(savefaultswithoutbackup()),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(QuizFile, ALoadThatCannotReadTheFileKeepsTheQuizInMemory) {
  const auto file = scratch / "quiz.quz";
  {
    PCollection saved = quizof({{"On disk", false}});
    ASSERT_TRUE(savequizfile(file, *saved, defaultfilesystem()).ok());
  }
  // Pointers to members let the loop set one fault in each turn: first the open fails, then the
  // read.
  for (int TFaultyFileSystem::*fault :
       {&TFaultyFileSystem::failopen, &TFaultyFileSystem::failread}) {
    TFaultyFileSystem files;
    files.*fault = EIO;
    PCollection quiz = quizof({{"In memory", false}});
    TQuizLoad load = loadquizfile(file, quiz, files);
    EXPECT_EQ(load.state, TFileState::damaged);
    EXPECT_NE(load.status.message().find(file.string()), std::string::npos)
        << load.status.message();
    EXPECT_EQ(load.status.file(), file);
    EXPECT_FALSE(load.replaced);
    ASSERT_EQ(quiz->Count(), 1);
    EXPECT_EQ(quiz->at<TQuiz>(0)->letters, "In memory");
  }
}

}  // namespace
