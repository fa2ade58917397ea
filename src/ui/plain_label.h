#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

// A label for text that comes from outside (device names, mapping names, script errors):
// never read as markup.
template <typename Label = QLabel>
Label *plain_label(const QString &text, const char *object_name, QWidget *parent)
{
    auto *label = new Label(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setObjectName(QLatin1String(object_name));
    return label;
}
