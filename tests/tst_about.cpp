/*
 * Checks the About dialog, first built on its own for its size, texts, colours, logo and donation
 * button, then opened through an application controller for its menu entry and its lifetime. The
 * tests share the global active_theme, which the dialog reads while it is being built, so the
 * order of reinit() and construction decides which colours are expected. Labels are found by their
 * exact text, as the dialog gives the tests no members for them.
 */
#include "app/app_controller.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "ui/about_dialog.h"
#include "ui/contrast.h"
#include "ui/main_window.h"
#include "ui/theme.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSvgWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

namespace {

// Searches children at every depth and compares the whole text. A null result means no such label;
// callers that use the result directly count on the text being there.
QLabel *label_with_text(const QWidget &dialog, const QString &text)
{
    for (QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == text)
            return label;
    return nullptr;
}

// The declared size, 140 by 98, is the one logo_row() expects of the logo widget.
const char LOGO_SVG[] = "<svg xmlns='http://www.w3.org/2000/svg' width='140' height='98'>"
                        "<circle cx='70' cy='49' r='40' fill='#808080'/></svg>";

}

class TestAbout : public QObject {
    Q_OBJECT
public slots:
    // Stands in for the browser. QDesktopServices calls it by its name, so it has to stay a slot
    // with this signature.
    void open_url(const QUrl &url) { opened_urls_ << url; }

private slots:
    void cleanup();
    void fixed_window();
    void texts();
    void version_follows_the_theme_at_build_time();
    void logo_row_data();
    void logo_row();
    void donate_opens_the_page();
    void application_menu();
    void one_dialog_at_a_time();

private:
    QList<QUrl> opened_urls_;
};

void TestAbout::cleanup()
{
    // The theme is global, so a test that switched to the light one would otherwise pass it on to
    // the next.
    active_theme.reinit(true);
}

void TestAbout::fixed_window()
{
    AboutDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));
    QCOMPARE(dialog.minimumSize(), QSize(320, 400));
    QCOMPARE(dialog.maximumSize(), QSize(320, 400));
    // Qt adds the title and system menu that a close button needs; nothing else.
    QCOMPARE(dialog.windowFlags() & ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
             Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(!dialog.isModal());
    dialog.show();
    // With equal minimum and maximum sizes, Qt clamps this request back to 320 by 400.
    dialog.resize(600, 700);
    QCOMPARE(dialog.size(), QSize(320, 400));
}

void TestAbout::texts()
{
    AboutDialog dialog(nullptr);
    dialog.show();
    QVERIFY(label_with_text(dialog, "Korvane"));
    const QLabel *description = label_with_text(dialog, "A professional utility for triggering\n"
                                                        "AppleScripts via generic MIDI hardware.");
    QVERIFY(description);
    // Whatever the font, the whole description fits inside the fixed window.
    QVERIFY(description->minimumSizeHint().width() <= description->width());
    // A word-wrapped label needs more height as it gets narrower, so the height is checked against
    // the width it really got.
    QVERIFY(description->height() >= description->heightForWidth(description->width()));
    QCOMPARE(dialog.donate_btn->text(), QStringLiteral("☕ Buy Me a Coffee"));
    QCOMPARE(dialog.donate_btn->objectName(), QStringLiteral("PrimaryButton"));
    QCOMPARE(dialog.donate_btn->toolTip(), QStringLiteral("Support development by buying a coffee!"));
}

void TestAbout::version_follows_the_theme_at_build_time()
{
    active_theme.reinit(true);
    // The muted colour, moved just far enough from the background to read.
    const QString dark_muted = readable_on(active_theme.CLR_MUTED, active_theme.CLR_BG);
    AboutDialog dark(nullptr);
    // The first dialog already exists here, so this switch must not reach it, while the one built
    // below takes the light colour.
    active_theme.reinit(false);
    const QString light_muted = readable_on(active_theme.CLR_MUTED, active_theme.CLR_BG);
    // If both themes gave the same colour, the two comparisons below could not tell which theme a
    // dialog had used.
    QVERIFY(dark_muted != light_muted);
    AboutDialog light(nullptr);

    QCOMPARE(label_with_text(light, "Version 1.1")->styleSheet(),
             QStringLiteral(".QLabel { color: %1; font-size: 13px; }").arg(light_muted));
    // Until the program announces an appearance change, an open dialog keeps its colour.
    QCOMPARE(label_with_text(dark, "Version 1.1")->styleSheet(),
             QStringLiteral(".QLabel { color: %1; font-size: 13px; }").arg(dark_muted));
}

