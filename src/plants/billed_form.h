#pragma once

#include "kit/form.h"

namespace kit {
class Image;
class ScrollBox;
} // namespace kit

// The picture viewer: one record's picture at its own size with scroll bars, in a
// window that is maximised whenever it is activated. Its opener sets the caption,
// the picture and the fallback picture before showing it (plants::openViewer).
class TBilledForm : public kit::Form {
    Q_OBJECT
public:
    explicit TBilledForm(QWidget* parent = nullptr);

    kit::ScrollBox* ScrollBox1;
    kit::Image* Image1;

    // Given by the opener.
    QString PicturePath;
    QString FallbackPath;

    void FormCreate();
    void FormActivate();
    void FormShow();

protected:
    void formShow() override { FormShow(); }
    void formActivate() override { FormActivate(); }
    // Escape closes the viewer: it has nothing to keep or cancel.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void scaleContents(int numerator, int denominator);
};
