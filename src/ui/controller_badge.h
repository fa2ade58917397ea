#pragma once

#include "utils/config.h"

#include <QString>

// The card's small badge for the controller options a mapping uses ("LIGHT · RELATIVE ·
// VELOCITY"), and its tooltip; empty when it uses none its trigger type can have.
QString controller_badge_text(const Json &record);
QString controller_badge_tip(const Json &record);
