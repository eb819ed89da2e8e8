/*
 * Starts the box with the program's default texts and opens the about window on it. Name and
 * picture begin empty, so the owner sets them before ShowAboutWindow; the window copies the box's
 * content while it is constructed.
 */
#include "about_box.h"

#include "about_wnd.h"

#include <QWidget>

TAboutBox::TAboutBox(QObject* owner)
    : QObject(owner)
    , copyright_(defaultCopyright())
    , url_(defaultUrl())
    , warning_(defaultWarning()) {}

void TAboutBox::ShowAboutWindow() {
    // The cast yields null when the owner is not a widget.
    kit::showModal<TAboutWnd>(*this, qobject_cast<QWidget*>(parent()));
}

QString defaultCopyright() {
    return QStringLiteral("Copyright © 2026 Verdalo");
}

QString defaultWarning() {
    return QStringLiteral("Advarsel: Dette program er beskyttet af lov om ophavsret. Kopiering og "
                          "videregivelse af programmet eller dele af det uden tilladelse er ikke "
                          "tilladt. Programmet leveres som det er, uden garanti; ophavsmanden "
                          "hæfter ikke for tab af data eller anden skade ved brugen.");
}

QString defaultUrl() {
    return QStringLiteral(VERDALO_WEB_ADDRESS);
}
