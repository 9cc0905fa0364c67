#pragma once

#include <QApplication>
#include <QPointer>
#include <QStyle>

namespace hexwright {

// One instance of a style for the application, which owns it. An application
// that goes takes its style along; the next one gets a new one.
template <typename Style>
QStyle* ApplicationStyle() {
    static QPointer<QStyle> style;
    if (style.isNull()) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace hexwright
