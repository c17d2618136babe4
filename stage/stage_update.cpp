// The stage's frame step and every hit of the game: the player's shots on the
// enemies, the enemies' shots and bodies on the player, and the blasts that
// hurt the other enemies.
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/frame_counter.h"
#include "engine/resources.h"
#include "platform/platform.h"
#include "player/deer.h"
#include "stage/stage.h"

namespace {

constexpr int MARK_RAISE = 12;         // marks stand this far above the body
constexpr int GAUGE_FRAMES = 60;       // the boss gauge stays up after a hit
constexpr int GAUGE_REST = 30;         // ... and rests here under a living target
constexpr int GAUGE_NEW_SERIES = 40;   // at or below: a new series of hits
constexpr int PLAYER_HIT_FRAMES = 30;
constexpr int PLAYER_NEW_SERIES = 10;
constexpr int LIFE_STONE = 3;          // weapon id of the stone that regains its light
constexpr int LIFE_STONE_GAIN = 30;

// Damage after the enemy's rate for the attribute.
int ratedDamage(int damage, int rate) {
    switch (rate) {
    case RATE_WEAK: return static_cast<int>(std::ceil(damage * 1.5));
    case RATE_RESIST: return damage / 2;  // truncated toward zero
    case RATE_IMMUNE: return 0;
    default: return damage;
    }
}

int rateFor(const ENEMY& enemy, int attribute) {
    if (attribute < 0 || attribute >= ENEMY::RATE_ENTRIES) return RATE_NORMAL;
    return enemy.attributeRate[attribute];
}

bool oneOf(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

}  // namespace

void STAGE::update(deer& player) {
    if (darkenRequest == 1) {
        if (darkenAlpha < 200) darkenAlpha += 2;
    } else {
        darkenRequest = -1;
        if (darkenAlpha > 0) darkenAlpha -= 2;
    }

    const long long elapsed = static_cast<long long>(elapsedBlocks) * 60000 + frameCounter;
    elapsedFrames = static_cast<int>(std::min<long long>(elapsed, TIME_LIMIT_FRAMES));

    noFrameSkip = 0;

    placeEnemies();
    script(player);

    if (player.shotClearTimer > 0) {
        player.shotClearTimer -= 1;
        clearEnemyShots();
    }

    // The list is read by index: scripts and deaths may re-point entries.
    for (int i = 0; i < listLength(); ++i) {
        ENEMY* enemy = enemies[i];
        if (enemy == nullptr || enemy->alive != 1) continue;
        enemy->update(player);
        if (enemy->stunTimer <= 0) {  // a stunned enemy's shots stand still
            const int n = std::min(enemy->shotCount, static_cast<int>(enemy->shots.size()));
            for (int j = 0; j < n; ++j) enemy->shots[j].update();
        }
        playerShotsHitEnemy(player, *enemy, effects);
        enemyHitsPlayer(*enemy, player, effects);  // also for one just killed
    }

    carryRiders(player);

    for (HitEffect& effect : effects) {
        if (effect.state > 0) effect.update();
    }

    updateObjects(player);
    runGaugeTimers();
}

int STAGE::playerShotsHitEnemy(deer& player, ENEMY& enemy, HitEffect* list) {
    enemy.setLastHit(0, 0);
    if (enemy.blinkTimer != 0 || player.shotCount <= 0) return 0;
    const int n = std::min(player.shotCount, static_cast<int>(player.shots.size()));
    for (int j = 0; j < n; ++j) {
        Shot& shot = player.shots[j];
        if (shot.kind <= 0 || shot.hitActive == 0.0) continue;
        if (shotHitsRect(shot, enemy) == 0) continue;
        applyHit(enemy, shot, list, &player);
        return 1;
    }
    return 0;
}

void STAGE::applyHit(ENEMY& enemy, Shot& shot, HitEffect* list, deer* shooter) {
    const int attribute = shot.attribute;
    const int rate = rateFor(enemy, attribute);
    const int d = ratedDamage(shot.damage, rate);

    // Marks and sparks. The player's immune hit shows the mark alone; an
    // enemy's blast gets a spark whatever the rate.
    const int markX = enemy.x + enemy.width / 2;
    const int markY = enemy.y - MARK_RAISE;
    bool spark = true;
    switch (rate) {
    case RATE_WEAK: addEffect(list, markX, markY, EFFECT_WEAK, 0); break;
    case RATE_RESIST: addEffect(list, markX, markY, EFFECT_RESIST, 0); break;
    case RATE_IMMUNE:
        sndPlay(sndEShield, 1, 1);
        addEffect(list, markX, markY, EFFECT_IMMUNE, 0);
        spark = shooter == nullptr;
        break;
    default: break;
    }
    if (spark) {
        const int r2 = sysRand(enemy.height);  // drawn first
        const int r1 = sysRand(enemy.width);
        addEffect(list, enemy.x + r1, enemy.y + r2, EFFECT_SPARK, attribute);
    }

    enemy.setLastHit(d, attribute);
    enemy.onDamaged();

    // Rapid hits on one target keep the trail at the hp before the series.
    if (gaugeTarget != &enemy || gaugeTimer <= GAUGE_NEW_SERIES) targetHpTrail = enemy.hp;
    gaugeTimer = GAUGE_FRAMES;

    const int hpBefore = enemy.hp;
    enemy.hp -= d;

    if (shooter != nullptr) {
        deer& player = *shooter;
        if (player.skills[SKILL_MANA_DRAIN] == 1) {
            if (player.character == CHARACTER_DEER && oneOf(shot.kind, {90, 54, 1, 12})) {
                player.addMp(3 * d / 10);
            } else if (player.character == CHARACTER_MARI && shot.kind == 30) {
                player.addMp(d / 10);
            }
        }
        if (shot.kind == 22) player.healWithFlash(d / 10);
        // Learned at all is enough, switched off included.
        if (player.skills[SKILL_HOLY_SWORD] != 0 && d >= 1) player.addCharge(d < 30 ? 4 : d < 100 ? 7 : 10);
        if (player.character == CHARACTER_DEER && !oneOf(shot.kind, {106, 1, 12, 90, 54})) {
            const int slots = player.skills[SKILL_TRIPLE_WEAPON] == 1 ? 3 : 2;
            for (int s = 0; s < slots; ++s) {
                if (player.getCooldown(s) > 0 && player.equippedWeapon(s) == LIFE_STONE) {
                    player.reduceCooldown(s, LIFE_STONE_GAIN);
                }
            }
        }
    }

    gaugeTarget = &enemy;
    if (enemy.hp < 0) enemy.hp = 0;
    enemy.blinkTimer = shot.blinkFrames;
    enemy.stunTimer = shot.stunFrames;
    // A kill is the hit that takes hp from above 0 to 0: an enemy already at
    // 0 that is hit again before it starts dying is not counted twice.
    if (hpBefore > 0 && enemy.hp <= 0) killCount += 1;
    shot.onHit();
}

void STAGE::enemyHitsPlayer(ENEMY& enemy, deer& player, HitEffect* list) {
    // A blinking player lets every shot of this enemy pass, through the
    // other enemies too.
    if (player.blinkTimer != 0) return;
    if (enemy.shotCount <= 0) return;
    bool hit = false;
    const int n = std::min(enemy.shotCount, static_cast<int>(enemy.shots.size()));
    for (int i = 0; i < n; ++i) {
        Shot& shot = enemy.shots[i];
        if (shot.kind <= 0 || shot.hitActive != 1.0) continue;

        if (!hit && shotHitsEllipse(shot, player, player.character == CHARACTER_SENSEI ? 1 : 0) == 1) {
            int d = shot.damage;
            const int attribute = shot.attribute;
            bool guarded = true;
            if (player.getStrikeShield() == 1 && attribute == ATTR_STRIKE) {
                player.clearStrikeShield();
            } else if (player.getSlashShield() == 1 && attribute == ATTR_SLASH) {
                player.clearSlashShield();
            } else if (player.getMagicShield() == 1 && attribute >= ATTR_FIRE && attribute <= ATTR_EARTH) {
                player.clearMagicShield();
            } else {
                guarded = false;
            }
            if (guarded) {
                sndPlay(sndEShield, 1, 1);
                d = 0;
                addEffect(list, player.x + player.width / 2, player.y - MARK_RAISE, EFFECT_IMMUNE, 0);
            } else {
                const int r2 = sysRand(player.height);
                const int r1 = sysRand(player.width);
                addEffect(list, player.x + r1, player.y + r2, EFFECT_SPARK, attribute);
            }
            if (playerHitTimer <= PLAYER_NEW_SERIES) playerHpTrail = player.hp;
            playerHitTimer = PLAYER_HIT_FRAMES;
            player.hp -= d;
            if (d > 0) player.addCharge(std::min(d / 3 + 1, 20));
            damageTaken += d;
            if (player.hp < 0) player.hp = 0;
            player.blinkTimer = shot.blinkFrames;  // the shot's stun is not given to the player
            shot.onHit();
            hit = true;
        }

        if (shot.getHurtsEnemies() != 1) continue;
        for (int k = 0; k < listLength(); ++k) {
            // A record that freed itself on a hit is a 0 x 0 box at (0, 0):
            // it must not go on hitting.
            if (shot.kind == SHOT_KIND_FREE) break;
            ENEMY* other = enemies[k];
            if (other == nullptr || other == &enemy || other->alive != 1 || other->blinkTimer != 0) continue;
            if (shotHitsRect(shot, *other) == 1) applyHit(*other, shot, list, nullptr);
        }
    }
}

int STAGE::shotHitsRect(const Shot& shot, const UNIT& unit) {
    if (unit.state == STATE_DYING) return 0;
    const double ux = unit.x, uy = unit.y, uw = unit.width, uh = unit.height;
    const bool onX = (shot.x >= ux && shot.x <= ux + uw - 1) || (ux >= shot.x && ux <= shot.x + shot.width - 1);
    const bool onY = (shot.y >= uy && shot.y <= uy + uh - 1) || (uy >= shot.y && uy <= shot.y + shot.height - 1);
    return onX && onY ? 1 : 0;
}

int STAGE::shotHitsEllipse(const Shot& shot, const UNIT& unit, int smallBox) {
    if (unit.state == STATE_DYING) return 0;
    int bx = unit.x, by = unit.y, bw = unit.width, bh = unit.height;
    if (smallBox == 1) {
        bx = unit.x + unit.width / 2 - 3;
        by = unit.y + unit.height / 2 - 3;
        bw = 6;
        bh = 6;
    }
    const double cx = bx + bw / 2;
    const double cy = by + bh / 2;
    const double sx = shot.x + shot.width * 0.5;
    const double sy = shot.y + shot.height * 0.5;
    const double rx = (bw + shot.width) * 0.5;
    const double ry = (bh + shot.height) * 0.5;
    if (rx <= 0.0 || ry <= 0.0) return 0;  // nothing to touch
    const double dx = cx - sx;
    const double dy = cy - sy;
    return dx * dx / (rx * rx) + dy * dy / (ry * ry) < 1.0 ? 1 : 0;
}

void STAGE::carryRiders(deer& player) {
    // Removed platforms keep their flag and last displacement; they carry
    // nobody.
    auto carries = [](const ENEMY* platform) {
        return platform != nullptr && platform->getIsPlatform() != 0 && platform->alive == 1;
    };
    const int n = listLength();
    for (int b = 0; b < n; ++b) {
        if (carries(enemies[b]) && enemies[b]->carry(player) == 1) break;
    }
    for (int a = 0; a < n; ++a) {
        ENEMY* rider = enemies[a];
        if (rider == nullptr) continue;
        for (int b = 0; b < n; ++b) {
            if (carries(enemies[b]) && enemies[b]->carry(*rider) == 1) break;
        }
    }
}

void STAGE::updateObjects(deer& player) {
    for (OBJECT* object : objects) {
        if (object == nullptr || object->active == 0) continue;
        const int result = object->update(player);
        if (result == OBJECT_PICKED_UP) {
            for (PickupText& line : pickupTexts) {
                if (line.kind != -1) continue;
                line.kind = object->kind;
                line.value = object->value;
                line.timer = 0;
                break;
            }
        } else if (result == OBJECT_WINDOW) {
            noFrameSkip = 1;
        }
    }
}

void STAGE::runGaugeTimers() {
    if (playerHitTimer > 0) playerHitTimer -= 1;
    if (gaugeTimer <= 0) return;
    if (gaugeTarget != nullptr && gaugeTarget->alive != 0) {
        if (gaugeTimer > GAUGE_REST) gaugeTimer -= 1;  // a living target keeps it up
    } else if (gaugeTimer > GAUGE_REST) {
        gaugeTimer = GAUGE_REST;
    } else {
        gaugeTimer -= 1;
    }
}
