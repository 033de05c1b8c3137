#pragma once
// A class set: several versions of one quiz, so that neighbours cannot copy. Each version is
// a quiz as the generator makes it, under the heading and one line naming the version.

#include <string>
#include <string_view>
#include <vector>

#include "data/collection.h"
#include "data/filesystem.h"
#include "data/random.h"
#include "data/status.h"
#include "quiz/generate.h"

inline constexpr int fewestversions = 2;
inline constexpr int mostversions = 26;  // Version A to Version Z

// "Version A" for version 0, "Version B" for 1 ...
std::string versionline(int version);

enum class TSetError { none, count, toofew, refused };

struct TClassSet {
  TSetError error = TSetError::none;  // which refusal, when status says nothing was made
  TStatus status;                     // success, or why nothing was made, for the teacher
  int allowed = 0;                    // toofew: how many different versions the selection allows
  // No question stands at the same number in two versions (false when the limits leave
  // too few pairs for that; the versions still differ as wholes).
  bool ownnumbers = false;
  std::vector<PCollection> versions;  // each a quiz, as generatequiz's thequiz
  std::vector<TGenerated> made;       // what generatequiz said of each
  explicit operator bool() const { return status.ok(); }
};

// How many quizzes with different sets of questions the selection allows, counting no
// further than `atmost` (questions compared by their text, so two pairs giving one formula
// are one question). Ions past a list's end are left out; a selection the generator would
// refuse allows 0. Lists so repetitive that counting would take too long are taken to
// allow `atmost`.
// REQUIRES: the lists hold only Tion items.
int differentquizzes(const TCollection& cations, const TCollection& anions,
                     const TSelection& selection, int atmost,
                     TNameLanguage language = englishlists);

// Makes `count` versions (fewestversions .. mostversions) under `heading` and the selection, as
// generatequiz makes one, drawing from `random` after seeding it once. No two versions hold
// the same set of questions; where the limits allow it, no question stands at the same
// number in two versions (ownnumbers says whether that was reached). Refused, with nothing
// made: a count out of range (count), a selection that allows fewer different quizzes than
// `count` (toofew, with `allowed` and the warning text), or whatever generatequiz refuses
// (refused, with its message).
// REQUIRES: cations and anions hold only Tion items.
TClassSet makeclassset(const std::vector<std::string>& heading, const TCollection& cations,
                       const TCollection& anions, const TSelection& selection, int count,
                       TRandom& random, TNameLanguage language = englishlists);

// The files of a class set saved under `path`: its folder, its name cut so that the name
// with "-a" keeps to 8 characters, then "-a.quz", "-b.quz" ... (any extension typed is
// replaced). Empty when the path names no file (no name before the extension).
std::vector<std::string> classsetfiles(std::string_view path, int count);

// Whether classsetfiles() cuts the name of `path` (more than 6 characters before its
// extension).
bool classsetnamecut(std::string_view path);

// The files as the teacher is told them, without their folder: "period-a.quz" for one,
// "period-a.quz to period-c.quz" for a run of versions from the first to the last, "a, b
// and c" for any others.
std::string filesnamed(const std::vector<std::string>& files);

// Told before the class set of `files`, chosen as `path`, is saved: "The class set is saved
// as period-a.quz to period-c.quz: names are cut to 6 characters." (without the part after
// the colon when the name was not cut).
std::string classsetnotice(std::string_view path, const std::vector<std::string>& files);

// Asked when some of a class set's files exist, naming them: "period-a.quz to period-c.quz
// already exist. Overwrite them?", "period-b.quz already exists. Overwrite it?".
// `existing` in the order of the set's files; `all` is the set's files.
std::string classsetoverwrite(const std::vector<std::string>& existing,
                              const std::vector<std::string>& all);

// Writes each version to its file, in order; stops at the first that fails, naming it in
// its sentence and in file() (the versions written before it stay written).
// REQUIRES: files.size() == set.versions.size().
TStatus saveclassset(const TClassSet& set, const std::vector<std::string>& files,
                     TFileSystem& filesystem);
