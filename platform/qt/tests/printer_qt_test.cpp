// LPT1 on the Qt backend with no printer installed (CUPS_SERVER names a socket where nothing
// listens): a printout becomes a PDF in Printouts, checked with poppler's tools as a reader
// of the file would see it; KELVORA_LPT1 still gets the raw bytes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/filesystem.h"
#include "data/testing/faultyfilesystem.h"
#include "data/testing/testcatalogue.h"
#include "platform/escp.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtcupsjob.h"
#include "platform/qt/qtpdffile.h"
#include "platform/qt/qtprinter.h"
#include "platform/qt/qtprintsetup.h"
#include "platform/qt/qtprogress.h"
#include "platform/qt/testing/qtenvironment.h"
#include "platform/qt/testing/testqtplatform.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {
std::unique_ptr<TTestQtPlatform> platform;
const auto* environment =
    qttesting::addqtenvironment(platform, "platform_qt_print_test", [](int& argc, char** argv) {
      auto made = std::make_unique<TTestQtPlatform>(argc, argv);
      made->viewprintouts = false;
      return made;
    });

std::string run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), p)) > 0) out.append(buffer.data(), n);
    pclose(p);
  }
  return out;
}
std::string quoted(const fs::path& p) {
  return "'" + p.string() + "'";
}

std::string sub(char digit) {
  return "\x1BS\x01"s + digit + "\x1BT";
}

// A quiz as the program prints it: a heading with a plain digit, the two sections, and
// enough questions for a second page.
std::string quizstream() {
  const std::string crlf = "\r\n";
  std::string s = "Chemistry 3" + crlf + " " + crlf +
                  "Write formulas for the following compounds: " + crlf + " " + crlf;
  int n = 1;
  auto number = [&] {
    std::string t = std::to_string(n++) + ".";
    t.resize(6, ' ');
    return t;
  };
  for (int i = 0; i < 12; ++i) s += number() + "sodium sulfate" + crlf + " " + crlf + " " + crlf;
  s += " " + crlf + "Write names for the following compounds: " + crlf + " " + crlf;
  for (int i = 0; i < 12; ++i)
    s += number() + "Al" + sub('2') + "(SO" + sub('4') + ")" + sub('3') + crlf + " " + crlf + " " +
         crlf;
  return s + "\f" + crlf;
}

// What a printout asked and told the teacher, each as "ask: text" or "tell: text"; every
// question answered `answer`.
struct TNotedTalk : TPrintTalk {
  bool answer = false;
  std::vector<std::string> said;
  bool ask(std::string_view question) override {
    said.push_back("ask: " + std::string(question));
    return answer;
  }
  void tell(std::string_view notice) override { said.push_back("tell: " + std::string(notice)); }
};

class PdfPrintout : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("KELVORA_LPT1")) saved = old;
    unsetenv("KELVORA_LPT1");
    std::string pattern = (fs::temp_directory_path() / "kelvora-print-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    before = fs::current_path();
    fs::current_path(dir);
    platform->pdfprintouts.clear();
  }
  void TearDown() override {
    fs::current_path(before);
    if (saved) setenv("KELVORA_LPT1", saved->c_str(), 1);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Prints `bytes` as the program does; whether it printed, with `error` the failure's
  // text ("" for a printout the teacher ended).
  bool print(const std::string& bytes, std::string_view document, std::string& error) {
    const TStatus printed = sendtoprinter(bytes, document, talk);
    error = printended(printed) ? "" : printed.message();
    return printed.ok();
  }
  TNotedTalk talk;
  std::optional<std::string> saved;
  fs::path dir, before;
};

// The bounding box of the ink in a rectangle of the picture.
struct TBox {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool empty() const { return right < 0; }
  int height() const { return bottom - top + 1; }
};
TBox ink(const QImage& image, int x0, int y0, int x1, int y1) {
  TBox box;
  for (int y = std::max(0, y0); y < std::min(y1, image.height()); ++y)
    for (int x = std::max(0, x0); x < std::min(x1, image.width()); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}
}  // namespace

