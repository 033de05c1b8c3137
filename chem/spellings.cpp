#include "chem/spellings.h"

#include <array>

#include "data/text.h"

namespace {

// "sulph" first, so that "hydrogensulphate" and "bisulphite" meet the entries after it.
constexpr std::array<TSpelling, 11> table = {{
    {"sulph", "sulf"},
    {"aluminium", "aluminum"},
    {"caesium", "cesium"},
    {"ethanoate", "acetate"},
    {"hydrogencarbonate", "hydrogen carbonate"},
    {"hydrogensulfate", "hydrogen sulfate"},
    {"hydrogensulfite", "hydrogen sulfite"},
    // Also the one-word "dihydrogenphosphate".
    {"hydrogenphosphate", "hydrogen phosphate"},
    {"bicarbonate", "hydrogen carbonate", true},
    {"bisulfate", "hydrogen sulfate", true},
    {"bisulfite", "hydrogen sulfite", true},
}};

}  // namespace

std::span<const TSpelling> spellings() {
  return table;
}

std::string spellingkey(std::string_view folded, bool common) {
  std::string key(folded);
  for (const TSpelling& s : table)
    if (common || !s.common) replaceall(key, s.other, s.usual);
  return key;
}
