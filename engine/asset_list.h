// The files the game loads, one row a file: the handle that holds it, its
// name and, for a divided sheet, its grid. The handle tables of
// engine/resources.h are declared and defined from these rows and the loader
// fills them from the same rows; the stand-in asset generator writes exactly
// these files. Adding a picture or a sound is one row here.
#pragma once

#include <cstdio>
#include <string>

// SHEET(handle, file, count, across, down, w, h): a picture cut into a grid of
// equal frames of w x h, across x down; the first count cells, row by row
// (across first), are the frames. The handle is an int[count], or a plain int
// for a single frame (1 of 1 x 1).
// INTO(table, file, count, across, down, w, h): the same, with the frames
// going into a table of engine/resources.h laid out by hand (the cut-ins by
// number, the tile pictures by kind).
// clang-format off
#define MORVELA_SHEETS(SHEET, INTO) \
    SHEET(imgSenseimapchara, "senseimapchara.png", 4, 3, 3, 30, 30) \
    SHEET(imgMarimapchara, "marimapchara.png", 4, 3, 3, 30, 30)     \
    SHEET(imgMapchara, "mapchara.png", 4, 3, 3, 30, 30)             \
    SHEET(imgMesse, "messe.png", 18, 18, 1, 50, 50)                 \
    SHEET(imgNextmenu, "nextmenu.png", 5, 5, 1, 15, 15)             \
    SHEET(imgObject, "object.png", 2, 2, 1, 20, 20)                 \
    SHEET(imgWeakpoint, "weakpoint.png", 3, 1, 3, 100, 20)          \
    SHEET(imgFace, "face.png", 30, 30, 1, 90, 90)                   \
    SHEET(imgStep, "step.png", 2, 2, 1, 50, 6)                      \
    SHEET(imgStageclear, "stageclear.png", 4, 1, 4, 300, 60)        \
    SHEET(imgCharge, "charge.png", 2, 2, 1, 96, 96)                 \
    SHEET(imgTyougauge, "tyougauge.png", 2, 2, 1, 11, 52)           \
    SHEET(imgMskill, "mskill.png", 20, 20, 1, 50, 50)               \
    SHEET(imgMariskill, "mariskill.png", 10, 10, 1, 50, 50)         \
    SHEET(imgSenseiskill, "senseiskill.png", 5, 5, 1, 50, 50)       \
    SHEET(imgFieldback, "fieldback.png", 4, 2, 2, 50, 50)           \
    SHEET(imgEfect01, "efect01.png", 3, 1, 3, 60, 30)               \
    SHEET(imgEfect02, "efect02.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect03, "efect03.png", 3, 3, 1, 130, 80)              \
    SHEET(imgEfect04, "efect04.png", 2, 2, 1, 96, 96)               \
    SHEET(imgEfect05, "efect05.png", 2, 2, 1, 25, 25)               \
    SHEET(imgEfect06, "efect06.png", 2, 2, 1, 178, 123)             \
    SHEET(imgEfect07, "efect07.png", 4, 4, 1, 30, 30)               \
    SHEET(imgEfect08, "efect08.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect09, "efect09.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect10, "efect10.png", 2, 2, 1, 80, 80)               \
    SHEET(imgEfect11, "efect11.png", 4, 4, 1, 50, 95)               \
    SHEET(imgEfect12, "efect12.png", 3, 1, 3, 60, 60)               \
    SHEET(imgEfect13, "efect13.png", 3, 3, 1, 50, 50)               \
    SHEET(imgEfect14, "efect14.png", 3, 3, 1, 60, 120)              \
    SHEET(imgEfect15, "efect15.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect16, "efect16.png", 3, 3, 1, 40, 50)               \
    SHEET(imgEfect17, "efect17.png", 3, 3, 1, 100, 100)             \
    SHEET(imgEfect18, "efect18.png", 2, 2, 1, 100, 100)             \
    SHEET(imgEfect19, "efect19.png", 2, 2, 1, 20, 20)               \
    SHEET(imgEfect20, "efect20.png", 8, 8, 1, 100, 100)             \
    SHEET(imgEfect21, "efect21.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect22, "efect22.png", 1, 1, 1, 300, 100)             \
    SHEET(imgEfect23, "efect23.png", 1, 1, 1, 40, 40)               \
    SHEET(imgEfect24, "efect24.png", 3, 3, 1, 100, 200)             \
    SHEET(imgEfect25, "efect25.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect26, "efect26.png", 4, 4, 1, 60, 120)              \
    SHEET(imgEfect27, "efect27.png", 3, 3, 1, 30, 30)               \
    SHEET(imgEfect28, "efect28.png", 2, 2, 1, 40, 40)               \
    SHEET(imgEfect29, "efect29.png", 2, 1, 2, 200, 100)             \
    SHEET(imgEfect30, "efect30.png", 3, 3, 1, 30, 30)               \
    SHEET(imgEfect31, "efect31.png", 4, 4, 1, 50, 200)              \
    SHEET(imgEfect32, "efect32.png", 1, 1, 1, 150, 30)              \
    SHEET(imgEfect32b, "efect32b.png", 4, 4, 1, 50, 30)             \
    SHEET(imgEfect33, "efect33.png", 1, 1, 1, 30, 30)               \
    SHEET(imgEfect34, "efect34.png", 1, 1, 1, 40, 40)               \
    SHEET(imgEfect35, "efect35.png", 5, 5, 1, 112, 112)             \
    SHEET(imgEfect36, "efect36.png", 6, 2, 3, 150, 150)             \
    SHEET(imgEfect37, "efect37.png", 8, 4, 2, 200, 300)             \
    SHEET(imgEfect38, "efect38.png", 1, 1, 1, 30, 30)               \
    SHEET(imgEfect39, "efect39.png", 2, 2, 1, 100, 100)             \
    SHEET(imgEfect40, "efect40.png", 3, 3, 1, 50, 50)               \
    SHEET(imgEfect41, "efect41.png", 3, 3, 1, 30, 30)               \
    SHEET(imgEfect42, "efect42.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect43, "efect43.png", 3, 3, 1, 50, 50)               \
    SHEET(imgEfect44, "efect44.png", 2, 2, 1, 50, 50)               \
    SHEET(imgEfect45, "efect45.png", 2, 2, 1, 50, 100)              \
    SHEET(imgEfect46, "efect46.png", 2, 2, 1, 150, 150)             \
    SHEET(imgEfect47, "efect47.png", 1, 1, 1, 200, 200)             \
    SHEET(imgEfect48, "efect48.png", 1, 1, 1, 40, 40)               \
    SHEET(imgEfect49, "efect49.png", 1, 1, 1, 30, 30)               \
    SHEET(imgEfect50, "efect50.png", 2, 2, 1, 100, 100)             \
    SHEET(imgEfect52, "efect52.png", 3, 3, 1, 10, 20)               \
    SHEET(imgEfect53, "efect53.png", 2, 2, 1, 50, 50)               \
    SHEET(imgEfect54, "efect54.png", 1, 1, 1, 200, 200)             \
    SHEET(imgEfect55, "efect55.png", 2, 2, 1, 20, 20)               \
    SHEET(imgEfect56, "efect56.png", 2, 2, 1, 60, 60)               \
    SHEET(imgEfect57, "efect57.png", 3, 3, 1, 100, 100)             \
    SHEET(imgEfect58, "efect58.png", 2, 2, 1, 60, 120)              \
    SHEET(imgEfect59, "efect59.png", 7, 5, 2, 54, 54)               \
    SHEET(imgEfect60, "efect60.png", 1, 1, 1, 30, 30)               \
    SHEET(imgEfect61, "efect61.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect62, "efect62.png", 2, 2, 1, 45, 45)               \
    SHEET(imgEfect63, "efect63.png", 10, 10, 1, 100, 100)           \
    SHEET(imgEfect64, "efect64.png", 2, 2, 1, 96, 96)               \
    SHEET(imgEfect65, "efect65.png", 2, 2, 1, 60, 120)              \
    SHEET(imgEfect66, "efect66.png", 2, 2, 1, 10, 10)               \
    SHEET(imgEfect67, "efect67.png", 2, 2, 1, 20, 20)               \
    SHEET(imgEfect68, "efect68.png", 2, 2, 1, 20, 20)               \
    SHEET(imgEfect69, "efect69.png", 2, 2, 1, 30, 30)               \
    SHEET(imgEfect70, "efect70.png", 2, 2, 1, 60, 60)               \
    SHEET(imgEfect71, "efect71.png", 2, 2, 1, 30, 60)               \
    SHEET(imgEfect72, "efect72.png", 2, 2, 1, 50, 50)               \
    SHEET(imgEfect73, "efect73.png", 2, 2, 1, 10, 10)               \
    SHEET(imgEfect74, "efect74.png", 1, 1, 1, 150, 400)             \
    SHEET(imgEfect75, "efect75.png", 3, 1, 3, 60, 120)              \
    SHEET(imgEfect76, "efect76.png", 6, 6, 1, 96, 11)               \
    SHEET(imgEfect77, "efect77.png", 16, 5, 4, 96, 96)              \
    SHEET(imgEfect78, "efect78.png", 1, 1, 1, 40, 40)               \
    SHEET(imgEfect79, "efect79.png", 1, 1, 1, 70, 25)               \
    SHEET(imgEfect80, "efect80.png", 5, 5, 1, 120, 30)              \
    SHEET(imgEfect81, "efect81.png", 8, 2, 4, 20, 20)               \
    SHEET(imgEfect82, "efect82.png", 1, 1, 1, 50, 50)               \
    SHEET(imgEfect83, "efect83.png", 1, 1, 1, 300, 300)             \
    SHEET(imgEfect84, "efect84.png", 15, 5, 3, 96, 96)              \
    SHEET(imgEfect85, "efect85.png", 3, 3, 1, 70, 200)              \
    SHEET(imgEfect86, "efect86.png", 2, 2, 1, 20, 20)               \
    SHEET(imgEfect87, "efect87.png", 1, 1, 1, 50, 50)               \
    SHEET(imgWing, "wing.png", 1, 1, 1, 100, 70)                    \
    SHEET(imgAlt, "alt.png", 3, 3, 1, 100, 100)                     \
    SHEET(imgAlt2, "alt2.png", 3, 3, 1, 200, 200)                   \
    SHEET(imgTarget, "target.png", 2, 2, 1, 30, 30)                 \
    SHEET(imgGorozo01, "gorozo01.png", 3, 3, 1, 100, 100)           \
    SHEET(imgGorozo02, "gorozo02.png", 3, 3, 1, 100, 100)           \
    SHEET(imgGorozo03, "gorozo03.png", 2, 2, 1, 600, 600)           \
    SHEET(imgChange, "change.png", 8, 8, 1, 80, 80)                 \
    SHEET(imgKibaku, "kibaku.png", 3, 3, 1, 50, 50)                 \
    SHEET(imgNukenuke, "nukenuke.png", 3, 3, 1, 50, 150)            \
    SHEET(imgNukenuke2, "nukenuke2.png", 3, 3, 1, 50, 150)          \
    SHEET(imgNukezonbi, "nukezonbi.png", 4, 4, 1, 50, 150)          \
    SHEET(imgFather, "father.png", 6, 3, 2, 100, 100)               \
    SHEET(imgBanuan, "banuan.png", 2, 2, 1, 50, 50)                 \
    SHEET(imgBanuan2, "banuan2.png", 2, 2, 1, 50, 50)               \
    SHEET(imgMonban, "monban.png", 2, 2, 1, 150, 150)               \
    SHEET(imgPei, "pei.png", 2, 2, 1, 50, 100)                      \
    SHEET(imgSeikisi, "seikisi.png", 5, 5, 1, 50, 50)               \
    SHEET(imgBarumu, "barumu.png", 2, 2, 1, 250, 250)               \
    SHEET(imgHit01, "hit01.png", 8, 8, 1, 96, 96)                   \
    SHEET(imgHit02, "hit02.png", 4, 4, 1, 60, 60)                   \
    SHEET(imgHit03, "hit03.png", 2, 2, 1, 60, 70)                   \
    SHEET(imgHit04, "hit04.png", 2, 2, 1, 60, 60)                   \
    SHEET(imgHit05, "hit05.png", 2, 2, 1, 60, 60)                   \
    SHEET(imgHit06, "hit06.png", 5, 5, 1, 96, 96)                   \
    SHEET(imgHit07, "hit07.png", 5, 5, 1, 96, 96)                   \
    SHEET(imgHit08, "hit08.png", 2, 2, 1, 60, 60)                   \
    SHEET(imgHit09, "hit09.png", 8, 8, 1, 96, 96)                   \
    SHEET(imgHit10, "hit10.png", 5, 5, 1, 112, 112)                 \
    SHEET(imgBnum, "bnum.png", 10, 10, 1, 26, 30)                   \
    SHEET(imgGnum, "gnum.png", 10, 10, 1, 26, 30)                   \
    SHEET(imgRnum, "rnum.png", 10, 10, 1, 26, 30)                   \
    SHEET(imgNum, "num.png", 10, 10, 1, 26, 30)                     \
    SHEET(imgNum2, "num2.png", 10, 10, 1, 20, 34)                   \
    SHEET(imgNum3, "num3.png", 10, 10, 1, 10, 17)                   \
    SHEET(imgLaly, "laly.png", 2, 2, 1, 50, 50)                     \
    SHEET(imgLaly2, "laly2.png", 2, 2, 1, 50, 50)                   \
    SHEET(imgLaly3, "laly3.png", 2, 2, 1, 50, 50)                   \
    SHEET(imgLaly4, "laly4.png", 2, 2, 1, 50, 50)                   \
    SHEET(imgAkusan, "akusan.png", 3, 3, 1, 50, 50)                 \
    SHEET(imgAkusan2, "akusan2.png", 3, 3, 1, 50, 50)               \
    SHEET(imgAkusan3, "akusan3.png", 3, 3, 1, 50, 50)               \
    SHEET(imgAkusan4, "akusan4.png", 3, 3, 1, 50, 50)               \
    SHEET(imgSensei, "sensei.png", 4, 4, 1, 200, 200)               \
    SHEET(imgNochi01, "nochi01.png", 5, 3, 3, 50, 50)               \
    SHEET(imgNochi02, "nochi02.png", 5, 3, 3, 50, 50)               \
    SHEET(imgNochi00, "nochi00.png", 4, 4, 1, 50, 150)              \
    SHEET(imgNochi03, "nochi03.png", 4, 4, 1, 200, 200)             \
    SHEET(imgNochi07, "nochi07.png", 4, 4, 1, 200, 200)             \
    SHEET(imgNochi08, "nochi08.png", 5, 3, 3, 50, 50)               \
    SHEET(imgNochi09, "nochi09.png", 5, 3, 3, 50, 50)               \
    SHEET(imgTintara01, "tintara01.png", 3, 3, 1, 50, 100)          \
    SHEET(imgPurutin, "purutin.png", 4, 4, 1, 50, 50)               \
    SHEET(imgPurutin2, "purutin2.png", 4, 4, 1, 50, 100)            \
    SHEET(imgPurutin3, "purutin3.png", 3, 3, 1, 200, 200)           \
    SHEET(imgPurutin4, "purutin4.png", 2, 2, 1, 150, 150)           \
    SHEET(imgHetoro, "hetoro.png", 4, 4, 1, 50, 50)                 \
    SHEET(imgHetoro2, "hetoro2.png", 4, 4, 1, 50, 50)               \
    SHEET(imgMimizu01, "mimizu01.png", 8, 2, 4, 100, 50)            \
    SHEET(imgMimizu02, "mimizu02.png", 8, 2, 4, 100, 50)            \
    SHEET(imgMimizu03, "mimizu03.png", 8, 2, 4, 100, 50)            \
    SHEET(imgGoal, "goal.png", 3, 3, 1, 50, 50)                     \
    SHEET(imgMari01, "mari01.png", 21, 3, 7, 30, 30)                \
    SHEET(imgGaburahamu, "gaburahamu.png", 2, 1, 2, 100, 50)        \
    SHEET(imgGaburahamu2, "gaburahamu2.png", 2, 1, 2, 100, 50)      \
    SHEET(imgUpeperobo, "upeperobo.png", 2, 2, 1, 225, 300)         \
    SHEET(imgMother, "mother.png", 4, 4, 1, 100, 100)               \
    SHEET(imgBan, "ban.png", 6, 2, 3, 100, 50)                      \
    SHEET(imgGan, "gan.png", 2, 2, 1, 50, 100)                      \
    SHEET(imgGanura, "ganura.png", 2, 2, 1, 50, 100)                \
    SHEET(imgPaper, "paper.png", 2, 2, 1, 50, 100)                  \
    SHEET(imgPaper2, "paper2.png", 2, 2, 1, 50, 100)                \
    SHEET(imgSanme, "sanme.png", 2, 2, 1, 50, 50)                   \
    SHEET(imgSanmeura, "sanmeura.png", 2, 2, 1, 50, 50)             \
    SHEET(imgHimoq, "himoq.png", 2, 2, 1, 100, 100)                 \
    SHEET(imgTorisu01, "torisu01.png", 3, 3, 1, 50, 50)             \
    SHEET(imgTorisu02, "torisu02.png", 3, 3, 1, 50, 50)             \
    SHEET(imgTorisu03, "torisu03.png", 3, 3, 1, 50, 50)             \
    SHEET(imgMentai01, "mentai01.png", 2, 2, 1, 100, 100)           \
    SHEET(imgMaster, "master.png", 4, 4, 1, 200, 200)               \
    SHEET(imgTower, "tower.png", 2, 2, 1, 200, 100)                 \
    SHEET(imgMekani01, "mekani01.png", 3, 3, 1, 50, 50)             \
    SHEET(imgMekani02, "mekani02.png", 3, 3, 1, 50, 50)             \
    SHEET(imgDaban, "daban.png", 4, 4, 1, 100, 100)                 \
    SHEET(imgMatosu, "matosu.png", 3, 3, 1, 200, 400)               \
    SHEET(imgZanasaru, "zanasaru.png", 5, 5, 1, 100, 100)           \
    SHEET(imgSiramu, "siramu.png", 9, 9, 1, 50, 100)                \
    SHEET(imgNingenking, "ningenking.png", 5, 5, 1, 100, 150)       \
    SHEET(imgNingenking2, "ningenking2.png", 2, 2, 1, 200, 400)     \
    SHEET(imgTantan, "tantan.png", 3, 3, 1, 100, 100)               \
    SHEET(imgSenseihit, "senseihit.png", 3, 3, 1, 8, 8)             \
    SHEET(imgLinekun1, "linekun1.png", 3, 3, 1, 50, 50)             \
    SHEET(imgAi1, "ai1.png", 4, 4, 1, 200, 200)                     \
    SHEET(imgHono01, "hono01.png", 2, 2, 1, 100, 100)               \
    SHEET(imgWota01, "wota01.png", 2, 2, 1, 100, 100)               \
    SHEET(imgWind01, "wind01.png", 3, 3, 1, 100, 100)               \
    SHEET(imgEarth01, "earth01.png", 2, 2, 1, 100, 100)             \
    SHEET(imgMeka1, "meka1.png", 3, 3, 1, 50, 100)                  \
    SHEET(imgMajin2, "majin2.png", 3, 3, 1, 150, 150)               \
    SHEET(imgMajin3, "majin3.png", 3, 3, 1, 100, 100)               \
    SHEET(imgDeath, "death.png", 4, 4, 1, 200, 200)                 \
    SHEET(imgDshikaR, "dshika_r.png", 2, 2, 1, 100, 100)            \
    SHEET(imgDshikaL, "dshika_l.png", 2, 2, 1, 100, 100)            \
    SHEET(imgDshika, "dshika.png", 2, 2, 1, 200, 200)               \
    SHEET(imgHorigod3, "horigod3.png", 7, 5, 2, 200, 200)           \
    SHEET(imgNoroi, "noroi.png", 2, 2, 1, 250, 200)                 \
    SHEET(imgShikasensei, "shikasensei.png", 6, 3, 2, 30, 30)       \
    SHEET(imgShika01, "shika01.png", 4, 3, 3, 30, 30)               \
    SHEET(imgShika02, "shika02.png", 4, 1, 4, 42, 30)               \
    SHEET(imgShika03, "shika03.png", 9, 3, 3, 30, 30)               \
    SHEET(imgBackf, "backf.png", 8, 3, 3, 600, 300)                 \
    INTO(imgCutin, "cutin.png", 14, 1, 14, 450, 150)                \
    INTO(imgMapTiles[0], "map00.png", 1, 1, 1, 50, 50)              \
    INTO(imgMapTiles[1], "map01.png", 16, 4, 4, 25, 25)             \
    INTO(imgMapTiles[2], "map02.png", 16, 4, 4, 25, 25)             \
    INTO(imgMapTiles[3], "map03.png", 1, 1, 1, 50, 50)              \
    INTO(imgMapTiles[4], "map04.png", 2, 2, 1, 50, 50)              \
    INTO(imgMapTiles[5], "map05.png", 16, 4, 4, 25, 25)             \
    INTO(imgMapTiles[6], "map06.png", 1, 1, 1, 50, 50)              \
    INTO(imgMapTiles[7], "map07.png", 16, 4, 4, 25, 25)             \
    SHEET(imgGreat, "great.png", 3, 2, 2, 10, 11)                   \
    SHEET(imgMaristatus, "maristatus.png", 2, 2, 1, 80, 80)         \
    SHEET(imgSenseistatus, "senseistatus.png", 2, 2, 1, 80, 80)