TEST_F(PdfPrintout, AQuizBecomesAPdfWithItsPagesColumnsAndLoweredDigits) {
  const std::string stream = quizstream();
  const auto pages = escppages(stream);
  ASSERT_EQ(pages.size(), 2u);

  std::string error;
  ASSERT_TRUE(print(stream, "Quiz", error)) << error;
  EXPECT_EQ(error, "");
  ASSERT_EQ(platform->pdfprintouts.size(), 1u);
  const fs::path pdf = platform->pdfprintouts[0].toStdString();
  EXPECT_EQ(pdf.parent_path(), dir / "Printouts");
  EXPECT_TRUE(QString::fromStdString(pdf.filename().string())
                  .contains(QRegularExpression(R"(^Quiz \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.pdf$)")))
      << pdf;

  const std::string info = run("pdfinfo " + quoted(pdf));
  EXPECT_TRUE(QString::fromStdString(info).contains(QRegularExpression("\nPages: +2\n"))) << info;
  EXPECT_TRUE(QString::fromStdString(info).contains(QRegularExpression("Title: +Quiz\n"))) << info;

  // The text as a reader copies it: every question's number at the left, its text in one
  // column after it, on both pages.
  const QString text = QString::fromStdString(run("pdftotext -layout " + quoted(pdf) + " -"));
  const QStringList lines = text.split('\n');
  QRegularExpression question(R"(^(\s*)(\d+)\.(\s+)(\S.*)$)");
  int found = 0;
  std::optional<qsizetype> textcolumn, numbercolumn;
  for (QString line : lines) {
    if (line.startsWith('\f')) line.remove(0, 1);  // a page's first line
    auto m = question.match(line);
    if (!m.hasMatch()) continue;
    ++found;
    EXPECT_EQ(m.captured(2).toInt(), found) << line.toStdString();
    const qsizetype at = m.capturedStart(4);
    if (!textcolumn) textcolumn = at, numbercolumn = m.capturedStart(2);
    EXPECT_EQ(at, *textcolumn) << line.toStdString();
    EXPECT_EQ(m.capturedStart(2), *numbercolumn) << line.toStdString();
    EXPECT_TRUE(m.captured(4).startsWith(found <= 12 ? "sodium sulfate" : "Al"))
        << line.toStdString();
  }
  EXPECT_EQ(found, 24) << text.toStdString();
  EXPECT_TRUE(text.contains("Write formulas for the following compounds:"));
  EXPECT_TRUE(text.contains("Write names for the following compounds:"));
  EXPECT_EQ(text.count('\f'), 2) << "one form feed after each page";

  // The picture: a subscript digit's ink is smaller and lower than the letter beside it and
  // than a plain digit of the heading.
  const fs::path png = dir / "page";
  run("pdftoppm -png -r 100 -f 2 -l 2 " + quoted(pdf) + " " + quoted(png));
  QImage image(QString::fromStdString((dir / "page-2.png").string()));
  ASSERT_FALSE(image.isNull());
  // The grid in the page's printable part, centred, made smaller only to fit.
  const double r = 100, margin = pdflayout().margins(QPageLayout::Inch).left() * r;
  const double width = image.width() - 2 * margin, height = image.height() - 2 * margin;
  const double scale = std::min({1.0, width / (8 * r), height / (11 * r)});
  const double cellw = r / 10 * scale, cellh = r / 6 * scale;
  const double left = margin + (width - 8 * r * scale) / 2;
  const double top = margin + (height - 11 * r * scale) / 2;
  auto cell = [&](const TPrintedChar& c) {
    const int x0 = static_cast<int>(left + c.column * cellw),
              y0 = static_cast<int>(top + c.line * cellh);
    return ink(image, x0, y0, static_cast<int>(x0 + cellw), static_cast<int>(y0 + cellh * 1.2));
  };
  const auto chars = printedchars(pages[1]);
  auto l = std::find_if(chars.begin(), chars.end(), [](auto& c) { return c.ch == U'l'; });
  ASSERT_NE(l, chars.end());
  ASSERT_EQ(std::next(l)->script, TScript::subscript);
  const TBox letter = cell(*l), digit = cell(*std::next(l));
  ASSERT_FALSE(letter.empty());
  ASSERT_FALSE(digit.empty());
  EXPECT_GT(digit.bottom, letter.bottom + 1);
  EXPECT_GT(digit.top, letter.top + 3);
  // The same digit printed plainly on the first page: the heading's 3.
  run("pdftoppm -png -r 100 -f 1 -l 1 " + quoted(pdf) + " " + quoted(png));
  QImage first(QString::fromStdString((dir / "page-1.png").string()));
  const auto heading = printedchars(pages[0]);
  auto three = std::find_if(heading.begin(), heading.end(), [](auto& c) { return c.ch == U'3'; });
  ASSERT_NE(three, heading.end());
  ASSERT_EQ(three->script, TScript::normal);
  image = first;
  const TBox plain = cell(*three);
  ASSERT_FALSE(plain.empty());
  auto subthree = std::find_if(chars.begin(), chars.end(), [](auto& c) { return c.ch == U'3'; });
  image.load(QString::fromStdString((dir / "page-2.png").string()));
  const TBox lowered = cell(*subthree);
  EXPECT_LT(lowered.height(), plain.height() * 0.8);
  EXPECT_GT(lowered.bottom - static_cast<int>(top + subthree->line * cellh),
            plain.bottom - static_cast<int>(top + three->line * cellh));
}

TEST_F(PdfPrintout, EachPrintoutGetsAFileOfItsOwnAndEmptyOnesNone) {
  std::string error;
  ASSERT_TRUE(print("Cations:\r\n\f\r\n", "Ion lists", error)) << error;
  ASSERT_TRUE(print("Number tried:1 out of 2\r\n\r\n\r\n", "Practice results", error)) << error;
  ASSERT_TRUE(print("Number tried:0 out of 0\r\n", "Practice results", error)) << error;
  ASSERT_TRUE(print("\f\r\n", "Quiz", error)) << error;
  ASSERT_EQ(platform->pdfprintouts.size(), 3u);
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir / "Printouts"))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names[0].rfind("Ion lists ", 0), 0u) << names[0];
  EXPECT_EQ(names[1].rfind("Practice results ", 0), 0u) << names[1];
  EXPECT_EQ(names[2].rfind("Practice results ", 0), 0u) << names[2];
  EXPECT_NE(names[1], names[2]);
}

