#pragma once
// The language a folder's ion lists are written in (data/listlanguage.h) and the rule by
// which it names a compound: English "Sodium Chloride" (cation, blank, anion; British lists
// too), Spanish "cloruro de sodio" and French "chlorure de sodium", "oxyde d'aluminium"
// (anion, "de" or "d'", cation), German "Natriumchlorid", "Eisen(III)-sulfat" (one word,
// cation first). Formulas are the same in every language.
//
// Names are Windows-1252 text, as the lists hold them.

#include <cstddef>
#include <string>
#include <string_view>

enum class TNameLanguage { english, spanish, french, german };

// The lists of a folder with no kelvora.lng are US English.
inline constexpr TNameLanguage englishlists = TNameLanguage::english;

// The rule of a kelvora.lng code: "es", "fr" and "de" (with or without a region, "es_MX"),
// English for "", "en", "en_GB" and any code the program has no rule for.
TNameLanguage namelanguage(std::string_view code);
// Whether the program has names for `code`'s language: "", "en", "es", "fr" and "de", each
// with or without a region.
bool namedlanguage(std::string_view code);

// The longest compound name of two 20-character ion names in any language: " de " between.
inline constexpr std::size_t maxlanguagename = 44;

// The compound name of the two names by the language's rule; each name is taken up to a
// zero, as a list stores it.
std::string composename(std::string_view cation, std::string_view anion, TNameLanguage language);

// French writes "d'" for "de" before a vowel (accented ones too) or a mute h.
bool elides(std::string_view word);
// German puts a hyphen between a cation ending in a closing parenthesis (its Roman
// numeral) and the anion.
bool hyphenates(std::string_view cation);

// A Windows-1252 letter in lower case.
unsigned char lower1252(unsigned char c);
// A name folded to lower case (as chem/compounds.h's foldname) with its accents left out:
// "óxido" is "oxido", "ß" is "ss", "œ" is "oe". For a spelling that is right but for them.
std::string withoutaccents(std::string_view folded);

