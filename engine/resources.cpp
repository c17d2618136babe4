#include "engine/resources.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/report.h"
#include "engine/asset_list.h"
#include "engine/settings.h"

int imgSenseimapchara[4], imgMarimapchara[4], imgMapchara[4], imgMesse[18], imgNextmenu[5],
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
int imgEfect22, imgEfect23, imgEfect32, imgEfect33, imgEfect34, imgEfect38, imgEfect47, imgEfect48,
    imgEfect49, imgEfect54, imgEfect60, imgEfect74, imgEfect78, imgEfect79, imgEfect82, imgEfect83,
    imgEfect87, imgWing;
int imgResistpoint, imgBlockpoint, imgWhitedot, imgBlackdot, imgReddot, imgDoor, imgEnemylife,
    imgStetus, imgTreasure, imgMessewindow, imgDarkback, imgBack1, imgBack1B, imgBack1Y, imgBack2,
    imgBack3, imgBack3B, imgBack4, imgBack5, imgBack6, imgBack7, imgBack8, imgBack8B, imgBack9,
    imgBack10, imgBack11, imgBack12, imgTitle1, imgTitle2, imgTitle3, imgTitle4, imgTitle5,
    imgTitleback, imgStep3, imgHukidasi, imgEquip, imgFieldmap, imgStalker, imgFieldblack,
    imgCanon, imgHari, imgHari2, imgHari3, imgNingenking3, imgScutin0, imgScutin1, imgUnifyShika,
    imgUnifyMari, imgUnifySensei;
int imgCutin[28];
int imgMapTiles[8][16];
int imgEnding[3][6];
int imgStetusPanelLeft, imgStetusPanelRight, imgStetusHpLabel, imgStetusMpLabel, imgStetusCellBack,
    imgStetusCellFrame, imgStetusBarFrame, imgStetusCursor, imgStetusBarBack;
int imgBlank;
int fontHandle29 = -1, fontHandle20 = -1, fontHandle13 = -1, fontHandle10 = -1;
int sndMenuopen, sndStageenter, sndStageopen, sndEquip, sndPage, sndCursor, sndSensei1, sndSensei2,
    sndCancel, sndError, sndNochi00, sndNochi01, sndNochi02, sndBmimi00, sndBmimi01, sndBmimi02,
    sndEnter, sndESyuri, sndESwing, sndEWind, sndEWaterg, sndEShot, sndETarget, sndEShield,
    sndEAgra1, sndEUpepe, sndESlash, sndEAgra2, sndEWood, sndESoad, sndECharge, sndEMekani,
    sndEHammer1, sndEHammer2, sndEPazuso, sndEReipia, sndESiramu1, sndEZanasaru1, sndEZanasaru2,
    sndENingenking1, sndENingenking2, sndEBan, sndEStar, sndEArrow, sndEBlade, sndESpear,
    sndECanon, sndEGung, sndShika02B, sndShika02C, sndEJigen, sndEKick, sndHitZangeki, sndHitMu,
    sndHitHi, sndHitWo, sndHitSo, sndHitWi, sndHitLi, sndHitDark, sndHitTsuki, sndTower1,
    sndTower2, sndTower3, sndRecovor, sndItm00, sndItm01, sndItm02, sndLvup, sndShika00,
    sndShika01, sndShika02, sndShika03, sndShika04, sndShika05, sndShika06, sndShika07, sndShika08,
    sndShika09, sndFeni00, sndFeni01, sndFeni02, sndPorima1, sndPorima2, sndFanfa, sndChange,
    sndDeath, sndDeath2, sndDeath3, sndEBom, sndEEwave, sndEFwave, sndEBall, sndEFreeze,
    sndEFathersoad, sndELaser, sndENekko, sndEAirr, sndETumuji, sndELeava, sndECutin, sndEWarp,
    sndEBom2, sndEBomtime, sndEBan2, sndEErere, sndEMari, sndEBommer, sndEDark, sndEBorn,
    sndEKingasi, sndERenkaze, sndEClash, sndEFinalbom;

