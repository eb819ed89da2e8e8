/*
 * Builds the setup window, words its messages and decides whether it may close. The constructor
 * sizes the window before it creates the controls, because the fitting of the texts reads the
 * window's width, and connects the step buttons last, once they exist. Only the first step starts
 * enabled; the click handlers then pass the enabled state on from button to button. Closing
 * depends on two pieces of shared state: finished_, which lets the window go without a question,
 * and runningTools_, which lists the tools still to be ended.
 */
#include "form1.h"

#include "kit/buttons.h"
#include "kit/dialogs.h"
#include "kit/fonts.h"
#include "kit/handlers.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/status_bar.h"
#include "os/title_bar.h"

namespace {

constexpr int kClientWidth = 392;
constexpr int kClientHeight = 490;

QFont sansSerif(int points, int styles = kit::Regular) {
    return kit::designFont(QStringLiteral("MS Sans Serif"), points, styles);
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : kit::Form(parent) {
    setObjectName(QStringLiteral("Form1"));
    setCaption(QStringLiteral("Tindrel opsætning"));
    setFont(sansSerif(12));
    // A fixed dialog frame whose title bar offers no buttons.
    setBorderIcons({});
    setPosition(kit::Position::ScreenCenter);
    setClientSize(kClientWidth, kClientHeight);
    createControls();
    setFixedSize(size());
    os::withoutTitleBarButtons(this);

    kit::connect(Trin1, &kit::Button::clicked, this, &TForm1::Trin1Click);
    kit::connect(Trin2, &kit::Button::clicked, this, &TForm1::Trin2Click);
    kit::connect(Trin3, &kit::Button::clicked, this, &TForm1::Trin3Click);
    kit::connect(Trin4, &kit::Button::clicked, this, &TForm1::Trin4Click);
    kit::connect(Trin5, &kit::Button::clicked, this, &TForm1::Trin5Click);
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    Panel1 = add<kit::Panel>({.name = "Panel1", .at = {0, 0, kClientWidth, 41}});
    Panel1->setFont(sansSerif(10, kit::Bold));
    Panel1->setFontColor(Qt::blue);

    Label1 = add<kit::Label>(
        {.name = "Label1",
         .at = {30, 65, 329, 32},
         .text = "Tindrel opsætning tilpasser nu det Tindrel program, \r\nsom du har "
                 "installeret, til ovennænte Windows version."});
    Label1->setFont(sansSerif(10));
    Label3 = add<kit::Label>({.name = "Label3", .at = {35, 110}, .text = "Bemærk!"});
    Label3->setFont(sansSerif(8, kit::Bold));
    Label3->setFontColor(Qt::red);
    Label2 = add<kit::Label>({.name = "Label2",
                              .at = {35, 130, 311, 26},
                              .text = "Trin 1 og 3 kan godt tage lidt tid, så luk venligst "
                                      "ikke dette vindue \r\nfør alle trin er gennemført."});
    Label2->setFont(sansSerif(8));

    Trin1 = add<kit::Button>({.name = "Trin1", .at = {145, 175, 96, 41}, .text = "Trin 1"});
    Trin2 = add<kit::Button>({.name = "Trin2", .at = {145, 232, 96, 41}, .text = "Trin 2"});
    Trin3 = add<kit::Button>({.name = "Trin3", .at = {145, 290, 96, 41}, .text = "Trin 3"});
    Trin4 = add<kit::Button>({.name = "Trin4", .at = {145, 347, 96, 41}, .text = "Trin 4"});
    Trin5 = add<kit::Button>({.name = "Trin5", .at = {145, 405, 96, 41}, .text = "Afslut"});
    // finishStep enables these one at a time, so the steps cannot be run out of order.
    for (kit::Button* step : {Trin2, Trin3, Trin4, Trin5})
        step->setEnabled(false);
    Trin1->setDefault(true);

    const QPixmap checkMark(QStringLiteral(":/setup/flueben.png"));
    // Each mark stands 14 pixels right of its button, whose right edge is at 145 + 96 = 241. It
    // takes no focus, so the Tab key passes from step to step, and it stays hidden until
    // finishStep shows it.
    const auto addCheckMark = [&](const char* name, int top) {
        auto* mark = add<kit::SpeedButton>({.name = name, .at = {255, top, 29, 30}});
        mark->setGlyph(checkMark);
        mark->setFlat(true);
        mark->setFocusPolicy(Qt::NoFocus);
        mark->hide();
        return mark;
    };
    But1 = addCheckMark("But1", 183);
    But2 = addCheckMark("But2", 239);
    But3 = addCheckMark("But3", 296);
    But4 = addCheckMark("But4", 353);

    // The desktop's sans-serif font may be wider than the design's: the two texts
    // are fitted to their lines, growing about the middle of their design places
    // and staying inside the window; "Bemærk!" keeps to the note's left edge.
    for (kit::Label* text : {Label1, Label2})
        fitAboutDesignMiddle(text);
    // With Label2 widened to 340 pixels its left edge goes from 35 to 20, and "Bemærk!" follows to
    // 20. The minimum means the heading can move left but not right.
    Label3->move(qMin(Label3->x(), Label2->x()), Label3->y());

    StatusBar1 = add<kit::StatusBar>({.name = "StatusBar1"});
    StatusBar1->setFont(sansSerif(10));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setSimplePanel(true);
    StatusBar1->setSimpleText(startingStatusText());
    kit::dock::realignTree(this);
}

// Label1's design place has its middle at x = 194. At a width of 361 the label starts at 194 - 180
// = 14, within the bounds 8 and 392 - 8 - 361 = 23. A text no wider than its design place keeps
// the design's top left corner.
void TForm1::fitAboutDesignMiddle(kit::Label* label) {
    constexpr int kMargin = 8;
    // Taken before auto-sizing, which replaces the design geometry.
    const QRect design = label->geometry();
    label->setAutoSize(true);
    if (label->width() <= design.width()) {
        label->move(design.topLeft());
        return;
    }
    const int left = design.center().x() - label->width() / 2;
    // For a label too wide for both margins the inner qMax keeps the upper bound from falling
    // below the lower one, as qBound requires; the label then starts at the left margin.
    label->move(qBound(kMargin, left, qMax(kMargin, width() - kMargin - label->width())),
                design.top());
}

QString TForm1::startingStatusText() {
    return QStringLiteral("Klik på Trin 1 for at begynde opsætningen");
}

QString TForm1::closingMessage() {
    return QStringLiteral("Tak fordi du valgte et program fra Tindrel Software!") +
           QStringLiteral("\n\r\n\r") + QStringLiteral("Du kan nu lægge ") + u'"' +
           QStringLiteral("Tindrel opsætning") + u'"' +
           QStringLiteral(" ikonet på dit skrivebord i papirkurven.");
}

QString TForm1::leaveUnfinishedQuestion() {
    return QStringLiteral("Opsætningen er ikke færdig. Vil du afslutte?");
}

// Leaving action untouched lets the close go on; None keeps the window open. Trin5Click sets
// finished_ before it calls close(), which is why "Afslut" gets past the question.
void TForm1::formClose(kit::CloseAction& action) {
    // "Afslut" closes without asking; a close box that the window manager draws
    // although the window asks for none leaves the setup only after a Yes, and
    // then not with a tool left running.
    if (finished_)
        return;
    if (!kit::Dialogs::question(leaveUnfinishedQuestion())) {
        action = kit::CloseAction::None;
        return;
    }
    // The loop runs over a copy because endTool removes the name from runningTools_.
    for (const QString& tool : QStringList(runningTools_))
        endTool(tool);
    // A further close request after the Yes does not ask again.
    finished_ = true;
}
