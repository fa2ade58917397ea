#pragma once

#include <QFrame>

class ElidedLabel;
class QLabel;

// A Live Monitor row for a script that failed: when, which mapping, and the first line of
// its error.
class ScriptFailureCard : public QFrame {
    Q_OBJECT

public:
    ScriptFailureCard(const QString &timestamp, const QString &mapping_name, const QString &error_line,
                      QWidget *parent = nullptr);

    QLabel *time_label;
    QLabel *badge_label;
    ElidedLabel *name_label;
    ElidedLabel *error_label;
};
