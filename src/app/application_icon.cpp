/*
 * The theme lookup and the built-in fallback drawing both take their name from APPLICATION_ID.
 */
#include "app/application_icon.h"

#include "platform/application_id.h"

QIcon application_icon()
{
    return QIcon::fromTheme(QLatin1String(APPLICATION_ID),
                            QIcon(QStringLiteral(":/korvane/%1.svg").arg(QLatin1String(APPLICATION_ID))));
}
