/*
 * Gives the dialog and the main window one behaviour through static templates that both call from
 * their constructors and Qt event handlers. Showing runs the show hook before the window is
 * placed, and resizing runs its hook before captions are fitted. A close request has to pass the
 * commit of the focused value and then the close hook before Qt's own closing goes on. Sizes are
 * converted between client area and outer size by one fixed frame allowance.
 */
#include "form.h"

#include "bound_tables.h"
#include "control_names.h"
#include "fonts.h"
#include "handlers.h"
#include "menu.h"
#include "typed_value.h"
#include "window_size.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

namespace kit {

QSize frameAllowance() {
    return {16, 36};
}

QSize outerSize(const QWidget* widget) {
    if (widget->isWindow())
        return widget->size() + frameAllowance();
    return widget->size();
}

void setOuterSize(QWidget* widget, const QSize& size) {
    if (widget->isWindow()) {
        // An outer size of 416 by 336 leaves a client area of 400 by 300. A size below the
        // allowance would come out negative and is held at 0.
        const QSize client = size - frameAllowance();
        widget->resize(qMax(0, client.width()), qMax(0, client.height()));
        // Without this the layout would place its widgets when a later event arrives, and the
        // realignment below could still meet the old client area.
        if (QLayout* layout = widget->layout())
            layout->activate(); // a main window places its client area below the menu
    } else {
        widget->resize(size);
    }
    dock::realignTree(widget);
}

namespace detail {

// What the two kinds of window do alike on their Qt events.
class FormEvents {
public:
    template <class F> static void init(F* form) {
        form->setFont(designFont(QStringLiteral("MS Sans Serif"), 8));
        form->setBorderIcons(SystemMenu | Minimize | Maximize);
        installAccessibleRoles();
    }