void TestAbout::logo_row_data()
{
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<bool>("write_file");
    QTest::addColumn<bool>("has_logo");
    QTest::newRow("logo file") << "Logo_Grey.svg" << true << true;
    QTest::newRow("file missing") << "Logo_Grey.svg" << false << false;
    QTest::newRow("no path given") << "" << false << false;
}

void TestAbout::logo_row()
{
    QFETCH(QString, file_name);
    QFETCH(bool, write_file);
    QFETCH(bool, has_logo);

    QTemporaryDir dir;
    const QString path = file_name.isEmpty() ? QString() : dir.filePath(file_name);
    // In the "file missing" row the path is still passed on, but nothing exists there.
    if (write_file) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LOGO_SVG);
    }
    AboutDialog dialog(nullptr, path);
    // The dialog is not shown, so the layout has to be run by hand before positions mean anything.
    dialog.layout()->activate();

    QCOMPARE(dialog.logo_widget != nullptr, has_logo);
    const QLabel *name = label_with_text(dialog, "Korvane");
    if (has_logo) {
        QCOMPARE(dialog.logo_widget->size(), QSize(140, 98));
        const int left = dialog.logo_widget->x();
        // Equal space on both sides: a logo 140 wide in a window 320 wide starts at 90, and 320 -
        // 90 - 140 is 90 again.
        QCOMPARE(left, dialog.width() - left - dialog.logo_widget->width());
        QVERIFY(name->y() > dialog.logo_widget->geometry().bottom());
    } else {
        // Without a logo the name moves up to the top of the contents and leaves no gap.
        QCOMPARE(name->y(), 40);
    }
}

void TestAbout::donate_opens_the_page()
{
    // The handler is set for the whole process and for one scheme, so it is removed right after
    // the click, before the comparison can end the test.
    QDesktopServices::setUrlHandler("https", this, "open_url");
    AboutDialog dialog(nullptr);
    QTest::mouseClick(dialog.donate_btn, Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(opened_urls_, QList<QUrl>{QUrl(QString::fromLatin1(DONATION_URL))});
}

void TestAbout::application_menu()
{
    // Declared before the controller so that they are destroyed after it.
    TempHome home;
    FakeScriptTools tools;
    auto controller = make_test_controller(std::make_shared<FakeMidiSystem>());
    QCOMPARE(controller->window->menuBar(), controller->menu_bar);
    QCOMPARE(controller->menu_bar->actions().size(), 1);
    QCOMPARE(controller->app_menu->title(), QStringLiteral("Korvane"));
    QCOMPARE(controller->about_action->text(), QStringLiteral("About Korvane"));
    QCOMPARE(controller->about_action->menuRole(), QAction::AboutRole);
    QCOMPARE(controller->about_action->parent(), controller->window);
    QVERIFY(controller->app_menu->actions().contains(controller->about_action));

    controller->about_action->trigger();
    QVERIFY(controller->about_dialog);
    QVERIFY(controller->about_dialog->isVisible());
    QCOMPARE(controller->about_dialog->parentWidget(), controller->window);
    QVERIFY(!controller->about_dialog->isModal());
}

void TestAbout::one_dialog_at_a_time()
{
    TempHome home;
    FakeScriptTools tools;
    active_theme.reinit(true);
    auto controller = make_test_controller(std::make_shared<FakeMidiSystem>());

    controller->show_about_dialog();
    // A QPointer turns null once its dialog is deleted, which the last check of this test waits
    // for.
    const QPointer<AboutDialog> first = controller->about_dialog;
    controller->show_about_dialog();
    QCOMPARE(controller->about_dialog, first);
    QCOMPARE(controller->window->findChildren<AboutDialog *>().size(), 1);

    first->close();
    // Changing the theme between closing and reopening shows that the second dialog is built
    // afresh and not the first one shown again.
    active_theme.reinit(false);
    controller->show_about_dialog();
    QVERIFY(controller->about_dialog != first);
    QVERIFY(controller->about_dialog->isVisible());
    QCOMPARE(label_with_text(*controller->about_dialog, "Version 1.1")->styleSheet(),
             QStringLiteral(".QLabel { color: %1; font-size: 13px; }")
                 .arg(readable_on(active_theme.CLR_MUTED, active_theme.CLR_BG)));
    // A closed dialog is gone for good.
    QTRY_VERIFY(!first);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