namespace {

// Where the frames of each sheet go, in the order of assets::kSheetFiles.
struct SheetSlot {
    const char* file;
    int* handles;
    int capacity;
};
template <std::size_t N>
constexpr SheetSlot slot(const char* file, int (&table)[N]) {
    return {file, table, int(N)};
}
constexpr SheetSlot slot(const char* file, int& handle) { return {file, &handle, 1}; }

constexpr SheetSlot kSheetSlots[] = {
    slot("senseimapchara.png", imgSenseimapchara),
    slot("marimapchara.png", imgMarimapchara),
    slot("mapchara.png", imgMapchara),
    slot("messe.png", imgMesse),
    slot("nextmenu.png", imgNextmenu),
    slot("object.png", imgObject),
    slot("weakpoint.png", imgWeakpoint),
    slot("face.png", imgFace),
    slot("step.png", imgStep),
    slot("stageclear.png", imgStageclear),
    slot("charge.png", imgCharge),
    slot("tyougauge.png", imgTyougauge),
    slot("mskill.png", imgMskill),
    slot("mariskill.png", imgMariskill),
    slot("senseiskill.png", imgSenseiskill),
    slot("fieldback.png", imgFieldback),
    slot("efect01.png", imgEfect01),
    slot("efect02.png", imgEfect02),
    slot("efect03.png", imgEfect03),
    slot("efect04.png", imgEfect04),
    slot("efect05.png", imgEfect05),
    slot("efect06.png", imgEfect06),
    slot("efect07.png", imgEfect07),
    slot("efect08.png", imgEfect08),
    slot("efect09.png", imgEfect09),
    slot("efect10.png", imgEfect10),
    slot("efect11.png", imgEfect11),
    slot("efect12.png", imgEfect12),
    slot("efect13.png", imgEfect13),
    slot("efect14.png", imgEfect14),
    slot("efect15.png", imgEfect15),
    slot("efect16.png", imgEfect16),
    slot("efect17.png", imgEfect17),
    slot("efect18.png", imgEfect18),
    slot("efect19.png", imgEfect19),
    slot("efect20.png", imgEfect20),
    slot("efect21.png", imgEfect21),
    slot("efect22.png", imgEfect22),
    slot("efect23.png", imgEfect23),
    slot("efect24.png", imgEfect24),
    slot("efect25.png", imgEfect25),
    slot("efect26.png", imgEfect26),
    slot("efect27.png", imgEfect27),
    slot("efect28.png", imgEfect28),
    slot("efect29.png", imgEfect29),
    slot("efect30.png", imgEfect30),
    slot("efect31.png", imgEfect31),
    slot("efect32.png", imgEfect32),
    slot("efect32b.png", imgEfect32b),
    slot("efect33.png", imgEfect33),
    slot("efect34.png", imgEfect34),
    slot("efect35.png", imgEfect35),
    slot("efect36.png", imgEfect36),
    slot("efect37.png", imgEfect37),
    slot("efect38.png", imgEfect38),
    slot("efect39.png", imgEfect39),
    slot("efect40.png", imgEfect40),
    slot("efect41.png", imgEfect41),
    slot("efect42.png", imgEfect42),
    slot("efect43.png", imgEfect43),
    slot("efect44.png", imgEfect44),
    slot("efect45.png", imgEfect45),
    slot("efect46.png", imgEfect46),
    slot("efect47.png", imgEfect47),
    slot("efect48.png", imgEfect48),
    slot("efect49.png", imgEfect49),
    slot("efect50.png", imgEfect50),
    slot("efect52.png", imgEfect52),
    slot("efect53.png", imgEfect53),
    slot("efect54.png", imgEfect54),
    slot("efect55.png", imgEfect55),
    slot("efect56.png", imgEfect56),
    slot("efect57.png", imgEfect57),
    slot("efect58.png", imgEfect58),
    slot("efect59.png", imgEfect59),
    slot("efect60.png", imgEfect60),
    slot("efect61.png", imgEfect61),
    slot("efect62.png", imgEfect62),
    slot("efect63.png", imgEfect63),
    slot("efect64.png", imgEfect64),
    slot("efect65.png", imgEfect65),
    slot("efect66.png", imgEfect66),
    slot("efect67.png", imgEfect67),
    slot("efect68.png", imgEfect68),
    slot("efect69.png", imgEfect69),
    slot("efect70.png", imgEfect70),
    slot("efect71.png", imgEfect71),
    slot("efect72.png", imgEfect72),
    slot("efect73.png", imgEfect73),
    slot("efect74.png", imgEfect74),
    slot("efect75.png", imgEfect75),
    slot("efect76.png", imgEfect76),
    slot("efect77.png", imgEfect77),
    slot("efect78.png", imgEfect78),
    slot("efect79.png", imgEfect79),
    slot("efect80.png", imgEfect80),
    slot("efect81.png", imgEfect81),
    slot("efect82.png", imgEfect82),
    slot("efect83.png", imgEfect83),
    slot("efect84.png", imgEfect84),
    slot("efect85.png", imgEfect85),
    slot("efect86.png", imgEfect86),
    slot("efect87.png", imgEfect87),
    slot("wing.png", imgWing),
    slot("alt.png", imgAlt),
    slot("alt2.png", imgAlt2),
    slot("target.png", imgTarget),
    slot("gorozo01.png", imgGorozo01),
    slot("gorozo02.png", imgGorozo02),
    slot("gorozo03.png", imgGorozo03),
    slot("change.png", imgChange),
    slot("kibaku.png", imgKibaku),
    slot("nukenuke.png", imgNukenuke),
    slot("nukenuke2.png", imgNukenuke2),
    slot("nukezonbi.png", imgNukezonbi),
    slot("father.png", imgFather),
    slot("banuan.png", imgBanuan),
    slot("banuan2.png", imgBanuan2),
    slot("monban.png", imgMonban),
    slot("pei.png", imgPei),
    slot("seikisi.png", imgSeikisi),
    slot("barumu.png", imgBarumu),
    slot("hit01.png", imgHit01),
    slot("hit02.png", imgHit02),
    slot("hit03.png", imgHit03),
    slot("hit04.png", imgHit04),
    slot("hit05.png", imgHit05),
    slot("hit06.png", imgHit06),
    slot("hit07.png", imgHit07),
    slot("hit08.png", imgHit08),
    slot("hit09.png", imgHit09),
    slot("hit10.png", imgHit10),
    slot("bnum.png", imgBnum),
    slot("gnum.png", imgGnum),
    slot("rnum.png", imgRnum),
    slot("num.png", imgNum),
    slot("num2.png", imgNum2),
    slot("num3.png", imgNum3),
    slot("laly.png", imgLaly),
    slot("laly2.png", imgLaly2),
    slot("laly3.png", imgLaly3),
    slot("laly4.png", imgLaly4),
    slot("akusan.png", imgAkusan),
    slot("akusan2.png", imgAkusan2),
    slot("akusan3.png", imgAkusan3),
    slot("akusan4.png", imgAkusan4),
    slot("sensei.png", imgSensei),
    slot("nochi01.png", imgNochi01),
    slot("nochi02.png", imgNochi02),
    slot("nochi00.png", imgNochi00),
    slot("nochi03.png", imgNochi03),
    slot("nochi07.png", imgNochi07),
    slot("nochi08.png", imgNochi08),
    slot("nochi09.png", imgNochi09),
    slot("tintara01.png", imgTintara01),
    slot("purutin.png", imgPurutin),
    slot("purutin2.png", imgPurutin2),
    slot("purutin3.png", imgPurutin3),
    slot("purutin4.png", imgPurutin4),
    slot("hetoro.png", imgHetoro),
    slot("hetoro2.png", imgHetoro2),
    slot("mimizu01.png", imgMimizu01),
    slot("mimizu02.png", imgMimizu02),
    slot("mimizu03.png", imgMimizu03),
    slot("goal.png", imgGoal),
    slot("mari01.png", imgMari01),
    slot("gaburahamu.png", imgGaburahamu),
    slot("gaburahamu2.png", imgGaburahamu2),
    slot("upeperobo.png", imgUpeperobo),
    slot("mother.png", imgMother),
    slot("ban.png", imgBan),
    slot("gan.png", imgGan),
    slot("ganura.png", imgGanura),
    slot("paper.png", imgPaper),
    slot("paper2.png", imgPaper2),
    slot("sanme.png", imgSanme),
    slot("sanmeura.png", imgSanmeura),
    slot("himoq.png", imgHimoq),
    slot("torisu01.png", imgTorisu01),
    slot("torisu02.png", imgTorisu02),
    slot("torisu03.png", imgTorisu03),
    slot("mentai01.png", imgMentai01),
    slot("master.png", imgMaster),
    slot("tower.png", imgTower),
    slot("mekani01.png", imgMekani01),
    slot("mekani02.png", imgMekani02),
    slot("daban.png", imgDaban),
    slot("matosu.png", imgMatosu),
    slot("zanasaru.png", imgZanasaru),
    slot("siramu.png", imgSiramu),
    slot("ningenking.png", imgNingenking),
    slot("ningenking2.png", imgNingenking2),
    slot("tantan.png", imgTantan),
    slot("senseihit.png", imgSenseihit),
    slot("linekun1.png", imgLinekun1),
    slot("ai1.png", imgAi1),
    slot("hono01.png", imgHono01),
    slot("wota01.png", imgWota01),
    slot("wind01.png", imgWind01),
    slot("earth01.png", imgEarth01),
    slot("meka1.png", imgMeka1),
    slot("majin2.png", imgMajin2),
    slot("majin3.png", imgMajin3),
    slot("death.png", imgDeath),
    slot("dshika_r.png", imgDshikaR),
    slot("dshika_l.png", imgDshikaL),
    slot("dshika.png", imgDshika),
    slot("horigod3.png", imgHorigod3),
    slot("noroi.png", imgNoroi),
    slot("shikasensei.png", imgShikasensei),
    slot("shika01.png", imgShika01),
    slot("shika02.png", imgShika02),
    slot("shika03.png", imgShika03),
    slot("backf.png", imgBackf),
    slot("cutin.png", imgCutin),
    slot("map00.png", imgMapTiles[0]),
    slot("map01.png", imgMapTiles[1]),
    slot("map02.png", imgMapTiles[2]),
    slot("map03.png", imgMapTiles[3]),
    slot("map04.png", imgMapTiles[4]),
    slot("map05.png", imgMapTiles[5]),
    slot("map06.png", imgMapTiles[6]),
    slot("map07.png", imgMapTiles[7]),
    slot("great.png", imgGreat),
    slot("maristatus.png", imgMaristatus),
    slot("senseistatus.png", imgSenseistatus),
};

struct HandleSlot {
    const char* file;
    int* handle;
};

constexpr HandleSlot kPictureSlots[] = {
    {"resistpoint.png", &imgResistpoint},
    {"blockpoint.png", &imgBlockpoint},
    {"whitedot.png", &imgWhitedot},
    {"blackdot.png", &imgBlackdot},
    {"reddot.png", &imgReddot},
    {"door.png", &imgDoor},
    {"enemylife.png", &imgEnemylife},
    {"stetus.png", &imgStetus},
    {"treasure.png", &imgTreasure},
    {"messewindow.png", &imgMessewindow},
    {"darkback.png", &imgDarkback},
    {"back1.png", &imgBack1},
    {"back1B.png", &imgBack1B},
    {"back1Y.png", &imgBack1Y},
    {"back2.png", &imgBack2},
    {"back3.png", &imgBack3},
    {"back3B.png", &imgBack3B},
    {"back4.png", &imgBack4},
    {"back5.png", &imgBack5},
    {"back6.png", &imgBack6},
    {"back7.png", &imgBack7},
    {"back8.png", &imgBack8},
    {"back8B.png", &imgBack8B},
    {"back9.png", &imgBack9},
    {"back10.png", &imgBack10},
    {"back11.png", &imgBack11},
    {"back12.png", &imgBack12},
    {"title1.png", &imgTitle1},
    {"title2.png", &imgTitle2},
    {"title3.png", &imgTitle3},
    {"title4.png", &imgTitle4},
    {"title5.png", &imgTitle5},
    {"titleback.png", &imgTitleback},
    {"step3.png", &imgStep3},
    {"hukidasi.png", &imgHukidasi},
    {"equip.png", &imgEquip},
    {"fieldmap.png", &imgFieldmap},
    {"stalker.png", &imgStalker},
    {"fieldblack.png", &imgFieldblack},
    {"canon.png", &imgCanon},
    {"hari.png", &imgHari},
    {"hari2.png", &imgHari2},
    {"hari3.png", &imgHari3},
    {"ningenking3.png", &imgNingenking3},
    {"scutin0.png", &imgScutin0},
    {"scutin1.png", &imgScutin1},
    {"unify_shika.png", &imgUnifyShika},
    {"unify_mari.png", &imgUnifyMari},
    {"unify_sensei.png", &imgUnifySensei},
};

constexpr HandleSlot kSoundSlots[] = {
    {"menuopen.wav", &sndMenuopen},
    {"stageenter.wav", &sndStageenter},
    {"stageopen.wav", &sndStageopen},
    {"equip.wav", &sndEquip},
    {"page.wav", &sndPage},
    {"cursor.wav", &sndCursor},
    {"sensei1.wav", &sndSensei1},
    {"sensei2.wav", &sndSensei2},
    {"cancel.wav", &sndCancel},
    {"error.wav", &sndError},
    {"nochi00.wav", &sndNochi00},
    {"nochi01.wav", &sndNochi01},
    {"nochi02.wav", &sndNochi02},
    {"bmimi00.wav", &sndBmimi00},
    {"bmimi01.wav", &sndBmimi01},
    {"bmimi02.wav", &sndBmimi02},
    {"enter.wav", &sndEnter},
    {"e_syuri.wav", &sndESyuri},
    {"e_swing.wav", &sndESwing},
    {"e_wind.wav", &sndEWind},
    {"e_waterg.wav", &sndEWaterg},
    {"e_shot.wav", &sndEShot},
    {"e_target.wav", &sndETarget},
    {"e_shield.wav", &sndEShield},
    {"e_agra1.wav", &sndEAgra1},
    {"e_upepe.wav", &sndEUpepe},
    {"e_slash.wav", &sndESlash},
    {"e_agra2.wav", &sndEAgra2},
    {"e_wood.wav", &sndEWood},
    {"e_soad.wav", &sndESoad},
    {"e_charge.wav", &sndECharge},
    {"e_mekani.wav", &sndEMekani},
    {"e_hammer1.wav", &sndEHammer1},
    {"e_hammer2.wav", &sndEHammer2},
    {"e_pazuso.wav", &sndEPazuso},
    {"e_reipia.wav", &sndEReipia},
    {"e_siramu1.wav", &sndESiramu1},
    {"e_zanasaru1.wav", &sndEZanasaru1},
    {"e_zanasaru2.wav", &sndEZanasaru2},
    {"e_ningenking1.wav", &sndENingenking1},
    {"e_ningenking2.wav", &sndENingenking2},
    {"e_ban.wav", &sndEBan},
    {"e_star.wav", &sndEStar},
    {"e_arrow.wav", &sndEArrow},
    {"e_blade.wav", &sndEBlade},
    {"e_spear.wav", &sndESpear},
    {"e_canon.wav", &sndECanon},
    {"e_gung.wav", &sndEGung},
    {"shika02B.wav", &sndShika02B},
    {"shika02C.wav", &sndShika02C},
    {"e_jigen.wav", &sndEJigen},
    {"e_kick.wav", &sndEKick},
    {"hit_zangeki.wav", &sndHitZangeki},
    {"hit_mu.wav", &sndHitMu},
    {"hit_hi.wav", &sndHitHi},
    {"hit_wo.wav", &sndHitWo},
    {"hit_so.wav", &sndHitSo},
    {"hit_wi.wav", &sndHitWi},
    {"hit_li.wav", &sndHitLi},
    {"hit_dark.wav", &sndHitDark},
    {"hit_tsuki.wav", &sndHitTsuki},
    {"tower1.wav", &sndTower1},
    {"tower2.wav", &sndTower2},
    {"tower3.wav", &sndTower3},
    {"recovor.wav", &sndRecovor},
    {"itm00.wav", &sndItm00},
    {"itm01.wav", &sndItm01},
    {"itm02.wav", &sndItm02},
    {"lvup.wav", &sndLvup},
    {"shika00.wav", &sndShika00},
    {"shika01.wav", &sndShika01},
    {"shika02.wav", &sndShika02},
    {"shika03.wav", &sndShika03},
    {"shika04.wav", &sndShika04},
    {"shika05.wav", &sndShika05},
    {"shika06.wav", &sndShika06},
    {"shika07.wav", &sndShika07},
    {"shika08.wav", &sndShika08},
    {"shika09.wav", &sndShika09},
    {"feni00.wav", &sndFeni00},
    {"feni01.wav", &sndFeni01},
    {"feni02.wav", &sndFeni02},
    {"porima1.wav", &sndPorima1},
    {"porima2.wav", &sndPorima2},
    {"fanfa.mp3", &sndFanfa},
    {"change.wav", &sndChange},
    {"death.wav", &sndDeath},
    {"death2.wav", &sndDeath2},
    {"death3.wav", &sndDeath3},
    {"e_bom.wav", &sndEBom},
    {"e_ewave.wav", &sndEEwave},
    {"e_fwave.wav", &sndEFwave},
    {"e_ball.wav", &sndEBall},
    {"e_freeze.wav", &sndEFreeze},
    {"e_fathersoad.wav", &sndEFathersoad},
    {"e_laser.wav", &sndELaser},
    {"e_nekko.wav", &sndENekko},
    {"e_airr.wav", &sndEAirr},
    {"e_tumuji.wav", &sndETumuji},
    {"e_leava.wav", &sndELeava},
    {"e_cutin.wav", &sndECutin},
    {"e_warp.wav", &sndEWarp},
    {"e_bom2.wav", &sndEBom2},
    {"e_bomtime.wav", &sndEBomtime},
    {"e_ban2.wav", &sndEBan2},
    {"e_erere.wav", &sndEErere},
    {"e_mari.wav", &sndEMari},
    {"e_bommer.wav", &sndEBommer},
    {"e_dark.wav", &sndEDark},
    {"e_born.wav", &sndEBorn},
    {"e_kingasi.wav", &sndEKingasi},
    {"e_renkaze.wav", &sndERenkaze},
    {"e_clash.wav", &sndEClash},
    {"e_finalbom.wav", &sndEFinalbom},
};

constexpr bool sheetSlotsMatchList() {
    if (std::size(kSheetSlots) != std::size(assets::kSheetFiles)) return false;
    for (std::size_t i = 0; i < std::size(kSheetSlots); ++i) {
        const assets::SheetFile& s = assets::kSheetFiles[i];
        if (std::string_view(kSheetSlots[i].file) != s.file) return false;
        if (kSheetSlots[i].capacity < s.count || s.count > s.across * s.down) return false;
    }
    return true;
}
template <std::size_t N, std::size_t M>
constexpr bool handleSlotsMatchList(const HandleSlot (&slots)[N], const char* const (&files)[M]) {
    if (N != M) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (std::string_view(slots[i].file) != files[i]) return false;
    return true;
}
static_assert(sheetSlotsMatchList(), "sheet handle tables out of step with the file list");
static_assert(handleSlotsMatchList(kPictureSlots, assets::kPictureFiles),
              "picture handles out of step with the file list");
static_assert(handleSlotsMatchList(kSoundSlots, assets::kSoundFiles),
              "sound handles out of step with the file list");

// Cut-in number -> frame of cutin.png (frame 7 is not used).
constexpr int kCutinFrame[28] = {8, 1, 2, 3, 4, 5, 5, 5, 6, 8, 8, 13, 13, 5,
                                 6, 0, 9, 9, 9, 9, 9, 11, 10, 6, 4, 12, 8, 13};

struct StetusPiece {
    int* handle;
    int x, y, w, h;
};
constexpr StetusPiece kStetusPieces[] = {
    {&imgStetusPanelLeft, 0, 0, 80, 54},   {&imgStetusPanelRight, 80, 0, 80, 54},
    {&imgStetusHpLabel, 203, 0, 26, 16},   {&imgStetusMpLabel, 203, 19, 26, 15},
    {&imgStetusCellBack, 360, 0, 25, 15},  {&imgStetusCellFrame, 360, 15, 25, 15},
    {&imgStetusBarFrame, 330, 0, 15, 51},  {&imgStetusCursor, 273, 34, 28, 19},
    {&imgStetusBarBack, 345, 0, 15, 51},
};

// Every image handle the last loadImages created, each once: the copies in
// imgCutin share their frames and are not listed twice.
std::vector<int> liveImages;

std::string imagePath(const char* file) { return std::string(assets::kImageFolder) + "\\" + file; }
std::string soundPath(const char* file) { return std::string(assets::kSoundFolder) + "\\" + file; }

// Named once a run: pictures are loaded again after a change of window mode,
// a piece of music at every start of its stage. A pack that is missing
// altogether is told once at start-up, not file by file.
void reportUnloaded(const std::string& path, bool packPresent) {
    static std::set<std::string> reported;
    if (!packPresent || !reported.insert(path).second) return;
    platform::reportProblem("cannot load " + platform::normalizePath(path.c_str()));
}

int keep(int image) {
    if (image != -1) liveImages.push_back(image);
    return image;
}

void clearImageTables() {
    for (const SheetSlot& s : kSheetSlots) std::fill_n(s.handles, s.capacity, -1);
    for (const HandleSlot& p : kPictureSlots) *p.handle = -1;
    for (const StetusPiece& p : kStetusPieces) *p.handle = -1;
    std::fill_n(&imgEnding[0][0], 3 * 6, -1);
    imgBlank = -1;
}

void clearSoundTable() {
    for (const HandleSlot& s : kSoundSlots) *s.handle = -1;
}

// Tables read -1 until their loader has run.
const bool tablesCleared = (clearImageTables(), clearSoundTable(), true);

void freeImages() {
    // Derived pieces and frames go before whatever they were cut from.
    for (auto it = liveImages.rbegin(); it != liveImages.rend(); ++it) gfxDeleteImage(*it);
    liveImages.clear();
    clearImageTables();
}

void loadSheet(const assets::SheetFile& sheet, int* handles, bool packPresent) {
    std::fill_n(handles, sheet.count, -1);
    const std::string path = imagePath(sheet.file);
    if (gfxLoadImageDivided(path.c_str(), sheet.count, sheet.across, sheet.down, sheet.w, sheet.h, handles) != 0)
        reportUnloaded(path, packPresent);
    for (int i = 0; i < sheet.count; ++i) keep(handles[i]);
}

int loadPicture(const std::string& path, bool packPresent) {
    const int image = gfxLoadImage(path.c_str());
    if (image == -1) reportUnloaded(path, packPresent);
    return keep(image);
}

// The sheet holds frames 0-13 in entries 0-13; lay them out by cut-in number
// from a saved copy, since entries 0-13 are themselves overwritten.
void spreadCutinFrames() {
    int frames[14];
    std::copy_n(imgCutin, 14, frames);
    for (int i = 0; i < 28; ++i) imgCutin[i] = frames[kCutinFrame[i]];
}

void cutStetusPieces() {
    for (const StetusPiece& p : kStetusPieces) *p.handle = keep(gfxDeriveImage(p.x, p.y, p.w, p.h, imgStetus));
}

void deleteFont(int& font) {
    if (font != -1) fntDelete(font);
    font = -1;
}

}  // namespace

