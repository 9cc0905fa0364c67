/*
 * Wraps the desktop's style and changes one hint, passing the others on.
 */
#include "app/ComboListStyle.h"

#include <QProxyStyle>

#include "app/ApplicationStyle.h"

namespace hexwright {

namespace {

class CComboListStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // With 0, Qt drops the list below the control and respects maxVisibleItems, which it
        // otherwise ignores.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

QStyle* ComboListStyle() {
    return ApplicationStyle<CComboListStyle>();
}

}  // namespace hexwright
