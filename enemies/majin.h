// The floating casters: majin2 bobs near the top of the room and casts a
// large shot with a sixteen-way ring; majin3 fades out, reappears 200 px away
// and casts double rings turned toward the point it jumped from.
#pragma once

#include "enemies/spirits.h"

class majin2 : public Spirit {
public:
    majin2();
    void think(deer& player) override;
};

class majin3 : public Spirit {
public:
    majin3();
    void think(deer& player) override;
};
