#pragma once

#include "control.h"

#include <QScrollArea>

namespace kit {

// A box whose controls can be larger than the box: scroll bars appear when they
// reach beyond it. Controls placed in the box go into client(). Enter or Space in a
// box that shows one picture clicks the picture, as the mouse would.
class ScrollBox : public QScrollArea, public Control<ScrollBox> {
    Q_OBJECT
    KIT_CONTROL_PROPERTIES

public:
    explicit ScrollBox(QWidget* parent = nullptr);

    QWidget* client() const { return widget(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitClient();
};

} // namespace kit
