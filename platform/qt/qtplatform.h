#pragma once
// The Qt 6 Widgets backend. The program's main makes it first:
//
//   int main(int argc, char** argv) {
//     auto platform = makeqtplatform(argc, argv, defaultfilesystem());
//     ...
//   }
//
// This header includes no Qt header, so the program may include it.

#include <memory>
#include <string_view>

#include "platform/platform.h"

// The platform's own files (printouts, the printer device) go through `files`.
std::unique_ptr<TPlatform> makeqtplatform(int& argc, char** argv, TFileSystem& files);

// The language the help is shown in ("es"): a help file is looked for first in that
// language's folder beside the English files, then in English. "" (the default) is English.
void sethelplanguage(std::string_view code);
