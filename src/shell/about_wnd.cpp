/*
 * Lays out the about window at its design size, then adapts it to the about box it is given. The
 * constructor runs in a fixed order: createControls places the controls with "%s" in the texts
 * that carry the program's name, takeFromBox fills in the box's values and resizes the window for
 * the picture, and only then is the size fixed. FormCreate comes last and adds the program's
 * version. The box is read during construction only, so later changes to it do not reach an open
 * window.
 */
#include "about_wnd.h"

#include "about_box.h"
#include "kit/buttons.h"
#include "kit/dialogs.h"
#include "kit/fonts.h"
#include "kit/handlers.h"
#include "kit/image.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "os/open_document.h"
#include "os/program_version.h"
#include "os/start_program.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

constexpr int kClientWidth = 297;
constexpr int kClientHeight = 321;
// Serves both as the design height of the picture's place and as the limit above which takeFromBox
// makes the frame taller.
constexpr int kImageHeight = 200;

// The program's own texts of the about window.
const char* const kBuildWord = "Build";
const char* const kSysInfoFailed = "Could not execute system information!";

} // namespace

QStringList systemInformationPrograms() {
    return {QStringLiteral("gnome-system-monitor"),
            QStringLiteral("plasma-systemmonitor"),
            QStringLiteral("ksysguard"),
            QStringLiteral("mate-system-monitor"),
            QStringLiteral("xfce4-taskmanager"),
            QStringLiteral("lxtask"),
            QStringLiteral("hardinfo")};
}

TAboutWnd::TAboutWnd(const TAboutBox& box, QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("AboutWnd"));
    setCaption(QStringLiteral("About %s ®"));
    setBorderIcons(kit::SystemMenu);
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kClientWidth, kClientHeight);
    createControls();
    takeFromBox(box);
    // Fixed only after takeFromBox, so that the size includes the picture's growth.
    setFixedSize(size());

    kit::connect(btnSysInfo, &kit::Button::clicked, this, &TAboutWnd::btnSysInfoClick);
    connect(btnOk, &kit::Button::clicked, this, &QDialog::accept);
    kit::connect(lblUrl, &kit::Label::clicked, this, &TAboutWnd::lblUrlClick);
    FormCreate();
}

void TAboutWnd::createControls() {
    // The texts beside the picture hold to the right edge, so width added for a wide picture opens
    // up on their left, where the picture needs it.
    constexpr kit::Anchors kRightTop = kit::AnchorRight | kit::AnchorTop;

    bvlOuter = add<kit::Bevel>({.name = "bvlOuter", .at = {8, 8, 50, 201}});
    imgApp = add<kit::Image>({.name = "imgApp", .at = {9, 9, 48, kImageHeight}});
    imgApp->setAutoSize(false);
    imgApp->setCenter(true);

    lblAppName = add<kit::Label>({.name = "lblAppName", .at = {64, 8}, .text = "%s ®"});
    lblVersionInfo =
        add<kit::Label>({.name = "lblVersionInfo", .at = {64, 24}, .text = "Version:"});
    lblVersion = add<kit::Label>({.name = "lblVersion", .at = {104, 24}});
    QFont bold = lblVersion->font();
    bold.setBold(true);
    lblVersion->setFont(bold);
    lblCopyright = add<kit::Label>({.name = "lblCopyright", .at = {64, 48, 225, 25}});
    lblCopyright->setAutoSize(false);
    lblCopyright->setWordWrap(true);
    lblUrl = add<kit::Label>({.name = "lblUrl", .at = {64, 80}});
    lblUrl->setFontColor(Qt::blue);
    lblUrl->setCursor(Qt::PointingHandCursor);
    for (kit::Label* label : {lblAppName, lblVersionInfo, lblVersion, lblCopyright, lblUrl})
        label->setAnchors(kRightTop);

    // The separator, the warning and the buttons hold to the bottom edge and so make room for a
    // taller picture.
    bvlSep = add<kit::Bevel>({.name = "bvlSep", .at = {8, 216, 281, 2}});
    bvlSep->setShape(kit::Bevel::Shape::TopLine);
    bvlSep->setAnchors(kit::AnchorLeft | kit::AnchorRight | kit::AnchorBottom);
    lblWarning = add<kit::Label>({.name = "lblWarning", .at = {8, 224, 281, 61}});
    lblWarning->setAutoSize(false);
    lblWarning->setWordWrap(true);
    lblWarning->setFont(kit::designFont(QStringLiteral("Arial"), kit::pixelsToPoints(9)));
    lblWarning->setAnchors(kit::AnchorLeft | kit::AnchorRight | kit::AnchorBottom);

    btnSysInfo = add<kit::Button>(
        {.name = "btnSysInfo", .at = {136, 288, 73, 23}, .text = "System Info..."});
    btnOk = add<kit::Button>({.name = "btnOk", .at = {216, 288, 73, 23}, .text = "OK"});
    btnOk->setDefault(true);
    for (kit::Button* button : {btnSysInfo, btnOk})
        button->setAnchors(kit::AnchorRight | kit::AnchorBottom);
    // A desktop font wider than the design's: the button grows to the left.
    const int needed = btnSysInfo->fontMetrics().horizontalAdvance(btnSysInfo->caption()) + 16;
    if (needed > btnSysInfo->width())
        btnSysInfo->setGeometry(
            btnSysInfo->geometry().adjusted(btnSysInfo->width() - needed, 0, 0, 0));
}

