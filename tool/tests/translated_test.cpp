// kelvora-tool in the desktop's language: a catalogue made for the test, put where the tool
// looks for its translations (beside a copy of it), and the tool run with LANGUAGE=es.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tool/tests/toolrun.h"

namespace fs = std::filesystem;

namespace {

// Its own text in UTF-8 as it is; a data clause, made the program's Windows-1252, back in
// UTF-8 on the terminal.
constexpr const char* catalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context><name>tool</name>
<message><source>cannot read %1: no such file</source>
<translation>no se puede leer %1: el archivo no existe</translation></message>
</context>
<context><name>data</name>
<message><source>%1 is damaged: %2</source>
<translation>%1 está dañado: %2</translation></message>
</context>
</TS>
)";

class TranslatedTool : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    fs::create_directories(folder / "bin");
    fs::create_directories(folder / "translations");
    fs::copy_file(TOOL_PROGRAM, folder / "bin" / "kelvora-tool");
    std::ofstream(folder / "kelvora_es.ts") << catalogue;
    const std::string release = quoted(LRELEASE_PROGRAM) + " -silent " +
                                quoted(path("kelvora_es.ts")) + " -qm " +
                                quoted(path("translations/kelvora_es.qm"));
    ASSERT_EQ(std::system(release.c_str()), 0);
  }

  // The copy run in Spanish, with the words given.
  int runspanish(const std::vector<std::string>& words) {
    std::string command = "LANGUAGE=es " + quoted(path("bin/kelvora-tool"));
    for (const std::string& w : words) command += " " + quoted(w);
    command += " </dev/null >" + quoted(path("stdout")) + " 2>" + quoted(path("stderr"));
    const int raw = std::system(command.c_str());
    out = text(readbytes(folder / "stdout"));
    err = text(readbytes(folder / "stderr"));
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
};

TEST_F(TranslatedTool, ItsOwnMessageIsTheCataloguesWithItsArgument) {
  EXPECT_EQ(runspanish({"judge", "--cations", path("none.cat"), "--anions", path("none.ani")}), 1);
  EXPECT_EQ(err, "kelvora-tool: no se puede leer " + path("none.cat") + ": el archivo no existe\n");
}

TEST_F(TranslatedTool, AClauseFromTheDataReachesTheTerminalInUtf8) {
  // A file that holds no list; that problem itself has no translation here.
  writetext("nil.cat", std::string(2, '\0'));
  EXPECT_EQ(runspanish({"ions", "dump", path("nil.cat")}), 1);
  EXPECT_EQ(err, "kelvora-tool: " + path("nil.cat") +
                     " est\xC3\xA1 da\xC3\xB1"
                     "ado: it holds no list\n");
}

}  // namespace
