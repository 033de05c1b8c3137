/*
 * Runs the dialog objects on a scripted platform, where a queued function plays the user. A table
 * pairs templates with a prepared record, the texts expected on loading, the input and the record
 * expected after OK. Each entry runs twice, once ended with OK and once with Cancel, and the
 * records are compared byte for byte. Separate tests cover the typing limits and the helpers that
 * fill and read fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "dialogs/dialogs.h"
#include "platform/scripted/scripted.h"

namespace {
// One use of a dialog object: its template, and a record before and after a run in which
// the user typed into every edit and clicked the second radio button.
struct Use {
  const char* name;
  std::function<void(TScriptedPlatform&, bool ok)> run;
};

// Builds the run for one table entry. A clicked value of 0 means that no radio button is clicked,
// and loaded may name just some of the edits, as only the listed ones are compared.
template <class D, class R>
std::function<void(TScriptedPlatform&, bool)> check(const char* templatename, R prepared,
                                                    std::map<int, std::string> loaded,
                                                    std::map<int, std::string> typed, int clicked,
                                                    R expected) {
  // Captures by value, because the run is called long after the arguments of check are gone. Each
  // call starts from a fresh copy of prepared, so the OK and Cancel runs do not affect each other.
  return [=](TScriptedPlatform& screen, bool ok) {
    R record = prepared;
    // The script is queued before execute, which needs it to find an answer. Loaded texts are
    // compared first, before typing replaces them.
    screen.answerdialog([&](TDialogRun& run) {
      for (const auto& [id, text] : loaded) EXPECT_EQ(run.text(id), text) << id;
      for (const auto& [id, text] : typed) run.settext(id, text);
      if (clicked) run.click(clicked);
      run.click(ok ? id_ok : id_cancel);
    });
    D dialog(nullptr, templatename);
    dialog.settransferbuffer(record);
    EXPECT_EQ(dialog.execute(), ok ? id_ok : id_cancel);
    const R& want = ok ? expected : prepared;
    // Compares whole records, so the zeros after each text count too. Leftover bytes behind a
    // shorter text would fail here even if the text itself were right.
    EXPECT_EQ(std::memcmp(&record, &want, sizeof(R)), 0);
  };
}

ionrecord ion(const char* name, const char* symbol, const char* charge) {
  ionrecord r{};
  setfield(r.name, name);
  setfield(r.symbol, symbol);
  setfield(r.charge, charge);
  return r;
}
namerecord names(const char* a, const char* b) {
  namerecord r{};
  setfield(r.firstname, a);
  setfield(r.lastname, b);
  return r;
}
// Exactly one of the two choices is set: cation 1 gives {1, 0}, cation 0 gives {0, 1}.
changerecord change(const char* number, uint16_t cation) {
  changerecord r{};
  setfield(r.number, number);
  r.choice[0] = cation;
  r.choice[1] = cation ? 0 : 1;
  return r;
}

const Use uses[] = {
    {"highest", check<TNameDialog>("highest", names("", ""), {{101, ""}, {102, ""}},
                                   {{101, "3"}, {102, "12"}}, 0, names("3", "12"))},
    {"NameDlg", check<TNameDialog>("NameDlg", names("", ""), {{101, ""}},
                                   {{101, "Ann"}, {102, "Lee"}}, 0, names("Ann", "Lee"))},
    {"FirstDialog",
     check<TIonDialog>("FirstDialog", ionchoice{{1, 0}}, {}, {}, 102, ionchoice{{0, 1}})},
    {"Addcat", check<TCationDialog>("Addcat", ion("", "", ""), {{101, ""}},
                                    {{101, "ammonium"}, {102, "NH4"}, {103, "1"}}, 0,
                                    ion("ammonium", "NH4", "1"))},
    {"Addan", check<TCationDialog>("Addan", ion("", "", ""), {},
                                   {{101, "sulfate"}, {102, "SO4"}, {103, "2"}}, 0,
                                   ion("sulfate", "SO4", "2"))},
    {"Changecat", check<TCationDialog>("Changecat", ion("sodium", "Na", "1"),
                                       {{101, "sodium"}, {102, "Na"}, {103, "1"}}, {{103, "2"}}, 0,
                                       ion("sodium", "Na", "2"))},
    {"Changean", check<TCationDialog>("Changean", ion("oxide", "O", "2"),
                                      {{101, "oxide"}, {102, "O"}, {103, "2"}}, {{101, ""}}, 0,
                                      ion("", "O", "2"))},
    {"numberdlg", check<TChangeDialog>("numberdlg", change("", 1), {{101, ""}}, {{101, "4"}}, 106,
                                       change("4", 0))},
    {"versionsdlg", check<TNumberDialog>("versionsdlg", numberrecord{}, {{101, ""}}, {{101, "3"}},
                                         0, numberrecord{{'3'}})},
};

class DialogObjects : public ::testing::TestWithParam<Use> {};
}  // namespace

// The count of unanswered scripts must end at 0, which shows that the dialog really ran and used
// the queued one.
TEST_P(DialogObjects, OkCopiesTheControlsIntoTheRecord) {
  TScriptedPlatform screen;
  GetParam().run(screen, true);
  EXPECT_EQ(screen.unanswered(), 0u);
}

// The same input is typed as in the OK run, but the record must still equal prepared in every
// byte.
TEST_P(DialogObjects, CancelLeavesTheRecordAsTheCommandPreparedIt) {
  TScriptedPlatform screen;
  GetParam().run(screen, false);
}

// The template name becomes the last part of the test name, so names in the table must be unique
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Templates, DialogObjects, ::testing::ValuesIn(uses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogObjects, NamesAndSymbolsStopAtTwentyCharactersAndNumbersAtFive) {
  TScriptedPlatform screen;
  namerecord n{};
  screen.answerdialog([](TDialogRun& run) {
    // The text has 21 characters, one more than fits, so the final s is lost.
    EXPECT_EQ(run.type(101, "Maximilianus Johannes"), 20);
    EXPECT_EQ(run.type(102, "abcdefghijklmnopqrstuvwxyz"), 20);
    run.click(id_ok);
  });
  TNameDialog names(nullptr, "NameDlg");
  names.settransferbuffer(n);
  names.execute();
  EXPECT_EQ(fieldtext(n.firstname), "Maximilianus Johanne");
  EXPECT_EQ(fieldtext(n.lastname), "abcdefghijklmnopqrst");

  ionrecord i{};
  screen.answerdialog([](TDialogRun& run) {
    EXPECT_EQ(run.limit(101), 20);
    EXPECT_EQ(run.limit(102), 20);
    EXPECT_EQ(run.type(103, "123456"), 5);
    run.click(id_ok);
  });
  TCationDialog add(nullptr, "Addcat");
  add.settransferbuffer(i);
  add.execute();
  EXPECT_EQ(fieldtext(i.charge), "12345");

  changerecord c = change("", 1);
  screen.answerdialog([](TDialogRun& run) {
    EXPECT_EQ(run.type(101, "999999"), 5);
    // Button 105 starts checked because change("", 1) puts 1 in choice[0], the first radio field.
    EXPECT_EQ(run.check(105), 1);
    run.click(id_ok);
  });
  TChangeDialog number(nullptr, "numberdlg");
  number.settransferbuffer(c);
  number.execute();
  EXPECT_EQ(fieldtext(c.number), "99999");
}

TEST(Records, FieldHelpersCutAndZeroFill) {
  namerecord r;
  // Filling with 0x7F first proves that the zeros found below were written by setfield and were
  // not there already.
  std::memset(&r, 0x7F, sizeof r);
  setfield(r.firstname, "a name longer than twenty characters");
  EXPECT_EQ(fieldtext(r.firstname), "a name longer than t");
  // The field has 21 bytes, so index 20 is the last one and must stay the terminator after a cut.
  EXPECT_EQ(r.firstname[20], '\0');
  setfield(r.lastname, "");
  for (char c : r.lastname) EXPECT_EQ(c, '\0');
}
