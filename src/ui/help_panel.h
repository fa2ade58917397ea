#pragma once

#include <QScrollArea>

#include <functional>

class QPushButton;
class QVBoxLayout;
struct HelpSection;

// The editor's right half: a scrollable reference of ready-made snippets, each with
// a Copy button, and a compact table of key codes.
class HelpPanel : public QScrollArea {
    Q_OBJECT

public:
    explicit HelpPanel(QWidget *parent = nullptr);

    QSize minimumSizeHint() const override;

    static std::function<void()> _make_copy_callback(const QString &text, QPushButton *btn);
    static void _reset_copy_btn(QPushButton *btn);

private:
    static void _add_section(QVBoxLayout *layout, const HelpSection &section);
    static void _add_key_code_block(QVBoxLayout *layout, const HelpSection &section);
    static void _add_example_block(QVBoxLayout *layout, const QString &label, const QString &code);
};