// Fills the window from the box and grows it by what the picture needs beyond
// its design place.
void TAboutWnd::takeFromBox(const TAboutBox& box) {
    // Takes the text by value because QString::replace changes it in place. With the name
    // "Garden", "About %s ®" becomes "About Garden ®".
    const auto withName = [&box](QString design) {
        return design.replace(QStringLiteral("%s"), box.AppName());
    };
    setCaption(withName(caption()));
    lblAppName->setCaption(withName(lblAppName->caption()));
    lblCopyright->setCaption(box.Copyright());
    lblWarning->setCaption(box.Warning());
    lblUrl->setCaption(box.Url());
    // lblUrlClick opens the address from the hint, not from the caption, so the two must be set
    // together.
    lblUrl->setHint(box.Url());
    // Without an address there is nothing to show or click.
    lblUrl->setVisible(!box.Url().isEmpty());

    // The size before the change is the base for the window's growth. A picture of 64 x 250 in the
    // place of 48 x 200 adds 16 and 50, giving a client area of 313 x 371. One of 32 x 100 keeps
    // the height of 200 but makes the window 16 narrower.
    QSize before = imgApp->size();
    if (!box.Picture().isNull()) {
        imgApp->setPicture(box.Picture());
        // Counted in logical pixels, so a high-resolution pixmap takes the room it is drawn in
        // rather than its raw pixel count.
        const QSize picture = box.Picture().deviceIndependentSize().toSize();
        imgApp->resize(picture.width(), qMax(picture.height(), before.height()));
    } else {
        imgApp->resize(0, 0);
        // Without this the missing picture would count as a growth of -48 x -200 and shrink the
        // window.
        before = QSize(0, 0);
        bvlOuter->hide();
    }
    // Width and height can be added directly to the window's own, since neither includes the
    // window frame.
    const QSize growth = imgApp->size() - before;
    setClientSize(width() + growth.width(), height() + growth.height());
    // The frame goes round the picture, also round one taller than its place.
    bvlOuter->resize(imgApp->width() + 2,
                     imgApp->height() > kImageHeight ? imgApp->height() + 2 : bvlOuter->height());
}

void TAboutWnd::FormCreate() {
    // An empty version text hides the word "Version:" too. Otherwise the number starts at its
    // design place or 5 past the word's last pixel, whichever is further right: a word ending at
    // 108 puts it at 113 instead of 104.
    lblVersion->setCaption(os::versionText(os::programVersion(), QString::fromLatin1(kBuildWord)));
    lblVersionInfo->setVisible(!lblVersion->caption().isEmpty());
    // A desktop font wider than the design's would run "Version:" into the number.
    lblVersion->move(qMax(lblVersion->x(), lblVersionInfo->geometry().right() + 5),
                     lblVersion->y());
}

void TAboutWnd::btnSysInfoClick() {
    // An empty result means that no program of the list was started; only then is the user told.
    if (os::startFirstProgram(systemInformationPrograms()).isEmpty())
        kit::Dialogs::error(QString::fromLatin1(kSysInfoFailed));
}

void TAboutWnd::lblUrlClick() {
    // Override cursors form a stack in Qt, so this call needs its matching restore below, or the
    // wait cursor would stay on the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    os::openDocument(lblUrl->hint());
    QApplication::restoreOverrideCursor();
}

// OK is also the window's cancel button: Escape closes the window.
void TAboutWnd::keyPressEvent(QKeyEvent* event) {
    // Goes through the button's click, so Escape takes the same path to accept() as the mouse.
    // Escape with a modifier such as Shift is left to the base class.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        btnOk->click();
        return;
    }
    kit::Form::keyPressEvent(event);
}
