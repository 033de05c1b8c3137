#include "platform/escp.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "data/catalogue.h"
#include "data/codepage.h"

namespace {
constexpr unsigned char esc = 27;
constexpr int tabstop = 8;  // the printer's stops after ESC @

// The Unicode character of each Windows-1252 byte (0 where the code page has none), taken
// once from the code page converter.
const std::array<char32_t, 256>& unicode() {
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> t{};
    for (int b = 0; b < 256; ++b) {
      std::string u = cp1252toutf8(std::string(1, static_cast<char>(b)));
      auto at = [&](std::size_t i) {
        return static_cast<char32_t>(static_cast<unsigned char>(u[i]));
      };
      char32_t c = 0;
      if (u.size() == 1) c = at(0);
      if (u.size() == 2) c = (at(0) & 0x1F) << 6 | (at(1) & 0x3F);
      if (u.size() == 3) c = (at(0) & 0x0F) << 12 | (at(1) & 0x3F) << 6 | (at(2) & 0x3F);
      t[b] = c == 0xFFFD ? 0 : c;
    }
    return t;
  }();
  return table;
}

// Parameter bytes that follow an ESC/P command byte, for the commands whose count is fixed.
// -1: not a command this printer knows (only ESC and the command byte are dropped).
int fixedparams(unsigned char c) {
  switch (c) {
    case '@':
    case 'E':
    case 'F':
    case 'G':
    case 'H':
    case '4':
    case '5':
    case '0':
    case '1':
    case '2':
    case '6':
    case '7':
    case '8':
    case '9':
    case '<':
    case 'M':
    case 'P':
    case 'g':
    case 'T':
    case 'O':
    case '#':
    case '=':
    case '>':
    case 15:
    case 14:
      return 0;
    case 'S':
    case '-':
    case 'W':
    case 'w':
    case 'x':
    case 'k':
    case 'l':
    case 'Q':
    case '3':
    case '+':
    case 'A':
    case 'J':
    case 'j':
    case 'N':
    case 't':
    case 'R':
    case '!':
    case 'p':
    case 'U':
    case 'r':
    case 'q':
    case 'a':
    case '/':
    case 'I':
    case 'i':
    case 's':
    case '%':
    case 'C':
    case 25:
      return 1;
    case '$':
    case '\\':
    case 'f':
    case 'c':
    case 'e':
      return 2;
    case ':':
      return 3;
    default:
      return -1;
  }
}

// For the commands whose data length comes in their parameters: how many parameters carry
// it (the length's two bytes are the last of them); 0 for every other command.
long lengthparams(unsigned char c) {
  switch (c) {
    case 'K':
    case 'L':
    case 'Y':
    case 'Z':
      return 2;
    case '*':
    case '^':
    case '(':  // a mode or command letter comes first
      return 3;
    default:
      return 0;
  }
}
}  // namespace

TEscpPrinter::TEscpPrinter(TPaperGrid grid) : Grid(grid) {
  if (Grid.columns < 1) Grid.columns = 1;
  if (Grid.lines < 1) Grid.lines = 1;
}

void TEscpPrinter::feed(std::string_view bytes) {
  for (char ch : bytes) {
    const auto byte = static_cast<unsigned char>(ch);
    if (Phase != TPhase::none) {
      escape(byte);
    } else if (byte == esc) {
      Phase = TPhase::command;
    } else if (byte < 32 || byte == 127) {
      control(byte);
    } else {
      print(byte);
    }
  }
}

std::vector<TPrintedPage> TEscpPrinter::finish() {
  Phase = TPhase::none;  // a sequence cut off by the end of the stream does nothing
  eject();
  return std::move(Pages);
}

TPrintedDocument TEscpPrinter::finishdocument(std::string_view document) {
  TPrintedDocument out;
  out.pages = finish();
  out.footers = sheetfooters(out.pages.size(), Parts, document);
  return out;
}

void TEscpPrinter::startpart(std::string_view name) {
  if (!Current.runs.empty()) eject();
  Parts.push_back({std::string(name), Pages.size()});
}

std::string TSheetFooter::text() const {
  if (!shown()) return {};
  // The name is the program's text already (Windows-1252); the sentence around it comes
  // from the catalogue in UTF-8 and is converted before the name goes in.
  return fill(ansitext(ktr("platform", "%1: page %2 of %3")),
              {name, std::to_string(page), std::to_string(pages)});
}

std::vector<TSheetFooter> sheetfooters(std::size_t pagecount, const std::vector<TPrintPart>& parts,
                                       std::string_view document) {
  std::vector<TPrintPart> all;
  if (parts.empty() || parts.front().first > 0) all.push_back({std::string(document), 0});
  all.insert(all.end(), parts.begin(), parts.end());
  std::vector<TSheetFooter> footers(pagecount);
  for (std::size_t k = 0; k < all.size(); ++k) {
    const std::size_t first = std::min(all[k].first, pagecount);
    const std::size_t end = k + 1 < all.size() ? std::min(all[k + 1].first, pagecount) : pagecount;
    const int pages = static_cast<int>(end > first ? end - first : 0);
    if (pages < 2) continue;
    for (std::size_t i = first; i < end; ++i)
      footers[i] = {all[k].name, static_cast<int>(i - first) + 1, pages};
  }
  return footers;
}

