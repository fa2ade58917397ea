#pragma once

#include <QList>
#include <QString>

struct HelpExample {
    QString label;
    QString code;
};

struct HelpSection {
    QString category;
    QString description;
    QList<HelpExample> examples;
};

// The ready-made snippets of the editor's guidance panel, in the order shown.
extern const QList<HelpSection> HELP_EXAMPLES;

// The panel's opening words and closing tip.
extern const QString HELP_INTRO;
extern const QString HELP_TIP;
