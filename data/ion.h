#pragma once
// An ion and a used cation/anion pair.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/collection.h"

inline constexpr std::size_t namearraysize = 21;  // 20 characters and the terminator
inline constexpr uint16_t IonTypeId = 201;
inline constexpr std::size_t ionrecordsize = 46;  // type id and 44 bytes of fields
inline constexpr int16_t mincharge = 1;
inline constexpr int16_t maxcharge = 6;

class Tion : public TObject {
 public:
  // REQUIRES: aname and asymbol at most 20 bytes (checked where text enters).
  // The texts are copied once, as a file's fields give them.
  Tion(std::string_view aname, std::string_view asymbol, int16_t acharge);
  static PObject load(TStream& s);
  static void store(const TObject& obj, TStream& s);

  // Ions come from slots of their own (ion.cpp): reading full lists makes 32760 at once.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  std::string name;    // Windows-1252 bytes
  std::string symbol;  // Windows-1252 bytes
  int16_t charge;      // size only; the list gives the sign
};

extern const TStreamRec RIon;

// The one rule of what a list takes: a name and a symbol of 1 to 20 characters and a charge
// of 1 to 6. It judges each field; the dialogs, the files and the tool each word the
// verdict in their own way.
enum class TTextFault { none, empty, toolong };
enum class TChargeFault { none, unreasonable, belowone };  // unreadable counts as unreasonable
struct TIonCheck {
  TTextFault name = TTextFault::none;
  TTextFault symbol = TTextFault::none;
  TChargeFault charge = TChargeFault::none;
  bool fit() const {
    return name == TTextFault::none && symbol == TTextFault::none && charge == TChargeFault::none;
  }
};
TTextFault checkiontext(std::string_view text);
// `charge` is empty when the typed text was no number.
TChargeFault checkcharge(std::optional<int> charge);
TIonCheck checkion(std::string_view name, std::string_view symbol, std::optional<int> charge);

// The characters an ion's texts may hold, so that practice can take every answer as typed.
// A symbol: the letters A to Z and a to z, digits, parentheses and square brackets. A name:
// any Windows-1252 letter, digits, blanks, parentheses, hyphens and apostrophes.
bool issymbolchar(char c);
bool isnamechar(char c);
// A Windows-1252 letter: A to Z, a to z and the accented and other letters above 127.
bool isletter1252(char c);
// The first character of the text that the rule refuses, if any.
std::optional<char> badsymbolchar(std::string_view symbol);
std::optional<char> badnamechar(std::string_view name);
// A character as a warning names it: "é" in quotes, or "a blank", "a tab" ...
std::string charactername(char c);
// A blank as typed text holds one: a space, a tab or a no-break space.
bool isblankchar(char c);
// Blanks around a typed name or symbol are no part of it.
std::string_view trimiontext(std::string_view text);

// What makes a stored ion unfit for a list, worded for a file's load report ("" when it
// is fit). The characters are not judged: lists stored before the rule load as they are.
std::string ionflaw(const Tion& ion);

// Registers RCollection and then RIon, each unless it is registered already. The program
// calls it once at start (before RQuiz); tests may call it as often as they like.
void registerdatatypes();

class TChosen : public TObject {
 public:
  TChosen(int16_t acation, int16_t aanion) : cation(acation), anion(aanion) {}
  int16_t cation;  // index from 0
  int16_t anion;
};
