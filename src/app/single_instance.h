#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

// Starting the program again while it runs brings the running one's window forward,
// as a click on its Dock icon does on macOS; on a desktop without a tray host this is
// the way back to a hidden window. It also keeps two copies from running every
// script twice. Without a session bus every start runs on its own.
class SingleInstance : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.korvane.Korvane")
public:
    static constexpr char SERVICE[] = "io.github.korvane.Korvane";
    static constexpr char PATH[] = "/io/github/korvane/Korvane";

    explicit SingleInstance(const QDBusConnection &bus = QDBusConnection::sessionBus(),
                            const QString &service = QString::fromLatin1(SERVICE));
    ~SingleInstance() override;

    // True when this process now answers for the program; false when another copy does
    // or there is no bus.
    bool claim();
    // True when another live copy holds the name, even one too busy to answer yet.
    bool running_elsewhere() const;
    // Asks the copy that answers to show its window; true when it did.
    bool ask_running_to_show() const;

public slots:
    Q_SCRIPTABLE void Activate();

signals:
    void activation_requested();

private:
    QDBusConnection bus_;
    QString service_;
    bool claimed_ = false;
};
