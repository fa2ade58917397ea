// What the open editors hold outlives a quit that cannot ask: it is kept in the drafts
// file and offered again at the next start.
#include "app/app_controller.h"

#include "app/drafts.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"
#include "utils/console.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>

namespace {

// The controller whose editors are kept when the process ends through exit() alone,
// as the toolkit does when the display connection breaks.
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

void AppController::save_drafts()
{
    Json drafts = load_drafts_file();
    const qsizetype earlier = static_cast<qsizetype>(drafts.size());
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
        drafts.push_back(Json{{"record", editor->get_data().value_or(Json::object())},
                              {"trigger_text", editor->trigger_input->text().toStdString()},
                              {"original", original}});
    }
    const qsizetype kept = static_cast<qsizetype>(drafts.size()) - earlier;
    if (kept == 0 || !save_drafts_file(drafts))
        return;
    print_line(QStringLiteral("[Controller] Kept %1 open editor(s) as drafts in %2").arg(kept).arg(DRAFTS_PATH()));
}

void AppController::save_drafts_at_abrupt_exit()
{
    static const bool registered = std::atexit(save_drafts_of_abrupt_exit) == 0;
    if (registered)
        abrupt_exit_controller() = this;
}

void AppController::offer_drafts()
{
    const Json drafts = load_drafts_file();
    if (drafts.empty())
        return;
    window->show_normal();
    QMessageBox box(QMessageBox::Question, QStringLiteral("Unsaved Mappings Found"),
                    QStringLiteral("Korvane ended while %1 mapping editor(s) were open. Reopen what was typed "
                                   "in them?")
                        .arg(drafts.size()),
                    QMessageBox::NoButton, window);
    QPushButton *reopen = box.addButton(QStringLiteral("Reopen"), QMessageBox::AcceptRole);
    QPushButton *discard = box.addButton(QMessageBox::Discard);
    box.addButton(QStringLiteral("Ask Again Next Time"), QMessageBox::RejectRole);
    box.setDefaultButton(reopen);
    box.exec();
    if (box.clickedButton() == reopen) {
        for (const Json &draft : drafts)
            _reopen_draft(draft);
        discard_drafts_file();
    } else if (box.clickedButton() == discard) {
        discard_drafts_file();
    }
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
