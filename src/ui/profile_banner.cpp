/*
 * Shows one message about the profile at a time, with the buttons that suit it. The public show
 * methods each compose a text, a theme role and a list of buttons, and _show applies all three and
 * reveals the strip. Dismiss hides the strip; the other buttons only emit a signal, so acting on
 * the choice and hiding the strip afterwards are left to whoever listens.
 */
#include "ui/profile_banner.h"

#include "ui/theme.h"
#include "ui/themed_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Many problems would push the list off the window; the rest are in standard output.
constexpr int SHOWN_PROBLEMS = 3;

// An empty kept_copy means that no copy was made, and only then does copy_error appear in the
// text.
QString copy_sentence(const QString &kept_copy, const QString &copy_error)
{
    if (!kept_copy.isEmpty())
        return QStringLiteral("The file as it was is kept as %1.").arg(kept_copy);
    return QStringLiteral("No copy of it could be kept (%1); the file itself is left untouched.").arg(copy_error);
}

} // namespace

ProfileBanner::ProfileBanner(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("ProfileBanner"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(25, 10, 25, 10);
    layout->setSpacing(10);

    message = new QLabel(this);
    message->setTextFormat(Qt::PlainText);
    message->setWordWrap(true);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message, 1);

    reload_btn = new QPushButton(QStringLiteral("Reload"), this);
    start_new_btn = new QPushButton(QStringLiteral("Start New Profile"), this);
    retry_btn = new QPushButton(QStringLiteral("Try Again"), this);
    dismiss_btn = new QPushButton(QStringLiteral("Dismiss"), this);
    for (QPushButton *button : {reload_btn, start_new_btn, retry_btn, dismiss_btn})
        layout->addWidget(button, 0, Qt::AlignVCenter);

    connect(reload_btn, &QPushButton::clicked, this, &ProfileBanner::reload_requested);
    connect(start_new_btn, &QPushButton::clicked, this, &ProfileBanner::start_new_requested);
    connect(retry_btn, &QPushButton::clicked, this, &ProfileBanner::retry_save_requested);
    connect(dismiss_btn, &QPushButton::clicked, this, &QWidget::hide);
    // A child widget that was never hidden explicitly appears together with its parent; this keeps
    // the strip away until there is a message.
    hide();
}

void ProfileBanner::show_load_error(const QString &error, const QString &kept_copy, const QString &copy_error)
{
    // Both strings go into one arg() call, so a "%2" inside the error text is not taken for a
    // placeholder.
    _show(QStringLiteral("The profile could not be read: %1. %2 Changes are not saved until you choose: Reload "
                         "reads the file again; Start New Profile moves it aside and saves a new one.")
              .arg(error, copy_sentence(kept_copy, copy_error)),
          &Theme::CLR_DANGER, {reload_btn, start_new_btn});
}

void ProfileBanner::show_read_changes(const QStringList &problems, const QString &kept_copy,
                                      const QString &copy_error)
{
    // Five problems give the first three and "and 2 more"; three or fewer are listed in full.
    QStringList shown = problems.mid(0, SHOWN_PROBLEMS);
    if (problems.size() > SHOWN_PROBLEMS)
        shown << QStringLiteral("and %1 more").arg(problems.size() - SHOWN_PROBLEMS);
    _show(QStringLiteral("Some values in the profile were read with a change: %1. %2")
              .arg(shown.join(QStringLiteral("; ")), copy_sentence(kept_copy, copy_error)),
          &Theme::CLR_WARNING, {dismiss_btn});
}

void ProfileBanner::show_save_error(const QString &reason)
{
    _show(QStringLiteral("Changes could not be saved: %1. They are kept here and saved with the next change.")
              .arg(reason),
          &Theme::CLR_DANGER, {retry_btn});
}

void ProfileBanner::show_notice(const QString &text)
{
    _show(text, &Theme::CLR_SUCCESS, {dismiss_btn});
}

void ProfileBanner::_show(const QString &text, QString Theme::*role, const QList<QPushButton *> &buttons)
{
    // Kept as a role, so an appearance change recolours a banner already shown.
    set_themed_style(this, [this, role] {
        // The pointer to member is applied each time this runs, so it reads the role from the
        // theme then active.
        return QStringLiteral("#ProfileBanner { background: %1; border-bottom: 2px solid %2; }")
            .arg(active_theme.CLR_SURFACE, active_theme.*role);
    });
    set_themed_style(message, [label = message] {
        return scoped_style(label, QStringLiteral("color: %1;").arg(active_theme.CLR_TEXT));
    });
    message->setText(text);
    // Every button is set either way, so those of the previous message disappear.
    for (QPushButton *button : {reload_btn, start_new_btn, retry_btn, dismiss_btn})
        button->setVisible(buttons.contains(button));
    // Text and buttons are ready before this, since showing a hidden strip emits state_changed at
    // once and a listener may ask shows_load_error.
    show();
    // Covers a new message in a strip already up, where setVisible emits nothing. From hidden,
    // listeners are called twice.
    emit state_changed();
}

// Reload is offered by show_load_error alone, so it marks that message; offering it elsewhere
// would break this test. isHidden is used because isVisible stays false until the window itself is
// shown.
bool ProfileBanner::shows_load_error() const
{
    return !isHidden() && !reload_btn->isHidden();
}

// show() and hide() both come through here, so Dismiss is reported too.
void ProfileBanner::setVisible(bool visible)
{
    const bool was_hidden = isHidden();
    QFrame::setVisible(visible);
    if (was_hidden != isHidden())
        emit state_changed();
}
