#pragma once
// kelvora-tool run as a user runs it: words, stdin from a text, and what it printed kept.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/filesystem.h"
#include "data/ion.h"
#include "data/tests/bytes.h"

inline std::string quoted(const std::string& word) {
  return "'" + word + "'";
}

inline std::string text(const Bytes& b) {
  return std::string(b.begin(), b.end());
}

class ToolTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    registerdatatypes();
  }

  std::string path(const std::string& name) const { return (folder / name).string(); }

  void writetext(const std::string& name, const std::string& content) {
    writebytes(folder / name, Bytes(content.begin(), content.end()));
  }

  // Runs kelvora-tool with the words given, stdin from `input`, keeping what it prints.
  int run(const std::vector<std::string>& words, const std::string& input = "") {
    writetext("stdin", input);
    std::string command = quoted(TOOL_PROGRAM);
    for (const std::string& w : words) command += " " + quoted(w);
    command += " <" + quoted(path("stdin")) + " >" + quoted(path("stdout")) + " 2>" +
               quoted(path("stderr"));
    const int raw = std::system(command.c_str());
    out = text(readbytes(folder / "stdout"));
    err = text(readbytes(folder / "stderr"));
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  std::string out, err;
};
