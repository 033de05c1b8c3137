/*
 * Turns a quiz and the answers worked out for it into the bytes of four export formats and saves
 * them. exportable() joins each question with its accepted answers into a plain structure, and the
 * format builders read nothing else. Text stays in Windows-1252 in that structure; each builder
 * converts it to UTF-8 first and then escapes it for its own syntax. writeexport() picks the
 * builder, has the whole file in memory before a save begins, and pairs quizzes with the names
 * from exportfiles() by position. The QTI builder makes several XML documents that refer to one
 * another by item identifier, then packs them with the small zip writer here.
 */
#include "quiz/export.h"

#include <algorithm>
#include <array>
#include <set>

#include "chem/compounds.h"
#include "chem/render.h"
#include "chem/spellings.h"
#include "data/atomicsave.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/text.h"
#include "quiz/answerkey.h"
#include "quiz/generate.h"

namespace {

// Spellings of one name met before the closure stops: the table is small, and a name holds
// few of its words.
constexpr std::size_t mostspellings = 32;

// Takes off blanks at the end only; leading ones stay, and a text of nothing but blanks comes back
// empty. The result is a copy, so it does not depend on the viewed text living on.
std::string trimmed(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return std::string(text);
}

// To be applied once, to text still in Windows-1252: a second pass would read the bytes of a UTF-8
// character as separate characters and garble them.
std::string utf8(std::string_view cp1252) {
  return cp1252toutf8(cp1252);
}

// Works in one pass, so the ampersand of an entity just written is not escaped again. Going byte
// by byte is right for UTF-8 too, since the bytes of a multibyte character are all above the ASCII
// range and match no case. Both quote marks are covered because results also go inside attribute
// values.
std::string xmlescaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The shown text in HTML: a formula with its digits lowered.
std::string htmlshown(const TExportQuestion& q) {
  // What is shown is the opposite of what is asked: when the answer is a formula, the line shows a
  // name, which needs escaping but no subscripts.
  return q.asksformula ? xmlescaped(utf8(q.shown)) : htmlformula(q.shown);
}

// The question as the printed quiz words it, in HTML: the section's instruction, then the
// number and the line.
std::string htmlquestion(const TExportQuestion& q) {
  // The result is finished HTML with its text already escaped. A format that carries it inside
  // XML, as Moodle's does, must escape it once more, so that an ampersand in a name is escaped
  // twice there and survives both readings.
  return "<p>" + xmlescaped(utf8(q.instruction)) + "</p><p>" + std::to_string(q.number) + ". " +
         htmlshown(q) + "</p>";
}

// Serves as the title of a question where markup has no place, so a formula's digits stay on the
// line. Nothing is escaped here; each caller does that for its own format.
std::string plainquestion(const TExportQuestion& q) {
  return std::to_string(q.number) + ". " + utf8(q.shown);
}

// Splits at the last separator and leaves the separator with the folder, so dir + name gives the
// path again: "out/unit1.csv" becomes "out/" and "unit1.csv". Without a separator dir is empty.
// dir is a view into `path` and is good only as long as the text behind it.
std::string basename(std::string_view path, std::string_view& dir) {
  const std::size_t sep = lastseparator(path);
  dir = sep == std::string_view::npos ? std::string_view() : path.substr(0, sep + 1);
  return std::string(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

}  // namespace

// The match is exact, case included: "CSV" gives nothing.
std::optional<TExportFormat> exportformat(std::string_view word) {
  if (word == "moodle") return TExportFormat::moodle;
  if (word == "gift") return TExportFormat::gift;
  if (word == "qti") return TExportFormat::qti;
  if (word == "csv") return TExportFormat::csv;
  return std::nullopt;
}

std::string_view exportextension(TExportFormat format) {
  switch (format) {
    case TExportFormat::moodle:
      return ".xml";
    case TExportFormat::gift:
      return ".txt";
    case TExportFormat::qti:
      return ".zip";
    case TExportFormat::csv:
      return ".csv";
  }
  // Reached only by a value outside the four enumerators; the switch has no default, so a compiler
  // can warn when a new format is left out.
  return "";
}

// Searches outward from the folded name, swapping table spellings in both directions. Two
// independent words with one other form each give four results: neither swapped, the first, the
// second, and both. The name itself comes first as it was given; the others are in folded form, in
// the order they were found.
std::vector<std::string> namespellings(std::string_view name, TNameLanguage language) {
  if (language != TNameLanguage::english) return {std::string(name)};
  const std::string folded = foldname(name);
  const std::string key = spellingkey(folded, true);
  std::vector<std::string> out{std::string(name)};
  // Starts with the folded name, so that swapping a word there and back does not add it as a new
  // spelling.
  std::set<std::string> seen{folded};
  std::vector<std::string> todo{folded};
  // Each spelling of the table put in and taken out again, until nothing new comes: the
  // judge folds them all to one key, which every spelling kept still gives.
  while (!todo.empty() && seen.size() < mostspellings) {
    const std::string text = todo.back();
    todo.pop_back();
    for (const TSpelling& s : spellings()) {
      for (const auto& [from, to] : {std::pair(s.usual, s.other), std::pair(s.other, s.usual)}) {
        if (text.find(from) == std::string::npos) continue;
        std::string other = text;
        replaceall(other, from, to);
        // A swap that changes the key would make a name the judge tells apart, so it is dropped.
        // insert() reports false for a text already met; without that test, a pair swapped to and
        // fro would keep the search going until the limit.
        if (spellingkey(other, true) != key || !seen.insert(other).second) continue;
        todo.push_back(other);
        out.push_back(other);
        if (seen.size() >= mostspellings) break;
      }
    }
  }
  return out;
}

// Writes a tag only where the text changes between digits and other characters, so a run such as
// "12" shares one pair of tags. Converting one byte at a time is right because the formula is in
// Windows-1252, where each character is one byte.
std::string htmlformula(std::string_view formula) {
  std::string out;
  bool sub = false;
  for (char c : formula) {
    const bool digit = subscriptdigits.find(c) != std::string_view::npos;
    if (digit != sub) out += digit ? "<sub>" : "</sub>";
    sub = digit;
    out += xmlescaped(utf8(std::string_view(&c, 1)));
  }
  // A formula ending in a digit, such as "Fe2O3", leaves the loop with its last tag still open.
  if (sub) out += "</sub>";
  return out;
}

TExportQuiz exportable(const TCollection& thequiz, const TCollection& cations,
                       const TCollection& anions, std::string name, TNameLanguage language) {
  // The answers are worked out afresh from the lists passed in, so a list edited since the quiz
  // was made changes what is accepted.
  const TAnswerKey key = answerkey(thequiz, cations, anions, language);
  TExportQuiz out;
  out.name = std::move(name);
  for (const TKeyLine& line : key.questions) {
    TExportQuestion q;
    q.number = line.number;
    q.shown = line.question;
    q.asksformula = line.asksformula;
    q.instruction = trimmed(instructiontext(line.asksformula ? formulatitle : nametitle));
    for (const std::string& answer : line.answers) {
      // Only names are widened to their other spellings; a formula is accepted just as the key
      // writes it.
      const std::vector<std::string> each =
          line.asksformula ? std::vector<std::string>{answer} : namespellings(answer, language);
      for (const std::string& a : each)
        if (std::find(q.accepted.begin(), q.accepted.end(), a) == q.accepted.end())
          q.accepted.push_back(a);
    }
    out.questions.push_back(std::move(q));
  }
  return out;
}

std::string moodlexml(const std::vector<TExportQuiz>& quizzes) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  for (const TExportQuiz& quiz : quizzes) {
    // In Moodle XML a category entry holds for the questions after it until the next one. Several
    // quizzes therefore each get one, while a single quiz without a name gets none.
    if (quizzes.size() > 1 || !quiz.name.empty())
      out += "  <question type=\"category\">\n    <category>\n      <text>$course$/top/" +
             xmlescaped(utf8(quiz.name)) + "</text>\n    </category>\n  </question>\n";
    for (const TExportQuestion& q : quiz.questions) {
      out += "  <question type=\"shortanswer\">\n";
      out += "    <name>\n      <text>" + xmlescaped(plainquestion(q)) + "</text>\n    </name>\n";
      out += "    <questiontext format=\"html\">\n      <text>" + xmlescaped(htmlquestion(q)) +
             "</text>\n    </questiontext>\n";
      out += "    <defaultgrade>1</defaultgrade>\n    <penalty>0</penalty>\n";
      out += "    <hidden>0</hidden>\n";
      // Case must count for formulas, since "Co" is cobalt and "CO" is carbon monoxide; names are
      // taken in either case.
      out += std::string("    <usecase>") + (q.asksformula ? "1" : "0") + "</usecase>\n";
      // Each accepted answer carries the full mark, so giving any one of them is enough.
      for (const std::string& answer : q.accepted) {
        // A star in an answer is Moodle's wildcard unless escaped.
        std::string text = xmlescaped(utf8(answer));
        replaceall(text, "*", "\\*");
        out += "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n      <text>" + text +
               "</text>\n    </answer>\n";
      }
      out += "  </question>\n";
    }
  }
  out += "</quiz>\n";
  return out;
}

namespace {
// GIFT's own characters, escaped with a backslash wherever they stand in text.
std::string giftescaped(std::string_view text) {
  // The backslash is itself in the set, and one pass never looks at the ones it adds: "a=b" gets
  // one backslash before the equals sign, and a backslash in the text becomes two.
  std::string out;
  for (char c : text) {
    if (std::string_view("~=#{}:\\").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}
}  // namespace

// The blank line after each question is part of the format: GIFT separates questions by it. The
// title and the HTML are escaped as wholes, after they are put together, while the markers around
// them must stay bare.
std::string gifttext(const TExportQuiz& quiz) {
  std::string out;
  if (!quiz.name.empty()) out += "$CATEGORY: $course$/top/" + utf8(quiz.name) + "\n\n";
  for (const TExportQuestion& q : quiz.questions) {
    // Short answers in GIFT are not case-sensitive: the format has no way to say otherwise.
    out += "::" + giftescaped(plainquestion(q)) + "::[html]" + giftescaped(htmlquestion(q)) + " {";
    for (const std::string& answer : q.accepted) out += "=" + giftescaped(utf8(answer)) + " ";
    out += "}\n\n";
  }
  return out;
}

namespace {
// Quotes a field only when it holds a comma, a quote mark or a line break, and doubles the quote
// marks inside: a"b becomes "a""b".
std::string csvfield(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}
}  // namespace

std::string csvtext(const TExportQuiz& quiz) {
  std::string out = "number,question,answer\r\n";
  for (const TExportQuestion& q : quiz.questions) {
    // All accepted answers go into one field, with the joiner before every answer but the first. A
    // question without any gets the unknown-answer text instead of an empty field.
    std::string answer;
    for (const std::string& a : q.accepted)
      answer += (answer.empty() ? "" : std::string(answerjoin)) + a;
    out += std::to_string(q.number) + "," + csvfield(utf8(q.shown)) + "," +
           csvfield(utf8(answer.empty() ? std::string(unknownanswer) : answer)) + "\r\n";
  }
  return out;
}

namespace {
constexpr std::string_view qtinamespace = "http://www.imsglobal.org/xsd/imsqti_v2p1";
constexpr std::string_view qtischema =
    "http://www.imsglobal.org/xsd/imsqti_v2p1 "
    "http://www.imsglobal.org/xsd/qti/qtiv2p1/imsqti_v2p1.xsd";

// This one name ties the package together: it is the item's identifier, its resource in the
// manifest, its reference in the test and, with ".xml", its file in the zip. Question numbers must
// therefore differ within a quiz. The letters in front are needed because an XML identifier may
// not begin with a digit.
std::string itemid(const TExportQuestion& q) {
  return "item" + std::to_string(q.number);
}

// The identifier RESPONSE links the declaration, the text box and the scoring template, and must
// be the same in all three. The template looks the response up in the mapping and puts the value
// found into SCORE: 1 for any accepted answer, the default 0 for anything else.
std::string qtiitem(const TExportQuestion& q) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<assessmentItem xmlns=\"" + std::string(qtinamespace) +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
         std::string(qtischema) + "\" identifier=\"" + itemid(q) + "\" title=\"" +
         xmlescaped(plainquestion(q)) + "\" adaptive=\"false\" timeDependent=\"false\">\n";
  out +=
      "  <responseDeclaration identifier=\"RESPONSE\" cardinality=\"single\" "
      "baseType=\"string\">\n";
  // The correct response holds a single value, so only the key's first answer goes there; the
  // mapping below is what gives credit for the others.
  if (!q.accepted.empty())
    out += "    <correctResponse>\n      <value>" + xmlescaped(utf8(q.accepted.front())) +
           "</value>\n    </correctResponse>\n";
  out += "    <mapping defaultValue=\"0\">\n";
  for (const std::string& answer : q.accepted)
    out += "      <mapEntry mapKey=\"" + xmlescaped(utf8(answer)) +
           "\" mappedValue=\"1\" caseSensitive=\"" + (q.asksformula ? "true" : "false") + "\"/>\n";
  out += "    </mapping>\n  </responseDeclaration>\n";
  out +=
      "  <outcomeDeclaration identifier=\"SCORE\" cardinality=\"single\" baseType=\"float\">\n"
      "    <defaultValue>\n      <value>0</value>\n    </defaultValue>\n"
      "  </outcomeDeclaration>\n";
  out += "  <itemBody>\n    <p>" + xmlescaped(utf8(q.instruction)) + "</p>\n    <p>" +
         std::to_string(q.number) + ". " + htmlshown(q) +
         " <textEntryInteraction responseIdentifier=\"RESPONSE\" expectedLength=\"40\"/></p>\n"
         "  </itemBody>\n";
  out +=
      "  <responseProcessing "
      "template=\"http://www.imsglobal.org/question/qti_v2p1/rptemplates/map_response\"/>\n";
  out += "</assessmentItem>\n";
  return out;
}

// Refers to the items in quiz order by file name, relative to the test's own place, so the items
// must lie beside test.xml in the zip.
std::string qtitest(const TExportQuiz& quiz) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out += "<assessmentTest xmlns=\"" + std::string(qtinamespace) +
         "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:schemaLocation=\"" +
         std::string(qtischema) + "\" identifier=\"test\" title=\"" +
         xmlescaped(utf8(quiz.name.empty() ? ansitext(ktr("quiz", "Quiz")) : quiz.name)) + "\">\n";
  out +=
      "  <testPart identifier=\"part1\" navigationMode=\"linear\" submissionMode=\"individual\">\n";
  out += "    <assessmentSection identifier=\"section1\" title=\"" +
         xmlescaped(utf8(ansitext(ktr("quiz", "Questions")))) + "\" visible=\"true\">\n";
  for (const TExportQuestion& q : quiz.questions)
    out += "      <assessmentItemRef identifier=\"" + itemid(q) + "\" href=\"" + itemid(q) +
           ".xml\"/>\n";
  out += "    </assessmentSection>\n  </testPart>\n</assessmentTest>\n";
  return out;
}

// Lists every file of the package: the test as a resource that depends on each item, then each
// item as a resource of its own. A dependency must name a resource identifier that exists, so both
// loops run over the same questions.
std::string qtimanifest(const TExportQuiz& quiz) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out +=
      "<manifest xmlns=\"http://www.imsglobal.org/xsd/imscp_v1p1\" "
      "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" identifier=\"manifest\" "
      "xsi:schemaLocation=\"http://www.imsglobal.org/xsd/imscp_v1p1 "
      "http://www.imsglobal.org/xsd/qti/qtiv2p1/qtiv2p1_imscpv1p2_v1p0.xsd\">\n";
  out +=
      "  <metadata>\n    <schema>QTIv2.1 Package</schema>\n"
      "    <schemaversion>1.0.0</schemaversion>\n  </metadata>\n";
  out += "  <organizations/>\n  <resources>\n";
  out +=
      "    <resource identifier=\"test\" type=\"imsqti_test_xmlv2p1\" href=\"test.xml\">\n"
      "      <file href=\"test.xml\"/>\n";
  for (const TExportQuestion& q : quiz.questions)
    out += "      <dependency identifierref=\"" + itemid(q) + "\"/>\n";
  out += "    </resource>\n";
  for (const TExportQuestion& q : quiz.questions)
    out += "    <resource identifier=\"" + itemid(q) + "\" type=\"imsqti_item_xmlv2p1\" href=\"" +
           itemid(q) + ".xml\">\n      <file href=\"" + itemid(q) + ".xml\"/>\n    </resource>\n";
  out += "  </resources>\n</manifest>\n";
  return out;
}

// Low byte first, as zip wants its numbers: put32 of 0x04034B50 writes 50 4B 03 04, which begins
// with "PK". Only the low 16 bits of v are kept.
void put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}
}  // namespace

