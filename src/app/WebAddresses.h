#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace hexwright {

// The web addresses the program opens are settings of the profile, with
// these defaults when the profile names none.
QString ProgramWebPageAddress();
QString ImageWritersDownloadAddress();
// The base of share links: the profile's "linkBase" when it is an http or
// https address, else the built-in one.
QString ShareLinkBase();

// Opens a web address in the desktop's browser; false when nothing was opened.
using UrlOpener = std::function<bool(const QUrl&)>;

// Only http and https addresses are ever opened: the text comes from a setting
// or a control and must not start a program or open a local file.
bool OpenWebAddress(const QString& address, const UrlOpener& open);

}  // namespace hexwright