TEST_F(PdfPrintout, APdfThatCannotBeWrittenIsAFailureOfTheDevice) {
  std::ofstream(dir / "Printouts") << "a file where the folder should be";
  std::string error;
  EXPECT_FALSE(print("Cations:\r\n\f\r\n", "Ion lists", error));
  EXPECT_EQ(error, "Could not make the folder " + (dir / "Printouts").string());
  EXPECT_TRUE(platform->pdfprintouts.empty());
}

// Printouts as a link: one that stays in the program's folder is followed, one that leads
// out of it is refused by its name and target, and nothing is written there.
TEST_F(PdfPrintout, APrintoutsFolderThatLeadsOutOfTheProgramsFolderIsNotWrittenThrough) {
  std::string pattern = (fs::temp_directory_path() / "kelvora-elsewhere-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path outside = pattern, inside = dir / "kept";
  fs::create_directory(inside);
  for (const fs::path& target : {inside, outside}) {
    fs::remove(dir / "Printouts");
    fs::create_directory_symlink(target, dir / "Printouts");
    platform->pdfprintouts.clear();
    std::string error;
    const bool printed = print("Cations:\r\n\f\r\n", "Ion lists", error);
    if (target == inside) {
      EXPECT_TRUE(printed) << error;
      EXPECT_FALSE(fs::is_empty(inside));
    } else {
      EXPECT_FALSE(printed);
      EXPECT_EQ(error, "Could not make the folder " + (dir / "Printouts").string() +
                           ": it is a link to " + outside.string() + " outside the program's folder");
      EXPECT_TRUE(fs::is_empty(outside));
      EXPECT_TRUE(fs::is_symlink(dir / "Printouts")) << "left as it is";
    }
  }
  fs::remove_all(outside);
}

// A full disk at the start, midway, or a device that refuses the last bytes: the printout
// fails with the fault named, and nothing is left under its name or beside it.
TEST_F(PdfPrintout, APdfThatCouldNotBeWrittenWholeFailsAndLeavesNoFile) {
  struct Case {
    const char* what;
    long long diskspace;
    int failclose;
    const char* fault;
  };
  const Case cases[] = {
      {"no space at all", 0, 0, "No space left on device"},
      {"space for a part", 4096, 0, "No space left on device"},
      {"the last bytes refused", -1, EIO, "Input/output error"},
  };
  for (const Case& c : cases) {
    TFaultyFileSystem faulty;
    faulty.diskspace = c.diskspace;
    faulty.failclose = c.failclose;
    platform->setfilesystem(faulty);
    std::string error;
    const bool printed = print(quizstream(), "Quiz", error);
    platform->setfilesystem(defaultfilesystem());
    EXPECT_FALSE(printed) << c.what;
    const QRegularExpression message(
        "^Could not write the printout " +
        QRegularExpression::escape(QString::fromStdString((dir / "Printouts").string())) +
        R"(/Quiz \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.pdf: )" + c.fault + "$");
    EXPECT_TRUE(QString::fromStdString(error).contains(message)) << c.what << ": " << error;
    EXPECT_TRUE(fs::is_empty(dir / "Printouts")) << c.what;
    EXPECT_TRUE(platform->pdfprintouts.empty()) << c.what;
  }
}

// A file that takes the printout's name after the name was found free (another program
// printing in the same second) stays as it was; the printout fails and says why.
TEST_F(PdfPrintout, APdfDoesNotReplaceAFileThatTookItsNameMeanwhile) {
  struct TLateFileSystem : TFaultyFileSystem {
    bool exists(const fs::path&) override { return false; }
  } late;
  const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
  fs::create_directory(dir / "Printouts");
  const fs::path taken = dir / "Printouts" / "Quiz 2026-01-02 03.04.05.pdf";
  std::ofstream(taken) << "another printout";
  platform->setfilesystem(late);
  QString error;
  const QString path =
      pdfpages(escppages(quizstream()), "Quiz", QString::fromStdString(dir.string()), when, error);
  platform->setfilesystem(defaultfilesystem());
  EXPECT_TRUE(path.isEmpty());
  EXPECT_EQ(error.toStdString(), "Could not write the printout " + taken.string() +
                                     ": it was changed by another program");
  std::ifstream in(taken);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "another printout");
  std::vector<fs::path> left;
  for (const fs::directory_entry& e : fs::directory_iterator(dir / "Printouts"))
    left.push_back(e.path());
  EXPECT_EQ(left, std::vector<fs::path>{taken});
}

// Each time `poll` fires (every `ms`) while a printout's progress dialog is up, `seen` gets
// it: what the teacher watching it reads and does.
void watchprogress(QTimer& poll, int ms, std::function<void(QProgressDialog&)> seen) {
  QObject::connect(&poll, &QTimer::timeout, [seen = std::move(seen)] {
    if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
      seen(*dialog);
  });
  poll.start(ms);
}

