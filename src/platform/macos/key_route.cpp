/*
 * Has no key route to describe here, so the text is empty.
 */
#include "platform/key_route.h"

QString key_route_text() { return QString(); }
