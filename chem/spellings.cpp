#include "chem/spellings.h"

#include <array>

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

void replaceall(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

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
