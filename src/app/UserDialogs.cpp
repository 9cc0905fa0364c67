#include "app/UserDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

#include "app/Profile.h"

namespace hexwright {

namespace {

// A box is centred on its parent; before the window is shown (a file named on
// the command line that cannot be opened) it is centred on the screen.
QWidget* ShownParent(QWidget* parent) {
    return parent != nullptr && parent->isVisible() ? parent : nullptr;
}

bool AskYesNoWithIcon(QWidget* parent, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, kMessageCaption, text, QMessageBox::Yes | QMessageBox::No,
                    ShownParent(parent));
    return box.exec() == QMessageBox::Yes;
}

// The extension of a filter that names one, such as "PNG (*.png)"; empty for
// "All Files (*.*)".
QString FilterSuffix(const QString& filter) {
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

}  // namespace

void CQtUserDialogs::ShowWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, kMessageCaption, text, QMessageBox::Ok,
                    ShownParent(parent));
    box.exec();
}

bool CQtUserDialogs::AskYesNo(QWidget* parent, const QString& text) {
    return AskYesNoWithIcon(parent, text, QMessageBox::Question);
}

bool CQtUserDialogs::AskYesNoInformation(QWidget* parent, const QString& text) {
    return AskYesNoWithIcon(parent, text, QMessageBox::Information);
}

std::optional<FileDialogChoice> CQtUserDialogs::ChooseFile(QWidget* parent,
                                                           const FileDialogRequest& request) {
    QFileDialog dialog(parent);
    const bool saving = request.mode == FileDialogRequest::Mode::Save;
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving asks before overwriting (the dialog's default); opening needs an
    // existing file. Neither offers a read-only choice.
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.setDirectory(StartFolder(request.defaultSuffix));
    // A name typed without an extension gets the one of the chosen file type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const QString suffix = FilterSuffix(filter);
        dialog.setDefaultSuffix(suffix.isEmpty() ? request.defaultSuffix : suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const int filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter()));
    const QString path = dialog.selectedFiles().constFirst();
    RememberFolder(request.defaultSuffix, path);
    return FileDialogChoice{path, filterIndex < 0 ? 0 : filterIndex};
}

bool CQtUserDialogs::ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options) {
    QPrintDialog dialog(&printer, parent);
    // Printing to a PDF file stays offered, also on a machine without printers.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    // Made after the dialog so that it goes first, before the dialog that
    // adopts it would delete it.
    QWidget shareTab;
    shareTab.setWindowTitle(QCoreApplication::translate("UserDialogs", "Share Link"));
    auto* qrCode = new QCheckBox(
        QCoreApplication::translate("UserDialogs", "Print a &QR code of the share link"),
        &shareTab);
    qrCode->setObjectName(QStringLiteral("shareQrCode"));
    qrCode->setChecked(options.withQrCode);
    auto* layout = new QVBoxLayout(&shareTab);
    layout->addWidget(qrCode);
    auto* setupSheet = new QCheckBox(
        QCoreApplication::translate("UserDialogs", "Print the &setup sheet"), &shareTab);
    setupSheet->setObjectName(QStringLiteral("printSetupSheet"));
    setupSheet->setChecked(options.withSetupSheet);
    layout->addWidget(setupSheet);
    layout->addStretch();
    dialog.setOptionTabs({&shareTab});
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options = {qrCode->isChecked(), setupSheet->isChecked()};
    return true;
}

void CQtUserDialogs::RunModal(QDialog& dialog) {
    dialog.exec();
}

bool CQtUserDialogs::OpenUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

}  // namespace hexwright
