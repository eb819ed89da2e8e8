#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <optional>

class QWidget;

namespace db {
class Table;
}

namespace kit {

// A remembered window size is used only when it can show the window: each of the
// stored height and width must be a whole number of at least this many pixels.
constexpr int kSmallestStoredWindowSide = 200;

// The outer size a window opens at from its stored height and width. A side that
// is not a number or is under kSmallestStoredWindowSide takes the design size's
// side instead, so an empty or damaged settings row never leaves a window too small
// to see; a side larger than the available area of the screen (stored or designed)
// is reduced to that area, so the whole window can be reached. An empty available
// area puts no upper bound.
QSize usableWindowSize(const QVariant& storedHeight, const QVariant& storedWidth,
                       const QSize& designSize, const QSize& availableArea);

// Where a window of this outer rectangle stands on a screen with this available
// area: no larger than the area, centred in it when asked, and otherwise at its own
// place moved only as far as needed to be wholly inside. An empty area changes
// nothing.
QRect fittedWindowRect(const QRect& outer, const QRect& availableArea, bool centred);

// Gives a window at its design size the smallest size it can be made, as shares of
// that size: the size at which its texts in every language still fit at the
// resizer's smallest font.
void setSmallestShare(QWidget* window, double widthShare, double heightShare);

// Applies fittedWindowRect to a window about to be shown, on the available area of
// its screen. A window that was never placed (the window manager chooses) keeps
// that choice unless it is centred.
void fitOnScreen(QWidget* window, bool centred);

// The frame the window manager drew around a shown window, once it is known;
// nothing before, or where no frame is drawn (offscreen).
std::optional<QSize> drawnFrame(const QWidget* window);

// A window's outer size as the window manager reports it: its size with the frame
// drawn around it, or with the design's frame allowance while no frame is known.
QSize reportedOuterSize(const QWidget* window);

// Notes a window's size after each resize, as the size a maximised window comes
// back to (the windows of the kit do this themselves).
void noteWindowSize(QWidget* window);

// A window's show step: sets its outer size from two fields of the settings row
// (read as they are stored, whatever their kind), bounded by the available area of
// the window's screen as usableWindowSize says; a window closed maximised opens
// maximised.
void restoreWindowSize(QWidget* window, const db::Table& settings, const QString& heightField,
                       const QString& widthField, const QSize& designSize);
// The same from a height and width kept elsewhere (the program's settings file);
// `heightKey` names the window's maximised flag as closingWindowSize remembers it.
void restoreWindowSize(QWidget* window, const QVariant& storedHeight, const QVariant& storedWidth,
                       const QString& heightKey, const QSize& designSize);

// The outer size to store for a window that closes: its size, or when it is
// maximised the size it comes back to. Remembers in the program's settings file
// whether it was maximised, under the name of its height field.
QSize closingWindowSize(const QWidget* window, const QString& heightField);

// A window's close step: stores its outer height and width in two fields of the
// settings row and posts it (an empty settings table gets its row); a maximised
// window stores the size it comes back to and is remembered as maximised. Data that is
// open read-only is left as it is, silently: the user knows it cannot change.
void storeWindowSize(const QWidget* window, db::Table& settings, const QString& heightField,
                     const QString& widthField);

} // namespace kit
