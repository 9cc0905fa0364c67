#include "app/CoreWords.h"

#include <QCoreApplication>

namespace hexwright {

const WordLookup& WindowWords() {
    static const WordLookup lookup = [](const char* english) {
        return QCoreApplication::translate("CriterionWords", english).toStdString();
    };
    return lookup;
}

}  // namespace hexwright
