#pragma once
// An emulated ESC/P line printer: the bytes the program sends to LPT1 in, pages of text at
// character positions out, for a renderer that puts them on today's printers.
//
// The printer's grid is 10 characters an inch and 6 lines an inch, 66 lines a page (an 11
// inch form). Printable bytes are Windows-1252 characters. CR returns the head, LF feeds a
// line and returns the head (as ESC/P does), FF ejects the page, HT goes to the next stop of
// eight columns; a line that runs past the last column goes on in the next line, and a
// page that runs past its last line goes on in the next page. ESC S 1 starts subscript,
// ESC S 0 superscript, ESC T ends either, ESC @ resets. Every other control byte and escape
// sequence is skipped with its parameters, also one that the stream cuts off.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class TScript : uint8_t { normal, subscript, superscript };

// Characters printed one after the other on one line in one script: a renderer draws a run
// with one call. Blanks between them are kept; a run neither starts nor ends with one.
struct TPrintedRun {
  int16_t line = 0;    // from 0 at the top of the page
  int16_t column = 0;  // of the first character, from 0 at the left margin
  TScript script = TScript::normal;
  uint32_t start = 0;  // where its characters stand in the page's text
  uint32_t size = 0;
  friend bool operator==(const TPrintedRun&, const TPrintedRun&) = default;
};

// A page as it left the printer, runs in the order they were printed. A run starts where
// the script changes, where the head went back over the line (CR), and at a new line.
struct TPrintedPage {
  std::string text;  // the runs' characters one after another, as Windows-1252 bytes
  std::vector<TPrintedRun> runs;
  std::string_view textof(const TPrintedRun& run) const {
    return std::string_view(text).substr(run.start, run.size);
  }
};

// The Unicode character of a printed byte (0 for the five bytes Windows-1252 leaves out).
char32_t printedunicode(char byte);

// One printed character, as a reader of a page finds it.
struct TPrintedChar {
  int line = 0;
  int column = 0;
  char32_t ch = 0;
  TScript script = TScript::normal;
  friend bool operator==(const TPrintedChar&, const TPrintedChar&) = default;
};

// The page's characters in the order they were printed, blanks left out.
std::vector<TPrintedChar> printedchars(const TPrintedPage& page);

// A part of a printout whose pages are its own: its footer names it and counts its pages
// alone ("Class set, Version B: page 1 of 2"). `first` is the index of its first page.
struct TPrintPart {
  std::string name;
  std::size_t first = 0;
  friend bool operator==(const TPrintPart&, const TPrintPart&) = default;
};

// What a sheet's footer says: `name`, page `page` of `pages`. A sheet of a part (or of a
// printout without parts) that is one page long has no footer: `pages` is then 0.
struct TSheetFooter {
  std::string name;
  int page = 0, pages = 0;
  bool shown() const { return pages > 1; }
  // "NAME: page N of M"; "" when not shown.
  std::string text() const;
  friend bool operator==(const TSheetFooter&, const TSheetFooter&) = default;
};

// The footers of a printout of `pagecount` pages named `document`: without parts, every
// page counted in the whole; with them, each part's pages counted in their part, under its
// name (pages before the first part count as a part named `document`).
std::vector<TSheetFooter> sheetfooters(std::size_t pagecount, const std::vector<TPrintPart>& parts,
                                       std::string_view document);

// A printout in parts, as the program sends it: each part's bytes, and its name when its
// pages are counted on their own (TPrintPart); a part without a name goes on the pages of
// the one before it.
struct TPrintSection {
  std::string name;
  std::string bytes;
};

// A printout as it leaves the emulated printer: its pages and each page's footer.
struct TPrintedDocument {
  std::vector<TPrintedPage> pages;
  std::vector<TSheetFooter> footers;  // one a page
};

struct TPaperGrid {
  int columns = 80;  // an 8 inch line
  int lines = 66;
};

class TEscpPrinter {
 public:
  explicit TEscpPrinter(TPaperGrid grid = {});
  // Takes the next bytes of the stream; a sequence may be split between two calls.
  void feed(std::string_view bytes);
  // Ends the stream: the pages printed, the last one too if anything is on it. A page with
  // nothing printed on it is no page: an empty stream, or the line end after the closing
  // form feed, gives no sheet.
  std::vector<TPrintedPage> finish();
  // The same with each page's footer, the printout named `document` (sheetfooters).
  TPrintedDocument finishdocument(std::string_view document);
  // Starts a part of the printout named `name` (see TPrintPart): a page with something
  // on it is ejected first, so the part begins on a sheet of its own. The bytes are what a
  // real printer gets; parts are the emulator's alone.
  void startpart(std::string_view name);

 private:
  void print(unsigned char byte);
  void linefeed();
  void eject();
  void control(unsigned char byte);
  void escape(unsigned char byte);
  void command(unsigned char byte);

  TPaperGrid Grid;
  std::vector<TPrintedPage> Pages;
  std::vector<TPrintPart> Parts;
  TPrintedPage Current;
  int Line = 0, Column = 0;
  TScript Script = TScript::normal;
  // Where an escape sequence stands: waiting for its command byte, reading parameters,
  // skipping data bytes (Skip of them) or a list that ends with a zero byte.
  enum class TPhase : uint8_t { none, command, params, data, untilnul };
  TPhase Phase = TPhase::none;
  unsigned char Command = 0;
  std::vector<unsigned char> Params;
  long Skip = 0;
};

// The whole stream at once.
std::vector<TPrintedPage> escppages(std::string_view bytes, TPaperGrid grid = {});
// A printout in parts at once, with its footers, named `document`.
TPrintedDocument escpdocument(const std::vector<TPrintSection>& sections, std::string_view document,
                              TPaperGrid grid = {});
