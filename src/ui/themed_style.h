#pragma once

#include <QString>

#include <functional>

class QWidget;

// `declarations` as a style sheet that applies to `widget`'s own class only. A sheet without
// a selector would also reach the widget's tooltip, which Qt styles as the widget's child.
QString scoped_style(const QWidget *widget, const QString &declarations);

// Sets `widget`'s style sheet to what `make` gives, now and after every appearance change, so
// colours read from the theme never outlive it. A later call replaces the earlier one.
void set_themed_style(QWidget *widget, const std::function<QString()> &make);

// Ends what set_themed_style began and clears the widget's own style sheet.
void clear_themed_style(QWidget *widget);