std::string missingAssetFolders() {
    std::string what, names;
    for (const auto& [folder, kind] : {std::pair{assets::kImageFolder, "pictures"}, {assets::kSoundFolder, "sounds"}}) {
        if (platform::assetFolderPresent(folder)) continue;
        const platform::ArchiveSettings& archive = platform::archiveSettings();
        what += std::string(what.empty() ? "" : " and the ") + kind;
        names += std::string(names.empty() ? "" : " and for ") + folder + "/" +
                 (archive.enabled ? " or " + std::string(folder) + "." + archive.extension : "");
    }
    if (what.empty()) return {};
    std::error_code error;
    return "cannot find the " + what + ": looked in " + std::filesystem::current_path(error).string() + " for " +
           names;
}

void loadImages() {
    (void)tablesCleared;
    freeImages();
    const bool packPresent = platform::assetFolderPresent(assets::kImageFolder);
    for (std::size_t i = 0; i < std::size(kSheetSlots); ++i) {
        loadSheet(assets::kSheetFiles[i], kSheetSlots[i].handles, packPresent);
        if (kSheetSlots[i].handles == imgCutin) spreadCutinFrames();
    }
    for (const HandleSlot& p : kPictureSlots) {
        *p.handle = loadPicture(imagePath(p.file), packPresent);
        if (p.handle == &imgStetus) cutStetusPieces();
    }
    imgBlank = keep(gfxMakeImage(1, 1));
    for (int r = 0; r < assets::kEndingRows; ++r)
        for (int c = 0; c < assets::kEndingColumns; ++c)
            imgEnding[r][c] = loadPicture(imagePath(assets::endingFile(r, c).c_str()), packPresent);
}

