// The controller's side of the mapping editors. An editor remembers the identity of
// the record it edits, not its position, so deleting or replacing other records while
// it is open never makes it save over, or stand in for, another mapping.
#include "app/app_controller.h"

#include "app/native_tray_helper.h"
#include "engine/midi_engine.h"
#include "ui/controller_options_box.h"
#include "ui/dropdown_button.h"
#include "ui/editor_dialog.h"
#include "ui/main_window.h"

#include <QLineEdit>
#include <QMutexLocker>
#include <QPushButton>

namespace {

MappingEditorDialog *editor_in(const OpenDialog &entry)
{
    return dynamic_cast<MappingEditorDialog *>(entry.dialog);
}

} // namespace

void AppController::add_mapping()
{
    _open_editor();
}

void AppController::edit_mapping(int index)
{
    if (_in_range(index))
        _open_editor(index);
}

MappingEditorDialog *AppController::_editor_of(std::uint64_t identity) const
{
    for (const OpenDialog &entry : open_dialogs) {
        if (entry.record_identity == identity)
            return editor_in(entry);
    }
    return nullptr;
}

void AppController::_open_editor(std::optional<int> index)
{
    if (index && !_in_range(*index))
        return;
    std::optional<std::uint64_t> identity;
    std::optional<Json> record;
    if (index) {
        const Mapping &mapping = mappings[static_cast<std::size_t>(*index)];
        if (MappingEditorDialog *open = _editor_of(mapping.identity)) {
            open->raise();
            open->activateWindow();
            return;
        }
        identity = mapping.identity;
        record = mapping.record;
    }

    _show_editor(identity, record);
}

void AppController::_show_editor(std::optional<std::uint64_t> identity, const std::optional<Json> &record)
{
    auto *editor = new MappingEditorDialog(window, record, midi->get_connected_devices());
    editor->setWindowModality(Qt::NonModal);
    {
        QMutexLocker lock(&_dispatch_lock);
        open_dialogs.append(OpenDialog{editor, identity});
    }
    connect(
        editor, &QDialog::finished, this, [this, editor](int result) { _on_editor_finished(editor, result); },
        Qt::SingleShotConnection);
    editor->show();
}

void AppController::_on_editor_finished(MappingEditorDialog *editor, int result)
{
    // A finished editor leaves the registry before its result is saved and the list redrawn,
    // so that a message arriving meanwhile reaches an editor still learning, never this one.
    std::optional<std::uint64_t> identity;
    {
        QMutexLocker lock(&_dispatch_lock);
        for (int i = 0; i < open_dialogs.size(); ++i) {
            if (open_dialogs[i].dialog == editor) {
                identity = open_dialogs[i].record_identity;
                open_dialogs.removeAt(i);
                break;
            }
        }
    }

    if (result == QDialog::Accepted) {
        if (std::optional<Json> record = editor->get_data()) {
            {
                QMutexLocker lock(&_dispatch_lock);
                const std::optional<int> position = identity ? _position_of(*identity) : std::nullopt;
                // A record deleted while its editor was open comes back at the end, so
                // nothing the user typed is lost.
                if (position)
                    mappings[static_cast<std::size_t>(*position)] = make_mapping(std::move(*record));
                else
                    mappings.push_back(make_mapping(std::move(*record)));
                mappings_changed();
            }
            save_and_refresh();
        }
    }
    editor->deleteLater();
}

void AppController::_apply_midi_learn(const QString &m_type, int note, int channel,
                                      const QString &device_name)
{
    for (const OpenDialog &entry : open_dialogs) {
        MappingEditorDialog *editor = editor_in(entry);
        if (!editor || !editor->is_learning())
            continue;
        editor->type_input->setCurrentText(m_type);
        editor->trigger_input->setText(QString::number(note));
        editor->set_channel(channel);
        editor->set_device(device_name);
        editor->learn_btn->setChecked(false);
        editor->flash_capture_success();
        if (m_type == TRIGGER_CC)
            _listen_for_encoder(editor, note, device_name);
        return;
    }
}

void AppController::_listen_for_encoder(MappingEditorDialog *editor, int controller, const QString &device_name)
{
    editor->controller_options->listen_for_encoder(controller, device_name);
    // The monitor's messages reach the editors only while one of them listens, so the
    // window's thread does no more per message than before.
    if (!_encoder_watch)
        _encoder_watch = connect(this, &AppController::midi_received, this, &AppController::_hear_for_encoders);
}

void AppController::_hear_for_encoders(int status, int note, int velocity, const QString &, const QString &device_name)
{
    bool listening = false;
    for (const OpenDialog &entry : open_dialogs) {
        MappingEditorDialog *editor = editor_in(entry);
        if (!editor || !editor->controller_options->listening_for_encoder())
            continue;
        editor->controller_options->hear(status, note, velocity, device_name);
        listening = listening || editor->controller_options->listening_for_encoder();
    }
    if (!listening) {
        disconnect(_encoder_watch);
        _encoder_watch = {};
    }
}

void AppController::_update_tray_devices(const QStringList &ports)
{
    Q_UNUSED(ports);
    const QStringList devices = midi->get_connected_devices();
    for (const OpenDialog &entry : open_dialogs) {
        if (MappingEditorDialog *editor = editor_in(entry))
            editor->update_device_list(devices);
    }
    tray_helper->rebuild_device_items(devices);
}
