#pragma once

#include "kit/form.h"

namespace kit {
class Bevel;
class Button;
class Image;
class Label;
} // namespace kit

class TAboutBox;

// The about window of an about box: the program's picture in a frame at the left,
// its name, version, copyright and web address beside it, the legal warning below
// and the buttons "System Info..." and "OK". It has no localizer: the box hands it
// the texts already in the active language. The window grows to fit a picture
// larger than its design place.
class TAboutWnd : public kit::Form {
    Q_OBJECT
public:
    TAboutWnd(const TAboutBox& box, QWidget* parent = nullptr);

    kit::Bevel* bvlOuter;
    kit::Image* imgApp;
    kit::Label* lblAppName;
    kit::Label* lblVersionInfo;
    kit::Label* lblVersion;
    kit::Label* lblCopyright;
    kit::Label* lblUrl;
    kit::Bevel* bvlSep;
    kit::Label* lblWarning;
    kit::Button* btnSysInfo;
    kit::Button* btnOk;

    void FormCreate();
    void btnSysInfoClick();
    void lblUrlClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void takeFromBox(const TAboutBox& box);
};

// The system-information programs tried by "System Info...", in this order.
QStringList systemInformationPrograms();
