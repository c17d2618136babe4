// Every image, font and sound handle of the game, loaded once at start-up and
// read by every screen, and the background music chosen by number.
//
// Names: img or snd plus the file's base name in upper-camel parts
// ("unify_shika.png" -> imgUnifyShika, "e_cutin.wav" -> sndECutin). A divided
// sheet is an array of its frames, row by row (across first); a sheet of one
// frame is a plain int like a whole picture. A handle is -1 when its file could
// not be loaded; drawing or playing -1 does nothing. Such a file of a pack
// that is there is named on standard error, once a run.
#pragma once

#include <string>

#include "engine/asset_list.h"

// ---- Sheets, whole pictures and sounds, one handle a row of asset_list.h -----
#define MORVELA_DECLARE_SHEET(handle, file, count, ...) extern assets::SheetHandle<count> handle;
#define MORVELA_DECLARE_NOTHING(...)
#define MORVELA_DECLARE_HANDLE(handle, file) extern int handle;
MORVELA_SHEETS(MORVELA_DECLARE_SHEET, MORVELA_DECLARE_NOTHING)
MORVELA_PICTURES(MORVELA_DECLARE_HANDLE)
MORVELA_SOUNDS(MORVELA_DECLARE_HANDLE)
#undef MORVELA_DECLARE_SHEET
#undef MORVELA_DECLARE_NOTHING
#undef MORVELA_DECLARE_HANDLE

// ---- Special tables ---------------------------------------------------------
// Cut-in picture by cut-in number; several numbers share a frame of cutin.png,
// and shared entries are the same image, not copies.
extern int imgCutin[28];
// Row k-1 holds the frames of tile kind k (map0(k-1).png): kinds 1, 4 and 7
// one 50 x 50 frame, kind 5 (water) two, kinds 2, 3, 6 and 8 sixteen 25 x 25
// quarters of a 4 x 4 grid. Unused entries are -1.
extern int imgMapTiles[8][16];
// [r][c] is "Image\ending%02d.png" with the number 10 r + c + 1.
extern int imgEnding[assets::kEndingRows][assets::kEndingColumns];
// Pieces of the status bar sheet (stetus.png, which is never drawn whole).
extern int imgStetusPanelLeft, imgStetusPanelRight, imgStetusHpLabel, imgStetusMpLabel,
    imgStetusCellBack, imgStetusCellFrame, imgStetusBarFrame, imgStetusCursor, imgStetusBarBack;
// An empty 1 x 1 image: the default picture of shots and of hidden units.
extern int imgBlank;

// ---- Fonts (default face; default size 16) ---------------------------------
extern int fontHandle29, fontHandle20, fontHandle13, fontHandle10;

// Empty when the pictures and the sounds can be found (each folder, or its
// archive while archive lookup is on); else one line saying which are
// missing, where they were looked for and under what names.
std::string missingAssetFolders();

// Loads every image into the tables above. Called at start-up and again after
// the window mode changes: the images of the previous call are freed first.
void loadImages();
// Sets the default font size to 16 and creates the four fonts, freeing the
// fonts of a previous call first.
void createFonts();
// Loads the 114 sounds, three voices each.
void loadSounds();
// Applies the effect volume (0-255) to every sound; the fanfare and the three
// death sounds take the music volume (settings.bgmVol) instead.
void setSoundVolume(int volume);
// Stops the music and starts "Sound\bgmN.mp3" looping for N in 0-15 and
// 17-23; any other number (16 by convention) leaves the music silent. The
// music volume settings.bgmVol is applied in every case. The title plays 6.
void playBgm(int number);
