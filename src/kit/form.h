#pragma once

// Windows of the kit, and the conventions every component follows.
//
// Components. A window (kit::Form, or kit::MainForm for the main window) owns an
// ordered list of components: every control, menu item and non-visual component
// placed on it, in creation order, whatever its visual parent (ComponentOwner in
// component_owner.h). A component is a QObject whose objectName() is its design name;
// findComponent(name) ignores letter case. ownerOf(component) gives its owner and
// componentPath(component, window) the "Owner.Child" path the localizer keys use.
// A component leaves its owner's list when it is destroyed; whoever keeps a
// component beyond that connects to QObject::destroyed or holds a QPointer.
//
// Properties by name. Every control publishes as Q_PROPERTY the names of control.h
// (Hint, Font, ParentFont, BiDiMode, ParentBiDiMode, Align, ...) and, where it has
// them, Caption (QString) and AutoSize (bool, labels). The kinds come from
// QMetaProperty: text (QString), enumeration (Q_ENUM, bool counts as one) and object
// (QObject*). An object property is a kit::Collection (count()/item(i), each item
// publishing properties itself; a grid's Columns is a kit::GridColumns whose items
// have a Title with a Caption) or a kit::StringList. The label family (controls that
// the resizer leaves the width of) is recognised by kit::isLabel().
//
// Geometry. Places are absolute, in design pixels, relative to the visual parent.
// A window's size is its outer size (outerSize()/setOuterSize()): the client area
// plus the frame of the design's desktop, so stored window sizes mean what they
// meant in the design whatever frame this desktop draws.
//
// Handlers. Window code connects control signals with kit::connect (handlers.h) so
// that an exception a handler does not catch is shown by the error box and never
// reaches Qt's event loop; db::Abort ends a handler without a message. The window
// hooks below run the same way.

#include "component_owner.h"
#include "control.h"

#include <QDialog>
#include <QMainWindow>
#include <memory>

namespace kit {

class MainMenu;

// The frame the design's desktop draws around a sizeable window.
QSize frameAllowance();
// Outer size of a window (client plus frame allowance); the plain size of a control.
QSize outerSize(const QWidget* widget);
void setOuterSize(QWidget* widget, const QSize& size);

enum class Position { Designed, ScreenCenter };

// Title-bar buttons a window offers besides the close box.
enum BorderIcon { SystemMenu = 0x1, Minimize = 0x2, Maximize = 0x4 };
Q_DECLARE_FLAGS(BorderIcons, BorderIcon)

namespace detail {
class FormEvents;
}

// A window shown modally by its opener (kit::showModal).
class Form : public QDialog, public ComponentOwner, public Control<Form> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    KIT_CONTROL_PROPERTIES

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    QWidget* clientWidget() override { return this; }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int outerWidth() const { return outerSize(this).width(); }
    int outerHeight() const { return outerSize(this).height(); }
    void setOuterWidth(int width);
    void setOuterHeight(int height);
    void setClientSize(int width, int height);

    void setBorderIcons(BorderIcons icons);
    // Where the window appears when it is shown (after its show hook has run).
    void setPosition(Position position) { position_ = position; }
    Position position() const { return position_; }

    // Closes the window with a result unless the focused control holds a value its
    // field refuses (shown again, the focus stays) or the close hook refuses.
    void done(int result) override;

protected:
    // Hooks for the window's own handlers. formShow runs before the window
    // appears; formClose may set the action to CloseAction::None to stay open, and
    // an error it throws (or a silent abort) keeps the window open as well.
    virtual void formShow() {}
    virtual void formClose(CloseAction& action) { (void)action; }
    virtual void formResize() {}
    virtual void formActivate() {}

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class detail::FormEvents;
    Position position_ = Position::Designed;
};

// The program's main window: a top-level window with a menu bar; its controls are
// placed in the client area below the menu.
class MainForm : public QMainWindow, public ComponentOwner, public Control<MainForm> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    KIT_CONTROL_PROPERTIES

public:
    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    QWidget* clientWidget() override { return centralWidget(); }

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    int outerWidth() const { return outerSize(this).width(); }
    int outerHeight() const { return outerSize(this).height(); }
    void setOuterWidth(int width);
    void setOuterHeight(int height);

    void setBorderIcons(BorderIcons icons);
    void setPosition(Position position) { position_ = position; }
    Position position() const { return position_; }

    // Shows a menu component as the window's menu bar.
    void setMenu(MainMenu* menu);

protected:
    virtual void formShow() {}
    virtual void formClose(CloseAction& action) { (void)action; }
    virtual void formResize() {}
    virtual void formActivate() {}

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class detail::FormEvents;
    Position position_ = Position::Designed;
};

// Shows a window modally and returns its result; the window stays alive.
int showModal(Form& form);
// Shows a window modally and destroys it afterwards, also when showing throws.
int showModal(std::unique_ptr<Form> form);
// Creates a window of class F, shows it modally and destroys it.
template <class F, class... Args> int showModal(Args&&... args) {
    return showModal(std::unique_ptr<Form>(std::make_unique<F>(std::forward<Args>(args)...)));
}

} // namespace kit

Q_DECLARE_OPERATORS_FOR_FLAGS(kit::BorderIcons)
