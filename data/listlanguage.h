#pragma once
// The language the ion lists of a folder are written in, which compound names follow: the
// file kelvora.lng beside the lists, one line with the code ("es", "fr", "de", "en_GB").
// It is written when the default lists of a language are put in a new folder; with no such
// file (the lists a teacher has always had) the lists are US English.

#include <filesystem>
#include <string>

#include "data/filesystem.h"
#include "data/status.h"

inline constexpr const char* listlanguagefile = "kelvora.lng";

// The code in `folder`'s kelvora.lng, its line end, spaces and a UTF-8 byte order mark left
// out; "" (US English) when there is none or it cannot be read. `error` (when given) gets why
// a file that is there cannot be read (an errno), else 0.
std::string readlistlanguage(const std::filesystem::path& folder, TFileSystem& files,
                             int* error = nullptr);

// Writes `code` as `folder`'s kelvora.lng, whole or not at all.
TStatus writelistlanguage(const std::filesystem::path& folder, const std::string& code,
                          TFileSystem& files);
