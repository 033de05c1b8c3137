#pragma once
// Text at the program's edges: the data and the screen hold Windows-1252 bytes, the command
// line, terminals and today's toolkits UTF-8.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The Windows-1252 form of UTF-8 text, or nothing when the text is not valid UTF-8 or holds
// a character that Windows-1252 lacks; `bad` (when given) then gets that character as
// UTF-8, or the offending bytes of invalid input.
std::optional<std::string> utf8tocp1252(std::string_view utf8, std::string* bad = nullptr);

// Whether the bytes are well-formed UTF-8 (so a message may show them as they are).
bool isutf8(std::string_view bytes);

// The program's text for a UTF-8 text that the catalogue gives: its Windows-1252 form, with
// "?" for a character that has none.
std::string ansitext(std::string_view utf8);

// A message of the system (strerror's, in the desktop's language) as the program's text: its
// Windows-1252 form where the system speaks UTF-8, with "?" for a character it lacks; else
// its bytes as they are (an 8-bit code page of the system spells letters as Windows-1252
// does). An English message is ASCII and stays as it is.
std::string systemtext(std::string_view message);

// The UTF-8 form of Windows-1252 bytes. The five byte values that Windows-1252 leaves
// undefined (81, 8D, 8F, 90, 9D) become U+FFFD, the replacement character.
std::string cp1252toutf8(std::string_view cp1252);

// File names cross the same edge: the program holds a name as Windows-1252 text, the system
// names files in UTF-8. The path that names the file a name stands for on the system:
std::filesystem::path textpath(std::string_view cp1252);
// and a path as the program's text: its Windows-1252 form, or, for a name that has none
// (not UTF-8, or characters Windows-1252 lacks), its bytes as they are.
std::string pathtext(const std::filesystem::path& path);
