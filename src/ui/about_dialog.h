#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QSvgWidget;

// The donation page opened from the About dialog; the one place it is set.
inline constexpr char DONATION_URL[] = "https://buymeacoffee.com/korvane";

// Logo, name, version and a way to support the project. Fixed size, not modal.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent, const QString &logo_path = QString());

    void open_donation_link();

    // Only there when a logo file was found.
    QSvgWidget *logo_widget = nullptr;
    QPushButton *donate_btn = nullptr;
};