// The message boxes shown while `action` runs, each as "caption: text" (closed at once):
// the printout shows none of its own, it asks and tells through its TPrintTalk.
std::vector<std::string> boxesduring(const std::function<void()>& action) {
  std::vector<std::string> boxes;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      boxes.push_back((box->windowTitle() + ": " + box->text()).toStdString());
      box->reject();
    }
  });
  poll.start(10);
  action();
  return boxes;
}

// The desktop's opener as a script in the test's folder that notes the file it was given
// and then does `then`; or none at all.
TEST_F(PdfPrintout, APdfNoViewerTookSaysWhereItWasSaved) {
  struct Case {
    const char* what;
    const char* then;  // nullptr: no opener
    bool told;
  };
  const Case cases[] = {
      {"the opener fails", "exit 3", true},
      {"there is no opener", nullptr, true},
      {"a viewer took it", "exit 0", false},
      {"the opener waits on its viewer", "exec sleep 30", false},
  };
  const std::string path = std::getenv("PATH");
  platform->viewprintouts = true;
  for (const Case& c : cases) {
    const fs::path bin = dir / "bin", noted = dir / "opened";
    fs::remove_all(bin);
    fs::remove(noted);
    fs::create_directory(bin);
    if (c.then) {
      std::ofstream(bin / "xdg-open")
          << "#!/bin/sh\nprintf '%s' \"$1\" >'" << noted.string() << "'\n"
          << c.then << "\n";
      fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    }
    // Without an opener the search finds none anywhere.
    setenv("PATH", (c.then ? bin.string() + ":" + path : bin.string()).c_str(), 1);
    platform->pdfprintouts.clear();
    talk.said.clear();
    std::string error;
    bool printed = false;
    const auto boxes = boxesduring([&] { printed = print(quizstream(), "Quiz", error); });
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(boxes, std::vector<std::string>{}) << c.what;
    ASSERT_TRUE(printed) << c.what << ": " << error;
    ASSERT_EQ(platform->pdfprintouts.size(), 1u) << c.what;
    const std::string pdf = platform->pdfprintouts[0].toStdString();
    if (c.then) {
      std::ifstream in(noted);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), pdf) << c.what;
    }
    EXPECT_EQ(talk.said, c.told ? std::vector<std::string>{"tell: The printout was saved as " +
                                                           pdf + "."}
                                : std::vector<std::string>{})
        << c.what;
  }
  platform->viewprintouts = false;
}

// In the teacher's language: the notice of where the PDF went is a translated message box
// of the program (caption and text, the path as it is), and each page's footer in the PDF
// is the translated sentence with the printout's own name, accents and all.
TEST_F(PdfPrintout, ATranslatedPrintoutSaysWhereItWentAndNumbersItsPagesInTheLanguage) {
  TTestCatalogue catalogue;
  catalogue.texts["platform|Information"] = "Información";
  catalogue.texts["platform|The printout was saved as %1."] = "La impresión se guardó en %1.";
  catalogue.texts["platform|%1: page %2 of %3"] = "Página %2 de %3 — %1";
  const std::string path = std::getenv("PATH");
  const fs::path bin = dir / "bin";  // no opener: nothing shows the PDF
  fs::create_directory(bin);
  setenv("PATH", bin.c_str(), 1);
  platform->viewprintouts = true;
  TPrintBoxes boxes(nullptr);
  TStatus printed;
  const auto shown =
      boxesduring([&] { printed = sendtoprinter(quizstream(), "Examen de qu\xEDmica", boxes); });
  platform->viewprintouts = false;
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(printed.ok()) << printed.message();
  ASSERT_EQ(platform->pdfprintouts.size(), 1u);
  const QString pdf = platform->pdfprintouts[0];
  EXPECT_EQ(shown, std::vector<std::string>{"Información: La impresión se guardó en " +
                                            pdf.toStdString() + "."});
  for (int page : {1, 2}) {
    const std::string n = std::to_string(page);
    const QString text = QString::fromStdString(run("pdftotext -layout -f " + n + " -l " + n + " " +
                                                    quoted(fs::path(pdf.toStdString())) + " -"));
    EXPECT_EQ(text.trimmed().section('\n', -1).simplified(),
              QString::fromUtf8("Página %1 de 2 — Examen de química").arg(page))
        << text.toStdString();
  }
}

