#pragma once
// Windows-1252 at the Qt backend's edge: the program's text is Windows-1252 bytes, Qt's is
// Unicode.

#include <QString>
#include <optional>
#include <string>
#include <string_view>

QString toqt(std::string_view cp1252);
// The Windows-1252 form, or nothing when a character has none.
std::optional<std::string> fromqt(const QString& text);
// The same where a character may have none: such a text stays as Qt's UTF-8 (a message or
// a name from the system, which is shown as it came rather than lost).
std::string tocp1252(const QString& text);
