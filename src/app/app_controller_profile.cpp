/*
 * Keeps the mappings in memory and the profile file in step, and shows in the main window when
 * they differ. Loads and finished writes update a shared state (_saving_blocked, the error texts,
 * _written_profile), which _show_profile_state turns into the banner and the unsaved mark. The
 * banner's signals lead back into reloading, starting anew and saving again. Unsaved changes are
 * found by comparing with _written_profile, so the quit check waits for a running write before it
 * compares.
 */
#include "app/app_controller.h"

#include "ui/main_window.h"
#include "ui/profile_banner.h"
#include "utils/console.h"
#include "utils/profile_writer.h"

#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>

namespace {

// How long quitting waits for the profile to reach the disk.
constexpr std::chrono::milliseconds PROFILE_WRITE_LIMIT{10000};

} // namespace

void AppController::_take_loaded_profile(const ProfileLoad &load)
{
    // Only an error blocks saving. Problems in a file that could still be read are shown in the
    // banner and leave saving open.
    _saving_blocked = !load.error.isEmpty();
    _load_error = load.error;
    _kept_copy = load.kept_copy;
    _copy_error = load.copy_error;
    // While the file cannot be read, anything beyond the empty start is a change it lacks.
    _written_profile = load.profile;
    if (!_saving_blocked && !load.problems.isEmpty())
        window->profile_banner->show_read_changes(load.problems, load.kept_copy, load.copy_error);
    _show_profile_state();
}

void AppController::_on_profile_written(const Json &written, const QString &error)
{
    // Stored even when empty, so a write that succeeds clears the error of an earlier one. A
    // failed write leaves _written_profile alone, and the changes go on counting as unsaved.
    _save_error = error;
    if (error.isEmpty())
        _written_profile = written;
    _show_profile_state();
}

void AppController::_finish_profile_writes()
{
    if (!profile_writer->finish(PROFILE_WRITE_LIMIT))
        print_line(QStringLiteral("[Config] The profile is still being written after %1 s; not waiting for it.")
                       .arg(PROFILE_WRITE_LIMIT.count() / 1000));
}

void AppController::_connect_profile_banner()
{
    connect(window->profile_banner, &ProfileBanner::reload_requested, this, &AppController::reload_profile);
    connect(window->profile_banner, &ProfileBanner::start_new_requested, this, &AppController::start_new_profile);
    connect(window->profile_banner, &ProfileBanner::retry_save_requested, this, &AppController::retry_save);
}

bool AppController::has_unsaved_changes() const
{
    // Works on a copy with the live list put in. If the profile has a "mappings" key, deleting the
    // last mapping compares an empty list with the written one and so still counts as a change.
    Json current = profile;
    // A profile loaded without a list has none to save until a mapping is made.
    if (!mappings.empty() || current.contains("mappings"))
        current["mappings"] = mappings_to_json(mappings);
    return current != _written_profile;
}

void AppController::_show_profile_state()
{
    ProfileBanner *banner = window->profile_banner;
    // A read error goes before a save error. With neither, the banner is hidden only if it offers
    // reload or retry; one without these buttons stays up. isVisibleTo gives the same answer while
    // the window itself is hidden.
    if (_saving_blocked)
        banner->show_load_error(_load_error, _kept_copy, _copy_error);
    else if (!_save_error.isEmpty())
        banner->show_save_error(_save_error);
    else if (banner->reload_btn->isVisibleTo(banner) || banner->retry_btn->isVisibleTo(banner))
        banner->hide();
    window->set_unsaved(has_unsaved_changes());
}

void AppController::reload_profile()
{
    _finish_profile_writes();
    const ProfileLoad load = read_profile();
    // A failed read leaves the profile and mappings in memory as they are and renews only the
    // saving state and the banner.
    if (!load.error.isEmpty()) {
        _take_loaded_profile(load);
        return;
    }
    // The list started empty while the file could not be read, so every mapping in it
    // now was made since: those go after the file's own.
    const bool made_here = !mappings.empty();
    {
        // The lock covers the new list and mappings_changed() together, so other holders of it
        // never meet one without the other. With three mappings in the file and two made here, the
        // list becomes five, the file's three first.
        QMutexLocker lock(&_dispatch_lock);
        MappingList combined = mappings_from_profile(load.profile);
        for (Mapping &mapping : mappings)
            combined.push_back(std::move(mapping));
        mappings = std::move(combined);
        mappings_changed();
    }
    profile = load.profile;
    // Comes after both the list and the profile are replaced, because it compares them to set the
    // unsaved mark.
    _take_loaded_profile(load);
    if (load.problems.isEmpty())
        window->profile_banner->show_notice(QStringLiteral("The profile was read again."));
    if (made_here)
        save_and_refresh();
    else
        refresh_mapping_list();
}

void AppController::start_new_profile()
{
    QString copy;
    QString error;
    // If the old file cannot be moved, saving stays blocked and the banner shows both reasons.
    if (!set_profile_aside(&copy, &error)) {
        _load_error = QStringLiteral("%1; moving it aside failed too: %2").arg(_load_error, error);
        _show_profile_state();
        return;
    }
    _saving_blocked = false;
    _load_error.clear();
    // An empty path keeps the copy recorded when the file was loaded, so the notice can still name
    // it.
    if (!copy.isEmpty())
        _kept_copy = copy;
    window->profile_banner->show_notice(
        _kept_copy.isEmpty() ? QStringLiteral("A new profile was started.")
                             : QStringLiteral("A new profile was started; the old file is kept as %1.").arg(_kept_copy));
    // The new file is written at once, so the next start finds it.
    _written_profile = Json();
    save_and_refresh();
}

void AppController::retry_save()
{
    _save_without_redraw();
}

bool AppController::_unsaved_changes_allow_quit()
{
    _finish_profile_writes();
    if (!has_unsaved_changes())
        return true;
    // The box below runs its own event loop, so another quit request can arrive while it is open.
    // That one is refused, and the open question decides.
    if (_asking_about_unsaved)
        return false;
    window->show_normal();
    const QString reason = _saving_blocked
        ? QStringLiteral("The profile file could not be read, so it was not written over.")
        : QStringLiteral("The profile file could not be written: %1.").arg(_save_error);
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Unsaved Changes"),
                    QStringLiteral("Your latest changes to the mappings are not saved. Quit and lose them?"),
                    QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setInformativeText(reason);
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Quit Without Saving"));
    // Saving again is offered only when a write failed; a file that could not be read must not be
    // written over.
    if (!_saving_blocked)
        box.addButton(QMessageBox::Save)->setText(QStringLiteral("Save Again"));
    box.setDefaultButton(QMessageBox::Cancel);
    _asking_about_unsaved = true;
    const int answer = box.exec();
    _asking_about_unsaved = false;
    if (answer == QMessageBox::Discard)
        return true;
    // The write is waited for, and quitting goes on only if nothing is left unsaved afterwards.
    if (answer == QMessageBox::Save) {
        _save_without_redraw();
        _finish_profile_writes();
        return !has_unsaved_changes();
    }
    return false;
}
