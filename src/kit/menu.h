#pragma once

#include <QAction>
#include <QList>
#include <QPointer>

class QMenu;
class QMenuBar;

namespace kit {

class MenuItem;

// A caption as it reads on the screen: without the "&" that marks the letter of its
// keyboard mnemonic ("&&" stands for one "&").
QString withoutMnemonics(const QString& caption);
// The letter a caption's "&" marks, in lower case; a null character when it has none.
QChar mnemonicOf(const QString& caption);

// The menu bar of a main window, as a component holding its top-level items.
class MainMenu : public QObject {
    Q_OBJECT
public:
    explicit MainMenu(QObject* parent = nullptr);
    ~MainMenu() override;

    void addItem(MenuItem* item);
    int itemCount() const { return int(items_.size()); }
    MenuItem* item(int index) const { return items_.value(index); }

    // The Qt menu bar showing these items (made once, kept up to date). F10, and
    // Alt pressed and let go on its own, open its first menu from the keyboard.
    QMenuBar* createMenuBar(QWidget* window);

private:
    friend class MenuItem;
    QList<MenuItem*> items_;
    QPointer<QMenuBar> bar_;
};

// A menu entry. An entry with items is a submenu; the caption "-" makes a
// separator. Radio entries of one GroupIndex under the same parent show a mark on
// at most one of them. Clicking does not change the mark (AutoCheck off): the
// handler sets Checked itself.
class MenuItem : public QAction {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(QString Hint READ hint WRITE setHint)
    Q_PROPERTY(bool Checked READ checked WRITE setChecked)
    Q_PROPERTY(bool RadioItem READ radioItem WRITE setRadioItem)
    Q_PROPERTY(int GroupIndex READ groupIndex WRITE setGroupIndex)
    Q_PROPERTY(bool AutoCheck READ autoCheck WRITE setAutoCheck)
    Q_PROPERTY(int Tag READ tag WRITE setTag)

public:
    explicit MenuItem(QObject* parent = nullptr);
    ~MenuItem() override;

    // The caption with its mnemonic mark ("&Funktioner").
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The caption as shown ("Funktioner").
    QString plainCaption() const { return withoutMnemonics(caption_); }
    const QString& hint() const { return hint_; }
    void setHint(const QString& hint);
    bool checked() const { return checked_; }
    // Checking a radio entry removes the mark from the others of its group.
    void setChecked(bool on);
    bool radioItem() const { return radioItem_; }
    void setRadioItem(bool on);
    int groupIndex() const { return groupIndex_; }
    void setGroupIndex(int index);
    bool autoCheck() const { return autoCheck_; }
    void setAutoCheck(bool on) { autoCheck_ = on; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    void addItem(MenuItem* item) { insertItem(itemCount(), item); }
    void insertItem(int index, MenuItem* item);
    void removeItem(MenuItem* item);
    int itemCount() const { return int(items_.size()); }
    MenuItem* item(int index) const { return items_.value(index); }
    int indexOf(const MenuItem* item) const { return int(items_.indexOf(item)); }
    MenuItem* parentItem() const { return parentItem_; }

signals:
    void clicked();

private:
    void onTriggered();
    void updateCheckable();
    QList<MenuItem*> group() const;
    const QList<MenuItem*>& siblings() const;

    QString caption_;
    QString hint_;
    bool checked_ = false;
    bool radioItem_ = false;
    int groupIndex_ = 0;
    bool autoCheck_ = false;
    int tag_ = 0;
    QList<MenuItem*> items_;
    QMenu* menu_ = nullptr;
    MenuItem* parentItem_ = nullptr;
    MainMenu* parentMenu_ = nullptr;
    QActionGroup* radioGroup_ = nullptr;

    friend class MainMenu;
};

} // namespace kit
