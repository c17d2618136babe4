// Czanzou: the afterimage trail of fast moves - the last ten positions and
// frames of a unit, drawn blue-tinted and translucent behind it.
#pragma once

class Czanzou {
public:
    static constexpr int SAMPLES = 10;

    int count;                    // samples to draw, 0..10
    int sampleX[SAMPLES];         // index 0 is the newest
    int sampleY[SAMPLES];
    int sampleFacing[SAMPLES];    // 1 as loaded, otherwise mirrored
    int sampleImage[SAMPLES];

    Czanzou();

    // Takes a sample when t is a multiple of every; count = t / every, at most
    // max. Returns t / every.
    int record(int every, int t, int max, int x, int y, int image, int facing);
    void clear() { count = 0; }
    void draw(int alpha);
};
