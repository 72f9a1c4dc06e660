// The palette: a few shades per material, one set per chapter. Outlines use a
// material's darkest shade instead of black; light comes from the top left.
#pragma once

namespace art {

struct Rgb {
  double r, g, b;  // 0..1
};

constexpr Rgb rgb(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

inline Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
inline Rgb scale(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

namespace pal {
// The wizard's clothes: a clear blue whose green runs from deep to bright, so
// under the lich lord's (0, 128, 0) tint the green alone still models every
// fold; the rope light so (255, 32, 32) reads red.
constexpr Rgb robe_light = rgb(136, 200, 252);
constexpr Rgb robe = rgb(58, 132, 228);
constexpr Rgb robe_dark = rgb(30, 80, 176);
constexpr Rgb robe_line = rgb(16, 38, 96);
constexpr Rgb pants = rgb(72, 116, 166);
constexpr Rgb pants_dark = rgb(36, 66, 110);
constexpr Rgb shoe = rgb(176, 146, 104);
constexpr Rgb shoe_dark = rgb(78, 56, 40);
constexpr Rgb rope = rgb(226, 196, 134);
constexpr Rgb rope_dark = rgb(150, 118, 70);
constexpr Rgb skin = rgb(240, 196, 160);
constexpr Rgb skin_dark = rgb(196, 142, 110);
constexpr Rgb skin_line = rgb(120, 70, 56);
constexpr Rgb hair = rgb(120, 78, 46);
constexpr Rgb bone = rgb(236, 230, 208);
constexpr Rgb bone_dark = rgb(168, 158, 132);
constexpr Rgb bone_line = rgb(82, 74, 66);
constexpr Rgb eye_glow = rgb(255, 60, 40);
constexpr Rgb armor = rgb(170, 178, 190);
constexpr Rgb armor_dark = rgb(90, 98, 112);

// Chapter 1: sunny meadow, warm dirt, clear water.
constexpr Rgb grass_light = rgb(126, 190, 82);
constexpr Rgb grass = rgb(88, 160, 62);
constexpr Rgb grass_dark = rgb(52, 116, 48);
constexpr Rgb grass_line = rgb(34, 80, 40);
constexpr Rgb dirt_light = rgb(190, 150, 100);
constexpr Rgb dirt = rgb(158, 118, 76);
constexpr Rgb dirt_dark = rgb(112, 80, 52);
constexpr Rgb water_light = rgb(120, 196, 236);
constexpr Rgb water = rgb(62, 146, 210);
constexpr Rgb water_dark = rgb(36, 96, 164);
constexpr Rgb foam = rgb(232, 246, 255);
constexpr Rgb stone_light = rgb(196, 190, 178);
constexpr Rgb stone = rgb(150, 144, 134);
constexpr Rgb stone_dark = rgb(96, 90, 86);
constexpr Rgb stone_line = rgb(58, 54, 56);
constexpr Rgb wood_light = rgb(186, 138, 86);
constexpr Rgb wood = rgb(140, 96, 58);
constexpr Rgb wood_dark = rgb(86, 56, 36);
constexpr Rgb leaf_light = rgb(110, 176, 70);
constexpr Rgb leaf = rgb(62, 132, 52);
constexpr Rgb leaf_dark = rgb(34, 84, 40);

// Chapter 2: cool dark earth, warm lava light, the void.
constexpr Rgb void_colour = rgb(50, 33, 37);
constexpr Rgb cave_light = rgb(92, 94, 110);
constexpr Rgb cave = rgb(66, 68, 82);
constexpr Rgb cave_dark = rgb(44, 44, 56);
constexpr Rgb basalt_light = rgb(92, 80, 82);
constexpr Rgb basalt = rgb(62, 52, 56);
constexpr Rgb basalt_dark = rgb(38, 30, 34);
constexpr Rgb lava_hot = rgb(255, 236, 120);
constexpr Rgb lava = rgb(252, 150, 36);
constexpr Rgb lava_dark = rgb(196, 58, 20);
constexpr Rgb crust = rgb(40, 24, 22);
constexpr Rgb flag_light = rgb(132, 126, 134);
constexpr Rgb flag = rgb(98, 92, 102);
constexpr Rgb flag_dark = rgb(62, 56, 66);

// Interface.
constexpr Rgb parchment_light = rgb(222, 196, 148);
constexpr Rgb parchment = rgb(202, 172, 122);
constexpr Rgb parchment_dark = rgb(150, 112, 70);
constexpr Rgb parchment_burnt = rgb(96, 62, 36);
constexpr Rgb ink = rgb(48, 34, 26);
constexpr Rgb health = rgb(222, 40, 40);
constexpr Rgb health_light = rgb(255, 120, 110);
constexpr Rgb mana = rgb(48, 110, 236);
constexpr Rgb mana_light = rgb(130, 180, 255);
constexpr Rgb gold = rgb(240, 196, 60);
constexpr Rgb gold_dark = rgb(150, 104, 26);
constexpr Rgb white = rgb(255, 255, 255);
}  // namespace pal

}  // namespace art
