#pragma once

#include "control.h"

#include <QLabel>

namespace kit {

// The label family: controls that show a line of text and fit themselves to it
// when AutoSize is on (the resizer leaves their width alone). Text is plain, drawn
// from the top, left-aligned unless Alignment says otherwise.
class LabelControl : public QLabel, public Control<LabelControl> {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(kit::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool Transparent READ transparent WRITE setTransparent)
    KIT_CONTROL_PROPERTIES

public:
    explicit LabelControl(QWidget* parent = nullptr);

    bool autoSize() const { return autoSize_; }
    // Switching it on fits the label to its text at once.
    void setAutoSize(bool on);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    bool transparent() const { return !autoFillBackground(); }
    void setTransparent(bool on) { setAutoFillBackground(!on); }

signals:
    void clicked();

protected:
    // Shows a text, keeping the label fitted when AutoSize is on.
    void showText(const QString& text);
    void changeEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitToText();

    bool autoSize_ = true;
    Alignment alignment_ = Alignment::LeftJustify;
};

// A fixed text.
class Label : public LabelControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit Label(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);

private:
    QString caption_;
};

// The contrast between two colours as the readability guidelines measure it, from
// 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The light face the design draws its coloured texts on.
QColor designFace();

// The design's grey of count texts and notes, as dark as a text on the light face
// must be to be read (4.5 : 1).
QColor designGrey();

// Whether a control belongs to the label family.
bool isLabel(const QObject* object);

// A large title drawn with a shadow below and to the right of the text. It is not
// of the label family.
class ShadowLabel : public QWidget, public Control<ShadowLabel> {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(bool AutoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(QColor ShadowColor READ shadowColor WRITE setShadowColor)
    Q_PROPERTY(int ShadowSize READ shadowSize WRITE setShadowSize)
    KIT_CONTROL_PROPERTIES

public:
    explicit ShadowLabel(QWidget* parent = nullptr);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption);
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    QColor shadowColor() const { return shadowColor_; }
    void setShadowColor(const QColor& color);
    int shadowSize() const { return shadowSize_; }
    void setShadowSize(int size);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitToText();

    QString caption_;
    bool autoSize_ = true;
    QColor shadowColor_ = Qt::gray;
    int shadowSize_ = 1;
};

} // namespace kit
