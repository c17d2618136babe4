// Stand-in sounds: short synthesized effects told apart by pitch and shape,
// a fanfare, and short music loops, one key and tempo per number. Music is
// written as WAV data under its .mp3 name; the mixer goes by the content.
#include "tools/assetgen/sounds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/asset_list.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/encode.h"

namespace assetgen {

namespace {

constexpr double kRate = kSampleRate;

enum class Wave { Sine, Square, Saw, Triangle };

double osc(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Square: return p < 0.5 ? 0.7 : -0.7;
        case Wave::Saw: return 2 * p - 1;
        default: return 4 * std::fabs(p - 0.5) - 1;
    }
}

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

std::vector<float> silence(double seconds) { return std::vector<float>(size_t(seconds * kRate), 0.0f); }

// Adds a tone gliding from f0 to f1, with a short attack and a decay to
// zero at its end, so that nothing clicks.
void addTone(std::vector<float>& out, double start, double length, double f0, double f1, Wave w, double gain,
             double vibrato = 0) {
    const size_t s0 = size_t(start * kRate), n = size_t(length * kRate);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / n;
        const double f = f0 * std::pow(f1 / f0, t) * (1 + vibrato * std::sin(2 * kPi * 6 * i / kRate));
        phase += f / kRate;
        const double attack = std::min(1.0, i / (0.005 * kRate));
        const double env = attack * (1 - t) * (1 - t * 0.3);
        out[s0 + i] += float(gain * env * osc(w, phase));
    }
}

// Filtered noise falling away: hits and explosions.
void addNoise(std::vector<float>& out, double start, double length, double brightness, double gain, Random& rnd) {
    const size_t s0 = size_t(start * kRate), n = size_t(length * kRate);
    if (out.size() < s0 + n) out.resize(s0 + n, 0.0f);
    double y = 0;
    for (size_t i = 0; i < n; ++i) {
        const double t = double(i) / n;
        y += brightness * (rnd.unit() * 2 - 1 - y);
        out[s0 + i] += float(gain * (1 - t) * (1 - t) * y);
    }
}

bool startsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

bool isVoice(const std::string& b) {
    return startsWith(b, "sensei") || startsWith(b, "shika") || startsWith(b, "feni") || startsWith(b, "porima") ||
           startsWith(b, "nochi") || startsWith(b, "bmimi") || startsWith(b, "death") || b == "e_mari";
}

bool isExplosion(const std::string& b) {
    return startsWith(b, "e_bom") || b == "e_finalbom" || b == "e_canon" || b == "e_clash";
}

std::vector<float> effect(const std::string& file) {
    const std::string b = file.substr(0, file.find('.'));
    const uint64_t h = hashName(b);
    Random rnd(h);
    const double u = double(h % 1000) / 1000.0;  // spreads pitches of one family apart
    std::vector<float> out;
    if (b == "cursor") {
        addTone(out, 0, 0.04, 1320, 1320, Wave::Square, 0.35);
    } else if (b == "enter") {
        addTone(out, 0, 0.12, midiHz(84), midiHz(84), Wave::Sine, 0.5);
        addTone(out, 0.08, 0.3, midiHz(91), midiHz(91), Wave::Sine, 0.5);
    } else if (b == "cancel") {
        addTone(out, 0, 0.1, 700, 300, Wave::Square, 0.35);
    } else if (b == "error") {
        addTone(out, 0, 0.09, 150, 150, Wave::Square, 0.45);
        addTone(out, 0.12, 0.09, 150, 150, Wave::Square, 0.45);
    } else if (b == "menuopen" || b == "page" || b == "equip" || b == "stageenter" || b == "stageopen" ||
               b == "change" || b == "lvup" || b == "recovor" || startsWith(b, "itm")) {
        // Chimes: a rising arpeggio of a few notes from this sound's own root.
        const int root = 72 + int(h % 12), notes = 2 + int((h >> 8) % 3);
        const double gap = 0.05 + double((h >> 16) % 4) * 0.015;
        const Wave wave = (h >> 20) % 2 ? Wave::Triangle : Wave::Sine;
        static const int steps[] = {0, 4, 7, 12, 16};
        for (int k = 0; k < notes; ++k)
            addTone(out, k * gap, 0.2, midiHz(root + steps[k]), midiHz(root + steps[k]), wave, 0.45);
    } else if (startsWith(b, "hit_")) {
        addNoise(out, 0, 0.12 + u * 0.08, 0.3 + u * 0.6, 0.7, rnd);
        addTone(out, 0, 0.15, 300 + u * 500, 80 + u * 60, Wave::Sine, 0.5);
    } else if (isExplosion(b)) {
        const double len = b == "e_finalbom" ? 1.2 : 0.35 + u * 0.5;
        addNoise(out, 0, len, 0.05 + u * 0.2, 0.9, rnd);
        addTone(out, 0, len * 0.6, 120 + u * 80, 40, Wave::Sine, 0.5);
    } else if (isVoice(b)) {
        // A voice: two or three syllables of a buzzing tone with vibrato.
        const double pitch = 170 + u * 420;
        const int syllables = 1 + int(h % 3);
        for (int k = 0; k < syllables; ++k) {
            const double f = pitch * (1 + 0.12 * ((k + int(h >> 8)) % 3));
            addTone(out, k * 0.13, 0.12, f, f * 0.85, Wave::Saw, 0.28, 0.02);
            addTone(out, k * 0.13, 0.12, f * 2, f * 1.7, Wave::Sine, 0.15, 0.02);
        }
    } else {
        // Any other effect: a glide of its own shape, direction and length.
        static const Wave shapes[] = {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle};
        const double f0 = 200 + u * 1300, ratio = std::pow(2.0, double(int(h >> 16) % 5 - 3));
        const double len = 0.12 + double((h >> 24) % 300) / 1000.0;
        addTone(out, 0, len, f0, f0 * ratio, shapes[(h >> 12) % 4], 0.4);
        if ((h >> 32) % 2) addNoise(out, 0, len * 0.7, 0.5, 0.25, rnd);
    }
    return out;
}

