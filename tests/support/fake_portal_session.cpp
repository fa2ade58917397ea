/*
 * Adds Close to the call log of the portal, its QObject parent.
 */
#include "fake_portal_session.h"

#include "fake_remote_desktop.h"

FakePortalSession::FakePortalSession(FakeRemoteDesktop *portal) : QObject(portal), portal_(portal) {}

void FakePortalSession::Close() { portal_->note(QStringLiteral("Close")); }
