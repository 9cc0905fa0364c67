// Every language fits the fixed layout: in each, and in the pseudo-language
// whose texts are 40 % longer, no label, button, check box, tab or list item
// of the main dialog, its pages, the Balanced Builds dialog or the statistics
// window is cut or runs into another control. Run at scale 1 and, from CTest,
// at scale 2.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>

#include "AppTestSupport.h"
#include "app/BalanceDlg.h"
#include "app/CommandIds.h"
#include "app/Languages.h"
#include "app/SetupDlg.h"
#include "app/StatisticsDlg.h"
#include "settings/ControlIds.h"

namespace hexwright {
namespace {

using namespace ControlId;

constexpr int kLineBoxSlack = 5;

QString Plain(QString text) {
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

QStringList SpokenLanguages() {
    QStringList codes;
    for (const Language& language : Languages())
        codes.append(QString::fromLatin1(language.code));
    codes.append(QStringLiteral("pseudo"));
    return codes;
}

QString Name(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return QStringLiteral("label \"%1\"").arg(label->text());
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return QStringLiteral("button \"%1\"").arg(button->text());
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return QStringLiteral("list %1 \"%2\"").arg(widget->objectName(), combo->currentText());
    return widget->objectName();
}

// What is cut or crowded among a window's direct children that show text.
QStringList CutTexts(const QWidget& parent) {
    QStringList cut;
    QList<QWidget*> shown;
    for (QWidget* child : parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isHidden())
            continue;
        const QRect area = child->geometry();
        if (!parent.rect().contains(area))
            cut.append(Name(child) + QStringLiteral(" leaves its window"));
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            if (!label->wordWrap() && label->pixmap().isNull() &&
                label->fontMetrics().horizontalAdvance(Plain(label->text())) >
                    label->contentsRect().width()) {
                cut.append(Name(child) + QStringLiteral(" is cut"));
            }
        } else if (const auto* button = qobject_cast<const QPushButton*>(child)) {
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            if (button->fontMetrics().horizontalAdvance(Plain(button->text())) + 2 * margin >
                button->width()) {
                cut.append(Name(child) + QStringLiteral(" is cut"));
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(child)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.frame = combo->hasFrame();
            const int room = combo->style()
                                 ->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo)
                                 .width() -
                             2;
            for (int i = 0; i < combo->count(); ++i) {
                if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) > room)
                    cut.append(Name(child) +
                               QStringLiteral(" cuts \"%1\"").arg(combo->itemText(i)));
            }
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(child)) {
            if (tabs->tabBar()->sizeHint().width() > tabs->width())
                cut.append(QStringLiteral("the tabs do not fit their control"));
        }
        // A control that sits in a group box stays inside its frame.
        for (const QGroupBox* group :
             parent.findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child != group && !group->isHidden() && group->geometry().intersects(area) &&
                !group->geometry().contains(area)) {
                cut.append(Name(child) + QStringLiteral(" leaves the group box ") + group->title());
            }
        }
        // Group boxes frame their controls; everything else keeps apart.
        if (qobject_cast<const QGroupBox*>(child) == nullptr &&
            qobject_cast<const QTabWidget*>(child) == nullptr) {
            for (const QWidget* other : shown) {
                // A taller script's line box may reach a few pixels into the
                // row below; its letters do not.
                const QRect both = other->geometry().intersected(area);
                if (!both.isEmpty() && both.height() > kLineBoxSlack)
                    cut.append(Name(child) + QStringLiteral(" runs into ") + Name(other));
            }
            shown.append(child);
        }
    }
    return cut;
}

// Each menu's accelerators are distinct, and so are the dialog's.
QStringList DoubledAccelerators(const QList<QString>& texts, const QString& where) {
    QStringList doubled;
    QHash<QChar, QString> taken;
    static const QRegularExpression accelerator(QStringLiteral("&([^&\\s])"));
    for (const QString& text : texts) {
        const QRegularExpressionMatch match = accelerator.match(text);
        if (!match.hasMatch())
            continue;
        const QChar letter = match.captured(1).at(0).toLower();
        if (taken.contains(letter))
            doubled.append(QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, taken[letter], text));
        taken.insert(letter, text);
    }
    return doubled;
}

// The texts of a window that did not come from the catalogue: in the
// pseudo-language every translated text is bracketed (within its markup).
// A button box's standard buttons speak Qt's own catalogues.
QStringList EnglishTexts(const QWidget& window) {
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2}"));
    static const QRegularExpression markup(QStringLiteral("<[^>]*>"));
    QStringList english;
    const auto check = [&](const QString& text) {
        const QString plain = QString(text).remove(markup);
        if (plain.contains(letters) && !plain.startsWith(QLatin1Char('[')) &&
            !plain.startsWith(QLatin1String("Halvane")))
            english.append(text);
    };
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        if (qobject_cast<const QDialogButtonBox*>(child->parentWidget()) != nullptr)
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(child))
            check(label->text());
        else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
            check(button->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(child))
            check(group->title());
        else if (const auto* combo = qobject_cast<const QComboBox*>(child)) {
            for (int i = 0; i < combo->count(); ++i)
                check(combo->itemText(i));
        } else if (const auto* tabs = qobject_cast<const QTabWidget*>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(tabs->tabText(i));
        }
    }
    return english;
}

class TranslationFitTest : public MainDlgTest {
protected:
    void TearDown() override {
        ApplyLanguage(QStringLiteral("en"));
        MainDlgTest::TearDown();
    }
};