// A print system that takes the connection and never answers: a socket that listens and
// is never read. It stays open to the end of the test program, so that the printouts given
// up on wait there and do nothing more.
TEST_F(PdfPrintout, APrintSystemThatDoesNotAnswerIsGivenUpOnAndThePdfOffered) {
  const fs::path socketpath = dir / "cups.sock";
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketpath.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, socketpath.c_str());
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(listen(listener, 16), 0);
  const std::string dead = std::getenv("CUPS_SERVER");
  setenv("CUPS_SERVER", socketpath.c_str(), 1);
  const std::string offer =
      "ask: The print system did not answer within 5 seconds.\n\n"
      "Save the printout as a PDF instead?";
  for (const bool keep : {true, false}) {
    platform->pdfprintouts.clear();
    talk.said.clear();
    talk.answer = keep;
    std::string error;
    bool printed = true;
    // What the progress dialog first says: the print system keeps it waiting.
    QString waiting;
    QTimer poll;
    watchprogress(poll, 50, [&](QProgressDialog& dialog) {
      if (waiting.isEmpty()) waiting = dialog.labelText();
    });
    const auto boxes = boxesduring([&] { printed = print(quizstream(), "Quiz", error); });
    poll.stop();
    EXPECT_EQ(boxes, std::vector<std::string>{}) << keep;
    EXPECT_EQ(talk.said, std::vector<std::string>{offer}) << keep;
    EXPECT_EQ(waiting, QString::fromUtf8("Waiting for the printer\u2026")) << keep;
    EXPECT_EQ(printed, keep);
    EXPECT_EQ(error, "") << "nothing more to say: the teacher chose";
    EXPECT_EQ(platform->pdfprintouts.size(), keep ? 1u : 0u);
  }
  setenv("CUPS_SERVER", dead.c_str(), 1);
}

// Every page of a printout of two pages or more says whose it is and where it belongs,
// below the grid; a printout of one page says nothing there.
TEST_F(PdfPrintout, EachPageOfALongerPrintoutHasAFooterBelowTheGrid) {
  std::string error;
  ASSERT_TRUE(print(quizstream(), "Quiz", error)) << error;
  ASSERT_TRUE(print("Cations:\r\n\f\r\n", "Ion lists", error)) << error;
  ASSERT_EQ(platform->pdfprintouts.size(), 2u);
  const fs::path two = platform->pdfprintouts[0].toStdString(),
                 one = platform->pdfprintouts[1].toStdString();
  auto pagetext = [&](const fs::path& pdf, int page) {
    const std::string n = std::to_string(page);
    return run("pdftotext -layout -f " + n + " -l " + n + " " + quoted(pdf) + " -");
  };
  const QRegularExpression footer(R"(\n\s*Quiz: page (\d) of 2\s*\n)");
  for (int page : {1, 2}) {
    const QString text = QString::fromStdString(pagetext(two, page));
    const auto found = footer.match(text);
    ASSERT_TRUE(found.hasMatch()) << page << ":\n" << text.toStdString();
    EXPECT_EQ(found.captured(1).toInt(), page);
    // The footer is the last line of the page: below everything the printer put there.
    EXPECT_EQ(text.trimmed().section('\n', -1).simplified(),
              "Quiz: page " + QString::number(page) + " of 2");
  }
  EXPECT_FALSE(QString::fromStdString(pagetext(one, 1)).contains("page"));

  // Below the 66th line of the grid: ink on the longer printout's sheet, none on the other.
  auto inkbelowgrid = [&](const fs::path& pdf) {
    const fs::path png = dir / "footer";
    run("pdftoppm -png -r 100 -f 1 -l 1 " + quoted(pdf) + " " + quoted(png));
    QImage image(QString::fromStdString((dir / "footer-1.png").string()));
    const double r = 100, margin = pdflayout().margins(QPageLayout::Inch).left() * r;
    const double height = image.height() - 2 * margin, width = image.width() - 2 * margin;
    const double scale = std::min({1.0, width / (8 * r), height / (11 * r)});
    const double bottom = margin + (height - 11 * r * scale) / 2 + 11 * r * scale;
    return !ink(image, 0, static_cast<int>(bottom) + 1, image.width(), image.height()).empty();
  };
  EXPECT_TRUE(inkbelowgrid(two));
  EXPECT_FALSE(inkbelowgrid(one));
}

