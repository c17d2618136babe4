// The menu texts of the skills and of the mana weapons of the three playable
// characters. Each operation writes the texts of one entry into the caller's
// strings (UTF-8, each within 60 code-page-932 bytes) and writes nothing for
// an index outside its table. The field map copies them into its menus; the
// weapon shop fills its entries from the weapon texts.
#pragma once

#include <string>

class deer;

inline constexpr int SKILL_TEXT_COUNT = 32;         // skills 0..31
inline constexpr int DEER_WEAPON_TEXT_COUNT = 17;   // the deer hero's weapons 0..16
inline constexpr int MARI_WEAPON_TEXT_COUNT = 7;    // Mari's weapons 0..6
inline constexpr int SENSEI_WEAPON_TEXT_COUNT = 4;  // the teacher's weapons 0..3

// Name, description and command (the input that performs it; "-" for none).
void skillTexts(int i, std::string& name, std::string& description, std::string& command);

// Name, description (with the attack attribute), cost line and two hidden
// technique lines ("-" while a weapon has none to show).
void deerWeaponTexts(int i, std::string& name, std::string& description, std::string& cost, std::string& technique1,
                     std::string& technique2);
void mariWeaponTexts(int i, std::string& name, std::string& description, std::string& cost, std::string& technique1,
                     std::string& technique2);
void senseiWeaponTexts(int i, std::string& name, std::string& description, std::string& cost,
                       std::string& technique1, std::string& technique2);

// For the deer hero's weapon i, replaces the placeholder technique line of a
// hidden technique the player has learned (its progress flag is 1); writes
// nothing otherwise. name, description and cost are never written.
void techniqueTexts(int i, std::string& name, std::string& description, std::string& cost, std::string& technique1,
                    std::string& technique2, const deer& player);
