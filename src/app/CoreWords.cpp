#include "app/CoreWords.h"

#include <QCoreApplication>

namespace hexwright {

const WordLookup& WindowWords() {
    static const WordLookup lookup = [](const char* english) {
        return QCoreApplication::translate("CriterionWords", english).toStdString();
    };
    return lookup;
}

QString RefusalWords(const std::string& refusal, const std::optional<PoolShortage>& shortage) {
    if (!shortage)
        return QString::fromStdString(refusal);
    return QCoreApplication::translate("PoolShortage", shortage->words, nullptr, shortage->count);
}

}  // namespace hexwright