// PICTURE(handle, file): a picture loaded whole.
#define MORVELA_PICTURES(PICTURE) \
    PICTURE(imgResistpoint, "resistpoint.png")  \
    PICTURE(imgBlockpoint, "blockpoint.png")    \
    PICTURE(imgWhitedot, "whitedot.png")        \
    PICTURE(imgBlackdot, "blackdot.png")        \
    PICTURE(imgReddot, "reddot.png")            \
    PICTURE(imgDoor, "door.png")                \
    PICTURE(imgEnemylife, "enemylife.png")      \
    PICTURE(imgStetus, "stetus.png")            \
    PICTURE(imgTreasure, "treasure.png")        \
    PICTURE(imgMessewindow, "messewindow.png")  \
    PICTURE(imgDarkback, "darkback.png")        \
    PICTURE(imgBack1, "back1.png")              \
    PICTURE(imgBack1B, "back1B.png")            \
    PICTURE(imgBack1Y, "back1Y.png")            \
    PICTURE(imgBack2, "back2.png")              \
    PICTURE(imgBack3, "back3.png")              \
    PICTURE(imgBack3B, "back3B.png")            \
    PICTURE(imgBack4, "back4.png")              \
    PICTURE(imgBack5, "back5.png")              \
    PICTURE(imgBack6, "back6.png")              \
    PICTURE(imgBack7, "back7.png")              \
    PICTURE(imgBack8, "back8.png")              \
    PICTURE(imgBack8B, "back8B.png")            \
    PICTURE(imgBack9, "back9.png")              \
    PICTURE(imgBack10, "back10.png")            \
    PICTURE(imgBack11, "back11.png")            \
    PICTURE(imgBack12, "back12.png")            \
    PICTURE(imgTitle1, "title1.png")            \
    PICTURE(imgTitle2, "title2.png")            \
    PICTURE(imgTitle3, "title3.png")            \
    PICTURE(imgTitle4, "title4.png")            \
    PICTURE(imgTitle5, "title5.png")            \
    PICTURE(imgTitleback, "titleback.png")      \
    PICTURE(imgStep3, "step3.png")              \
    PICTURE(imgHukidasi, "hukidasi.png")        \
    PICTURE(imgEquip, "equip.png")              \
    PICTURE(imgFieldmap, "fieldmap.png")        \
    PICTURE(imgStalker, "stalker.png")          \
    PICTURE(imgFieldblack, "fieldblack.png")    \
    PICTURE(imgCanon, "canon.png")              \
    PICTURE(imgHari, "hari.png")                \
    PICTURE(imgHari2, "hari2.png")              \
    PICTURE(imgHari3, "hari3.png")              \
    PICTURE(imgNingenking3, "ningenking3.png")  \
    PICTURE(imgScutin0, "scutin0.png")          \
    PICTURE(imgScutin1, "scutin1.png")          \
    PICTURE(imgUnifyShika, "unify_shika.png")   \
    PICTURE(imgUnifyMari, "unify_mari.png")     \
    PICTURE(imgUnifySensei, "unify_sensei.png")

