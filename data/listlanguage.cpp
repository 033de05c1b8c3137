/*
 * Keeps the language code of a folder's ion lists in a small text file beside them. Reading
 * tolerates what an editor may leave around the code, while writing checks the place first and
 * then saves through TAtomicSave.
 */
#include "data/listlanguage.h"

#include <cerrno>

#include "data/atomicsave.h"
#include "data/ownfile.h"

std::string readlistlanguage(const std::filesystem::path& folder, TFileSystem& files,
                             int* error) {
  std::string text;
  const int err = readwholefile(folder / listlanguagefile, text, files);
  // A folder without the file is a normal case, so ENOENT is not reported as a fault.
  if (error) *error = err == ENOENT ? 0 : err;
  if (err != 0) return "";
  // An editor's byte order mark is no part of the code.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  const std::size_t begin = text.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  // The code ends at the first blank, so "es old" gives "es".
  const std::size_t end = text.find_first_of(" \t\r\n", begin);
  return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

TStatus writelistlanguage(const std::filesystem::path& folder, const std::string& code,
                          TFileSystem& files) {
  const std::filesystem::path file = folder / listlanguagefile;
  // Checked before the save object exists, so a name leading out of the folder is refused before
  // saving starts.
  if (TStatus inside = withinfolder(folder, file, files); !inside) return inside;
  TAtomicSave save(file, files);
  const std::string line = code + "\n";
  int err = 0;
  save.write(line.data(), line.size(), err);
  return save.commit();
}
