/*
 * Builds the About dialog as one column, with the optional logo at the top and the donation button
 * at the bottom. Two helpers make centred rows and labels, and the constructor puts them into the
 * layout. The button's click goes to open_donation_link, which hands the address to the desktop.
 */
#include "ui/about_dialog.h"

#include "ui/contrast.h"
#include "ui/theme.h"
#include "ui/themed_style.h"
#include "ui/typography.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QHBoxLayout *centred_row(QWidget *widget)
{
    // The row starts without a parent. Adding it to the dialog's layout passes on its ownership
    // and makes the widget a child of the dialog. Equal stretches on both sides keep the widget at
    // its own width in the middle.
    auto *row = new QHBoxLayout();
    row->addStretch();
    row->addWidget(widget);
    row->addStretch();
    return row;
}

QLabel *centred_label(const QString &text, const QString &style)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    // The label must exist before its style is made, since scoped_style takes the label itself.
    label->setStyleSheet(scoped_style(label, style));
    return label;
}

}

AboutDialog::AboutDialog(QWidget *parent, const QString &logo_path) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(320, 400);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto *layout = new QVBoxLayout(this);
    // With 40 pixels off each side, the 320-pixel dialog leaves 240 for content, enough for the
    // 140-pixel logo.
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(15);

    // An empty path or one that is not a file leaves logo_widget null, and the column then starts
    // with the name.
    if (!logo_path.isEmpty() && QFileInfo(logo_path).isFile()) {
        logo_widget = new QSvgWidget(logo_path);
        logo_widget->setFixedSize(140, 98);
        layout->addLayout(centred_row(logo_widget));
    }

    layout->addWidget(centred_label(QStringLiteral("Korvane"),
                                    font_size(TypeSize::Heading) + QStringLiteral(" font-weight: bold;")));
    QLabel *version = centred_label(QStringLiteral("Version 1.1"), QString());
    // The style is passed as a function, so the colours are read from active_theme whenever it
    // runs. The muted colour goes through readable_on to keep enough contrast with the background.
    set_themed_style(version, [version] {
        return scoped_style(version, QStringLiteral("color: %1; %2")
                                         .arg(readable_on(active_theme.CLR_MUTED, active_theme.CLR_BG), font_size(TypeSize::Body)));
    });
    layout->addWidget(version);
    layout->addSpacing(10);
    QLabel *description = centred_label(QStringLiteral("A professional utility for triggering\n"
                                                       "AppleScripts via generic MIDI hardware."),
                                        font_size(TypeSize::Body) + QStringLiteral(" line-height: 1.4;"));
    // Wider fallback fonts than the macOS system font would cut the second line.
    description->setWordWrap(true);
    layout->addWidget(description);
    // This stretch takes up the spare height and so pushes the button to the bottom.
    layout->addStretch();

    donate_btn = new QPushButton(QStringLiteral("☕ Buy Me a Coffee"));
    // The object name lets a style sheet pick out this button.
    donate_btn->setObjectName(QStringLiteral("PrimaryButton"));
    donate_btn->setToolTip(QStringLiteral("Support development by buying a coffee!"));
    connect(donate_btn, &QPushButton::clicked, this, &AboutDialog::open_donation_link);
    layout->addLayout(centred_row(donate_btn));
}

void AboutDialog::open_donation_link()
{
    // A desktop without a browser simply opens nothing.
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(DONATION_URL)));
}
