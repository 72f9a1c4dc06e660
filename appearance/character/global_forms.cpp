/*
 * Runs the layer templates on whichever instance is current when a script is called by number.
 * Each form builds a CurrentCharacter, whose references carry the member names the templates
 * expect of a caller, and passes it as self with the leading arguments in order. The references
 * bind when it is built, so each call makes its own.
 */
#include "appearance/character/global_forms.h"

#include "appearance/character/character_drawing.h"
#include "appearance/character/character_sprites.h"
#include "runtime/objects.h"

namespace engine {

namespace {

// The current instance's layer variables, reached by designator -1 (the
// shared dummy for a name its object lacks).
struct CurrentCharacter {
  // The initialising template counts with a and i, so that form overwrites them; drawing leaves
  // both alone.
  var& a = varaccess_a(-1);
  var& i = varaccess_i(-1);
  var& ani_body = varaccess_ani_body(-1);
  var& ani_feet = varaccess_ani_feet(-1);
  var& ani_torso = varaccess_ani_torso(-1);
  var& ani_legs = varaccess_ani_legs(-1);
  var& ani_head = varaccess_ani_head(-1);
  var& ani_belt = varaccess_ani_belt(-1);
  var& ani_eyes = varaccess_ani_eyes(-1);
  var& ani_hands = varaccess_ani_hands(-1);
};

}  // namespace

variant scr_initialize_character_sprites_form(const script_arguments& arguments) {
  CurrentCharacter self;
  return scr_initialize_character_sprites(self, arguments[0], arguments[1], arguments[2],
                                          arguments[3], arguments[4], arguments[5], arguments[6],
                                          arguments[7]);
}

variant scr_draw_character_form(const script_arguments& arguments) {
  CurrentCharacter self;
  return scr_draw_character(self, arguments[0], arguments[1], arguments[2], arguments[3],
                            arguments[4]);
}

}  // namespace engine