void TEscpPrinter::print(unsigned char byte) {
  if (Column >= Grid.columns) linefeed();
  const char32_t ch = unicode()[byte];
  if (ch != 0 && ch != U' ' && ch != U'\u00A0') {
    TPrintedRun* run = Current.runs.empty() ? nullptr : &Current.runs.back();
    if (run && run->line == Line && run->script == Script &&
        run->column + static_cast<int>(run->size) <= Column) {
      const auto blanks = static_cast<std::size_t>(Column - run->column) - run->size;
      Current.text.append(blanks, ' ');
      run->size += static_cast<uint32_t>(blanks);
    } else {
      run = &Current.runs.emplace_back(TPrintedRun{static_cast<int16_t>(Line),
                                                   static_cast<int16_t>(Column), Script,
                                                   static_cast<uint32_t>(Current.text.size()), 0});
    }
    Current.text.push_back(static_cast<char>(byte));
    ++run->size;
  }
  ++Column;
}

void TEscpPrinter::linefeed() {
  Column = 0;
  if (++Line >= Grid.lines) eject();
}

void TEscpPrinter::eject() {
  if (!Current.runs.empty()) {
    // A long printout keeps every page until it is drawn: no spare room in any.
    Current.text.shrink_to_fit();
    Current.runs.shrink_to_fit();
    Pages.push_back(std::move(Current));
  }
  Current = {};
  Line = Column = 0;
}

void TEscpPrinter::control(unsigned char byte) {
  switch (byte) {
    case '\r':
      Column = 0;
      break;
    case '\n':
      linefeed();
      break;
    case '\f':
      eject();
      break;
    case '\t':
      if (Column >= Grid.columns) linefeed();
      Column = std::min(Grid.columns, (Column / tabstop + 1) * tabstop);
      break;
    default:
      break;  // bell, shift in and out, cancel ...: nothing on paper
  }
}

void TEscpPrinter::escape(unsigned char byte) {
  switch (Phase) {
    case TPhase::command:
      command(byte);
      return;
    case TPhase::params: {
      Params.push_back(byte);
      const long want = lengthparams(Command);
      if (static_cast<long>(Params.size()) < want) return;
      if (want > 0) {
        const auto count = [&](std::size_t lo) { return long{Params[lo]} + 256L * Params[lo + 1]; };
        Skip = count(Params.size() - 2);
        if (Command == '^') Skip *= 2;
        if (Command == '*') Skip *= Params[0] >= 71 ? 6 : Params[0] >= 32 ? 3 : 1;
        Phase = Skip > 0 ? TPhase::data : TPhase::none;
        return;
      }
      // A command with a fixed count: act on it once its parameters are in.
      if (static_cast<long>(Params.size()) < fixedparams(Command)) return;
      Phase = TPhase::none;
      if (Command == 'S') {
        if (Params[0] == 0 || Params[0] == '0') Script = TScript::superscript;
        if (Params[0] == 1 || Params[0] == '1') Script = TScript::subscript;
      }
      if (Command == 'C' && Params[0] == 0) {
        Skip = 1;  // ESC C NUL n: the page length in inches
        Phase = TPhase::data;
      }
      return;
    }
    case TPhase::data:
      if (--Skip <= 0) Phase = TPhase::none;
      return;
    case TPhase::untilnul:
      if (byte == 0) Phase = TPhase::none;
      return;
    case TPhase::none:
      return;
  }
}

void TEscpPrinter::command(unsigned char byte) {
  Command = byte;
  Params.clear();
  if (byte == 'B' || byte == 'D' || byte == 'b') {
    Phase = TPhase::untilnul;  // tab stops up to a zero byte (ESC b: its channel first)
    return;
  }
  if (lengthparams(byte) > 0) {
    Phase = TPhase::params;
    return;
  }
  const int n = fixedparams(byte);
  Phase = n > 0 ? TPhase::params : TPhase::none;
  if (byte == '@' || byte == 'T') Script = TScript::normal;
}

std::vector<TPrintedPage> escppages(std::string_view bytes, TPaperGrid grid) {
  TEscpPrinter printer(grid);
  printer.feed(bytes);
  return printer.finish();
}

char32_t printedunicode(char byte) {
  return unicode()[static_cast<unsigned char>(byte)];
}

std::vector<TPrintedChar> printedchars(const TPrintedPage& page) {
  std::vector<TPrintedChar> chars;
  for (const TPrintedRun& run : page.runs) {
    const std::string_view text = page.textof(run);
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] != ' ')
        chars.push_back(
            {run.line, run.column + static_cast<int>(i), printedunicode(text[i]), run.script});
  }
  return chars;
}

TPrintedDocument escpdocument(const std::vector<TPrintSection>& sections, std::string_view document,
                              TPaperGrid grid) {
  TEscpPrinter printer(grid);
  for (const TPrintSection& section : sections) {
    if (!section.name.empty()) printer.startpart(section.name);
    printer.feed(section.bytes);
  }
  return printer.finishdocument(document);
}