// SOUND(handle, file): a sound effect, in load order; all WAV but the fanfare.
#define MORVELA_SOUNDS(SOUND) \
    SOUND(sndMenuopen, "menuopen.wav")          \
    SOUND(sndStageenter, "stageenter.wav")      \
    SOUND(sndStageopen, "stageopen.wav")        \
    SOUND(sndEquip, "equip.wav")                \
    SOUND(sndPage, "page.wav")                  \
    SOUND(sndCursor, "cursor.wav")              \
    SOUND(sndSensei1, "sensei1.wav")            \
    SOUND(sndSensei2, "sensei2.wav")            \
    SOUND(sndCancel, "cancel.wav")              \
    SOUND(sndError, "error.wav")                \
    SOUND(sndNochi00, "nochi00.wav")            \
    SOUND(sndNochi01, "nochi01.wav")            \
    SOUND(sndNochi02, "nochi02.wav")            \
    SOUND(sndBmimi00, "bmimi00.wav")            \
    SOUND(sndBmimi01, "bmimi01.wav")            \
    SOUND(sndBmimi02, "bmimi02.wav")            \
    SOUND(sndEnter, "enter.wav")                \
    SOUND(sndESyuri, "e_syuri.wav")             \
    SOUND(sndESwing, "e_swing.wav")             \
    SOUND(sndEWind, "e_wind.wav")               \
    SOUND(sndEWaterg, "e_waterg.wav")           \
    SOUND(sndEShot, "e_shot.wav")               \
    SOUND(sndETarget, "e_target.wav")           \
    SOUND(sndEShield, "e_shield.wav")           \
    SOUND(sndEAgra1, "e_agra1.wav")             \
    SOUND(sndEUpepe, "e_upepe.wav")             \
    SOUND(sndESlash, "e_slash.wav")             \
    SOUND(sndEAgra2, "e_agra2.wav")             \
    SOUND(sndEWood, "e_wood.wav")               \
    SOUND(sndESoad, "e_soad.wav")               \
    SOUND(sndECharge, "e_charge.wav")           \
    SOUND(sndEMekani, "e_mekani.wav")           \
    SOUND(sndEHammer1, "e_hammer1.wav")         \
    SOUND(sndEHammer2, "e_hammer2.wav")         \
    SOUND(sndEPazuso, "e_pazuso.wav")           \
    SOUND(sndEReipia, "e_reipia.wav")           \
    SOUND(sndESiramu1, "e_siramu1.wav")         \
    SOUND(sndEZanasaru1, "e_zanasaru1.wav")     \
    SOUND(sndEZanasaru2, "e_zanasaru2.wav")     \
    SOUND(sndENingenking1, "e_ningenking1.wav") \
    SOUND(sndENingenking2, "e_ningenking2.wav") \
    SOUND(sndEBan, "e_ban.wav")                 \
    SOUND(sndEStar, "e_star.wav")               \
    SOUND(sndEArrow, "e_arrow.wav")             \
    SOUND(sndEBlade, "e_blade.wav")             \
    SOUND(sndESpear, "e_spear.wav")             \
    SOUND(sndECanon, "e_canon.wav")             \
    SOUND(sndEGung, "e_gung.wav")               \
    SOUND(sndShika02B, "shika02B.wav")          \
    SOUND(sndShika02C, "shika02C.wav")          \
    SOUND(sndEJigen, "e_jigen.wav")             \
    SOUND(sndEKick, "e_kick.wav")               \
    SOUND(sndHitZangeki, "hit_zangeki.wav")     \
    SOUND(sndHitMu, "hit_mu.wav")               \
    SOUND(sndHitHi, "hit_hi.wav")               \
    SOUND(sndHitWo, "hit_wo.wav")               \
    SOUND(sndHitSo, "hit_so.wav")               \
    SOUND(sndHitWi, "hit_wi.wav")               \
    SOUND(sndHitLi, "hit_li.wav")               \
    SOUND(sndHitDark, "hit_dark.wav")           \
    SOUND(sndHitTsuki, "hit_tsuki.wav")         \
    SOUND(sndTower1, "tower1.wav")              \
    SOUND(sndTower2, "tower2.wav")              \
    SOUND(sndTower3, "tower3.wav")              \
    SOUND(sndRecovor, "recovor.wav")            \
    SOUND(sndItm00, "itm00.wav")                \
    SOUND(sndItm01, "itm01.wav")                \
    SOUND(sndItm02, "itm02.wav")                \
    SOUND(sndLvup, "lvup.wav")                  \
    SOUND(sndShika00, "shika00.wav")            \
    SOUND(sndShika01, "shika01.wav")            \
    SOUND(sndShika02, "shika02.wav")            \
    SOUND(sndShika03, "shika03.wav")            \
    SOUND(sndShika04, "shika04.wav")            \
    SOUND(sndShika05, "shika05.wav")            \
    SOUND(sndShika06, "shika06.wav")            \
    SOUND(sndShika07, "shika07.wav")            \
    SOUND(sndShika08, "shika08.wav")            \
    SOUND(sndShika09, "shika09.wav")            \
    SOUND(sndFeni00, "feni00.wav")              \
    SOUND(sndFeni01, "feni01.wav")              \
    SOUND(sndFeni02, "feni02.wav")              \
    SOUND(sndPorima1, "porima1.wav")            \
    SOUND(sndPorima2, "porima2.wav")            \
    SOUND(sndFanfa, "fanfa.mp3")                \
    SOUND(sndChange, "change.wav")              \
    SOUND(sndDeath, "death.wav")                \
    SOUND(sndDeath2, "death2.wav")              \
    SOUND(sndDeath3, "death3.wav")              \
    SOUND(sndEBom, "e_bom.wav")                 \
    SOUND(sndEEwave, "e_ewave.wav")             \
    SOUND(sndEFwave, "e_fwave.wav")             \
    SOUND(sndEBall, "e_ball.wav")               \
    SOUND(sndEFreeze, "e_freeze.wav")           \
    SOUND(sndEFathersoad, "e_fathersoad.wav")   \
    SOUND(sndELaser, "e_laser.wav")             \
    SOUND(sndENekko, "e_nekko.wav")             \
    SOUND(sndEAirr, "e_airr.wav")               \
    SOUND(sndETumuji, "e_tumuji.wav")           \
    SOUND(sndELeava, "e_leava.wav")             \
    SOUND(sndECutin, "e_cutin.wav")             \
    SOUND(sndEWarp, "e_warp.wav")               \
    SOUND(sndEBom2, "e_bom2.wav")               \
    SOUND(sndEBomtime, "e_bomtime.wav")         \
    SOUND(sndEBan2, "e_ban2.wav")               \
    SOUND(sndEErere, "e_erere.wav")             \
    SOUND(sndEMari, "e_mari.wav")               \
    SOUND(sndEBommer, "e_bommer.wav")           \
    SOUND(sndEDark, "e_dark.wav")               \
    SOUND(sndEBorn, "e_born.wav")               \
    SOUND(sndEKingasi, "e_kingasi.wav")         \
    SOUND(sndERenkaze, "e_renkaze.wav")         \
    SOUND(sndEClash, "e_clash.wav")             \
    SOUND(sndEFinalbom, "e_finalbom.wav")
