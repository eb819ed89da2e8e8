// The painters of the program's pictures, one per picture.
#pragma once

#include <QImage>
#include <QString>

namespace pictures {

// Main window background, stretched over the client area.
QImage paintBackground(int width, int height);

// Tall foxglove for the main window, transparent around the drawing.
QImage paintFoxglove(int width, int height);

// Small butterfly over flowers and grass, transparent.
QImage paintSmallDecor(int width, int height);

enum class Icon { Overview, Registration, Garden, Exit };
// Button picture drawn on a 64 x 64 design grid, scaled to size.
QImage paintIcon(Icon icon, int size);

// Fallback pictures of a plant and of a garden.
QImage paintPlantFallback(int width, int height);
QImage paintGardenFallback(int width, int height);

// The product picture of the about window.
QImage paintAboutPicture(int width, int height);

// The setup program's check mark, drawn on a 24 x 24 grid, scaled to size.
QImage paintCheckMark(int size);

enum class ProgramIcon { Zudev, Setup };
// A program's icon for its desktop entry and windows, drawn on a 64 x 64 grid.
QImage paintProgramIcon(ProgramIcon icon, int size);

// The main window as designed, composed from the finished pictures in folder.
QImage paintMainMockup(const QString& folder);

} // namespace pictures
