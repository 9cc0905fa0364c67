#include "app/Languages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "app/Profile.h"

namespace hexwright {

namespace {

constexpr Language kLanguages[] = {
    {"en", "English"},  {"de", "Deutsch"},     {"fr", "Français"}, {"es", "Español"},
    {"it", "Italiano"}, {"nl", "Nederlands"},  {"pl", "Polski"},   {"pt_BR", "Português (Brasil)"},
    {"ja", "日本語"},   {"zh_CN", "简体中文"},
};

// The profile value, beside the settings text and apart from it: a settings
// file never carries the language.
const QString kLanguageValue = QStringLiteral("language");

// The window's own catalogue and Qt's; both live as long as the application
// and are replaced, not added to, on each change.
QTranslator& Translator(const char* name) {
    auto* translator = qApp->findChild<QTranslator*>(QLatin1String(name));
    if (translator == nullptr) {
        translator = new QTranslator(qApp);
        translator->setObjectName(QLatin1String(name));
    }
    return *translator;
}

bool IsLanguage(const QString& code) {
    for (const Language& language : kLanguages) {
        if (code == QLatin1String(language.code))
            return true;
    }
    return false;
}

}  // namespace

std::span<const Language> Languages() {
    return kLanguages;
}

QString MatchLanguage(const QStringList& uiLanguages) {
    for (QString tag : uiLanguages) {
        tag.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = tag.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("zh")) {
            // Only the simplified script is translated.
            const bool traditional =
                tag.contains(QLatin1String("Hant")) || tag.endsWith(QLatin1String("_TW")) ||
                tag.endsWith(QLatin1String("_HK")) || tag.endsWith(QLatin1String("_MO"));
            if (!traditional)
                return QStringLiteral("zh_CN");
            continue;
        }
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        if (IsLanguage(language))
            return language;
    }
    return QStringLiteral("en");
}

QString ProfileLanguage() {
    return ReadProfileValue(kLanguageValue, QString());
}

void WriteProfileLanguage(const QString& code) {
    WriteProfileValue(kLanguageValue, code);
}

QString ApplyLanguage(const QString& code) {
    const QString spoken = code.isEmpty() ? MatchLanguage(QLocale::system().uiLanguages()) : code;
    QTranslator& own = Translator("hexwrightTranslator");
    QTranslator& qt = Translator("qtTranslator");
    QCoreApplication::removeTranslator(&own);
    QCoreApplication::removeTranslator(&qt);
    // English needs its catalogue too, for the plural forms of its texts.
    if (own.load(QStringLiteral(":/i18n/hexwright_%1.qm").arg(spoken)))
        QCoreApplication::installTranslator(&own);
    if (qt.load(QStringLiteral("qtbase_%1").arg(spoken),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt);
    }
    QLocale::setDefault(spoken == QLatin1String("pseudo") ? QLocale(QLocale::English)
                                                          : QLocale(spoken));
    return spoken;
}

}  // namespace hexwright
