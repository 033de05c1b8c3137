/*
 * Converts between Qt strings and Windows-1252 bytes by way of UTF-8.
 */
#include "platform/qt/qttext.h"

#include "data/codepage.h"

QString toqt(std::string_view cp1252) {
  return QString::fromStdString(cp1252toutf8(cp1252));
}

std::optional<std::string> fromqt(const QString& text) {
  return utf8tocp1252(text.toUtf8().toStdString());
}

std::string tocp1252(const QString& text) {
  // One unmappable character makes the whole result UTF-8, never a mix.
  return fromqt(text).value_or(text.toStdString());
}
