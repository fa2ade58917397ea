#pragma once

#include "app/trigger_dispatch.h"
#include "ui/theme.h"
#include "utils/config.h"

#include <QDialog>
#include <QStringList>

#include <atomic>
#include <optional>

class ControllerOptionsBox;
class DropdownButton;
class FocusClearFilter;
class QCheckBox;
class QFormLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTextEdit;
class QTimer;

// The window in which one mapping is created or changed. It stores nothing itself:
// the controller takes `get_data()` once the editor has been accepted.
//
// The trigger: Save Mapping accepts only an empty text (stored as 0) or a whole
// number from 0 to 127, and otherwise stays open and says what is wrong. An editor
// accepted some other way (the quit question's Save) still gives a record: a trigger
// text that Save Mapping would refuse is stored as the trigger the record had when the
// editor opened, or 0 for a new mapping, so nothing the user typed elsewhere is lost
// and the stored trigger is always a whole number.
class MappingEditorDialog : public QDialog, public LearnTarget {
    Q_OBJECT

public:
    MappingEditorDialog(QWidget *parent, const std::optional<Json> &mapping_data,
                        const QStringList &connected_devices = {});

    // The one call allowed from other threads: reads the atomic learning flag only.
    bool is_learning() const override;
    std::optional<Json> get_data() const;
    void update_device_list(const QStringList &connected_devices);
    void set_device(const QString &device_name);
    // 1 to 16; anything else chooses "Any".
    void set_channel(int channel);
    void flash_capture_success();
    // What keeps Save Mapping from accepting the trigger text; empty when it is fine.
    QString trigger_problem() const;
    // The form differs from what the editor opened with.
    bool has_changes() const;
    void set_guidance_visible(bool visible);

    QLineEdit *name_input = nullptr;
    DropdownButton *device_input = nullptr;
    DropdownButton *type_input = nullptr;
    QLineEdit *trigger_input = nullptr;
    QPushButton *learn_btn = nullptr;
    DropdownButton *channel_input = nullptr;
    QLabel *trigger_error_label = nullptr;
    QWidget *cc_range_row = nullptr;
    QLabel *_cc_range_label = nullptr;
    QSpinBox *cc_min_input = nullptr;
    QSpinBox *cc_max_input = nullptr;
    QCheckBox *pass_value_cb = nullptr;
    ControllerOptionsBox *controller_options = nullptr;
    QTextEdit *script_input = nullptr;
    QLabel *status_label = nullptr;
    QPushButton *shortcut_btn = nullptr;
    QPushButton *cancel_btn = nullptr;
    QPushButton *test_btn = nullptr;
    QPushButton *save_btn = nullptr;
    QPushButton *guidance_btn = nullptr;
    QScrollArea *help_panel = nullptr;
    QTimer *val_timer = nullptr;
    bool is_recording = false;

signals:
    void _validation_done(const QString &script, bool valid, const QString &error);

public slots:
    void toggle_learn();
    void reset_learn_button();
    void start_validation_timer();
    void perform_validation();
    void _apply_validation_result(const QString &script, bool valid, const QString &error);
    void _test_script();
    void _update_title();
    void _on_type_changed(const QString &text);
    void _save_mapping();
    // Cancel and Escape: a changed form asks first whether to save, discard or go on editing.
    void cancel();
    // Shows the guidance beside the form and takes the keyboard to its first example.
    void show_guidance();
    void toggle_recording();
    void stop_recording();
    void flash_shortcut_success();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *_build_form_panel();
    void _fit_screen();
    void _set_tab_order();
    void _add_shortcuts();
    bool _may_leave();
    void _build_form_rows(QFormLayout *form);
    QScrollArea *_build_help_panel();
    void _load_mapping(const Json &mapping);
    void _set_status(const QString &text, QString Theme::*role, const QString &tooltip = {});
    void _show_trigger_problem(const QString &problem);
    void _record_shortcut(int code, Qt::KeyboardModifiers modifiers);

    QString _base_title;
    std::atomic<bool> _learning{false};
    QStringList _connected_devices;
    std::optional<int> _loaded_trigger;
    // The text of the newest check still waited for; none after "Syntax: Empty".
    QString _checking_script;
    FocusClearFilter *_focus_filter = nullptr;
    QFormLayout *_form = nullptr;
    QFrame *_divider = nullptr;
    std::optional<Json> _opened_data;
};
