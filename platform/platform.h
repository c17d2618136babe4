// The platform layer: window, drawing, text, sound, input, time and files.
//
// Every handle is an int; -1 means failure. Every operation accepts -1 and any
// stale or unknown handle and then does nothing. Handle numbers start at 1 and
// are never reused within a run. After sysEnd every operation is a no-op.
//
// Screen coordinates are ints on the 640 x 480 back screen, y down. Rectangles
// (x1, y1)-(x2, y2) are half-open. Angles are radians, clockwise on screen.
// Texts are UTF-8.
#pragma once

#include <cstdint>

// ---- System -------------------------------------------------------------
int sysInit();                       // 0, or -1 when the platform cannot start
void sysEnd();                       // may be called several times
int sysPumpMessages();               // non-zero once the window has been closed (or quit was requested)
// Asks the program to end without ending the platform: from now on
// sysPumpMessages reports the window closed. A modal loop (a message window,
// a shop, a question, the ending, a cut-in) that sees Escape or a closed
// window calls this, drops its capture and returns without drawing, flipping
// or playing anything more; a modal loop that begins while the request stands
// returns at once. The loops around it then end at their next check, and the
// main loop shuts down as on Escape, so sysEnd runs once, at shutdown.
// A new sysInit clears the request.
void sysRequestQuit();
int sysQuitRequested();              // 1 once sysRequestQuit has been called
int sysRand(int n);                  // 0..n inclusive; 0 for n <= 0
void sysSeedRand(uint64_t seed);
void sysSetLogEnabled(int enabled);
void sysSetWindowMode(int windowed); // 1 window, 0 full screen; switches live after sysInit
void sysSetWindowIcon(int resourceId);
void sysSetWindowTitle(const char* title);
int sysIsWindowed();                 // the current mode (1 window, 0 full screen)
// Calls `observer` after every flip, once its wait is over, whichever loop
// flips (the title, the main loop, a talk); nullptr calls nothing. Kept
// across sysInit and sysEnd. For measurements of the running game.
void sysSetFlipObserver(void (*observer)());

// ---- Archives (values are kept here; the archive layer reads them) --------
void arcSetEnabled(int enabled);
void arcSetExtension(const char* extension);
void arcSetKeyString(const char* key);
// The archive key configured for this installation: MORVELA_ARCHIVE_KEY, or
// the ArchiveKey line of "platform.ini" in the working folder, or the default.
const char* arcConfiguredKeyString();

// ---- Images -------------------------------------------------------------
enum : int { GFX_SCREEN_BACK = -2, GFX_SCREEN_FRONT = -4 };

int gfxLoadImage(const char* path);
// As gfxLoadImage, for a picture shown late and rarely (the endings'): where
// pictures are decoded on worker threads it holds no pixels until it is
// prepared (gfxPrepareImage) or first drawn.
int gfxLoadImageOnDemand(const char* path);
int gfxLoadImageDivided(const char* path, int count, int across, int down, int w, int h, int* handles);
int gfxDeriveImage(int x, int y, int w, int h, int image);
int gfxMakeImage(int w, int h, int flags = 0);  // fully transparent
int gfxDeleteImage(int image);
int gfxGetImageSize(int image, int* w, int* h);
int gfxImageIsValid(int image);                  // 1 for a live handle
// Asks for the image's pixels to be ready for its first draw: where pictures
// are decoded on worker threads (the windowed game), its picture is decoded
// before those asked for later and those loaded without asking. 0, or -1 for
// an unknown handle.
int gfxPrepareImage(int image);

// ---- Screen -------------------------------------------------------------
int gfxSetDrawTarget(int target);  // GFX_SCREEN_BACK, GFX_SCREEN_FRONT or an image made by gfxMakeImage
int gfxClear();
int gfxFlip();                     // shows the back screen; one flip lasts one 60 Hz frame
int gfxCaptureScreen(int x1, int y1, int x2, int y2, int image, int useAlpha);

// ---- Drawing (t: 1 honours the image's alpha, 0 draws it opaque) ----------
int gfxDrawImage(int x, int y, int image, int t);
int gfxDrawImageMirrored(int x, int y, int image, int t);
int gfxDrawImageRect(int x, int y, int sx, int sy, int w, int h, int image, int t, int mirror);
int gfxDrawImageStretched(int x1, int y1, int x2, int y2, int image, int t);
int gfxDrawImageRotated(int cx, int cy, double scale, double angle, int image, int t, int mirror);
int gfxDrawImageRotatedAt(int x, int y, int ox, int oy, double scale, double angle, int image, int t, int mirror);
// Corners: top-left, top-right, bottom-right, bottom-left of the image.
int gfxDrawImageQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, int image, int t);
int gfxDrawBox(int x1, int y1, int x2, int y2, unsigned colour, int filled);
int gfxDrawLine(int x1, int y1, int x2, int y2, unsigned colour, int width = 1);
int gfxDrawCircle(int x, int y, int r, unsigned colour, int filled);

// ---- Draw state ---------------------------------------------------------
int gfxSetBlendMode(int mode, int value);  // 0 none, 1 alpha (value clamped to 0..255)
int gfxSetBright(int r, int g, int b);     // multiplies image colours; 255, 255, 255 resets
unsigned gfxGetColor(int r, int g, int b);

// ---- Text ---------------------------------------------------------------
int fntSetDefaultSize(int size);
int fntCreate(const char* face, int size, int thickness = -1);  // face nullptr: the default face
int fntDelete(int font);
int fntTextWidth(const char* text, int length, int font);        // length in bytes
int fntTextWidthDefault(const char* text, int length);
int fntDrawText(int x, int y, const char* text, unsigned colour, int font);
int fntDrawFormatted(int x, int y, unsigned colour, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
int fntDrawFormattedWith(int x, int y, unsigned colour, int font, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

// ---- Sound --------------------------------------------------------------
int sndLoad(const char* path, int voices = 3, int reserved = -1);
int sndDelete(int sound);
// type 1 plays in the background; type 0 returns when the sound has ended.
int sndPlay(int sound, int type, int fromStart = 1);
int sndSetVolume(int volume, int sound);   // 0..255, clamped
int sndPlayMusic(const char* path, int type = 3);  // loops
int sndStopMusic();
int sndSetMusicVolume(int volume);         // 0..255, clamped

// ---- Input --------------------------------------------------------------
enum : unsigned {
    PAD_DOWN = 1u, PAD_LEFT = 2u, PAD_RIGHT = 4u, PAD_UP = 8u,
};
inline constexpr unsigned padButton(int i) { return 16u << i; }
unsigned inpGetPadState(int which);  // which 0x1001: keyboard and pad 1
int inpCheckKey(int scanCode);       // 1 (Escape) is the only key the game tests

// ---- Time ---------------------------------------------------------------
int64_t timNowMicros();
int timNowMs();                      // never below 10000
int timWaitMs(int ms);               // pumps messages; returns at once for ms <= 0
// How long the game worked on the last frame shown, in microseconds: from
// the end of the wait that paced the flip before it (or from sysInit) to the
// start of its own flip's wait, less the time spent in timWaitMs in between.
// A frame that took over 1/60 s was late.
int64_t timLastFrameWorkMicros();
