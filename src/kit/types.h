#pragma once

#include <QObject>

// Enumerations that controls publish by name. They follow the design's own kinds so a
// property read or written by name means what the design says.
namespace kit {
Q_NAMESPACE

// Reading direction of a control; mapped onto Qt's layout direction.
enum class BiDiMode { LeftToRight, RightToLeft, RightToLeftNoAlign, RightToLeftReadingOnly };
Q_ENUM_NS(BiDiMode)

// Docking of a control inside its parent: the parent's free area is handed out to
// the docked children in the order Top, Bottom, Left, Right, Client.
enum class Align { None, Top, Bottom, Left, Right, Client };
Q_ENUM_NS(Align)

// The edges of its parent a control keeps its distance to when the parent changes
// size. Anchored to left and right it stretches; to the right only it moves.
enum Anchor { AnchorLeft = 0x1, AnchorTop = 0x2, AnchorRight = 0x4, AnchorBottom = 0x8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_FLAG_NS(Anchors)

// Horizontal placement of a text inside its control.
enum class Alignment { LeftJustify, RightJustify, Center };
Q_ENUM_NS(Alignment)

// What becomes of a window that is asked to close.
enum class CloseAction { None, Hide, Free, Minimize };
Q_ENUM_NS(CloseAction)

} // namespace kit

Q_DECLARE_OPERATORS_FOR_FLAGS(kit::Anchors)