    template <class F>
    static void setBorderIcons(F* form, BorderIcons icons, Qt::WindowFlags kind) {
        // CustomizeWindowHint turns off the default title-bar hints, so the buttons are those
        // added below; without SystemMenu no close box is asked for.
        Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (icons & SystemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (icons & Minimize)
            flags |= Qt::WindowMinimizeButtonHint;
        if (icons & Maximize)
            flags |= Qt::WindowMaximizeButtonHint;
        // Qt hides a visible window when its flags change, so a call after showing needs another
        // show(), which runs the show hook again.
        form->setWindowFlags(flags);
    }

    template <class F> static void shown(F* form) {
        // Separate runHandler calls let the show hook run even when catching up the tables fails;
        // naming and placing then take in what the hook changed.
        runHandler([form] { catchUpBoundTables(form); });
        runHandler([form] { form->formShow(); });
        nameControls(form);
        fitOnScreen(form, form->position_ == Position::ScreenCenter);
    }

    template <class F> static bool closing(F* form) {
        // A value the field refuses keeps the window open, its control focused.
        if (!commitFocusedValue(form))
            return false;
        // Hide stands unless the hook changes it, and any action but None lets the window close.
        CloseAction action = CloseAction::Hide;
        const bool finished = runHandler([form, &action] { form->formClose(action); });
        return finished && action != CloseAction::None;
    }

    template <class F> static void resized(F* form) {
        noteWindowSize(form);
        runHandler([form] { form->formResize(); });
        keepSpeedButtonCaptionsWhole(form);
    }

    // The font of a control follows the window's height, its width the window's
    // width: in a tall or narrow window a speed button's caption would be cut off.
    // Its font then steps down until the caption fits, down to a smallest size.
    static void keepSpeedButtonCaptionsWhole(QWidget* form) {
        constexpr double kSmallestFont = 6.5;
        for (QToolButton* button : form->findChildren<QToolButton*>()) {
            if (button->text().isEmpty() || !button->isVisibleTo(form))
                continue;
            QFont font = button->font();
            const auto fits = [button](const QFont& f) {
                const QFontMetrics metrics(f);
                const bool beside = button->toolButtonStyle() == Qt::ToolButtonTextBesideIcon &&
                                    !button->icon().isNull();
                // With a 16 pixel icon beside the text the chrome is 6 + 16 + 4 = 26, so a button
                // 80 wide has 54 left for its caption.
                const int chrome = 6 + (beside ? button->iconSize().width() + 4 : 0);
                return metrics.horizontalAdvance(button->text()) + chrome <= button->width() &&
                       metrics.height() <= button->height();
            };
            bool changed = false;
            // A caption that never fits takes an 8 point font through 7.5 and 7 to 6.5, where the
            // loop ends. A font sized in pixels reports -1 points and stays as it is. Nothing here
            // enlarges a font again.
            while (!fits(font) && font.pointSizeF() > kSmallestFont) {
                font.setPointSizeF(font.pointSizeF() - 0.5);
                changed = true;
            }
            if (changed)
                button->setFont(font);
        }
    }

    template <class F> static void activated(F* form) {
        // ActivationChange also arrives when the window loses activation, which must not run the
        // hook.
        if (form->isActiveWindow())
            runHandler([form] { form->formActivate(); });
    }
};

} // namespace detail

using detail::FormEvents;

// --- Form ---

Form::Form(QWidget* parent)
    : QDialog(parent)
    , ComponentOwner(this) {
    FormEvents::init(this);
}

Form::~Form() = default;

void Form::setClientSize(int width, int height) {
    resize(width, height);
    dock::realignTree(this);
}

void Form::setOuterWidth(int width) {
    setOuterSize(this, QSize(width, outerHeight()));
}

void Form::setOuterHeight(int height) {
    setOuterSize(this, QSize(outerWidth(), height));
}

void Form::setBorderIcons(BorderIcons icons) {
    FormEvents::setBorderIcons(this, icons, Qt::Dialog);
}

void Form::done(int result) {
    // QDialog leads accept(), reject() and the close box through done(), so this one check covers
    // them. Skipping the base call leaves the dialog visible and its exec() loop running.
    if (FormEvents::closing(this))
        QDialog::done(result);
}

void Form::showEvent(QShowEvent* event) {
    // The window system sends spontaneous show events, for instance on restoring a minimized
    // window; those must not run the show hook again.
    if (!event->spontaneous())
        FormEvents::shown(this);
    QDialog::showEvent(event);
}

void Form::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    FormEvents::resized(this);
}

void Form::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        FormEvents::activated(this);
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Escape does not close a window of this program; only its own buttons and the
    // close box do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- MainForm ---

MainForm::MainForm(QWidget* parent)
    : QMainWindow(parent)
    , ComponentOwner(this) {
    // clientWidget() returns the central widget, so it has to exist before init() and before
    // controls are placed.
    setCentralWidget(new QWidget(this));
    FormEvents::init(this);
}

MainForm::~MainForm() = default;

void MainForm::setOuterWidth(int width) {
    setOuterSize(this, QSize(width, outerHeight()));
}

void MainForm::setOuterHeight(int height) {
    setOuterSize(this, QSize(outerWidth(), height));
}

void MainForm::setBorderIcons(BorderIcons icons) {
    FormEvents::setBorderIcons(this, icons, Qt::Window);
}

void MainForm::setMenu(MainMenu* menu) {
    setMenuBar(menu ? menu->createMenuBar(this) : nullptr);
}

void MainForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous())
        FormEvents::shown(this);
    QMainWindow::showEvent(event);
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormEvents::resized(this);
}

void MainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        FormEvents::activated(this);
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (FormEvents::closing(this))
        event->accept();
    else
        event->ignore();
}

// --- modal windows ---

int showModal(Form& form) {
    form.setWindowModality(Qt::ApplicationModal);
    if (QWidget* opener = QApplication::activeWindow(); opener && opener != &form) {
        // winId() creates the native window, before which windowHandle() is null. The transient
        // parent tells the window manager to keep the dialog above its opener.
        form.winId();
        if (form.windowHandle() && opener->windowHandle())
            form.windowHandle()->setTransientParent(opener->windowHandle());
    }
    return form.exec();
}

int showModal(std::unique_ptr<Form> form) {
    return showModal(*form);
}

} // namespace kit
