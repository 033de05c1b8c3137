#pragma once
// The catalogue of the texts a user reads. A text is marked where it is written, whole: one
// sentence for each case, its changing parts as %1 to %9 filled in by fill(), a count as %n
// with its plural forms. lupdate reads the two markers
// (-tr-function-alias translate+=ktr,QT_TRANSLATE_NOOP+=KTR_NOOP): ktr() translates where
// it is called; KTR_NOOP marks a table's text, which the platform translates where it shows
// it. Start-up chooses the catalogue; with none, every text is its English source, byte for
// byte.

#include <initializer_list>
#include <string>
#include <string_view>

#define KTR_NOOP(context, source) source

class TCatalogue {
 public:
  virtual ~TCatalogue() = default;
  // `source`'s translation in UTF-8 (for `n` >= 0 the plural form for n, "%n" left in it),
  // or "" when the catalogue has none.
  virtual std::string translation(const char* context, const char* source, const char* comment,
                                  int n) const = 0;
};

// The catalogue every later ktr() reads; nullptr, the default, keeps the English texts. Set
// once at start, before any text is made; the catalogue outlives its use.
void usecatalogue(const TCatalogue* catalogue);

// `source` translated, or `source` itself when the catalogue has no translation of it; with
// `n` >= 0 each "%n" in it becomes n.
std::string ktr(const char* context, const char* source, const char* comment = nullptr,
                int n = -1);

// `text` with each %1 to %9 replaced by its argument, in one pass: what an argument holds
// (a "%2" in an ion's name) is never replaced in its turn. A % with no argument of that
// number, and "%%", stay as they are.
std::string fill(std::string_view text, std::initializer_list<std::string_view> args);
