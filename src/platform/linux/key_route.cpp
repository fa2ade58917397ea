/*
 * Passes the key sender's session route on as a QString.
 */
#include "platform/key_route.h"

#include "key_sender.h"

QString key_route_text() { return QString::fromStdString(KeySender::session_route()); }
