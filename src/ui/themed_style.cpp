/*
 * Ties a widget's style sheet to the theme through a named child object that holds the signal
 * connection, so deleting the child or the widget ends the updates.
 */
#include "ui/themed_style.h"

#include "ui/theme_notifier.h"

#include <QWidget>

namespace {

const QString KEEPER_NAME = QStringLiteral("_themed_style_keeper");

void drop_keeper(QWidget *widget)
{
    // Direct children only, so a nested widget keeps its own keeper; with none found, deleting
    // null does nothing.
    delete widget->findChild<QObject *>(KEEPER_NAME, Qt::FindDirectChildrenOnly);
}

} // namespace

QString scoped_style(const QWidget *widget, const QString &declarations)
{
    // ".Class" matches that class exactly, not the tooltip label that derives from QLabel.
    return QStringLiteral(".%1 { %2 }").arg(QLatin1String(widget->metaObject()->className()), declarations);
}

void set_themed_style(QWidget *widget, const std::function<QString()> &make)
{
    // Without this, an earlier call's connection would also fire and set its old sheet.
    drop_keeper(widget);
    auto *keeper = new QObject(widget);
    keeper->setObjectName(KEEPER_NAME);
    widget->setStyleSheet(make());
    QObject::connect(ThemeNotifier::instance(), &ThemeNotifier::theme_changed, keeper,
                     [widget, make] { widget->setStyleSheet(make()); });
}

void clear_themed_style(QWidget *widget)
{
    drop_keeper(widget);
    widget->setStyleSheet(QString());
}
