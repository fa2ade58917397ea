/*
 * Builds a scrollable column of help from the HELP_EXAMPLES list, with an intro above it and a tip
 * below. The constructor lays everything out once; each section becomes either a single two-column
 * table or a run of snippet blocks with a Copy button. A click on that button puts the snippet on
 * the clipboard and shows a tick, which a timer takes back after a second. The text is fixed once
 * built, so nothing here refreshes it later.
 */
#include "help_panel.h"

#include "ui/contrast.h"
#include "ui/help_examples.h"
#include "ui/theme.h"
#include "ui/typography.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *named_label(const QString &text, const char *object_name, bool word_wrap = false)
{
    auto *label = new QLabel(text);
    // Snippets are shown exactly as typed; with QLabel's automatic format, text that looks like
    // HTML would be rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QString::fromLatin1(object_name));
    label->setWordWrap(word_wrap);
    return label;
}

} // namespace

HelpPanel::HelpPanel(QWidget *parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setObjectName(QStringLiteral("TransparentScroll"));
    setAccessibleName(QStringLiteral("AppleScript Guidance"));
    // The Copy buttons take the keyboard; the area scrolls each into view as it gets it.
    setFocusPolicy(Qt::NoFocus);

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("TransparentScroll"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 24, 24, 24);
    layout->setSpacing(16);

    auto *header = new QHBoxLayout;
    header->addWidget(named_label(QStringLiteral("💡"), "HelpBulb"));
    header->addWidget(named_label(QStringLiteral("AppleScript Guidance"), "HelpTitle"));
    header->addStretch();
    layout->addLayout(header);

    layout->addWidget(named_label(HELP_INTRO, "HelpIntro", true));

    for (const HelpSection &section : HELP_EXAMPLES)
        _add_section(layout, section);

    layout->addWidget(named_label(HELP_TIP, "HelpTip", true));
    // Takes up spare height, so the sections stay packed at the top in a tall window.
    layout->addStretch();

    setWidget(content);
}

QSize HelpPanel::minimumSizeHint() const
{
    // As wide as the content needs, so the panel only ever scrolls up and down.
    QSize hint = QScrollArea::minimumSizeHint();
    // Reads the content widget, so it depends on the constructor's setWidget call. A content width
    // of 300, a scroll bar of 14 and a frame of 1 give 300 + 14 + 2 = 316.
    hint.setWidth(widget()->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() +
                  2 * frameWidth());
    return hint;
}

void HelpPanel::_add_section(QVBoxLayout *layout, const HelpSection &section)
{
    layout->addWidget(named_label(section.category, "HelpCategory"));
    if (!section.description.isEmpty())
        layout->addWidget(named_label(section.description, "HelpDesc", true));

    // The category's wording picks the layout: a title containing "Key Codes", in that exact case,
    // gets the compact table without Copy buttons. Renaming such a section changes how it is
    // drawn.
    if (section.category.contains(QStringLiteral("Key Codes"))) {
        _add_key_code_block(layout, section);
        return;
    }
    for (const HelpExample &example : section.examples)
        _add_example_block(layout, example.label, example.code);
}

void HelpPanel::_add_key_code_block(QVBoxLayout *layout, const HelpSection &section)
{
    auto *block = new QFrame;
    block->setObjectName(QStringLiteral("HelpCodeBlock"));
    auto *rows = new QVBoxLayout(block);
    rows->setContentsMargins(12, 10, 12, 10);
    rows->setSpacing(4);
    for (const HelpExample &example : section.examples) {
        auto *row = new QHBoxLayout;
        QLabel *key = named_label(example.label, "HelpKeyLabel");
        // Each row is a layout of its own, so only this shared width keeps the codes lined up in a
        // column.
        key->setFixedWidth(130);
        row->addWidget(key);
        row->addWidget(named_label(example.code, "HelpCodeLabel"));
        row->addStretch();
        rows->addLayout(row);
    }
    layout->addWidget(block);
}

void HelpPanel::_add_example_block(QVBoxLayout *layout, const QString &label, const QString &code)
{
    auto *block = new QFrame;
    block->setObjectName(QStringLiteral("HelpCodeBlock"));
    auto *row = new QHBoxLayout(block);
    row->setContentsMargins(12, 8, 8, 8);
    row->setSpacing(10);

    auto *texts = new QVBoxLayout;
    texts->addWidget(named_label(label, "HelpCmdLabel"));
    QLabel *code_label = named_label(code, "HelpCmdCode", true);
    // Lets the user select part of a snippet with the mouse, where the button takes the whole.
    code_label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    texts->addWidget(code_label);
    row->addLayout(texts, 1);

    auto *copy = new QPushButton(QStringLiteral("Copy"));
    copy->setObjectName(QStringLiteral("HelpCopyBtn"));
    copy->setFixedSize(56, 24);
    copy->setCursor(Qt::PointingHandCursor);
    // Every button has the same caption, so a screen reader needs the snippet's label to tell them
    // apart.
    copy->setAccessibleName(QStringLiteral("Copy %1").arg(label));
    copy->setAccessibleDescription(code);
    connect(copy, &QPushButton::clicked, copy, _make_copy_callback(code, copy));
    row->addWidget(copy, 0, Qt::AlignVCenter);

    layout->addWidget(block);
}

// The returned function holds its own copy of the text but only a pointer to the button, so it
// must not be called after the button is gone. The connection made in _add_example_block uses the
// button as its context and ends with it.
std::function<void()> HelpPanel::_make_copy_callback(const QString &text, QPushButton *btn)
{
    return [text, btn] {
        QApplication::clipboard()->setText(text);
        btn->setText(QStringLiteral("✓"));
        btn->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: white; "
                                          "border: none; border-radius: 4px; %2 "
                                          "font-weight: 600; padding: 0px 4px; }")
                               .arg(fill_under_white(active_theme.CLR_SUCCESS), font_size(TypeSize::Small)));
        // Bound to the button: a panel closed within the second drops the reset.
        QTimer::singleShot(1000, btn, [btn] { _reset_copy_btn(btn); });
    };
}

void HelpPanel::_reset_copy_btn(QPushButton *btn)
{
    btn->setText(QStringLiteral("Copy"));
    btn->setStyleSheet(QString());
}
