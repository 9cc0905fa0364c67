/*
 * Reads web addresses from the profile, with built-in defaults, and passes an address to the given
 * opener only after checking it.
 */
#include "app/WebAddresses.h"

#include "LinkBase.h"
#include "app/Profile.h"
#include "worldcode/ShareLink.h"

namespace hexwright {

QString ProgramWebPageAddress() {
    return ReadProfileValue(QStringLiteral("webPage"),
                            QStringLiteral("https://hexwright.github.io/"));
}

QString ImageWritersDownloadAddress() {
    return ReadProfileValue(QStringLiteral("imageWritersDownload"),
                            QStringLiteral("https://packages.debian.org/stable/libqt6gui6"));
}

QString ShareLinkBase() {
    const QString builtIn = QString::fromUtf8(kDefaultLinkBase);
    const std::optional<std::string> base =
        NormaliseLinkBase(ReadProfileValue(QStringLiteral("linkBase"), builtIn).toStdString());
    // A setting that NormaliseLinkBase rejects gives nullopt, and the built-in base then stands in
    // as written, not normalised.
    return base ? QString::fromStdString(*base) : builtIn;
}

bool OpenWebAddress(const QString& address, const UrlOpener& open) {
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        return false;
    }
    return open(url);
}

}  // namespace hexwright