// The preview shows the printout's pages as they will print, a part's own footers with
// them (none on a part of one page), turned by the keyboard; Cancel prints nothing, Print
// prints it. The choice to preview is kept in kelvora.ini.
TEST_F(PdfPrintout, ThePreviewShowsEachPageWithItsFooterAndOnlyPrintPrints) {
  std::string twopages;
  for (int i = 0; i < 70; ++i) twopages += "line " + std::to_string(i) + "\r\n";
  const std::vector<TPrintSection> set = {{"Class set, Version A", "Version A\r\n\f\r\n"},
                                          {"Class set, Version B", twopages + "\f\r\n"}};
  platform->setpreviewing(true);
  EXPECT_TRUE(platform->previewing());
  EXPECT_TRUE(QSettings(QSettings::IniFormat, QSettings::UserScope, "kelvora", "kelvora")
                  .value("print/preview")
                  .toBool());

  // In the preview: each page's label, and whether its sheet has ink below the grid.
  struct TSeen {
    QString label;
    bool footer = false;
  };
  std::vector<TSeen> seen;
  auto look = [&](bool print) {
    QTimer::singleShot(0, [&, print] {
      QWidget* preview = QApplication::activeModalWidget();
      ASSERT_NE(preview, nullptr);
      ASSERT_EQ(preview->objectName(), "kelvora-preview");
      for (int page = 0; page < 3; ++page) {
        const QImage sheet =
            preview->findChild<QLabel*>("kelvora-preview-sheet")->pixmap().toImage();
        // The grid's 11 inches, centred in the paper's printable part, at 96 dpi.
        const QRect inside = pdflayout().paintRectPixels(96);
        const double scale =
            std::min({1.0, inside.width() / (8.0 * 96), inside.height() / (11.0 * 96)});
        const int bottom = inside.top() + static_cast<int>((inside.height() - 11 * 96 * scale) / 2 +
                                                           11 * 96 * scale);
        seen.push_back({preview->findChild<QLabel*>("kelvora-preview-page")->text(),
                        !ink(sheet, 0, bottom + 1, sheet.width(), sheet.height()).empty()});
        QTest::keyClick(preview, Qt::Key_PageDown);
      }
      QTest::keyClick(preview, print ? Qt::Key_Return : Qt::Key_Escape);
    });
  };
  look(false);
  const TStatus cancelled = sendtoprinter(set, "Class set", talk);
  EXPECT_TRUE(printended(cancelled)) << cancelled.message();
  EXPECT_TRUE(platform->pdfprintouts.empty()) << "Cancel prints nothing";
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].label, "Page 1 of 3");
  EXPECT_FALSE(seen[0].footer) << "a version of one page has no footer";
  EXPECT_EQ(seen[1].label, "Page 2 of 3");
  EXPECT_TRUE(seen[1].footer);
  EXPECT_EQ(seen[2].label, "Page 3 of 3");
  EXPECT_TRUE(seen[2].footer);

  seen.clear();
  look(true);
  ASSERT_TRUE(sendtoprinter(set, "Class set", talk));
  ASSERT_EQ(platform->pdfprintouts.size(), 1u);
  const std::string text =
      run("pdftotext -layout " + quoted(fs::path(platform->pdfprintouts[0].toStdString())) + " -");
  EXPECT_EQ(QString::fromStdString(text).count("Class set, Version B: page"), 2) << text;
  EXPECT_FALSE(QString::fromStdString(text).contains("Version A: page")) << text;
  platform->setpreviewing(false);
}

// Print Setup with no printer on the computer: the teacher is told where printouts go, and
// nothing is chosen.
TEST_F(PdfPrintout, PrintSetupWithNoPrinterSaysPrintoutsBecomePdfs) {
  QString said;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    said = box->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_FALSE(platform->printsetup(nullptr));
  EXPECT_EQ(said,
            "There is no printer on this computer: each printout is kept as a PDF in the folder "
            "Printouts.");
}

// A printout long enough to show its progress: the teacher sees the page count, the windows
// repaint meanwhile, and Cancel ends it with no file left behind.
TEST_F(PdfPrintout, ALongPrintoutShowsItsProgressAndCancelLeavesNoFile) {
  std::string lists;
  for (int i = 0; i < 66 * 1500; ++i)
    lists += "Cation" + std::to_string(100000 + i) +
             "          Na\x1BS\x01"
             "4\x1BT    1+\r\n";
  const int pages = static_cast<int>(escppages(lists).size());
  ASSERT_EQ(pages, 1500);

  struct TCounted : QWidget {
    int paints = 0;
    void paintEvent(QPaintEvent*) override { ++paints; }
  } window;
  window.resize(200, 100);
  window.show();
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, &window, [&] { window.update(); });
  repaint.start(20);
  int paintsbefore = -1;

  QString label;
  QTimer poll;
  watchprogress(poll, 10, [&](QProgressDialog& dialog) {
    if (!label.isEmpty()) return;
    label = dialog.labelText();
    EXPECT_EQ(dialog.windowTitle(), "Printing");
    EXPECT_EQ(dialog.maximum(), pages);
    paintsbefore = window.paints;
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  std::string error;
  const int paintsatstart = window.paints;
  EXPECT_FALSE(print(lists, "Ion lists", error));
  poll.stop();
  repaint.stop();
  EXPECT_EQ(error, "") << "the teacher cancelled: nothing to report";
  EXPECT_TRUE(
      QString(label).contains(QRegularExpression(R"(^Printing Ion lists: page \d+ of 1500$)")))
      << label.toStdString();
  EXPECT_GT(paintsbefore, paintsatstart) << "the window repainted while the pages were drawn";
  EXPECT_TRUE(fs::is_empty(dir / "Printouts"));
  EXPECT_TRUE(platform->pdfprintouts.empty());
}

TEST_F(PdfPrintout, TheSettingStillGetsTheRawBytes) {
  const fs::path out = dir / "lpt1.prn";
  setenv("KELVORA_LPT1", out.c_str(), 1);
  const std::string stream = quizstream();
  std::string error;
  ASSERT_TRUE(print(stream, "Quiz", error)) << error;
  std::ifstream in(out, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), stream);
  EXPECT_FALSE(fs::exists(dir / "Printouts"));
  unsetenv("KELVORA_LPT1");
}

namespace {
// The print system's side of a job as a test sets it: the job it makes, whether it takes
// the document, and a send that hangs until released (a print system that took the
// connection and stopped answering).
struct TFakeSink : TJobSink {
  int id = 7;
  bool takes = true;
  bool hangs = false;
  QString why;
  std::atomic<bool> sending{false};
  std::atomic<int> withdrawn{0};
  std::mutex lock;
  std::condition_variable wake;
  bool released = false;

