/*
 * Checks the look of the About dialog and what a click on its link opens. The dialog gets a
 * recording opener in place of a real one, so a test clicks and then looks at the list of
 * addresses that reached it.
 */
#include "app/AboutDlg.h"

#include "Version.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QUrl>

namespace hexwright {
namespace {

// The opener holds a pointer to this object, so the object must outlive the dialog that uses it;
// the tests declare it first.
struct OpenedUrls {
    QList<QUrl> urls;
    UrlOpener Opener() {
        return [this](const QUrl& url) {
            urls.append(url);
            return true;
        };
    }
};

TEST(AboutDlgTest, ShowsCaptionVersionAndABlueLinkWithAHandCursorOverItAlone) {
    OpenedUrls opened;
    CAboutDlg about(nullptr, opened.Opener());
    EXPECT_EQ(about.windowTitle(), "About Hexwright");
    CLinkLabel* link = about.Link();
    EXPECT_EQ(link->objectName(), "1055");
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(about.cursor().shape(), Qt::ArrowCursor);
    bool versionShown = false;
    for (const QLabel* label : about.findChildren<QLabel*>()) {
        versionShown |= label->text() == QStringLiteral("Hexwright v") + kVersionText;
        if (label != link) {
            EXPECT_NE(label->cursor().shape(), Qt::PointingHandCursor);
        }
    }
    EXPECT_TRUE(versionShown);
}

TEST(AboutDlgTest, ClickOpensExactlyTheLinkTextAndOnlyWebAddresses) {
    OpenedUrls opened;
    CAboutDlg about(nullptr, opened.Opener());
    about.show();
    CLinkLabel* link = about.Link();
    // The text is replaced after the dialog is built, so the click must use the label's current
    // text, query included.
    link->setText("https://example.org/hexwright?page=1");
    QTest::mouseClick(link, Qt::LeftButton);
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_EQ(opened.urls[0].toString(), "https://example.org/hexwright?page=1");

    for (const char* unsafe : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)",
                               "smb://host/share", "", "http://"}) {
        link->setText(unsafe);
        QTest::mouseClick(link, Qt::LeftButton);
    }
    EXPECT_EQ(opened.urls.size(), 1);
}

}  // namespace
}  // namespace hexwright
