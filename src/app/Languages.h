#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace hexwright {

// A language the window speaks: its catalogue's code ("de", "pt_BR") and its
// name in itself, as the language menu lists it.
struct Language {
    const char* code;
    const char* nativeName;
};

// English first, then the translations, in the order the menu lists them.
std::span<const Language> Languages();

// The code of the first of the user's languages ("de-DE", "pt-BR", "zh-Hans-CN",
// as QLocale::uiLanguages gives them) that the window speaks, else "en".
QString MatchLanguage(const QStringList& uiLanguages);

// The language chosen in the profile: a code, or empty for the system's.
QString ProfileLanguage();
void WriteProfileLanguage(const QString& code);

// Speaks `code` from now on (empty for the system's language): the window's
// catalogue, Qt's own for its standard dialogs and buttons, and the locale
// numbers are written in. Widgets hear of it through QEvent::LanguageChange.
// Returns the code now spoken.
QString ApplyLanguage(const QString& code);

}  // namespace hexwright
