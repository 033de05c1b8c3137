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
  Tion(std::string aname, std::string asymbol, int16_t acharge);
  static PObject load(TStream& s);
  static void store(const TObject& obj, TStream& s);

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

// What makes a stored ion unfit for a list, worded for a file's load report ("" when it
// is fit).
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
