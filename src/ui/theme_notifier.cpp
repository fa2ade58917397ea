/*
 * Hands out one process-wide notifier, built on the first call.
 */
#include "ui/theme_notifier.h"

ThemeNotifier *ThemeNotifier::instance()
{
    static ThemeNotifier notifier;
    return &notifier;
}
