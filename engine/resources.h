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

// ---- Divided sheets (folder Image) ---------------------------------------
extern int imgSenseimapchara[4], imgMarimapchara[4], imgMapchara[4], imgMesse[18], imgNextmenu[5],
    imgObject[2], imgWeakpoint[3], imgFace[30], imgStep[2], imgStageclear[4], imgCharge[2],
    imgTyougauge[2], imgMskill[20], imgMariskill[10], imgSenseiskill[5], imgFieldback[4],
    imgEfect01[3], imgEfect02[2], imgEfect03[3], imgEfect04[2], imgEfect05[2], imgEfect06[2],
    imgEfect07[4], imgEfect08[2], imgEfect09[2], imgEfect10[2], imgEfect11[4], imgEfect12[3],
    imgEfect13[3], imgEfect14[3], imgEfect15[2], imgEfect16[3], imgEfect17[3], imgEfect18[2],
    imgEfect19[2], imgEfect20[8], imgEfect21[2], imgEfect24[3], imgEfect25[2], imgEfect26[4],
    imgEfect27[3], imgEfect28[2], imgEfect29[2], imgEfect30[3], imgEfect31[4], imgEfect32b[4],
    imgEfect35[5], imgEfect36[6], imgEfect37[8], imgEfect39[2], imgEfect40[3], imgEfect41[3],
    imgEfect42[2], imgEfect43[3], imgEfect44[2], imgEfect45[2], imgEfect46[2], imgEfect50[2],
    imgEfect52[3], imgEfect53[2], imgEfect55[2], imgEfect56[2], imgEfect57[3], imgEfect58[2],
    imgEfect59[7], imgEfect61[2], imgEfect62[2], imgEfect63[10], imgEfect64[2], imgEfect65[2],
    imgEfect66[2], imgEfect67[2], imgEfect68[2], imgEfect69[2], imgEfect70[2], imgEfect71[2],
    imgEfect72[2], imgEfect73[2], imgEfect75[3], imgEfect76[6], imgEfect77[16], imgEfect80[5],
    imgEfect81[8], imgEfect84[15], imgEfect85[3], imgEfect86[2], imgAlt[3], imgAlt2[3],
    imgTarget[2], imgGorozo01[3], imgGorozo02[3], imgGorozo03[2], imgChange[8], imgKibaku[3],
    imgNukenuke[3], imgNukenuke2[3], imgNukezonbi[4], imgFather[6], imgBanuan[2], imgBanuan2[2],
    imgMonban[2], imgPei[2], imgSeikisi[5], imgBarumu[2], imgHit01[8], imgHit02[4], imgHit03[2],
    imgHit04[2], imgHit05[2], imgHit06[5], imgHit07[5], imgHit08[2], imgHit09[8], imgHit10[5],
    imgBnum[10], imgGnum[10], imgRnum[10], imgNum[10], imgNum2[10], imgNum3[10], imgLaly[2],
    imgLaly2[2], imgLaly3[2], imgLaly4[2], imgAkusan[3], imgAkusan2[3], imgAkusan3[3],
    imgAkusan4[3], imgSensei[4], imgNochi01[5], imgNochi02[5], imgNochi00[4], imgNochi03[4],
    imgNochi07[4], imgNochi08[5], imgNochi09[5], imgTintara01[3], imgPurutin[4], imgPurutin2[4],
    imgPurutin3[3], imgPurutin4[2], imgHetoro[4], imgHetoro2[4], imgMimizu01[8], imgMimizu02[8],
    imgMimizu03[8], imgGoal[3], imgMari01[21], imgGaburahamu[2], imgGaburahamu2[2],
    imgUpeperobo[2], imgMother[4], imgBan[6], imgGan[2], imgGanura[2], imgPaper[2], imgPaper2[2],
    imgSanme[2], imgSanmeura[2], imgHimoq[2], imgTorisu01[3], imgTorisu02[3], imgTorisu03[3],
    imgMentai01[2], imgMaster[4], imgTower[2], imgMekani01[3], imgMekani02[3], imgDaban[4],
    imgMatosu[3], imgZanasaru[5], imgSiramu[9], imgNingenking[5], imgNingenking2[2], imgTantan[3],
    imgSenseihit[3], imgLinekun1[3], imgAi1[4], imgHono01[2], imgWota01[2], imgWind01[3],
    imgEarth01[2], imgMeka1[3], imgMajin2[3], imgMajin3[3], imgDeath[4], imgDshikaR[2],
    imgDshikaL[2], imgDshika[2], imgHorigod3[7], imgNoroi[2], imgShikasensei[6], imgShika01[4],
    imgShika02[4], imgShika03[9], imgBackf[8], imgGreat[3], imgMaristatus[2], imgSenseistatus[2];

