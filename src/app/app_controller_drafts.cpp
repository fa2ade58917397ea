// What the program holds but has not stored outlives a quit that cannot ask: the open
// editors and the mapping list the profile file lacks are kept in the drafts file and
// offered again at the next start.
#include "app/app_controller.h"

#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "utils/console.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <cstdlib>

namespace {

// The controller whose work is kept when the process ends through exit() alone, as the
// toolkit does when the display connection breaks.
QPointer<AppController> &abrupt_exit_controller()
{
    static auto *controller = new QPointer<AppController>;
    return *controller;
}

void save_drafts_of_abrupt_exit()
{
    if (AppController *controller = abrupt_exit_controller())
        controller->save_drafts();
}

} // namespace

const KeptWork &AppController::_earlier_drafts()
{
    if (!_drafts_of_earlier_runs)
        _drafts_of_earlier_runs = load_drafts_file();
    return *_drafts_of_earlier_runs;
}

QString AppController::_unsaved_reason() const
{
    if (_saving_blocked)
        return QStringLiteral("the profile file could not be read, so it was not written over");
    if (!_save_error.isEmpty())
        return QStringLiteral("the profile file could not be written: %1").arg(_save_error);
    return QStringLiteral("the program ended before they were written");
}

void AppController::save_drafts()
{
    KeptWork work = _earlier_drafts();
    qsizetype editors = 0;
    for (const OpenDialog &entry : std::as_const(open_dialogs)) {
        const auto *editor = dynamic_cast<MappingEditorDialog *>(entry.dialog);
        if (!editor)
            continue;
        Json original = nullptr;
        if (entry.record_identity) {
            for (const Mapping &mapping : mappings) {
                if (mapping.identity == *entry.record_identity)
                    original = mapping.record;
            }
        }
        work.drafts.push_back(Json{{"record", editor->get_data().value_or(Json::object())},
                                   {"trigger_text", editor->trigger_input->text().toStdString()},
                                   {"original", original}});
        ++editors;
    }
    const bool unsaved = has_unsaved_changes();
    if (unsaved)
        work.unsaved = Json{{"mappings", mappings_to_json(mappings)},
                            {"base", _written_profile.value("mappings", Json::array())},
                            {"reason", _unsaved_reason().toStdString()}};
    // Kept already, as when the quit question was open.
    if ((editors == 0 && !unsaved) || work == _drafts_written || !save_drafts_file(work))
        return;
    _drafts_written = work;
    if (editors > 0)
        print_line(QStringLiteral("[Controller] Kept %1 open editor(s) as drafts in %2").arg(editors).arg(DRAFTS_PATH()));
    if (unsaved)
        print_line(QStringLiteral("[Controller] Kept the unsaved mapping changes in %1: %2")
                       .arg(DRAFTS_PATH(), _unsaved_reason()));
}

void AppController::_withdraw_drafts()
{
    if (!_drafts_written)
        return;
    _drafts_written.reset();
    save_drafts_file(_earlier_drafts());
}

void AppController::save_drafts_at_abrupt_exit()
{
    static const bool registered = std::atexit(save_drafts_of_abrupt_exit) == 0;
    if (registered)
        abrupt_exit_controller() = this;
}

QString AppController::_drafts_question(const KeptWork &work)
{
    QStringList what;
    if (!work.drafts.empty())
        what << QStringLiteral("Korvane ended while %1 mapping editor(s) were open.").arg(work.drafts.size());
    if (!work.unsaved.is_null()) {
        const Json reason = work.unsaved.value("reason", Json());
        what << (work.drafts.empty() ? QStringLiteral("Korvane ended before its latest changes to the mappings were stored (%1).")
                                     : QStringLiteral("Its latest changes to the mappings were not stored (%1)."))
                    .arg(reason.is_string() ? QString::fromStdString(reason.get<std::string>())
                                            : QStringLiteral("no reason was kept"));
    }
    what << (work.unsaved.is_null() ? QStringLiteral("Reopen what was typed in them?")
                                    : QStringLiteral("Restore them?"));
    return what.join(QLatin1Char(' '));
}

void AppController::offer_drafts()
{
    KeptWork work = load_drafts_file();
    _drafts_of_earlier_runs = work;
    if (work.empty())
        return;
    // Changes that reached the file after all need no offer.
    if (!work.unsaved.is_null() && work.unsaved["mappings"] == mappings_to_json(mappings)) {
        work.unsaved = nullptr;
        _drafts_of_earlier_runs = work;
        if (work.empty()) {
            discard_drafts_file();
            return;
        }
    }
    window->show_normal();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Unsaved Mappings Found"), _drafts_question(work),
                    QMessageBox::NoButton, window);
    QPushButton *reopen =
        box.addButton(work.unsaved.is_null() ? QStringLiteral("Reopen") : QStringLiteral("Restore"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QMessageBox::Discard);
    box.addButton(QStringLiteral("Ask Again Next Time"), QMessageBox::RejectRole);
    box.setDefaultButton(reopen);
    box.exec();
    if (box.clickedButton() != reopen && box.clickedButton() != discard)
        return;
    _drafts_of_earlier_runs = KeptWork{};
    discard_drafts_file();
    if (box.clickedButton() == discard)
        return;
    if (!work.unsaved.is_null())
        _restore_unsaved(work.unsaved);
    for (const Json &draft : work.drafts)
        _reopen_draft(draft);
}

void AppController::_restore_unsaved(const Json &unsaved)
{
    const Json &kept = unsaved["mappings"];
    MappingList restored;
    // The list comes back as it was only over the file it was made from; over a file
    // changed since, the kept records it lacks are added, so no later change is lost.
    if (unsaved.value("base", Json()) == mappings_to_json(mappings)) {
        restored = mappings_from_profile(Json{{"mappings", kept}});
    } else {
        restored = mappings;
        const Json current = mappings_to_json(mappings);
        for (const Json &record : kept) {
            if (std::find(current.begin(), current.end(), record) == current.end())
                restored.push_back(make_mapping(record));
        }
    }
    {
        QMutexLocker lock(&_dispatch_lock);
        mappings = std::move(restored);
        mappings_changed();
    }
    save_and_refresh();
}

void AppController::_reopen_draft(const Json &draft)
{
    if (!draft.is_object() || !draft.contains("record") || !draft["record"].is_object())
        return;
    // The draft goes back to its mapping only when that mapping is still as it was;
    // otherwise it opens as a new one, so it never overwrites a later change.
    std::optional<std::uint64_t> identity;
    const Json original = draft.value("original", Json());
    if (original.is_object()) {
        for (const Mapping &mapping : mappings) {
            if (mapping.record == original && !_editor_of(mapping.identity)) {
                identity = mapping.identity;
                break;
            }
        }
    }
    _show_editor(identity, draft["record"]);
    const Json trigger_text = draft.value("trigger_text", Json());
    auto *editor = dynamic_cast<MappingEditorDialog *>(open_dialogs.last().dialog);
    if (editor && trigger_text.is_string())
        editor->trigger_input->setText(QString::fromStdString(trigger_text.get<std::string>()));
}
