#pragma once
// The program's own files (the ion lists, the heading, the results log, the printouts and
// their folder) lie in the folder the program runs in, which a class may share with others
// who can write there. A link in that folder may lead the program's reads anywhere, but
// never its writes out of the folder: such a name is refused and left as it is. A file the
// teacher names in Save As is written wherever its links lead; that is the teacher's choice.

#include <filesystem>
#include <string_view>

#include "data/status.h"

class TFileSystem;

// Where opening `p` really leads: absolute, with every link on the way followed (those of
// the folders above it too) and no "." or ".." left. `p` itself need not exist. 0, or the
// fault of a link that cannot be followed (ELOOP for a loop).
int realplace(const std::filesystem::path& p, std::filesystem::path& out, TFileSystem& files);

// Success when writing `p` (a file or a folder) stays inside `folder`: no link among the
// names below `folder` on the way to `p`, `p`'s own included, leads out of it. Otherwise the
// failure `clause`, a whole clause in the program's text with %1 for `p`'s name and %2 for
// what is wrong ("cannot save %1: %2"), %2 being "it is a link to TARGET outside the
// program's folder" (or "L is a link to TARGET ..." when the link is a folder L on the way),
// with the code eoutside and the file `p`. A link that cannot be followed fails with its own
// fault, and a name that leads to a device, a pipe or a socket, wherever it lies, with
// enotregular ("it is not a regular file"), as the file system refuses them.
// REQUIRES: `p` is named below `folder` ("" is the current folder), as folder / name.
TStatus withinfolder(const std::filesystem::path& folder, const std::filesystem::path& p,
                     std::string_view clause, TFileSystem& files);
// The same for a save: "cannot save P: ...".
TStatus withinfolder(const std::filesystem::path& folder, const std::filesystem::path& p,
                     TFileSystem& files);
