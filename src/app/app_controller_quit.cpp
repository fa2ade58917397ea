#include "app/app_controller.h"

#include "app/global_quit_interceptor.h"
#include "app/native_tray_helper.h"
#include "app/resource_path.h"
#include "ui/about_dialog.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

QObject *AppController::quit_context()
{
    return this;
}

bool AppController::has_open_editors() const
{
    return !open_dialogs.isEmpty();
}

bool AppController::main_window_hidden_or_minimised() const
{
    return !window->isVisible() || window->isMinimized();
}

void AppController::request_quit()
{
    if (open_dialogs.isEmpty()) {
        if (_unsaved_changes_allow_quit())
            _quit_now();
        return;
    }
    // A second request (a terminal signal, say) while the question is open waits for its answer.
    if (_asking_to_quit)
        return;

    window->show_normal();
    QWidget *latest = dynamic_cast<MappingEditorDialog *>(open_dialogs.last().dialog);
    if (latest) {
        latest->raise();
        latest->activateWindow();
    }
    _asking_to_quit = true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        latest ? latest : window, QStringLiteral("Unsaved Mappings"),
        QStringLiteral("You have unsaved mapping editor(s) open. Save before quitting?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    _asking_to_quit = false;
    if (answer != QMessageBox::Save && answer != QMessageBox::Discard)
        return;

    // Each finish handler stores its record (or not) and removes its own entry.
    QList<QPointer<MappingEditorDialog>> editors;
    for (const OpenDialog &entry : std::as_const(open_dialogs))
        editors << dynamic_cast<MappingEditorDialog *>(entry.dialog);
    for (const QPointer<MappingEditorDialog> &editor : std::as_const(editors)) {
        if (!editor)
            continue;
        if (answer == QMessageBox::Save)
            editor->accept();
        else
            editor->reject();
    }
    if (_unsaved_changes_allow_quit())
        _quit_now();
}

void AppController::_quit_now()
{
    set_quit_allowed();
    QCoreApplication::quit();
}

void AppController::restore_window()
{
    // Linux cannot pull a program in front of another; raising the window is the nearest.
    window->raise();
    window->activateWindow();
    if (main_window_hidden_or_minimised())
        QTimer::singleShot(0, window, &MainWindow::show_normal);
}

void AppController::show_about_dialog()
{
    if (about_dialog && about_dialog->isVisible()) {
        about_dialog->raise();
        about_dialog->activateWindow();
        return;
    }
    // A closed dialog goes away, so the next one picks up the appearance then in force.
    about_dialog = new AboutDialog(window, logo_path);
    about_dialog->setAttribute(Qt::WA_DeleteOnClose);
    about_dialog->show();
}

void AppController::_create_status_item()
{
    tray_logo_path = resource_path(QStringLiteral("assets/Tray_Logo_Grey.svg"));
    tray_helper = new NativeTrayHelper(this, this);
    tray_helper->setup_tray(tray_logo_path);
}

void AppController::_create_app_menu()
{
    menu_bar = new QMenuBar();
    app_menu = menu_bar->addMenu(QStringLiteral("Korvane"));
    about_action = new QAction(QStringLiteral("About Korvane"), window);
    about_action->setMenuRole(QAction::AboutRole);
    connect(about_action, &QAction::triggered, this, &AppController::show_about_dialog);
    app_menu->addAction(about_action);
    // macOS puts Quit into this menu by itself; elsewhere it has to be added. The
    // ordinary quit request it makes passes the quit interceptor like any other.
    quit_action = new QAction(QStringLiteral("Quit Korvane"), window);
    quit_action->setMenuRole(QAction::QuitRole);
    quit_action->setShortcut(QKeySequence(QKeySequence::Quit));
    connect(quit_action, &QAction::triggered, this, [] { QCoreApplication::quit(); });
    app_menu->addAction(quit_action);
    window->setMenuBar(menu_bar);
}
