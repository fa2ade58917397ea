#pragma once

#include <QString>

// One line saying which windows the scripts' key presses reach on this desktop and through
// what; empty where there is nothing to choose.
QString key_route_text();
