#pragma once
// The catalogue's translations, read with Qt's QTranslator from the .qm files the build
// makes: kelvora_LANG.qm for the program's own texts, and Qt's qtbase_LANG.qm for the
// buttons and dialogs Qt draws itself. Plain C++ here, so that kelvora-tool, which has no
// window, reads the same files.

#include <string>

// Makes `language`'s translations the ones every ktr() reads: "" keeps the English texts.
// The files are looked for in `folder`, or, when it is empty, beside the program (its
// build tree's translations/, or the installed share/kelvora/translations/). "" when done;
// else what could not be read, in a sentence, and the texts stay English.
std::string usetranslations(const std::string& language, const std::string& folder = "");

// The language --lang CODE names among the catalogue's ("es_MX" is "es"; "en" and "C" are
// the English texts, ""); false when no shipped catalogue is that language.
bool cataloguelanguage(const std::string& code, std::string& language);
