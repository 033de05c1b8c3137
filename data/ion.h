#pragma once
// An ion and a used cation/anion pair.

#include <cstdint>
#include <string>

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

// What makes an ion unfit for a list, as the Add command would judge it ("" when it is fit):
// a name or symbol empty or over 20 characters, a charge outside 1 to 6.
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
