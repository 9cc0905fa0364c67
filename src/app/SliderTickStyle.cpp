/*
 * Draws horizontal sliders in two passes: the base style paints the groove and handle, then the
 * tick marks are added as plain lines in the palette's text colour. Other controls, vertical
 * sliders and sliders without a positive tick interval go to the base style unchanged.
 */
#include "app/SliderTickStyle.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include "app/ApplicationStyle.h"

namespace hexwright {

namespace {

class CSliderTickStyle final : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_Slider || slider == nullptr || slider->orientation != Qt::Horizontal ||
            (slider->subControls & SC_SliderTickmarks) == 0 || slider->tickInterval <= 0) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The option is const, so a copy loses the tick flag; the original still serves for
        // placing the ticks.
        QStyleOptionSlider rest(*slider);
        rest.subControls &= ~SC_SliderTickmarks;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        DrawTicks(*slider, painter, widget);
    }

private:
    void DrawTicks(const QStyleOptionSlider& slider, QPainter* painter,
                   const QWidget* widget) const {
        const QRect handle = subControlRect(CC_Slider, &slider, SC_SliderHandle, widget);
        const int length = pixelMetric(PM_SliderLength, &slider, widget);
        const int room = pixelMetric(PM_SliderSpaceAvailable, &slider, widget);
        const int top = slider.tickPosition & QSlider::TicksAbove ? slider.rect.top() : 0;
        const int bottom = slider.rect.bottom();
        const QPalette::ColorGroup group =
            slider.state & State_Enabled ? QPalette::Active : QPalette::Disabled;
        painter->save();
        painter->setPen(slider.palette.color(group, QPalette::WindowText));
        for (int value = slider.minimum; value <= slider.maximum; value += slider.tickInterval) {
            // The handle's centre starts half a handle in from the left. With length 20, room 100
            // and a range of 0 to 10, value 5 lands at 10 + 50 = 60.
            const int x = slider.rect.left() + length / 2 +
                          sliderPositionFromValue(slider.minimum, slider.maximum, value, room,
                                                  slider.upsideDown);
            if (slider.tickPosition & QSlider::TicksBelow)
                painter->drawLine(x, handle.bottom() + 2, x, bottom);
            if (slider.tickPosition & QSlider::TicksAbove)
                painter->drawLine(x, top, x, handle.top() - 2);
            // Stops before the step would pass the maximum, so value cannot overflow near the top
            // of int. From 0 to 10 by 4, the ticks are 0, 4 and 8.
            if (slider.maximum - value < slider.tickInterval)
                break;
        }
        painter->restore();
    }
};

}  // namespace

QStyle* SliderTickStyle() {
    return ApplicationStyle<CSliderTickStyle>();
}

}  // namespace hexwright
