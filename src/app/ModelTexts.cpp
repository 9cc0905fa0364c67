/*
 * Turns the English words of the model and the dialog templates into the window's language as they
 * are needed. ModelText first looks up the whole text. When that finds nothing new and the text
 * has a value after its name, it looks up the name with a placeholder and puts the value in, its
 * numbers rewritten by LocalFigures. TemplateText is a plain lookup in a context of its own. A
 * text without a translation comes back in English, so a gap in the catalogue still leaves
 * something readable.
 */
#include "app/ModelTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

namespace hexwright {

namespace {

// Must stay equal to the context written in the table below, which has to be a literal there for
// Qt's extraction tool; with a different name the lookups would miss and return English.
constexpr const char* kContext = "Settings";

// The model's words, for the catalogue; the model itself holds them in
// settings/, which knows nothing of translation.
[[maybe_unused]] constexpr const char* kModelWords[] = {
    QT_TRANSLATE_NOOP("Settings", "Random Tiles"),
    QT_TRANSLATE_NOOP("Settings", "Dice Islands"),
    QT_TRANSLATE_NOOP("Settings", "Terrain Generator"),
    QT_TRANSLATE_NOOP("Settings", "Rivers"),
    QT_TRANSLATE_NOOP("Settings", "Slow"),
    QT_TRANSLATE_NOOP("Settings", "Medium"),
    QT_TRANSLATE_NOOP("Settings", "Fast"),
    QT_TRANSLATE_NOOP("Settings", "Instant"),
    QT_TRANSLATE_NOOP("Settings", "Any Combination"),
    QT_TRANSLATE_NOOP("Settings", "No Red Near Other Red"),
    QT_TRANSLATE_NOOP("Settings", "No Same or Red Adjacent"),
    QT_TRANSLATE_NOOP("Settings", "Initial Islands:"),
    QT_TRANSLATE_NOOP("Settings", "Remaining Islands:"),
    QT_TRANSLATE_NOOP("Settings", "Number of Islands:"),
    QT_TRANSLATE_NOOP("Settings", "Minimum Island Area:"),
    QT_TRANSLATE_NOOP("Settings", "Maximum World Size"),
    QT_TRANSLATE_NOOP("Settings", "Sea Tiles: %1"),
    QT_TRANSLATE_NOOP("Settings", "Land Tiles: %1"),
    QT_TRANSLATE_NOOP("Settings", "Hill Factor: %1"),
    QT_TRANSLATE_NOOP("Settings", "32 Hexes (Rectangle)"),
    QT_TRANSLATE_NOOP("Settings", "39 Hexes (Rectangle)"),
    QT_TRANSLATE_NOOP("Settings", "46 Hexes (Rectangle)"),
    QT_TRANSLATE_NOOP("Settings", "53 Hexes (Rectangle)"),
    QT_TRANSLATE_NOOP("Settings", "60 Hexes (Rectangle)"),
    QT_TRANSLATE_NOOP("Settings", "67 Hexes (Rectangle)"),
    QT_TRANSLATE_NOOP("Settings", "19 Hexes (Hexagon + Water)"),
    QT_TRANSLATE_NOOP("Settings", "30 Hexes (Hexagon + Water)"),
    QT_TRANSLATE_NOOP("Settings", "36 Hexes (Hexagon + Barbarians)"),
    QT_TRANSLATE_NOOP("Settings", "37 Hexes (Hexagon)"),
    QT_TRANSLATE_NOOP("Settings", "38 Hexes (Hexagon + Peninsula)"),
    QT_TRANSLATE_NOOP("Settings", "51 Hexes (Hexagon + Barbarians)"),
    QT_TRANSLATE_NOOP("Settings", "52 Hexes (Hexagon)"),
    QT_TRANSLATE_NOOP("Settings", "53 Hexes (Hexagon + Peninsula)"),
};

// Each figure of a label's value as the language writes numbers: "0.50" is
// "0,50" in German.
QString LocalFigures(const QString& value) {
    // Signs, slashes and words stay outside the match, so "12/30" gives two figures and keeps its
    // slash.
    static const QRegularExpression figure(QStringLiteral("\\d+(\\.\\d+)?"));
    const QLocale locale;
    QString out;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : figure.globalMatch(value)) {
        out += value.mid(done, match.capturedStart() - done);
        const QString number = match.captured();
        const qsizetype point = number.indexOf(QLatin1Char('.'));
        // A fraction keeps its number of decimals: "0.50" has 4 characters with the point at 1, so
        // 4 - 1 - 1 = 2 decimals are written and the last zero survives.
        out += point < 0 ? locale.toString(number.toLongLong())
                         : locale.toString(number.toDouble(), 'f', int(number.size() - point - 1));
        done = match.capturedEnd();
    }
    // Adds the text after the last figure; a value without figures comes back unchanged, since
    // done is still 0.
    return out + value.mid(done);
}

}  // namespace

QString ModelText(const std::string& text) {
    const QString source = QString::fromStdString(text);
    const QString translated = QCoreApplication::translate(kContext, text.c_str());
    // Qt returns the source itself when it has no entry, so a difference means a translation was
    // found. A heading that ends in a colon has no value to split off.
    if (translated != source || source.endsWith(QLatin1Char(':')))
        return translated;
    const qsizetype colon = source.indexOf(QLatin1String(": "));
    if (colon < 0)
        return translated;
    // "Sea Tiles: 12/30" has its colon at 9, so the key is "Sea Tiles: %1" and the value starts at
    // 11, "12/30".
    const QByteArray pattern = source.left(colon).toUtf8() + ": %1";
    return QCoreApplication::translate(kContext, pattern.constData())
        .arg(LocalFigures(source.mid(colon + 2)));
}

QString TemplateText(const char* text) {
    return QCoreApplication::translate("DialogTemplates", text);
}

}  // namespace hexwright
