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
#include <string_view>
#include <vector>

enum class TScript : uint8_t { normal, subscript, superscript };

struct TPrintedChar {
  int line = 0;     // from 0 at the top of the page
  int column = 0;   // from 0 at the left margin
  char32_t ch = 0;  // Unicode; blanks are not kept
  TScript script = TScript::normal;
  friend bool operator==(const TPrintedChar&, const TPrintedChar&) = default;
};

// A page as it left the printer, characters in the order they were printed.
struct TPrintedPage {
  std::vector<TPrintedChar> chars;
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

 private:
  void print(char32_t ch);
  void linefeed();
  void eject();
  void control(unsigned char byte);
  void escape(unsigned char byte);
  void command(unsigned char byte);

  TPaperGrid Grid;
  std::vector<TPrintedPage> Pages;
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
