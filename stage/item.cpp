/*
 * Places a pick-up and runs it each frame. update counts its timer, lets it fall, collects it on
 * touch through activate, and otherwise retires it at LIFETIME.
 */
#include "stage/item.h"

#include "engine/draw.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"

void ITEM::place(int newX, int newY, int newKind, int newValue) {
    x = newX;
    y = newY;
    kind = newKind;
    value = newValue;
    timer = 0;
    active = 1;
    width = SIZE;
    height = SIZE;
    // Kind 0 gets the money picture; every other kind, negative ones included, gets the item
    // picture.
    image = newKind == 0 ? imgObject[0] : imgObject[1];
}

int ITEM::update(deer& player) {
    timer += 1;
    fall();
    // Touched on its last frame, it is still collected.
    if (overlaps(player) == 1) {
        activate(player);
        return OBJECT_PICKED_UP;
    }
    // The touch test comes first, so a pick-up touched on the frame it expires is still collected.
    if (timer >= LIFETIME) active = 0;
    return OBJECT_NOTHING;
}

void ITEM::activate(deer& player) {
    if (kind == 0) {
        player.addMoney(value);
        sndPlay(sndItm00, 1, 1);
    } else {
        // Kinds beyond the 50 items are ignored by the record.
        player.addItemCount(kind > 0 ? kind - 1 : -1, 1);
        sndPlay(sndItm01, 1, 1);
    }
    active = 0;
}

void ITEM::draw() {
    // From frame 240 on, it is drawn only while timer % 8 is below 4: four frames shown, four
    // hidden.
    if (timer < BLINK_FROM || timer % 8 < 4) drawCamera(x, y, image, 1);
}
