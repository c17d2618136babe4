// Messenger: the message window of talking characters, signs and rewards.
#pragma once

#include "stage/object.h"

class Messenger : public OBJECT {
public:
    Messenger() = default;
};
