/*
 * Places the login item in the user's LaunchAgents folder and builds its property list. The
 * application id serves as both file name and label, so the two agree.
 */
#include "platform/application_id.h"
#include "platform/login_item.h"

#include <QDir>

QString login_item_path()
{
    return QDir::homePath() + QStringLiteral("/Library/LaunchAgents/") + QLatin1String(APPLICATION_ID)
        + QStringLiteral(".plist");
}

// A launch agent that launchd starts once at login.
QByteArray login_item_contents(const QString &program_path)
{
    QString program = program_path;
    // The ampersand must go first: "A<B" becomes "A&lt;B", and a later ampersand pass would spoil
    // that into "A&amp;lt;B".
    program.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                          "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                          "<plist version=\"1.0\">\n<dict>\n"
                          "    <key>Label</key>\n    <string>%1</string>\n"
                          "    <key>ProgramArguments</key>\n    <array>\n"
                          "        <string>%2</string>\n        <string>--background</string>\n"
                          "    </array>\n"
                          "    <key>RunAtLoad</key>\n    <true/>\n"
                          "</dict>\n</plist>\n")
        .arg(QLatin1String(APPLICATION_ID), program)
        .toUtf8();
}
