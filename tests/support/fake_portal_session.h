#pragma once

#include <QObject>

class FakeRemoteDesktop;

// The fake portal's session object, which only hears Close and tells the portal.
class FakePortalSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")
public:
    explicit FakePortalSession(FakeRemoteDesktop *portal);

public slots:
    void Close();

private:
    FakeRemoteDesktop *portal_;
};
