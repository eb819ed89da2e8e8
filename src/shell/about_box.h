#pragma once

#include <QObject>
#include <QPixmap>
#include <QString>

// The about box: a non-visual component holding what the about window shows (the
// program's name, copyright, picture, web address and legal warning).
// ShowAboutWindow shows that window modally. The main window's localizer
// translates Warning with the language.
class TAboutBox : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString AppName READ AppName WRITE SetAppName)
    Q_PROPERTY(QString Copyright READ Copyright WRITE SetCopyright)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(QString Url READ Url WRITE SetUrl)
    Q_PROPERTY(QString Warning READ Warning WRITE SetWarning)

public:
    explicit TAboutBox(QObject* owner = nullptr);

    const QString& AppName() const { return appName_; }
    void SetAppName(const QString& name) { appName_ = name; }
    const QString& Copyright() const { return copyright_; }
    void SetCopyright(const QString& text) { copyright_ = text; }
    const QPixmap& Picture() const { return picture_; }
    void SetPicture(const QPixmap& picture) { picture_ = picture; }
    const QString& Url() const { return url_; }
    void SetUrl(const QString& url) { url_ = url; }
    const QString& Warning() const { return warning_; }
    void SetWarning(const QString& text) { warning_ = text; }

    // Creates the about window, shows it modally and destroys it.
    void ShowAboutWindow();

private:
    QString appName_;
    QString copyright_;
    QPixmap picture_;
    QString url_;
    QString warning_;
};

// The program's own texts that an about box starts with.
QString defaultCopyright();
QString defaultWarning();
// The maker's web address; empty when the build names none.
QString defaultUrl();
