#include "app/startfolder.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr const char* listfiles[] = {"kelvora.cat", "kelvora.ani"};

bool holdslists(const std::filesystem::path& folder, TFileSystem& files) {
  for (const char* name : listfiles)
    if (files.exists(folder / name)) return true;
  return false;
}

std::string reason(int err) {
  return std::strerror(err);
}
}  // namespace

TStartFolder startfolder(const std::filesystem::path& started, const std::filesystem::path& drive,
                         const std::filesystem::path& data, TFileSystem& files) {
  if (data.empty() || holdslists(started, files)) return {started, ""};
  const std::filesystem::path folder = drive / "KELVORA";
  if (int err = files.makefolder(folder)) {
    return {started, "kelvora: " + started.string() +
                         " holds no ion list files and the program folder " + folder.string() +
                         " could not be made (" + reason(err) + "); running in " +
                         started.string()};
  }
  std::string copied;
  for (const char* name : listfiles) {
    if (files.exists(folder / name)) continue;
    if (int err = files.keepcopy(data / name, folder / name)) {
      return {folder, "kelvora: running in the program folder " + folder.string() +
                          "; its default " + name + " could not be copied from " +
                          data.string() + " (" + reason(err) + ")"};
    }
  }
  // The help files are brought up to date, as the menu's start command does.
  std::vector<std::string> names;
  if (files.listfolder(data, names) == 0)
    for (const std::string& name : names)
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".HLP") == 0)
        (void)files.keepcopy(data / name, folder / name);
  return {folder, "kelvora: " + started.string() +
                      " holds no ion list files; running in the program folder " +
                      folder.string()};
}
