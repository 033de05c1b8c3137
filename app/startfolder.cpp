/*
 * Settles the folder the program runs in and fills it when needed. startfolder() stays where the
 * program was started if there is no data folder or a list is already there; otherwise it makes
 * KELVORA under the drive folder, has putdefaultlists() supply the lists and then copies the help
 * files. A failure comes back as a folder plus a sentence to print, so the caller can still go on.
 */
#include "app/startfolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#ifndef _WIN32
#include <pwd.h>
#include <unistd.h>
#endif

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/listlanguage.h"

namespace {
constexpr const char* listfiles[] = {"kelvora.cat", "kelvora.ani"};

bool holdslists(const std::filesystem::path& folder, TFileSystem& files) {
  for (const char* name : listfiles)
    if (files.exists(folder / name)) return true;
  return false;
}

bool holdsboth(const std::filesystem::path& folder, TFileSystem& files) {
  for (const char* name : listfiles)
    if (!files.exists(folder / name)) return false;
  return true;
}

// Our own codes too: kelvora.lng is never written through a link out of the folder. Said on
// a terminal, so in UTF-8: faulttext() gives the program's Windows-1252.
std::string reason(int err) {
  return cp1252toutf8(faulttext(err));
}

// lists comes by value with from already filled in, which startfolder() needs for its message.
TDefaultLists failed(TDefaultLists lists, std::string file, int error) {
  lists.outcome = TDefaultLists::TOutcome::failed;
  lists.file = std::move(file);
  lists.error = error;
  return lists;
}
}  // namespace

std::filesystem::path drivefolder() {
  // A variable set to nothing counts as unset, here and for HOME below.
  const char* drive = std::getenv("KELVORA_DRIVE_C");
  if (drive && *drive) return drive;
#ifdef _WIN32
  // The backslash matters: C: alone would mean the current folder of that drive.
  return "C:\\";
#else
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  const passwd* pw = getpwuid(getuid());
  return pw && pw->pw_dir ? pw->pw_dir : "/";
#endif
}

TDefaultLists putdefaultlists(const std::filesystem::path& folder,
                              const std::filesystem::path& data,
                              const std::vector<std::string>& wanted, TFileSystem& files) {
  TDefaultLists lists;
  if (holdslists(folder, files)) {
    // A list missing beside the teacher's other one is put back, as it always was, in the
    // language of the teacher's (its kelvora.lng, else US English); nothing is replaced.
    const std::string own = readlistlanguage(folder, files);
    lists.from = data;
    // A code that is not in listlanguages(), or whose folder lacks either file, leaves from at
    // data and language empty. With kelvora.cat there and own equal to fr, a missing kelvora.ani
    // comes from data/fr.
    for (std::string_view code : listlanguages())
      if (own == code && holdsboth(data / code, files)) {
        lists.from = data / code;
        lists.language = own;
      }
    for (const char* name : listfiles)
      if (!files.exists(folder / name)) {
        if (int err = files.keepcopy(lists.from / name, folder / name))
          return failed(lists, name, err);
        // At most one name gets here, since holdslists() has found the other file.
        lists.putback = name;
      }
    return lists;
  }
  lists.language = chooselanguage(wanted, listlanguages());
  lists.from = data;
  if (!lists.language.empty()) {
    // A language folder missing (or half there) gives the US English lists, not none.
    if (holdsboth(data / lists.language, files)) {
      lists.from = data / lists.language;
    } else {
      // If de is chosen but data/de has just one of the lists, missing becomes de and language is
      // emptied, which also steers the next step to take a stale kelvora.lng away.
      lists.missing = lists.language;
      lists.language.clear();
    }
  }
  if (!lists.language.empty()) {
    const TStatus written = writelistlanguage(folder, lists.language, files);
    // A failure without a code of its own is given as EIO, so that error still holds a reason to
    // show.
    if (!written) return failed(lists, listlanguagefile, written.code() ? written.code() : EIO);
  } else if (files.exists(folder / listlanguagefile)) {
    if (int err = files.remove(folder / listlanguagefile))
      return failed(lists, listlanguagefile, err);
  }
  // If the second copy fails the first stays, and the next call for this folder takes the branch
  // above and puts the other list beside it.
  for (const char* name : listfiles)
    if (int err = files.keepcopy(lists.from / name, folder / name)) return failed(lists, name, err);
  lists.outcome = TDefaultLists::TOutcome::put;
  return lists;
}

TStartFolder startfolder(const std::filesystem::path& started, const std::filesystem::path& drive,
                         const std::filesystem::path& data, TFileSystem& files,
                         const std::vector<std::string>& wanted) {
  if (data.empty() || holdslists(started, files)) return {started, ""};
  const std::filesystem::path folder = drive / "KELVORA";
  if (int err = files.makefolder(folder)) {
    return {started, fill(ktr("app", "kelvora: %1 holds no ion list files and the program folder "
                                     "%2 could not be made (%3); running in %1"),
                          {started.string(), folder.string(), reason(err)})};
  }
  const TDefaultLists lists = putdefaultlists(folder, data, wanted, files);
  // The program folder is used even after a failure here, but the help files are then not copied.
  if (lists.outcome == TDefaultLists::TOutcome::failed) {
    if (lists.file == listlanguagefile)
      return {folder,
              fill(ktr("app", "kelvora: running in the program folder %1; its %2 could not be "
                              "written (%3)"),
                   {folder.string(), lists.file, reason(lists.error)})};
    return {folder, fill(ktr("app", "kelvora: running in the program folder %1; its default %2 "
                                    "could not be copied from %3 (%4)"),
                         {folder.string(), lists.file, lists.from.string(), reason(lists.error)})};
  }
  // The help files are brought up to date, as the menu's start command does.
  std::vector<std::string> names;
  // A failed listing or copy is passed over, as the program starts without it. The suffix test
  // minds case and wants something before the dot: A.HLP is copied, a.hlp and .HLP are not.
  if (files.listfolder(data, names) == 0)
    for (const std::string& name : names)
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".HLP") == 0)
        (void)files.keepcopy(data / name, folder / name);
  return {folder, fill(ktr("app", "kelvora: %1 holds no ion list files; running in the program "
                                  "folder %2"),
                       {started.string(), folder.string()})};
}
