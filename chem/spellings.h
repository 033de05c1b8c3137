#pragma once
// The spellings of one ion name that chemistry teachers take as the same name: British and
// IUPAC beside US (aluminium, sulphate, ethanoate, hydrogencarbonate), and the common names
// that stand for a systematic one (bicarbonate for hydrogen carbonate). One table, read in
// both directions: a list may hold either form, and an answer may give either.

#include <span>
#include <string>
#include <string_view>

struct TSpelling {
  std::string_view other;  // as written in lower case: "sulph", "aluminium", "bicarbonate"
  std::string_view usual;  // what it stands for: "sulf", "aluminum", "hydrogen carbonate"
  bool common = false;     // a common name, not a spelling of the systematic one
};

// Every entry, spellings first, in the order they are applied.
std::span<const TSpelling> spellings();

// A folded name (chem/compounds.h's foldname) with every other spelling replaced by the
// usual one, so two spellings of one name give the same text. With `common`, common names
// are replaced by their systematic names too.
std::string spellingkey(std::string_view folded, bool common = false);
