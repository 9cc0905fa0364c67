#include "app/MainDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/BoardView.h"
#include "app/CommandIds.h"
#include "app/ConfigTabCtrl.h"
#include "app/ControlTips.h"
#include "app/DialogControls.h"
#include "app/DialogFont.h"
#include "app/DialogTemplates.h"
#include "app/MnemonicGroupBox.h"
#include "app/ModelTexts.h"
#include "app/Profile.h"
#include "app/StatisticsDlg.h"
#include "app/WorldCodeEdit.h"

namespace hexwright {

using namespace ControlId;

namespace {

// The layout rules of the board view, in pixels at 96 dpi: a 12 pixel margin
// right and below, and the configuration area above it.
constexpr int kBoardViewMargin = 12;
constexpr int kConfigurationHeight = 223;
// The least height the board view keeps when the window is made small.
constexpr int kMinimumBoardHeight = 120;

// How often a running build's steps are collected: below the Medium pause, so
// Slow and Medium show every step as it happens; at Fast a collection may
// carry several steps, of which the view paints the last.
constexpr int kBuildNewsIntervalMs = 10;

bool TakesFocus(ItemKind kind) {
    switch (kind) {
        case ItemKind::TabControl:
        case ItemKind::ComboBox:
        case ItemKind::Slider:
        case ItemKind::PushButton:
        case ItemKind::Edit:
            return true;
        case ItemKind::GroupBox:
        case ItemKind::Label:
        case ItemKind::BoardView:
            break;
    }
    return false;
}

bool IsSwallowedKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

// Alt+Left and Alt+Right are the history's: when there is no world to go to
// they do nothing, rather than reach the focused slider or tab bar.
bool IsHistoryKey(const QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->modifiers() == Qt::AltModifier &&
           (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
}

// Ctrl+Tab and Ctrl+Shift+Tab: the next and the previous configuration page.
// A list would take Ctrl+Tab's tab character as the start of an item's name.
int PageStep(const QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return 0;
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Tab && modifiers == Qt::ControlModifier)
        return 1;
    if ((key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Tab) &&
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        return -1;
    }
    return 0;
}

// The program's icon, in the sizes the window system picks from.
QIcon ApplicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/hexwright-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

}  // namespace

CMainDlg::CMainDlg(CUserDialogs& dialogs, QWidget* parent)
    : QDialog(parent),
      dialogs_(dialogs),
      units_(CDialogUnits::ForPrimaryScreen()),
      binder_(model_) {
    setWindowTitle(QStringLiteral("Hexwright"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(ApplicationIcon());
    setFont(DialogFont());
    CreateMenu();
    CreateControls();
    BindControls();
    resize(units_.X(kMainDialogWidthDlu),
           units_.Y(kMainDialogHeightDlu) + menuBar_->sizeHint().height());
    setMinimumSize(MinimumWindowSize());
    UpdateHistoryCommands();
    // Enter and Escape are swallowed before any control of this dialog sees
    // them, wherever the focus is; see eventFilter.
    qApp->installEventFilter(this);
    client_->installEventFilter(this);
    buildNewsTimer_.setInterval(kBuildNewsIntervalMs);
    connect(&buildNewsTimer_, &QTimer::timeout, this, &CMainDlg::CollectBuildNews);
}

CMainDlg::~CMainDlg() {
    runner_.Stop();
    WriteProfileSettingsText(QString::fromStdString(model_.BuildSettingsText()));
    SaveBalancePreferences();
}

void CMainDlg::CreateMenu() {
    menuBar_ = new QMenuBar(this);
    const std::pair<int, void (CMainDlg::*)()> handlers[] = {
        {kLoadWorldCodeCommand, &CMainDlg::OnLoadWorldCode},
        {kSaveWorldCodeCommand, &CMainDlg::OnSaveWorldCode},
        {kSaveWorldImageCommand, &CMainDlg::OnSaveWorldImage},
        {kPrintWorldImageCommand, &CMainDlg::OnPrintWorldImage},
        {kCopyShareLinkCommand, &CMainDlg::OnCopyShareLink},
        {kLoadSettingsCommand, &CMainDlg::OnLoadSettings},
        {kSaveSettingsCommand, &CMainDlg::OnSaveSettings},
        {kResetSettingsCommand, &CMainDlg::OnResetSettings},
        {kExitCommand, &CMainDlg::accept},
        {kToggleConfigurationCommand, &CMainDlg::ToggleConfiguration},
        {kBuildWorldCommand, &CMainDlg::BuildWorld},
        {kAboutCommand, &CMainDlg::OnAbout},
        {kBalancedBuildsCommand, &CMainDlg::OnBalancedBuilds},
        {kWorldStatisticsCommand, &CMainDlg::OnWorldStatistics},
        {kSetupSheetCommand, &CMainDlg::OnSetupSheet},
        {kBalanceMarksCommand, &CMainDlg::OnToggleBalanceMarks},
        {kBackCommand, &CMainDlg::OnBack},
        {kForwardCommand, &CMainDlg::OnForward},
    };
    for (const MenuTemplate& menuTemplate : MainMenuTemplate()) {
        QMenu* menu = menuBar_->addMenu(TemplateText(menuTemplate.title));
        menu->menuAction()->setProperty(kSourceTextProperty, QByteArray(menuTemplate.title));
        for (const MenuItem& item : menuTemplate.items) {
            if (item.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(TemplateText(item.text));
            action->setProperty(kSourceTextProperty, QByteArray(item.text));
            action->setObjectName(QString::number(item.id));
            action->setCheckable(item.checkable);
            if (item.shortcut != nullptr) {
                action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
                // Also on the dialog itself, so the accelerator works from any
                // control whether or not the menu was ever opened.
                addAction(action);
            }
            for (const auto& [id, handler] : handlers) {
                if (id == item.id)
                    connect(action, &QAction::triggered, this, handler);
            }
            commands_.insert(item.id, action);
        }
        if (menuTemplate.items.data() == MainMenuTemplate()[kViewMenuIndex].items.data())
            CreateLanguageMenu(*menu);
    }
}

void CMainDlg::CreateControls() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    client_ = new QWidget(this);
    layout->addWidget(client_);

    const auto items = MainDialogTemplate();
    std::vector<QWidget*>& controls = templateControls_;
    for (const DialogItem& item : items) {
        QWidget* control = nullptr;
        switch (item.kind) {
            case ItemKind::TabControl:
                control = tabs_ = new CConfigTabCtrl(units_, client_);
                break;
            case ItemKind::Edit:
                control = worldCodeEdit_ = new CWorldCodeEdit(client_);
                break;
            case ItemKind::BoardView:
                control = boardView_ = new CBoardView(client_);
                boardView_->SetWorld(&world_);
                break;
            default:
                control = CreateDialogControl(item, client_, units_);
                break;
        }
        PlaceDialogControl(control, item, units_);
        controls.push_back(control);
    }
    // A mnemonic of a label or group box moves the focus to the next control
    // that takes it, as in a dialog of the platform.
    for (size_t i = 0; i < controls.size(); ++i) {
        if (QString::fromUtf8(items[i].text).indexOf(QLatin1Char('&')) < 0)
            continue;
        QWidget* next = nullptr;
        for (size_t j = i + 1; j < controls.size() && next == nullptr; ++j) {
            if (TakesFocus(items[j].kind))
                next = controls[j];
        }
        if (auto* label = qobject_cast<QLabel*>(controls[i]))
            label->setBuddy(next);
        if (auto* group = qobject_cast<CMnemonicGroupBox*>(controls[i]))
            group->SetBuddy(next);
    }
    buildButton_ = client_->findChild<QPushButton*>(QString::number(kBuildButton));
    loadCodeButton_ = client_->findChild<QPushButton*>(QString::number(kLoadCodeButton));
    connect(buildButton_, &QPushButton::clicked, this, &CMainDlg::BuildWorld);
    connect(loadCodeButton_, &QPushButton::clicked, this, &CMainDlg::OnLoadCode);
}

void CMainDlg::BindControls() {
    for (const DialogItem& item : MainDialogTemplate()) {
        const QString name = QString::number(item.id);
        if (item.kind == ItemKind::ComboBox) {
            binder_.BindCombo(client_->findChild<QComboBox*>(name, Qt::FindDirectChildrenOnly),
                              ControlPage::MainDialog, item.id);
        } else if (item.kind == ItemKind::Slider) {
            binder_.BindSlider(client_->findChild<QSlider*>(name), item.id);
        } else if (item.kind == ItemKind::Label && model_.FindLabel(item.id) != nullptr) {
            binder_.BindLabel(client_->findChild<QLabel*>(name), item.id);
        }
    }
    for (CTabPage* page : tabs_->Pages()) {
        for (QComboBox* list : page->Lists()) {
            binder_.BindCombo(list, page->Page(), list->objectName().toInt());
            list->setToolTip(ControlToolTip(page->Page(), list->objectName().toInt()));
        }
    }
    for (const DialogItem& item : MainDialogTemplate()) {
        const QString tip = ControlToolTip(ControlPage::MainDialog, item.id);
        if (!tip.isEmpty()) {
            client_->findChild<QWidget*>(QString::number(item.id), Qt::FindDirectChildrenOnly)
                ->setToolTip(tip);
        }
    }
    connect(&binder_, &CControlBinder::ModelChangedByUser, this, &CMainDlg::ShowModel);
}

void CMainDlg::SetTabOrder() {
    std::vector<QWidget*> order;
    for (const DialogItem& item : MainDialogTemplate()) {
        if (!TakesFocus(item.kind))
            continue;
        if (item.kind == ItemKind::TabControl) {
            order.push_back(tabs_);
            for (CTabPage* page : tabs_->Pages()) {
                for (QComboBox* list : page->Lists())
                    order.push_back(list);
            }
            continue;
        }
        order.push_back(
            client_->findChild<QWidget*>(QString::number(item.id), Qt::FindDirectChildrenOnly));
    }
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void CMainDlg::ShowModel() {
    binder_.Refresh();
    for (QComboBox* combo : findChildren<QComboBox*>())
        WidenComboToItems(*combo);
    runner_.SetSpeed(ReadBuildSettings(model_).speed);
}

bool CMainDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_ && event->type() == QEvent::Resize) {
        LayoutBoardView();
        return false;
    }
    if (IsHistoryKey(event)) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const QWidget* window = widget != nullptr ? widget->window() : nullptr;
        if (window != nullptr && (window == this || window == statisticsDlg_)) {
            // Not taken as a control's own key, so that an enabled Back or
            // Forward runs; a key press that gets here found it disabled.
            event->ignore();
            return true;
        }
    }
    if (const int step = PageStep(event); step != 0) {
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == this && !configurationHidden_) {
            const int pages = tabs_->count();
            tabs_->ShowPage((tabs_->currentIndex() + step + pages) % pages);
            // A list of the page just left is hidden now.
            QWidget* focus = QApplication::focusWidget();
            if (focus == nullptr || !focus->isVisible())
                tabs_->tabBar()->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (IsSwallowedKey(event)) {
        // Only this dialog's own controls; an open drop-down list is a window
        // of its own and keeps Enter and Escape.
        const auto* widget = qobject_cast<const QWidget*>(watched);
        if (widget != nullptr && widget->window() == this)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

QSize CMainDlg::MinimumWindowSize() const {
    // The configuration area and the world code line whole, and a strip of
    // the board below them.
    return {units_.X(kMainDialogWidthDlu),
            menuBar_->sizeHint().height() + units_.Pixels(kConfigurationHeight) +
                units_.Pixels(kBoardViewMargin) + units_.Pixels(kMinimumBoardHeight)};
}

void CMainDlg::done(int result) {
    if (searching_) {
        // The search is on the stack below this call: it stops at its next
        // candidate, and the window closes when it has returned.
        closeRequested_ = true;
        return;
    }
    SaveSideWindows();
    // Closing during a watched build: the worker skips its remaining pauses
    // and is joined before the window goes.
    buildNewsTimer_.stop();
    runner_.Stop();
    QDialog::done(result);
}

void CMainDlg::LayoutBoardView() {
    if (boardView_ == nullptr)
        return;
    const QSize client = client_->size();
    const int width = client.width() - units_.Pixels(kBoardViewMargin);
    int height = client.height() - units_.Pixels(kBoardViewMargin);
    if (!configurationHidden_)
        height -= units_.Pixels(kConfigurationHeight);
    boardView_->setGeometry(boardView_->x(), boardView_->y(), std::max(0, width),
                            std::max(0, height));
    boardView_->update();
}

void CMainDlg::ToggleConfiguration() {
    configurationHidden_ = !configurationHidden_;
    Command(kToggleConfigurationCommand)->setChecked(configurationHidden_);
    setUpdatesEnabled(false);
    for (QWidget* child : client_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != boardView_)
            child->setVisible(!configurationHidden_);
    }
    if (!configurationHidden_) {
        tabs_->ShowPage(tabs_->currentIndex());
        model_.ShowMethodControls();
    }
    binder_.SetConfigurationShown(!configurationHidden_);
    boardView_->move(units_.Point(4, configurationHidden_ ? 4 : 140));
    boardView_->setFocus();
    LayoutBoardView();
    setUpdatesEnabled(true);
    update();
}

}  // namespace hexwright
