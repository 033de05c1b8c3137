#pragma once
// The drawing surface a window's paint() gets: text at a top-left position, text extent,
// text colour and fonts, and the part of the page being painted. Text is Windows-1252 bytes.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

struct TExtent {
  int width = 0;
  int height = 0;
};

struct TColor {
  uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const TColor&, const TColor&) = default;
};

// An opaque font handle. Stock fonts have fixed values; created fonts come from the
// platform (TPlatform::createfont).
enum class TFont : int { defaultfont = 0, ansifixed = 1 };

// A font to create, as the old logical-font record described it.
struct TLogFont {
  int height = 0;
  int weight = 400;            // 700 is bold
  uint8_t pitchandfamily = 0;  // 0x22: variable pitch, Swiss family
  std::string facename;
};

// A rectangle of the page, in page coordinates (the scroller's origin already taken off);
// right and bottom lie just outside it.
struct TPageRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const TPageRect&, const TPageRect&) = default;
};

// The whole page: what a canvas reports when nothing is clipped.
inline constexpr TPageRect wholepage{
    std::numeric_limits<int>::min(), std::numeric_limits<int>::min(),
    std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};

// What the texts drawn next stand for, for a reader who does not see them (a screen reader
// reads the window through this): they belong to the part marked until the next mark.
enum class TPartKind : uint8_t {
  none,      // nothing a reader needs (decoration)
  heading,   // a title over what follows
  table,     // starts a table named `name`; its cells follow
  cell,      // a cell of the table last started, at `row` and `column` (`name`: the column's)
  line,      // a line of a list, at `row`
  question,  // what is asked
  answer,    // what is being typed
  verdict,   // the judgement of the last answer
  score,     // `value` right out of `most`
  note,      // any other text
};
struct TPart {
  TPartKind kind = TPartKind::none;
  int row = 0, column = 0;
  std::string_view name{};
  // What the part says where that is not what is drawn (a hint cut to fit the window);
  // empty: the texts drawn, in order.
  std::string_view text{};
  int value = 0, most = 0;
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;
  virtual void textout(int x, int y, std::string_view text) = 0;
  virtual TExtent textextent(std::string_view text) = 0;
  virtual void settextcolor(TColor color) = 0;
  // Selects a font and gives back the one that was selected.
  virtual TFont selectfont(TFont font) = 0;
  // The part of the page this paint covers: what is drawn outside it is never seen, so a
  // paint may skip whatever lies wholly outside.
  virtual TPageRect paintrect() const = 0;
  // The page reaches down to y, also where this paint drew less: a window's scroller sizes
  // its range from the page, not from the part painted.
  virtual void pageend(int y) { (void)y; }
  // The texts drawn from now on belong to `part`; a canvas that only draws ignores it.
  virtual void mark(const TPart& part) { (void)part; }
};
