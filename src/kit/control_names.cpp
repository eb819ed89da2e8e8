#include "control_names.h"

#include "image.h"
#include "label.h"
#include "scroll_box.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <limits>
#include <optional>
#include <vector>

namespace kit {
namespace {

// Dynamic properties: the name this code gave a control (a name given by anyone
// else is left alone), a grid's texts, a picture's subject.
constexpr char kGivenName[] = "kitGivenAccessibleName";
constexpr char kTexts[] = "kitAccessibleTexts";
constexpr char kSubject[] = "kitPictureSubject";
constexpr char kFallback[] = "kitPictureFallback";

constexpr LanguageTexts kPictureOf{"Billede af %1", "Picture of %1", "Bilde av %1", "Bild av %1",
                                   "Bild von %1"};
constexpr LanguageTexts kNoPicture{"Intet billede", "No picture", "Intet bilde", "Ingen bild",
                                   "Kein Bild"};

QString textIn(const LanguageTexts& texts, int languageIndex) {
    if (const auto text = textFor(texts, languageIndex))
        return *text;
    return textInInterfaceLanguage(texts);
}

QString withoutMnemonics(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.simplified();
}

// Gives a control a name unless someone else named it.
void giveName(QWidget* control, const QString& name) {
    const QString given = control->property(kGivenName).toString();
    if (!control->accessibleName().isEmpty() && control->accessibleName() != given)
        return;
    control->setAccessibleName(name);
    control->setProperty(kGivenName, name);
}

// Edits, lists, grids and a check box without a caption of its own take a label.
bool canBeLabelled(const QWidget* widget) {
    if (widget->isWindow() || isLabel(widget))
        return false;
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && (!widget->inherits("QCheckBox") || !button->text().isEmpty()))
        return false;
    return widget->focusPolicy() & Qt::TabFocus;
}

// How far a label stands from the control it would name: directly above it (a few
// pixels over its top edge, starting near its left edge) or to its left on the same
// line. Nothing when it stands elsewhere.
std::optional<int> labelDistance(const QRect& label, const QRect& control) {
    const int above = control.top() - (label.bottom() + 1);
    if (above >= -2 && above <= 16 && label.left() >= control.left() - 12 &&
        label.left() <= control.left() + control.width() / 2)
        return qMax(0, above) + qAbs(label.left() - control.left());
    const int beside = control.left() - (label.right() + 1);
    const int middle = label.center().y();
    if (beside >= -2 && beside <= 80 && middle >= control.top() && middle <= control.bottom())
        return qMax(0, beside) + 4;
    return std::nullopt;
}

// Pairs each label that names nothing yet with the nearest control it stands at,
// shown or not yet shown (the main window's pick list appears later).
void pairLabels(QWidget* window) {
    for (Label* label : window->findChildren<Label*>()) {
        if (label->buddy() || !label->parentWidget())
            continue;
        QWidget* best = nullptr;
        int bestDistance = std::numeric_limits<int>::max();
        for (QObject* sibling : label->parentWidget()->children()) {
            auto* control = qobject_cast<QWidget*>(sibling);
            if (!control || !canBeLabelled(control))
                continue;
            if (const auto d = labelDistance(label->geometry(), control->geometry());
                d && *d < bestDistance) {
                best = control;
                bestDistance = *d;
            }
        }
        // A control that another label names already keeps it.
        if (best && !best->property(kGivenName).isValid())
            label->setBuddy(best);
    }
}

QString pictureName(const Image& image, int languageIndex) {
    if (image.property(kFallback).toBool() || image.picture().isNull())
        return textIn(kNoPicture, languageIndex);
    return textIn(kPictureOf, languageIndex).arg(image.property(kSubject).toString());
}

// A picture is a graphic, the shadowed title a static text, each with its name.
class DrawnControl : public QAccessibleWidget {
public:
    DrawnControl(QWidget* widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (const auto* title = qobject_cast<const ShadowLabel*>(widget()))
                return title->caption();
        }
        return QAccessibleWidget::text(t);
    }
};

// A scroll box holding a picture is heard as that picture.
void nameHolder(Image& image) {
    for (QWidget* up = image.parentWidget(); up; up = up->parentWidget()) {
        if (auto* box = qobject_cast<ScrollBox*>(up)) {
            giveName(box, image.accessibleName());
            return;
        }
        if (up->isWindow())
            return;
    }
}

QAccessibleInterface* drawnControls(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("kit::Image"))
        return new DrawnControl(widget, QAccessible::Graphic);
    if (className == QLatin1String("kit::ShadowLabel"))
        return new DrawnControl(widget, QAccessible::StaticText);
    // A scroll box takes the focus to scroll what it holds (a picture).
    if (className == QLatin1String("kit::ScrollBox"))
        return new DrawnControl(widget, QAccessible::Pane);
    return nullptr;
}

// Every window is named again when the interface language changes, also those
// without a localizer.
void followInterfaceLanguage() {
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(&InterfaceLanguage::instance(), &InterfaceLanguage::changed,
                     [](int languageIndex) {
                         for (QWidget* window : QApplication::topLevelWidgets())
                             nameControls(window, languageIndex);
                     });
}

} // namespace

void installAccessibleRoles() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(drawnControls);
    followInterfaceLanguage();
}

void nameControls(QWidget* window, int languageIndex) {
    pairLabels(window);
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<Label*>(control)) {
            if (QWidget* buddy = label->buddy())
                giveName(buddy, withoutMnemonics(label->caption()));
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            // A button showing only a picture is named by its hint.
            if (withoutMnemonics(button->text()).isEmpty() && !button->toolTip().isEmpty())
                giveName(button, button->toolTip());
        } else if (auto* image = qobject_cast<Image*>(control)) {
            if (image->property(kSubject).isValid() || image->property(kFallback).isValid()) {
                giveName(image, pictureName(*image, languageIndex));
                nameHolder(*image);
            }
        }
        const QStringList texts = control->property(kTexts).toStringList();
        if (texts.size() == 5) {
            int index = languageIndex;
            if (index < -1 || index > 3)
                index = qBound(-1, interfaceLanguage(), 3);
            giveName(control, texts.at(index + 1));
        }
    }
}

void labelCaptionChanged(Label& label) {
    if (QWidget* buddy = label.buddy())
        giveName(buddy, withoutMnemonics(label.caption()));
}

void nameControls(QWidget* window) {
    nameControls(window, interfaceLanguage());
}

void setAccessibleTexts(QWidget* control, const LanguageTexts& texts) {
    control->setProperty(
        kTexts, QStringList{QString::fromUtf8(texts.dansk), QString::fromUtf8(texts.english),
                            QString::fromUtf8(texts.norsk), QString::fromUtf8(texts.svensk),
                            QString::fromUtf8(texts.deutsch)});
    giveName(control, textInInterfaceLanguage(texts));
}

void describePicture(Image& image, const QString& subject, bool fallback) {
    image.setProperty(kSubject, subject);
    image.setProperty(kFallback, fallback);
    giveName(&image, pictureName(image, interfaceLanguage()));
    nameHolder(image);
}

} // namespace kit
