#include "key_sender.h"

#include "x11/x_keyboard.h"

std::unique_ptr<KeySender> KeySender::for_session() { return std::make_unique<XKeyboard>(); }
