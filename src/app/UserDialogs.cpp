#include "app/UserDialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace hexwright {

void CQtUserDialogs::ShowWarning(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, kMessageCaption, text, QMessageBox::Ok, parent);
    box.exec();
}

bool CQtUserDialogs::AskYesNo(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, kMessageCaption, text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    return box.exec() == QMessageBox::Yes;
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const int filterIndex = static_cast<int>(request.filters.indexOf(dialog.selectedNameFilter()));
    return FileDialogChoice{dialog.selectedFiles().constFirst(), filterIndex < 0 ? 0 : filterIndex};
}

}  // namespace hexwright
