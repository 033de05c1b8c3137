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

#include "platform/platform.h"

// The platform's own files (printouts, the printer device) go through `files`.
std::unique_ptr<TPlatform> makeqtplatform(int& argc, char** argv, TFileSystem& files);