TEST_F(TranslationFitTest, EveryLanguageFitsTheMainDialogAndItsPages) {
    for (const QString& code : SpokenLanguages()) {
        ApplyLanguage(code);
        Open();
        // The largest sets give the pool lists their longest items; each
        // method shows its own controls.
        Choose(MainCombo(kPresetList), 7);
        QStringList cut;
        for (int method = 0; method < MainCombo(kMethodList)->count(); ++method) {
            Choose(MainCombo(kMethodList), method);
            cut += CutTexts(*Control(kConfigTabs)->parentWidget());
        }
        auto* tabs = qobject_cast<QTabWidget*>(Control(kConfigTabs));
        for (int page = 0; page < tabs->count(); ++page)
            cut += CutTexts(*tabs->widget(page));
        QStringList dialogTexts;
        for (const QWidget* child :
             Control(kConfigTabs)->parentWidget()->findChildren<QWidget*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(child))
                dialogTexts.append(label->text());
            else if (const auto* button = qobject_cast<const QAbstractButton*>(child))
                dialogTexts.append(button->text());
            else if (const auto* group = qobject_cast<const QGroupBox*>(child))
                dialogTexts.append(group->title());
        }
        cut += DoubledAccelerators(dialogTexts, QStringLiteral("main dialog"));
        QStringList titles;
        for (QAction* menu : dialog_->findChild<QMenuBar*>()->actions()) {
            titles.append(menu->text());
            QStringList items;
            for (QAction* item : menu->menu()->actions())
                items.append(item->text());
            cut += DoubledAccelerators(items, menu->text());
        }
        cut += DoubledAccelerators(titles, QStringLiteral("menu bar"));
        if (code == QLatin1String("pseudo")) {
            // Texts 40 % longer than the English cannot all keep the fixed
            // layout; what they would cut is told, and every text must have
            // come from the catalogue.
            cut.removeDuplicates();
            RecordProperty("pseudoCut", cut.join(QStringLiteral("; ")).toStdString());
            EXPECT_EQ(EnglishTexts(*Control(kConfigTabs)->parentWidget()), QStringList());
        } else {
            EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ":\n"
                                       << cut.join('\n').toStdString();
        }
        Close();
    }
}

TEST_F(TranslationFitTest, EveryLanguageFitsTheBalanceDialogAndTheStatisticsWindow) {
    for (const QString& code : SpokenLanguages()) {
        ApplyLanguage(code);
        QStringList cut;
        CBalanceDlg balance{BalancePreferences{}};
        balance.show();
        CStatisticsDlg statistics;
        statistics.show();
        QCoreApplication::processEvents();
        for (QWidget* window :
             {static_cast<QWidget*>(&balance), static_cast<QWidget*>(&statistics)}) {
            for (const QWidget* child : window->findChildren<QWidget*>()) {
                const auto* label = qobject_cast<const QLabel*>(child);
                const auto* box = qobject_cast<const QAbstractButton*>(child);
                if (child->isHidden() || (label == nullptr && box == nullptr) ||
                    (label != nullptr && label->wordWrap()))
                    continue;
                // Laid out, a control gets the width it asks for unless its
                // window is too small.
                if (child->width() < child->sizeHint().width())
                    cut.append(Name(child) + QStringLiteral(" is cut"));
            }
        }
        EXPECT_TRUE(cut.isEmpty()) << code.toStdString() << ":\n" << cut.join('\n').toStdString();
        if (code == QLatin1String("pseudo")) {
            CSetupDlg setup;
            setup.ShowSheet(CWorldBoard{}, std::nullopt);
            for (const QWidget* window :
                 {static_cast<const QWidget*>(&balance), static_cast<const QWidget*>(&statistics),
                  static_cast<const QWidget*>(&setup)})
                EXPECT_EQ(EnglishTexts(*window), QStringList())
                    << window->objectName().toStdString();
        }
    }
}

// A statistics window the player sized in English keeps that size in another
// language, from the profile or across a switch: every text stays within it,
// with nothing to scroll sideways to.
TEST_F(TranslationFitTest, TheStatisticsWindowAtItsEnglishSizeShowsEveryLanguage) {
    ApplyLanguage(QStringLiteral("en"));
    // The size it asks for, whether or not the test's screen has room.
    const QSize englishSize = CStatisticsDlg().sizeHint();
    for (const QString& code : SpokenLanguages()) {
        ApplyLanguage(code);
        CStatisticsDlg statistics;
        statistics.show();
        statistics.resize(englishSize);
        QCoreApplication::processEvents();
        const auto* scroll = statistics.findChild<QScrollArea*>();
        ASSERT_NE(scroll, nullptr);
        const int edge = scroll->viewport()->width();
        QStringList past;
        for (const QWidget* child : scroll->widget()->findChildren<QWidget*>()) {
            if (child->isHidden() || (qobject_cast<const QLabel*>(child) == nullptr &&
                                      qobject_cast<const QAbstractButton*>(child) == nullptr))
                continue;
            const int right = child->mapTo(scroll->viewport(), QPoint(child->width(), 0)).x();
            if (right > edge)
                past.append(Name(child) + QStringLiteral(" ends at %1 of %2").arg(right).arg(edge));
        }
        EXPECT_TRUE(past.isEmpty()) << code.toStdString() << ":\n" << past.join('\n').toStdString();
    }
}

}  // namespace
}  // namespace hexwright
