/*
 * Storage for the shared animation counter, starting at 0.
 */
#include "engine/frame_counter.h"

int frameCounter = 0;