std::vector<float> fanfare() {
    std::vector<float> out = silence(2.2);
    const int notes[] = {60, 64, 67, 72};
    for (int k = 0; k < 4; ++k) {
        addTone(out, k * 0.15, 0.3, midiHz(notes[k]), midiHz(notes[k]), Wave::Square, 0.25);
        addTone(out, k * 0.15, 0.3, midiHz(notes[k] + 12), midiHz(notes[k] + 12), Wave::Sine, 0.2);
    }
    for (int n : {60, 64, 67, 72}) addTone(out, 0.6, 1.5, midiHz(n), midiHz(n), Wave::Triangle, 0.2);
    return out;
}

// A loop of four bars: bass on the chord roots, an arpeggio in eighths and a
// melody on the scale, in the key, mode and tempo of the number.
std::vector<float> music(int number) {
    Random rnd(hashName("bgm" + std::to_string(number)));
    const bool minor = number % 3 == 1;
    const int root = 45 + (number * 7) % 12;
    const double beat = 60.0 / (84 + (number * 13) % 64);
    static const int majorScale[] = {0, 2, 4, 5, 7, 9, 11};
    static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
    const int* scale = minor ? minorScale : majorScale;
    // Chord degrees of the four bars.
    const int progression[2][4] = {{0, 4, 5, 3}, {0, 5, 2, 6}};
    const int* chords = progression[minor ? 1 : 0];
    auto degree = [&](int d) { return root + 12 * (d / 7) + scale[d % 7]; };

    const double length = 16 * beat;
    std::vector<float> out = silence(length);
    int melody = 14 + rnd.range(0, 4);
    for (int bar = 0; bar < 4; ++bar) {
        const int c = chords[bar];
        const double t0 = bar * 4 * beat;
        for (int b = 0; b < 4; ++b)
            addTone(out, t0 + b * beat, beat * 0.9, midiHz(degree(c)), midiHz(degree(c)), Wave::Triangle, 0.3);
        for (int e = 0; e < 8; ++e) {
            const int n = degree(c + 7 + (e % 4 == 3 ? 2 : (e % 4) * 2));
            addTone(out, t0 + e * beat / 2, beat * 0.45, midiHz(n), midiHz(n), Wave::Square, 0.08);
        }
        for (double t = 0; t < 4 * beat - 1e-9;) {
            const double len = rnd.range(0, 2) == 0 ? beat / 2 : beat;
            melody = std::clamp(melody + rnd.range(-2, 2), 10, 20);
            addTone(out, t0 + t, len * 0.95, midiHz(degree(melody)), midiHz(degree(melody)), Wave::Sine, 0.25, 0.004);
            t += len;
        }
    }
    out.resize(size_t(length * kRate));  // the loop ends on its last beat
    return out;
}

}  // namespace

int writeSounds(const std::string& folder, const std::function<void(const std::string&)>& onError) {
    int written = 0;
    auto save = [&](const std::string& file, const std::vector<float>& samples) {
        if (writeFile(folder + "/" + file, encodeWav(samples)))
            ++written;
        else
            onError(file);
    };
    for (const char* file : assets::kSoundFiles) save(file, std::string(file) == "fanfa.mp3" ? fanfare() : effect(file));
    for (int n = 0; n < assets::kMusicCount; ++n)
        if (assets::isMusicNumber(n)) save(assets::musicFile(n), music(n));
    return written;
}

}  // namespace assetgen
