#pragma once
// A quiz for a school's learning platform: Moodle XML, GIFT, a QTI 2.1 content package and
// CSV, each question numbered and worded as on the printed quiz, with every answer the
// program itself takes as right: every name the lists give a formula, the spellings of a
// name that the judge takes as the same name, and a formula as the lists write it
// (case-sensitive where the format can say so). Texts come out in UTF-8.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/naming.h"
#include "data/collection.h"
#include "data/filesystem.h"
#include "data/status.h"

enum class TExportFormat { moodle, gift, qti, csv };

// "moodle", "gift", "qti", "csv"; nothing for any other word.
std::optional<TExportFormat> exportformat(std::string_view word);
// What a file of the format ends with: ".xml", ".txt", ".zip", ".csv".
std::string_view exportextension(TExportFormat format);

struct TExportQuestion {
  int number = 0;            // as the printed quiz numbers it
  std::string instruction;   // its section's title, without the trailing blank
  std::string shown;         // the question line's text, Windows-1252
  bool asksformula = false;  // the answer is a formula (case-sensitive)
  // Every answer taken as right, the key's first; empty when the lists give none.
  std::vector<std::string> accepted;
};

struct TExportQuiz {
  std::string name;  // the category or title it is filed under ("unit1", "Version B")
  std::vector<TExportQuestion> questions;
};

// The questions of thequiz with their answers from the lists as they are now.
// REQUIRES: thequiz holds only TQuiz items, cations and anions only Tion items.
TExportQuiz exportable(const TCollection& thequiz, const TCollection& cations,
                       const TCollection& anions, std::string name,
                       TNameLanguage language = englishlists);

// The spellings of a compound's name that the judge takes as that name, the name first;
// the table of spellings is English, so another language's name has only itself.
std::vector<std::string> namespellings(std::string_view name,
                                       TNameLanguage language = englishlists);

// A formula with its digits in <sub> (the subscript rule of the printed quiz), HTML-escaped.
std::string htmlformula(std::string_view formula);

// Each format's text. Moodle XML takes every quiz, each under a category of its own when
// there are several; the others take one quiz each.
std::string moodlexml(const std::vector<TExportQuiz>& quizzes);
std::string gifttext(const TExportQuiz& quiz);
std::string csvtext(const TExportQuiz& quiz);
// The QTI package as a zip of stored entries: imsmanifest.xml, the assessment test, and
// one assessment item a question.
std::string qtipackage(const TExportQuiz& quiz);

// A zip archive of the entries (name, bytes) as they are, each stored with its CRC-32.
struct TZipEntry {
  std::string name;
  std::string bytes;
};
std::string storedzip(const std::vector<TZipEntry>& entries);
uint32_t crc32of(std::string_view bytes);

// The files an export of `count` quizzes to `path` writes: `path` itself for one quiz or for
// Moodle (one file, a category each); else one a quiz, the name with "-a", "-b" ... before
// its extension, as a class set's versions are named. Any extension typed is kept, and the
// format's added when there is none. None when the path names no file ("", "dir/", ".csv").
std::vector<std::string> exportfiles(TExportFormat format, std::string_view path, int count);

// Writes the export, each file whole or not at all (the atomic save); the first file that
// cannot be written stops it, named in the failure and in file().
// REQUIRES: files.size() == exportfiles(format, ..., quizzes.size()).size().
TStatus writeexport(TExportFormat format, const std::vector<TExportQuiz>& quizzes,
                    const std::vector<std::string>& files, TFileSystem& filesystem);
