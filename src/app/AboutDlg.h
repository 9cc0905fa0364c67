#pragma once

#include <QDialog>
#include <QLabel>

#include "app/WebAddresses.h"

namespace hexwright {

// A label that looks and acts like a web link: pure blue, a hand cursor over
// it alone, and a click that opens exactly the text it shows.
class CLinkLabel final : public QLabel {
    Q_OBJECT
public:
    CLinkLabel(const QString& address, UrlOpener open, QWidget* parent);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    UrlOpener open_;
};

// The About box: the program's name and version, a picture and the link to
// the program's web page.
class CAboutDlg final : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(QWidget* parent, UrlOpener open);

    CLinkLabel* Link() const { return link_; }

private:
    CLinkLabel* link_;
};

}  // namespace hexwright
