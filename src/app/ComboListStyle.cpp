/*
 * Answers one style hint itself, whether a combo box pops its list up over the control, and leaves
 * the others to the proxied style.
 */
#include "app/ComboListStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>

namespace hexwright {

namespace {

class CComboListStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* ComboListStyle() {
    // One instance for the application, which owns it.
    static QPointer<QStyle> style;
    // The pointer turns null once the application has deleted the style, so a dangling one is not
    // returned.
    if (style.isNull()) {
        style = new CComboListStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace hexwright
