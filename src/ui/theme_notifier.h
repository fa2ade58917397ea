#pragma once

#include <QObject>

// Tells widgets that copied colours from the shared theme that the appearance has changed,
// once the theme, the palette and the application style sheet are all new.
class ThemeNotifier : public QObject {
    Q_OBJECT

public:
    static ThemeNotifier *instance();

signals:
    void theme_changed();

private:
    ThemeNotifier() = default;
};
