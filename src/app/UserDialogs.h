#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QPrinter;
class QUrl;
class QWidget;

namespace hexwright {

// What a file dialog is asked for. Filters are in Qt's form
// ("Halvane World Codes (*.hwc)"); the default suffix is added to a name
// typed without one.
struct FileDialogRequest {
    enum class Mode { Open, Save };
    Mode mode = Mode::Open;
    QStringList filters;
    QString defaultSuffix;
};

struct FileDialogChoice {
    QString path;
    int filterIndex = 0;  // index into the request's filters
};

// What a print carries besides the board: a QR code of the share link below
// it, and the setup sheet on a second page.
struct PrintOptions {
    bool withQrCode = false;
    bool withSetupSheet = false;
};

// The modal questions the program asks: message boxes and file dialogs. The
// window goes through this interface so tests can answer without blocking.
class CUserDialogs {
public:
    virtual ~CUserDialogs() = default;

    // A warning box captioned "Hexwright" with an OK button.
    virtual void ShowWarning(QWidget* parent, const QString& text) = 0;
    // A question box captioned "Hexwright" with Yes and No; true for Yes.
    virtual bool AskYesNo(QWidget* parent, const QString& text) = 0;
    // An information box captioned "Hexwright" with Yes and No; true for Yes.
    virtual bool AskYesNoInformation(QWidget* parent, const QString& text) = 0;
    // nullopt when the user cancels.
    virtual std::optional<FileDialogChoice> ChooseFile(QWidget* parent,
                                                       const FileDialogRequest& request) = 0;
    // The print dialog: all pages only, printing to a PDF file offered, no
    // Help button; false when cancelled. The options show as check boxes and
    // hold the user's choices.
    virtual bool ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options) = 0;
    // Runs a dialog of the program modally.
    virtual void RunModal(QDialog& dialog) = 0;
    // Opens a web address in the desktop's browser.
    virtual bool OpenUrl(const QUrl& url) = 0;
};

// The real boxes and dialogs.
class CQtUserDialogs final : public CUserDialogs {
public:
    void ShowWarning(QWidget* parent, const QString& text) override;
    bool AskYesNo(QWidget* parent, const QString& text) override;
    bool AskYesNoInformation(QWidget* parent, const QString& text) override;
    std::optional<FileDialogChoice> ChooseFile(QWidget* parent,
                                               const FileDialogRequest& request) override;
    bool ChoosePrinter(QWidget* parent, QPrinter& printer, PrintOptions& options) override;
    void RunModal(QDialog& dialog) override;
    bool OpenUrl(const QUrl& url) override;
};

// The caption of every message box.
inline constexpr const char* kMessageCaption = "Hexwright";

}  // namespace hexwright
