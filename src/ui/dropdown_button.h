#pragma once

#include <QPushButton>
#include <QStringList>

class QMenu;

// A push button that offers a menu of texts and shows the chosen one as its caption.
// The style sheet selects it by its class name, so it must stay outside any namespace.
class DropdownButton : public QPushButton {
    Q_OBJECT

public:
    explicit DropdownButton(QWidget *parent = nullptr);

    void addItems(const QStringList &new_items);
    void setCurrentText(const QString &text);
    QString currentText() const;
    QStringList items() const;
    void clear();
    // What the choice is about ("Device"): a screen reader hears it with the current text.
    void set_label(const QString &label);
    // Hides QPushButton::menu(): this menu is opened by hand so the button draws no arrow.
    QMenu *menu() const;

    void show_menu();
    void on_item_selected(const QString &text);

signals:
    void currentTextChanged(const QString &text);

private:
    // A long text is shown shortened, whole in the tooltip, so the button never outgrows its form.
    void _show_caption();

    QString label_;
    QString current_text_;
    QStringList items_;
    QMenu *menu_;
};