// clang-format on

namespace assets {

// Folder names are kept apart from the rows, so each row gives only a bare file name such as
// kibaku.png, and any path to a file has to put the folder in front of that name; no row repeats
// the folder.
inline constexpr const char* kImageFolder = "Image";
// The bench in this document builds music paths under a folder of this same name, but writes it
// there as the literal "Sound\\" with a backslash, so renaming the folder means changing both
// places.
inline constexpr const char* kSoundFolder = "Sound";

// A sheet row as the loader and the generator read it.
struct SheetFile {
    // File name exactly as written in its row, without the folder; it points at a string literal,
    // so it lives for the whole program and a SheetFile can be copied or kept by pointer, as
    // findSheetFile returns it.
    const char* file;
    // Number of frames used, taken from the first cells in reading order; it may be less than
    // across times down, as in efect59.png, whose 5 by 2 grid of 10 cells holds 7 frames and
    // leaves the last 3 cells unread; gridsHoldTheirFrames requires 1 up to the cell count.
    int count;
    // Columns of the grid; since cells are counted row by row, across first, frame i sits in
    // column i % across, so frame 7 of mari01.png (3 across) is in column 1.
    int across;
    // Rows of the grid; frame i sits in row i / across, so frame 7 of mari01.png is in row 2, and
    // with down 7 that sheet has rows 0 to 6 for its 21 frames.
    int down;
    // Width of one frame, not of the whole picture: the picture spans across times w, so
    // nextmenu.png with 5 across and w 15 is 75 wide, and frame i starts (i % across) times w from
    // the left edge.
    int w;
    // Height of one frame; the picture spans down times h, so cutin.png, one column of 14 rows at
    // h 150, is 2100 tall and its frame i starts (i / across) times h, here i times 150, from the
    // top.
    int h;
};

// The handle of a sheet of count frames: int[count], a plain int for one.
template <int Count>
struct SheetHandleOf {
    using type = int[Count];
};
// Count 1 selects this specialization, so a one-frame sheet such as efect22.png (1 of 1 by 1) is
// held in a plain int rather than a one-element array, and its handle is used as a value with no
// [0].
template <>
struct SheetHandleOf<1> {
    using type = int;
};
// Turns a row's count into the handle's type: SheetHandle<18> is int[18], the shape for messe.png,
// and SheetHandle<1> is int, so a declaration written as SheetHandle<count> name; gives an array
// or a plain int from the same macro text with no special case for single frames.
template <int Count>
using SheetHandle = typename SheetHandleOf<Count>::type;

// Expands one row to a braced SheetFile with the handle argument dropped; the trailing comma lets
// rows be pasted back to back into one initializer list. It is passed as both SHEET and INTO, so
// the table below treats the two kinds of row alike.
#define MORVELA_SHEET_FILE(handle, file, count, across, down, w, h) SheetFile{file, count, across, down, w, h},
// Keeps only the file of a two-argument row, with a trailing comma for the same reason; it expands
// both PICTURE and SOUND rows because they share that shape.
#define MORVELA_FILE_NAME(handle, file) file,
// One entry per sheet row, SHEET and INTO alike, in the order the rows are written:
// senseimapchara.png is entry 0, and cutin.png with the eight map tile files follows backf.png.
// Code that walks MORVELA_SHEETS in step with this array depends on that order. Being constexpr,
// the array can be read by gridsHoldTheirFrames during compilation.
inline constexpr SheetFile kSheetFiles[] = {MORVELA_SHEETS(MORVELA_SHEET_FILE, MORVELA_SHEET_FILE)};
// File names of the whole pictures in row order, with no grid data because each is loaded as one
// picture; a picture that must be cut into frames belongs in MORVELA_SHEETS instead.
inline constexpr const char* kPictureFiles[] = {MORVELA_PICTURES(MORVELA_FILE_NAME)};
// Sound file names in load order; the extension is part of each name, so fanfa.mp3 is listed just
// like the WAV files and nothing here looks at the format.
inline constexpr const char* kSoundFiles[] = {MORVELA_SOUNDS(MORVELA_FILE_NAME)};
#undef MORVELA_SHEET_FILE
#undef MORVELA_FILE_NAME

// Checks every sheet row, SHEET and INTO alike, for a frame count between 1 and the number of grid
// cells. Examples: efect77.png lists 16 frames in 5 by 4 = 20 cells and passes; horigod3.png lists
// 7 in 5 by 2 = 10 and passes; a row listing 11 frames in a 5 by 2 grid, or 0 frames, would fail.
constexpr bool gridsHoldTheirFrames() {
    // The loop runs during compilation because kSheetFiles is constexpr and the call sits in a
    // static_assert; it returns false at the first failing row, so one bad row is enough to fail
    // the whole check.
    for (const SheetFile& s : kSheetFiles)
        if (s.count < 1 || s.count > s.across * s.down) return false;
    // Reached only when no row failed; w and h play no part in the check.
    return true;
}
// Evaluated in every file that includes this header, so a row whose count exceeds its grid stops
// the build; the same assertion also fires for a count below 1, though its message speaks only of
// too many frames.
static_assert(gridsHoldTheirFrames(), "a sheet lists more frames than its grid has cells");

// Ending pictures: [r][c] is ending%02d.png with the number 10 r + c + 1.
inline constexpr int kEndingRows = 3;
// Three rows by six columns gives 18 ending pictures; the numbers endingFile forms skip 7 to 10
// and 17 to 20, so the names run ending01 to ending06, ending11 to ending16 and ending21 to
// ending26.
inline constexpr int kEndingColumns = 6;
// Builds the name from the number 10 r + c + 1, so r sets the tens digit and c the units: r 1, c 2
// gives 13 and ending13.png, and r 0, c 0 gives ending01.png. The function does not compare r and
// c with kEndingRows or kEndingColumns.
inline std::string endingFile(int r, int c) {
    // 32 bytes is well above the twelve characters of ending26.png plus its terminator; snprintf
    // writes at most sizeof name bytes, cutting the text short rather than running past the array
    // if an out-of-range r or c gives a long number.
    char name[32];
    // %02d pads to two digits, which turns 1 into 01; a number of 100 or more is written in full,
    // and a negative one keeps its minus sign.
    std::snprintf(name, sizeof name, "ending%02d.png", 10 * r + c + 1);
    // The char array converts to std::string on return, reading up to the terminator snprintf
    // wrote, so the caller gets its own string and the local buffer can go.
    return name;
}

// Music numbers 0-23 without 16, which stands for silence.
inline constexpr int kMusicCount = 24;
// Number 16 lies inside 0 to kMusicCount - 1 but stands for silence rather than a file, so of the
// 24 numbers only 23 have music files.
inline constexpr int kSilentMusic = 16;
// True for 0 to 23 apart from 16: 0 and 23 pass, while 16, 24 and -1 fail. The bench counts music
// reads by walking 0 to kMusicCount and skipping whatever this rejects.
inline constexpr bool isMusicNumber(int n) { return n >= 0 && n < kMusicCount && n != kSilentMusic; }
// Writes the number with no padding, unlike endingFile: 3 gives bgm3.mp3 and 12 gives bgm12.mp3.
// It accepts any int, 16 included, so filtering is left to isMusicNumber.
inline std::string musicFile(int n) { return "bgm" + std::to_string(n) + ".mp3"; }

// Looks a sheet up by file name, as written in its row and without the folder, by testing each row
// in turn; the match is exact and case-sensitive, and a whole picture or sound name finds nothing.
// The returned pointer is into the constant table, so it stays valid for the life of the program.
inline const SheetFile* findSheetFile(const std::string& file) {
    // std::string compares with the const char* by content, not by address; if two rows named the
    // same file, the first in row order would be returned, and the static_assert checks nothing
    // about repeated names.
    for (const SheetFile& s : kSheetFiles)
        if (file == s.file) return &s;
    // nullptr means the name is in no sheet row; a caller has to test for it before reading any
    // field.
    return nullptr;
}

}  // namespace assets
