/*
 * Composes a compound's name by the rule of one of four languages, and holds the Windows-1252
 * letter rules this rests on. A language code is cut to its base and mapped to a rule; composename
 * then picks the order and the joint, asking elides and hyphenates. The compound index asks the
 * same two when it takes names apart, so a change to either must suit both directions.
 */
#include "chem/naming.h"

#include <algorithm>

#include "data/codepage.h"

namespace {

std::string_view uptozero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

bool isvowel(unsigned char c) {
  switch (lower1252(c)) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case 'y':  // yttrium, ytterbium
    case 'h':  // taken as mute: hydrogène, holmium
    case 0x9C:  // œ
      return true;
    default:
      break;
  }
  // Lowering first lets one set of ranges serve both cases: É (0xC9) becomes 0xE9. The gaps leave
  // out ç, ð, ñ, ÷ and þ.
  const unsigned char l = lower1252(c);
  // à to æ, è to ï, ò to ö, ø to ü, ý, ÿ: every accented vowel of Windows-1252.
  return (l >= 0xE0 && l <= 0xE6) || (l >= 0xE8 && l <= 0xEF) || (l >= 0xF2 && l <= 0xF6) ||
         (l >= 0xF8 && l <= 0xFD) || l == 0xFF;
}

}  // namespace

namespace {
// "es_MX.UTF-8" gives "es"; a code with none of these marks is kept whole. Letter case counts, so
// "ES" is not "es".
std::string_view languagebase(std::string_view code) {
  return code.substr(0, code.find_first_of("_-.@"));
}
}  // namespace

// Must be kept in step with namelanguage: "it" is false here, yet gets the English rule there.
bool namedlanguage(std::string_view code) {
  const std::string_view base = languagebase(code);
  return base.empty() || base == "en" || base == "es" || base == "fr" || base == "de";
}

TNameLanguage namelanguage(std::string_view code) {
  const std::string_view base = languagebase(code);
  if (base == "es") return TNameLanguage::spanish;
  if (base == "fr") return TNameLanguage::french;
  if (base == "de") return TNameLanguage::german;
  return TNameLanguage::english;
}

bool elides(std::string_view word) {
  return !word.empty() && isvowel(static_cast<unsigned char>(word.front()));
}

bool hyphenates(std::string_view cation) {
  return cation.ends_with(')');
}

std::string composename(std::string_view cation, std::string_view anion,
                        TNameLanguage language) {
  cation = uptozero(cation);
  anion = uptozero(anion);
  std::string name;
  // Just a starting capacity; a longer name still fits.
  name.reserve(maxlanguagename);
  switch (language) {
    case TNameLanguage::english:
      name += cation;
      name += ' ';
      name += anion;
      break;
    case TNameLanguage::spanish:
      name += anion;
      name += " de ";
      name += cation;
      break;
    case TNameLanguage::french:
      name += anion;
      name += elides(cation) ? " d'" : " de ";
      name += cation;
      break;
    case TNameLanguage::german:
      // One word: the anion's capital (a German noun's) goes, a Roman numeral keeps its own.
      name += cation;
      if (hyphenates(cation)) name += '-';
      // front() must not be called on an empty name.
      if (!anion.empty()) {
        name += static_cast<char>(lower1252(static_cast<unsigned char>(anion.front())));
        name += anion.substr(1);
      }
      break;
  }
  return name;
}

unsigned char lower1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // 0xD7 is the multiplication sign, not a letter; adding 32 would turn it into the division sign.
  // ß (0xDF) is already small.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
      return static_cast<unsigned char>(c + 16);
    case 0x9F:  // Y diaeresis
      return 0xFF;
    default:
      return c;
  }
}

// Expects folded text: an accented capital passes through unchanged. The result can be longer than
// the input, as "ß" becomes two letters.
std::string withoutaccents(std::string_view folded) {
  std::string out;
  out.reserve(folded.size());
  for (char ch : folded) {
    // char may be signed, which would make the accented letters negative and break the range
    // tests.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c < 0x80) {
      out += ch;
    } else if (c >= 0xE0 && c <= 0xE5) {
      out += 'a';
    } else if (c == 0xE6) {
      out += "ae";
    } else if (c == 0xE7) {
      out += 'c';
    } else if (c >= 0xE8 && c <= 0xEB) {
      out += 'e';
    } else if (c >= 0xEC && c <= 0xEF) {
      out += 'i';
    } else if (c == 0xF1) {
      out += 'n';
    } else if ((c >= 0xF2 && c <= 0xF6) || c == 0xF8) {
      out += 'o';
    } else if (c >= 0xF9 && c <= 0xFC) {
      out += 'u';
    } else if (c == 0xFD || c == 0xFF) {
      out += 'y';
    } else if (c == 0xDF) {
      out += "ss";
    } else if (c == 0x9C) {
      out += "oe";
    } else if (c == 0x9A) {
      out += 's';
    } else if (c == 0x9E) {
      out += 'z';
    } else {
      out += ch;
    }
  }
  return out;
}