// ---- Single-frame sheets ----------------------------------------------------
extern int imgEfect22, imgEfect23, imgEfect32, imgEfect33, imgEfect34, imgEfect38, imgEfect47,
    imgEfect48, imgEfect49, imgEfect54, imgEfect60, imgEfect74, imgEfect78, imgEfect79, imgEfect82,
    imgEfect83, imgEfect87, imgWing;

// ---- Whole pictures ---------------------------------------------------------
extern int imgResistpoint, imgBlockpoint, imgWhitedot, imgBlackdot, imgReddot, imgDoor,
    imgEnemylife, imgStetus, imgTreasure, imgMessewindow, imgDarkback, imgBack1, imgBack1B,
    imgBack1Y, imgBack2, imgBack3, imgBack3B, imgBack4, imgBack5, imgBack6, imgBack7, imgBack8,
    imgBack8B, imgBack9, imgBack10, imgBack11, imgBack12, imgTitle1, imgTitle2, imgTitle3,
    imgTitle4, imgTitle5, imgTitleback, imgStep3, imgHukidasi, imgEquip, imgFieldmap, imgStalker,
    imgFieldblack, imgCanon, imgHari, imgHari2, imgHari3, imgNingenking3, imgScutin0, imgScutin1,
    imgUnifyShika, imgUnifyMari, imgUnifySensei;

// ---- Special tables ---------------------------------------------------------
// Cut-in picture by cut-in number; several numbers share a frame of cutin.png,
// and shared entries are the same image, not copies.
extern int imgCutin[28];
// Row k-1 holds the frames of tile kind k (map0(k-1).png): kinds 1, 4 and 7
// one 50 x 50 frame, kind 5 (water) two, kinds 2, 3, 6 and 8 sixteen 25 x 25
// quarters of a 4 x 4 grid. Unused entries are -1.
extern int imgMapTiles[8][16];
// [r][c] is "Image\ending%02d.png" with the number 10 r + c + 1.
extern int imgEnding[3][6];
// Pieces of the status bar sheet (stetus.png, which is never drawn whole).
extern int imgStetusPanelLeft, imgStetusPanelRight, imgStetusHpLabel, imgStetusMpLabel,
    imgStetusCellBack, imgStetusCellFrame, imgStetusBarFrame, imgStetusCursor, imgStetusBarBack;
// An empty 1 x 1 image: the default picture of shots and of hidden units.
extern int imgBlank;

// ---- Fonts (default face; default size 16) ---------------------------------
extern int fontHandle29, fontHandle20, fontHandle13, fontHandle10;

// ---- Sounds (folder Sound) -------------------------------------------------
extern int sndMenuopen, sndStageenter, sndStageopen, sndEquip, sndPage, sndCursor, sndSensei1,
    sndSensei2, sndCancel, sndError, sndNochi00, sndNochi01, sndNochi02, sndBmimi00, sndBmimi01,
    sndBmimi02, sndEnter, sndESyuri, sndESwing, sndEWind, sndEWaterg, sndEShot, sndETarget,
    sndEShield, sndEAgra1, sndEUpepe, sndESlash, sndEAgra2, sndEWood, sndESoad, sndECharge,
    sndEMekani, sndEHammer1, sndEHammer2, sndEPazuso, sndEReipia, sndESiramu1, sndEZanasaru1,
    sndEZanasaru2, sndENingenking1, sndENingenking2, sndEBan, sndEStar, sndEArrow, sndEBlade,
    sndESpear, sndECanon, sndEGung, sndShika02B, sndShika02C, sndEJigen, sndEKick, sndHitZangeki,
    sndHitMu, sndHitHi, sndHitWo, sndHitSo, sndHitWi, sndHitLi, sndHitDark, sndHitTsuki, sndTower1,
    sndTower2, sndTower3, sndRecovor, sndItm00, sndItm01, sndItm02, sndLvup, sndShika00,
    sndShika01, sndShika02, sndShika03, sndShika04, sndShika05, sndShika06, sndShika07, sndShika08,
    sndShika09, sndFeni00, sndFeni01, sndFeni02, sndPorima1, sndPorima2, sndFanfa, sndChange,
    sndDeath, sndDeath2, sndDeath3, sndEBom, sndEEwave, sndEFwave, sndEBall, sndEFreeze,
    sndEFathersoad, sndELaser, sndENekko, sndEAirr, sndETumuji, sndELeava, sndECutin, sndEWarp,
    sndEBom2, sndEBomtime, sndEBan2, sndEErere, sndEMari, sndEBommer, sndEDark, sndEBorn,
    sndEKingasi, sndERenkaze, sndEClash, sndEFinalbom;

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
