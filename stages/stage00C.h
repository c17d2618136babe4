// Stage 00C (id 200): the opening in the spirits' king's chamber. No enemies:
// three talk boxes, the controls help that opens by itself, and the king,
// whose talk starts the story and leaves at once for the map, which only
// marks the opening seen.
#pragma once

#include <array>

#include "stage/messenger.h"
#include "stage/stage.h"

class stage00C : public STAGE {
public:
    // [0] the controls help, parked and opened by the script; [1]-[3] talk
    // boxes in the object list; [4] never set up.
    std::array<Messenger, 5> talkBoxes;
    Messenger kingTalk;  // driven by the script, drawn by drawExtras

    stage00C() { build(); }

    void script(deer& player) override;
    void drawExtras() override;
    void build() override;
};
