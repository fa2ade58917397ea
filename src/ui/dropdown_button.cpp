/*
 * Implements a push button whose click opens a menu of texts. A chosen action and a call from code
 * both end in setCurrentText, which stores the full text, redraws the caption and emits the
 * change. Captions and menu entries may be shortened, so the stored text is what callers must
 * compare.
 */
#include "ui/dropdown_button.h"

#include "ui/elided_name.h"

#include <QAction>
#include <QMenu>

DropdownButton::DropdownButton(QWidget *parent)
    : QPushButton(parent), menu_(new QMenu(this))
{
    menu_->setToolTipsVisible(true);
    connect(this, &QPushButton::clicked, this, &DropdownButton::show_menu);
    setCursor(Qt::PointingHandCursor);
}

void DropdownButton::addItems(const QStringList &new_items)
{
    for (const QString &item : new_items) {
        items_.append(item);
        QAction *action = menu_->addAction(elided_name(item, menu_->fontMetrics()));
        action->setToolTip(item);
        // The lambda carries the full item, since the action's own text may be the shortened one.
        connect(action, &QAction::triggered, this, [this, item] { on_item_selected(item); });
    }
}

void DropdownButton::setCurrentText(const QString &text)
{
    // Setting the current text again emits nothing. A text that is not among the items is accepted
    // as it is.
    if (text == current_text_)
        return;
    current_text_ = text;
    _show_caption();
    emit currentTextChanged(text);
}

QString DropdownButton::currentText() const
{
    return current_text_;
}

QStringList DropdownButton::items() const
{
    return items_;
}

void DropdownButton::clear()
{
    menu_->clear();
    items_.clear();
    current_text_.clear();
    // No signal goes out here, although the current text is now empty.
    _show_caption();
}

void DropdownButton::set_label(const QString &label)
{
    label_ = label;
    _show_caption();
}

void DropdownButton::_show_caption()
{
    const QString shown = elided_name(current_text_, fontMetrics());
    setText(shown);
    setToolTip(shown == current_text_ ? QString() : current_text_);
    if (!label_.isEmpty())
        setAccessibleName(QStringLiteral("%1: %2").arg(label_, current_text_));
}

QMenu *DropdownButton::menu() const
{
    return menu_;
}

void DropdownButton::show_menu()
{
    menu_->setMinimumWidth(width());
    menu_->setWindowFlags(menu_->windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    menu_->exec(mapToGlobal(QPoint(0, height())));
}

void DropdownButton::on_item_selected(const QString &text)
{
    setCurrentText(text);
}
