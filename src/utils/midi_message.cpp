#include "utils/midi_message.h"

QString classify_message(int status, int velocity)
{
    const bool note_on_status = status >= 144 && status <= 159;
    if (note_on_status && velocity > 0)
        return TRIGGER_NOTE_ON;
    if ((status >= 128 && status <= 143) || note_on_status)
        return TRIGGER_NOTE_OFF;
    if (status >= 176 && status <= 191)
        return TRIGGER_CC;
    if (status >= 192 && status <= 207)
        return TRIGGER_PROGRAM_CHANGE;
    return QString();
}

int message_channel(int status)
{
    if (status < 128 || status > 239)
        return 0;
    return (status & 0x0F) + 1;
}
