#include "app/CoreWords.h"

#include <QCoreApplication>

namespace hexwright {

const WordLookup& WindowWords() {
    static const WordLookup lookup = [](const char* english) {
        const QString spoken = QCoreApplication::translate("CriterionWords", english);
        // The setup sheet's title names the board's size by the settings'
        // own list text.
        if (spoken != QString::fromUtf8(english))
            return spoken.toStdString();
        return QCoreApplication::translate("Settings", english).toStdString();
    };
    return lookup;
}

QString RefusalWords(const PoolShortage& shortage) {
    return QCoreApplication::translate("PoolShortage", shortage.words, nullptr, shortage.count);
}

}  // namespace hexwright
