/*
 * Swaps HOME in the process environment and puts the saved value back.
 */
#include "test_support.h"

TempHome::TempHome() : old_home_(qgetenv("HOME"))
{
    qputenv("HOME", dir_.path().toUtf8());
}

TempHome::~TempHome()
{
    qputenv("HOME", old_home_);
}