  std::atomic<int> copies{0};  // of the last job made
  int create(const QByteArray&, const QByteArray&, int count) override {
    copies = count;
    return id;
  }
  bool send(const QByteArray&, int, const QByteArray&, const QByteArray&) override {
    sending = true;
    if (hangs) {
      std::unique_lock<std::mutex> hold(lock);
      wake.wait_for(hold, std::chrono::seconds(30), [&] { return released; });
    }
    return takes;
  }
  void withdraw(const QByteArray&, int job) override { withdrawn = job; }
  QString refusal() override { return why; }
  void release() {
    std::lock_guard<std::mutex> hold(lock);
    released = true;
    wake.notify_all();
  }
};

// Waits for `done` with the events running, at most `bound`.
bool waitfor(const std::function<bool()>& done, std::chrono::milliseconds bound) {
  const auto until = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return false;
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}
}  // namespace

// A job handed to the print system: taken, refused in its words, cancelled by the teacher
// from the keyboard while it is sent, or given up on when the print system stops
// answering. A job given up on or refused after it was made is withdrawn.
TEST(CupsJob, TheJobIsSentRefusedCancelledOrGivenUpOnAndWithdrawnWhenNotTaken) {
  enum class TDo { nothing, escape };
  struct Case {
    const char* what;
    int id;
    bool takes, hangs;
    const char* why;
    TDo teacher;
    TSent sent;
    const char* refusal;
    int withdrawn;
    int mostms;  // how long it may take
  };
  const Case cases[] = {
      {"taken", 7, true, false, "", TDo::nothing, TSent::printed, "", 0, 2000},
      {"refused when made", 0, true, false, "Forbidden.", TDo::nothing, TSent::refused,
       "Forbidden", 0, 2000},
      {"refused when sent", 7, false, false, "", TDo::nothing, TSent::refused,
       "the print system refused the job", 7, 2000},
      {"cancelled while sent", 7, true, true, "", TDo::escape, TSent::cancelled, "", 7, 3000},
      {"no answer", 7, true, true, "", TDo::nothing, TSent::noanswer, "", 7, 7000},
  };
  for (const Case& c : cases) {
    auto sink = std::make_shared<TFakeSink>();
    sink->id = c.id;
    sink->takes = c.takes;
    sink->hangs = c.hangs;
    sink->why = c.why;
    QString label;
    QTimer teacher;
    watchprogress(teacher, 10, [&](QProgressDialog& dialog) {
      if (!label.isEmpty()) return;
      label = dialog.labelText();
      if (c.teacher == TDo::escape) QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    TPrintProgress progress("Quiz", 1);
    QString refusal;
    const auto start = std::chrono::steady_clock::now();
    const TSent sent = sendjob(sink, "PDF/draft", "Quiz", "%PDF-1.4", progress, refusal);
    const auto took = std::chrono::steady_clock::now() - start;
    teacher.stop();
    EXPECT_EQ(sent, c.sent) << c.what;
    EXPECT_EQ(refusal.toStdString(), c.refusal) << c.what;
    EXPECT_LT(took, std::chrono::milliseconds(c.mostms)) << c.what;
    if (c.hangs) {
      EXPECT_EQ(label.toStdString(), "Sending Quiz to the printer PDF/draft") << c.what;
      EXPECT_EQ(sink->withdrawn, 0) << c.what << ": withdrawn only once the request returns";
      sink->release();
    }
    EXPECT_TRUE(waitfor([&] { return sink->withdrawn == c.withdrawn; }, std::chrono::seconds(5)))
        << c.what << ": withdrawn " << sink->withdrawn;
  }
}

// KELVORA_LPT1 naming a FIFO that a thread of the test reads, slowly, through a pipe that
// holds one piece: the window's events run all the while (a timer fires), the progress
// says "Waiting for the printer…" until the device took something, and the printout ends as
// the reader makes it: every byte through, nothing taken for 5 seconds, the reader gone, or
// Cancel from the keyboard.
TEST_F(PdfPrintout, ASlowOrStuckDeviceKeepsTheWindowAliveAndIsGivenUpOnFromItsLastByte) {
  enum class TReader { readsall, stops, closes, stopsandcancel };
  struct Case {
    const char* what;
    TReader reader;
    bool printed;
    const char* fault;  // the failure's end, after the device's name
  };
  const Case cases[] = {
      {"reads every byte", TReader::readsall, true, ""},
      {"stops reading", TReader::stops, false, "it took nothing for 5 seconds"},
      {"goes away", TReader::closes, false, "nothing is reading from it"},
      {"stops, and the teacher cancels", TReader::stopsandcancel, false, ""},
  };
  const fs::path fifo = dir / "printer";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  setenv("KELVORA_LPT1", fifo.c_str(), 1);
  std::string stream;
  for (int i = 0; stream.size() < 40000; ++i) stream += "Line " + std::to_string(i) + "\r\n";
  const std::string before(4096, 'p');  // what fills the pipe before the printout starts

  for (const Case& c : cases) {
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    ASSERT_EQ(fcntl(reader, F_SETPIPE_SZ, 4096), 4096);
    const int filler = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(filler, 0);
    ASSERT_EQ(::write(filler, before.data(), before.size()), 4096);
    close(filler);

    const std::size_t stopat = c.reader == TReader::readsall ? std::string::npos : 16384;
    std::string got;
    std::atomic<bool> quit{false}, stopped{false};
    std::chrono::steady_clock::time_point lastread;
    std::thread slow([&] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      int fd = reader;
      while (!quit && std::chrono::steady_clock::now() < until) {
        if (got.size() >= stopat) {
          if (c.reader == TReader::closes) close(fd), fd = -1;
          stopped = true;
          break;
        }
        pollfd data{fd, POLLIN, 0};
        if (poll(&data, 1, 50) <= 0) continue;
        char piece[4096];
        const ssize_t n = read(fd, piece, std::min<std::size_t>(sizeof piece, stopat - got.size()));
        if (n <= 0) {  // the device closed: all is through
          stopped = true;
          break;
        }
        got.append(piece, static_cast<std::size_t>(n));
        lastread = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
      }
      while (!quit) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (fd >= 0) close(fd);
    });

    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(20);
    std::vector<std::string> labels;
    std::chrono::steady_clock::time_point cancelled;
    QTimer teacher;
    watchprogress(teacher, 10, [&](QProgressDialog& dialog) {
      const std::string label = dialog.labelText().toStdString();
      if (labels.empty() || labels.back() != label) labels.push_back(label);
      if (c.reader == TReader::stopsandcancel && stopped &&
          cancelled == std::chrono::steady_clock::time_point{}) {
        cancelled = std::chrono::steady_clock::now();
        QTest::keyClick(&dialog, Qt::Key_Escape);
      }
    });
    const auto start = std::chrono::steady_clock::now();
    std::string error;
    const bool printed = print(stream, "Quiz", error);
    const auto end = std::chrono::steady_clock::now();
    tick.stop();
    teacher.stop();
    // What the device took and the pipe still holds.
    if (c.reader == TReader::readsall) {
      EXPECT_TRUE(waitfor([&] { return stopped.load(); }, std::chrono::seconds(10))) << c.what;
    }
    quit = true;
    slow.join();

    EXPECT_EQ(printed, c.printed) << c.what << ": " << error;
    const std::string device = "LPT1 (" + fifo.string() + ")";
    EXPECT_EQ(error, *c.fault ? "Could not write to the printer " + device + ": " + c.fault : "")
        << c.what;
    const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(end - start);
    EXPECT_GE(ticks, ran.count() / 20 / 3) << c.what << ": the window's timer stood still";
    ASSERT_GE(labels.size(), 2u) << c.what;
    EXPECT_EQ(labels[0], "Waiting for the printer\u2026") << c.what;
    EXPECT_EQ(labels[1], "Sending Quiz to the printer " + device) << c.what;
    switch (c.reader) {
      case TReader::readsall:
        EXPECT_EQ(got, before + stream) << c.what;
        break;
      case TReader::stops: {
        const auto quiet = std::chrono::duration_cast<std::chrono::milliseconds>(end - lastread);
        EXPECT_GE(quiet.count(), 4900) << c.what << ": counted from the last byte taken";
        EXPECT_LE(quiet.count(), 6500) << c.what;
        break;
      }
      case TReader::closes:
      case TReader::stopsandcancel:
        EXPECT_LT(end - (c.reader == TReader::closes ? lastread : cancelled),
                  std::chrono::milliseconds(1500))
            << c.what << ": at once";
        break;
    }
  }
  unsetenv("KELVORA_LPT1");
}

// The copies of Print Setup reach the print system with the job.
TEST(CupsJob, TheJobAsksForTheCopiesChosen) {
  for (int copies : {1, 2, 30}) {
    auto sink = std::make_shared<TFakeSink>();
    TPrintProgress progress("Quiz", 1);
    QString refusal;
    EXPECT_EQ(sendjob(sink, "PDF", "Quiz", "%PDF-1.4", progress, refusal, copies), TSent::printed);
    EXPECT_EQ(sink->copies, copies);
  }
}

// Print Setup's choice: a PDF goes to no printer; a printer chosen that is no longer there
// gives way to the system's own (none here); the printer's name and the copies are kept in
// kelvora.ini for the next run.
TEST(PrintChoice, APdfOrAPrinterGoneFallsBackAndTheChoiceIsKept) {
  EXPECT_TRUE(chosenprinter(TPrintChoice{"", 1, true, {}}).isNull());
  EXPECT_TRUE(chosenprinter(TPrintChoice{"Gone", 2, false, {}}).isNull());
  keepprintchoice(TPrintChoice{"Room 12", 2, false, {}});
  const QSettings kept(QSettings::IniFormat, QSettings::UserScope, "kelvora", "kelvora");
  EXPECT_EQ(kept.value("print/printer").toString(), "Room 12");
  EXPECT_EQ(kept.value("print/copies").toInt(), 2);
  keepprintchoice(TPrintChoice{});
}