std::string qtipackage(const TExportQuiz& quiz) {
  // The manifest must have exactly this name and lie at the root of the archive, where an importer
  // looks for it.
  std::vector<TZipEntry> entries{{"imsmanifest.xml", qtimanifest(quiz)},
                                 {"test.xml", qtitest(quiz)}};
  for (const TExportQuestion& q : quiz.questions)
    entries.push_back({itemid(q) + ".xml", qtiitem(q)});
  return storedzip(entries);
}

// The usual zip CRC-32, one table lookup a byte. The table is built at the first call and kept.
// The register starts with all bits set and is inverted at the end, so empty input gives 0 and
// "123456789" gives 0xCBF43926.
uint32_t crc32of(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = table[(c ^ static_cast<unsigned char>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Writes each entry's local header and bytes while collecting its directory record in `central`,
// which goes after the last entry, followed by the end record. Sizes and offsets are 32-bit and
// the entry count 16-bit, as in a plain zip without the Zip64 extension.
std::string storedzip(const std::vector<TZipEntry>& entries) {
  // Stored (method 0), no data descriptors; 1980-01-01 00:00 as the time, so the same quiz
  // gives the same bytes. Names are UTF-8 (flag bit 11).
  constexpr uint32_t dosdate = (0 << 9) | (1 << 5) | 1, dostime = 0, utf8flag = 1 << 11;
  std::string out, central;
  for (const TZipEntry& e : entries) {
    // Taken before the header is written, since the directory must point at the header. A header
    // is 30 bytes plus the name, so after "imsmanifest.xml" (15 characters) with 1000 bytes the
    // second entry starts at 1045.
    const auto offset = static_cast<uint32_t>(out.size());
    const uint32_t crc = crc32of(e.bytes), size = static_cast<uint32_t>(e.bytes.size());
    const auto namesize = static_cast<uint32_t>(e.name.size());
    put32(out, 0x04034B50);
    put16(out, 20);
    put16(out, utf8flag);
    put16(out, 0);
    put16(out, dostime);
    put16(out, dosdate);
    put32(out, crc);
    // Compressed and uncompressed size, equal because the bytes are stored as they are.
    put32(out, size);
    put32(out, size);
    put16(out, namesize);
    put16(out, 0);
    out += e.name;
    out += e.bytes;

    put32(central, 0x02014B50);
    put16(central, 20);
    put16(central, 20);
    put16(central, utf8flag);
    put16(central, 0);
    put16(central, dostime);
    put16(central, dosdate);
    put32(central, crc);
    put32(central, size);
    put32(central, size);
    put16(central, namesize);
    put16(central, 0);  // extra
    put16(central, 0);  // comment
    put16(central, 0);  // disk
    put16(central, 0);  // internal attributes
    put32(central, 0);  // external attributes
    put32(central, offset);
    central += e.name;
  }
  // Must be read before the directory is appended: the end record gives where the directory
  // starts, not where it ends.
  const auto centraloffset = static_cast<uint32_t>(out.size());
  out += central;
  put32(out, 0x06054B50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(entries.size()));
  put16(out, static_cast<uint32_t>(entries.size()));
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, centraloffset);
  put16(out, 0);
  return out;
}

std::vector<std::string> exportfiles(TExportFormat format, std::string_view path, int count) {
  std::string_view dir;
  std::string name = basename(path, dir);
  // Looked for in the name alone, so a dot in a folder's name is not taken for an extension. The
  // last dot counts: "unit.1.csv" has the stem "unit.1".
  const std::size_t dot = name.rfind('.');
  // As for a quiz: a name that is only an extension names no file.
  const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension =
      dot == std::string::npos ? std::string(exportextension(format)) : name.substr(dot);
  if (stem.empty()) return {};
  // A count below 1 also gives the single file. For three CSV quizzes, "out/unit1" passes this
  // line and gives "out/unit1-a.csv" to "out/unit1-c.csv".
  if (count <= 1 || format == TExportFormat::moodle) return {std::string(dir) + stem + extension};
  std::vector<std::string> files;
  for (int i = 0; i < count; ++i)
    files.push_back(std::string(dir) + stem + "-" + static_cast<char>('a' + i) + extension);
  return files;
}

namespace {
// Nothing takes the file's place until commit(), so a failed open or write returns before it. Each
// status returned is tied to the file, which lets the caller's message name it.
TStatus savewhole(const std::string& file, const std::string& bytes, TFileSystem& filesystem) {
  TAtomicSave save(file, filesystem);
  if (!save.status()) return save.status().concerning(file);
  int err = 0;
  save.write(bytes.data(), bytes.size(), err);
  if (err) return save.status().concerning(file);
  return save.commit().concerning(file);
}
}  // namespace

TStatus writeexport(TExportFormat format, const std::vector<TExportQuiz>& quizzes,
                    const std::vector<std::string>& files, TFileSystem& filesystem) {
  if (format == TExportFormat::moodle) {
    if (files.empty()) return TStatus::failure(ansitext(ktr("quiz", "The export names no file")));
    return savewhole(files.front(), moodlexml(quizzes), filesystem);
  }
  // Files saved before a failure stay written; only the failing one and those after it are
  // missing.
  for (std::size_t i = 0; i < quizzes.size() && i < files.size(); ++i) {
    std::string bytes;
    switch (format) {
      case TExportFormat::gift:
        bytes = gifttext(quizzes[i]);
        break;
      case TExportFormat::qti:
        bytes = qtipackage(quizzes[i]);
        break;
      default:
        bytes = csvtext(quizzes[i]);
        break;
    }
    if (TStatus saved = savewhole(files[i], bytes, filesystem); !saved) return saved;
  }
  return TStatus::success();
}
