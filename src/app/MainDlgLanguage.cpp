/*
 * Switches the window's language while the program runs. A choice in the menu is stored in the
 * profile and applied, and the resulting LanguageChange event brings control back to Retranslate.
 * That renews the texts of the menu, controls and pages in place, but deletes the side windows and
 * makes the visible ones again. The world and a running build carry on untouched.
 */
#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "app/ConfigTabCtrl.h"
#include "app/ControlTips.h"
#include "app/DialogControls.h"
#include "app/Languages.h"
#include "app/MainDlg.h"
#include "app/ModelTexts.h"
#include "app/SetupDlg.h"
#include "app/StatisticsDlg.h"

namespace hexwright {

void CMainDlg::CreateLanguageMenu(QMenu& view) {
    view.addSeparator();
    languageMenu_ = view.addMenu(tr("Lan&guage"));
    languageMenu_->setObjectName(QStringLiteral("language"));
    // An action group is exclusive by default, so checking one language unchecks the last.
    auto* group = new QActionGroup(languageMenu_);
    const QString chosen = ProfileLanguage();
    const auto add = [&](const QString& name, const QString& code) {
        QAction* action = languageMenu_->addAction(name);
        action->setCheckable(true);
        action->setChecked(code == chosen);
        action->setData(code);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, code] { OnLanguageChosen(code); });
    };
    // Named in itself, so that it is found whatever the window speaks now.
    add(tr("System language"), QString());
    languageMenu_->addSeparator();
    for (const Language& language : Languages())
        add(QString::fromUtf8(language.nativeName), QString::fromLatin1(language.code));
}

void CMainDlg::OnLanguageChosen(const QString& code) {
    WriteProfileLanguage(code);
    ApplyLanguage(code);
}

void CMainDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(event);
}

void CMainDlg::Retranslate() {
    // The event can arrive before the controls exist; there is nothing to translate then.
    if (tabs_ == nullptr)
        return;
    // Holds back painting until the end, so that half-translated states are not drawn. A return
    // added below this line must switch updates on again.
    setUpdatesEnabled(false);
    for (QAction* action : menuBar_->findChildren<QAction*>()) {
        // Translation starts from the stored source text, not from the words on screen. Actions
        // without one, such as the language names, are left alone here.
        const QByteArray source = action->property(kSourceTextProperty).toByteArray();
        if (!source.isEmpty())
            action->setText(TemplateText(source.constData()));
    }
    languageMenu_->setTitle(tr("Lan&guage"));
    // Relies on CreateLanguageMenu adding the system entry first.
    languageMenu_->actions().constFirst()->setText(tr("System language"));
    const auto items = MainDialogTemplate();
    for (size_t i = 0; i < items.size(); ++i) {
        // Item i and control i belong together, so templateControls_ must keep the template's
        // order and length.
        RetranslateDialogControl(templateControls_[i], items[i], units_);
        const QString tip = ControlToolTip(ControlPage::MainDialog, items[i].id);
        if (!tip.isEmpty())
            templateControls_[i]->setToolTip(tip);
    }
    tabs_->Retranslate();
    for (CTabPage* page : tabs_->Pages()) {
        for (QComboBox* list : page->Lists())
            list->setToolTip(ControlToolTip(page->Page(), list->objectName().toInt()));
    }
    binder_.Refresh(true);
    for (QComboBox* combo : findChildren<QComboBox*>())
        WidenComboToItems(*combo);
    // The side windows are built anew in the new language, where they were,
    // and show the world, or the build under way, once.
    std::vector<CPlacedWindow*> rebuilt;
    const auto rebuild = [&](auto*& window, void (CMainDlg::*make)()) {
        if (window == nullptr)
            return;
        // Visibility and placement are read before the delete. A hidden window is only dropped and
        // is made again when next asked for.
        const bool shown = window->isVisible();
        const QByteArray placement = window->Placement();
        delete window;
        window = nullptr;
        if (shown) {
            (this->*make)();
            window->RestorePlacement(placement);
            rebuilt.push_back(window);
        }
    };
    rebuild(statisticsDlg_, &CMainDlg::MakeStatisticsWindow);
    rebuild(setupDlg_, &CMainDlg::MakeSetupWindow);
    if (runner_.IsRunning())
        ShowBuildUnderWay();
    else
        ShowWorldStatistics();
    // Shown only now, when the new windows have been filled.
    for (CPlacedWindow* window : rebuilt)
        ShowPlacedWindow(*window, false);
    setUpdatesEnabled(true);
}

}  // namespace hexwright
