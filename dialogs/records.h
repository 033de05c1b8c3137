#pragma once
// The transfer records, laid out as the dialogs' controls are created: an edit takes
// its text length in bytes (text, then zeros), a radio button one 16-bit check state.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "data/ion.h"

inline constexpr std::size_t namearraylength = namearraysize;  // as an ion's name and symbol
inline constexpr std::size_t numbertextlength = 6;             // 5 characters and the terminator

using namearray = char[namearraylength];

struct ionchoice {
  uint16_t choice[2];  // radio 101 "&Cation", radio 102 "&Anion": 1 checked, 0 not
};

struct ionrecord {
  namearray name;                 // edit 101
  namearray symbol;               // edit 102
  char charge[numbertextlength];  // edit 103
};

struct namerecord {
  namearray firstname;  // edit 101
  namearray lastname;   // edit 102
};

struct changerecord {
  char number[numbertextlength];  // edit 101
  uint16_t choice[2];             // radio 105 "&Cation", radio 106 "&Anion"
};

struct numberrecord {
  char number[numbertextlength];  // edit 101
};

// EXPORTDLG's radio group: 101 Moodle XML, 102 GIFT, 103 QTI, 104 CSV; 1 checked, 0 not.
struct exportchoice {
  uint16_t choice[4];
};

static_assert(sizeof(ionchoice) == 4);
static_assert(sizeof(exportchoice) == 8);
static_assert(sizeof(ionrecord) == 48);
static_assert(sizeof(namerecord) == 42);
static_assert(sizeof(changerecord) == 10);
static_assert(sizeof(numberrecord) == 6);

// The text of a field: up to its first zero byte (or the whole field if it has none).
template <std::size_t N>
std::string fieldtext(const char (&field)[N]) {
  const char* end = std::find(field, field + N, '\0');
  return std::string(field, end);
}

// Puts `text` in a field, cut to N - 1 bytes, and zeros after it.
template <std::size_t N>
void setfield(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}