void createFonts() {
    for (int* font : {&fontHandle29, &fontHandle20, &fontHandle13, &fontHandle10}) deleteFont(*font);
    fntSetDefaultSize(16);
    fontHandle29 = fntCreate(nullptr, 29);
    fontHandle20 = fntCreate(nullptr, 20);
    fontHandle13 = fntCreate(nullptr, 13);
    fontHandle10 = fntCreate(nullptr, 10);
}

void loadSounds() {
    const bool packPresent = platform::assetFolderPresent(assets::kSoundFolder);
    for (const HandleSlot& s : kSoundSlots) {
        if (*s.handle != -1) sndDelete(*s.handle);
        const std::string path = soundPath(s.file);
        *s.handle = sndLoad(path.c_str(), 3, -1);
        if (*s.handle == -1) reportUnloaded(path, packPresent);
    }
}

void setSoundVolume(int volume) {
    for (const HandleSlot& s : kSoundSlots) {
        const bool withMusic =
            s.handle == &sndFanfa || s.handle == &sndDeath || s.handle == &sndDeath2 || s.handle == &sndDeath3;
        sndSetVolume(withMusic ? settings.bgmVol : volume, *s.handle);
    }
}

void playBgm(int number) {
    // Only a running platform can tell a missing file from a platform that
    // plays nothing at all.
    const bool live = sndStopMusic() == 0;
    if (assets::isMusicNumber(number)) {
        const std::string path = soundPath(assets::musicFile(number).c_str());
        if (sndPlayMusic(path.c_str(), 3) != 0 && live)
            reportUnloaded(path, platform::assetFolderPresent(assets::kSoundFolder));
    }
    sndSetMusicVolume(settings.bgmVol);
}
