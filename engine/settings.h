// The six user settings, read from "setting.dat" at start-up and written back
// by the options page.
#pragma once

struct Settings {
    int screen = 0;      // 1 windowed, 0 full screen
    int soundVol = 255;  // sound-effect volume 0-255
    int bgmVol = 255;    // music volume 0-255 (also the fanfare and the death sounds)
    int frameSkip = 1;   // 1: late frames may skip their drawing
    int autoSave = 1;    // 1: the field map saves after a choice and after a clear
    int timeView = 0;    // 1: the stage shows its elapsed time
};

extern Settings settings;

void setDefaultSettings();
// "setting.dat" over the current values; a missing file keeps them. A line
// that sets nothing is named on standard error. A file that cannot be read,
// or that has not one setting in it, keeps them too; it is kept beside
// (setting.dat.bad ...) before saving the options can replace it, and named.
void loadSettings();
// "setting.dat", six lines in fixed order; false when it could not be written
// (the old file stays as it was, and standard error says why).
bool saveSettings();
