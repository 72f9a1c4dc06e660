// obj_spells: ten slots chosen with the digit keys, and the chosen spell's
// two icons in the bottom-left corner of the screen.
#include "spells/bar/spell_bar.h"

#include "engine/draw/draw.h"
#include "runtime/objects.h"
#include "runtime/objects/obj_spells.h"
#include "runtime/sprite_ids.h"

namespace engine {

// No spell until a digit key picks one; the room's creation code fills the
// slots.
variant OBJ_obj_spells::myevent_create() {
  spell_selected_index = variant(-1);
  return 0;
}

// Keys 48 to 57 are the digits 0 to 9, tested in that order, so the highest
// held digit with a spell wins.
variant OBJ_obj_spells::myevent_keyboard_48() { return scr_spell_selection(*this, 0); }
variant OBJ_obj_spells::myevent_keyboard_49() { return scr_spell_selection(*this, 1); }
variant OBJ_obj_spells::myevent_keyboard_50() { return scr_spell_selection(*this, 2); }
variant OBJ_obj_spells::myevent_keyboard_51() { return scr_spell_selection(*this, 3); }
variant OBJ_obj_spells::myevent_keyboard_52() { return scr_spell_selection(*this, 4); }
variant OBJ_obj_spells::myevent_keyboard_53() { return scr_spell_selection(*this, 5); }
variant OBJ_obj_spells::myevent_keyboard_54() { return scr_spell_selection(*this, 6); }
variant OBJ_obj_spells::myevent_keyboard_55() { return scr_spell_selection(*this, 7); }
variant OBJ_obj_spells::myevent_keyboard_56() { return scr_spell_selection(*this, 8); }
variant OBJ_obj_spells::myevent_keyboard_57() { return scr_spell_selection(*this, 9); }

// Each form's icon with the frame over it, left form first; nothing while no
// spell is chosen.
variant OBJ_obj_spells::myevent_draw_body() {
  icon_size = variant(256);
  scale_divisor = variant(6);
  if (!(spell_selected_index >= variant(0))) return 0;
  const ENGINE_global_structure& global = ENGINE_global_instance();
  const int spell = spell_selected_index.to_int();
  const SpellBarIcons at = spell_bar_icons(view(0), icon_size.real(), scale_divisor.real());
  const struct {
    const variant& icon;
    double x;
  } forms[] = {{global.spell_left_icon.get(spell), at.left_x},
               {global.spell_right_icon.get(spell), at.right_x}};
  for (const auto& form : forms) {
    draw_sprite_ext(form.icon.to_int(), 0, form.x, at.y, at.scale, at.scale, 0, 0xFFFFFF, 1);
    draw_sprite_ext(static_cast<int>(sprite_id::spr_icon_frame1), 0, form.x, at.y, at.scale,
                    at.scale, 0, 0xFFFFFF, 1);
  }
  return 0;
}

}  // namespace engine
