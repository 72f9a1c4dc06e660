/*
 * Turns the table files into an ObjectSet in stages whose order matters: read_index creates the
 * objects, read_facts fills them in by name, require_facts confirms that none was left out, and
 * link_parents resolves parent names into indices and lineages. The readers walk a file through
 * for_each_line and pass a bad line to fail_at, which ends the process, so code after a check can
 * rely on it. The by_name map holds positions in set.objects, so that vector must not be reordered
 * once the index is read.
 */
#include "tools/objgen/object_tables.h"

#include <algorithm>
#include <regex>

namespace objgen {

namespace {

const std::vector<std::string> plain_events = {
    "create",  "destroy",          "gamestart",        "draw",
    "roomend", "roomstart",        "beginstep",        "step",
    "endstep", "globalleftbutton", "globalrightbutton"};

struct NumberedKind {
  const char* name;
  int last;  // highest number
};
// A collision number is an object index, so its highest value follows object_index_limit: 99 - 1 =
// 98.
const NumberedKind numbered_kinds[] = {
    {"alarm", 11}, {"keyboard", 254}, {"keypress", 254}, {"collision", object_index_limit - 1}};

// Why an event name is not one of the table's events; "" when it is.
std::string event_fault(const std::string& event) {
  if (is_plain_event(event)) return "";
  for (const NumberedKind& kind : numbered_kinds) {
    // The underscore is part of the prefix: a bare "alarm" falls through to "no such event", while
    // "alarm_12" matches and is refused with the range, since 12 is past 11.
    const std::string prefix = std::string(kind.name) + "_";
    if (!starts_with(event, prefix)) continue;
    int n = 0;
    if (whole_number(event.substr(prefix.size()), kind.last, n)) return "";
    return std::string(kind.name) + " numbers run from 0 to " + std::to_string(kind.last);
  }
  return "no such event";
}

bool is_comment_or_blank(const std::string& line, const char* comment) {
  const std::string s = trim(line);
  return s.empty() || starts_with(s, comment);
}

}  // namespace

// The pointer leads into the objects vector, so adding an object may invalidate it. Null means the
// name is not in this set.
Object* ObjectSet::find(const std::string& name) {
  auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : &objects[found->second];
}

const Object* ObjectSet::find(const std::string& name) const {
  auto found = by_name.find(name);
  return found == by_name.end() ? nullptr : &objects[found->second];
}

bool is_plain_event(const std::string& event) {
  return std::find(plain_events.begin(), plain_events.end(), event) != plain_events.end();
}

// Takes the digits after the first underscore: "alarm_11" gives 11. Text that is not a whole
// number gives 0, because whole_number leaves n alone when it fails; add_event has already checked
// the events of a facts file.
int number_of(const std::string& event) {
  int n = 0;
  whole_number(event.substr(event.find('_') + 1), 1 << 30, n);
  return n;
}

std::vector<std::string> numbered(const Object& object, const std::string& kind) {
  std::vector<std::string> out;
  for (const auto& e : object.events)
    if (starts_with(e, kind + "_")) out.push_back(e);
  // Sorted by value, since text order would put alarm_10 before alarm_2.
  std::sort(out.begin(), out.end(),
            [](const std::string& a, const std::string& b) { return number_of(a) < number_of(b); });
  return out;
}

void read_index(const std::string& path, ObjectSet& set) {
  static const std::regex object_line(R"(TAMBERLOW_OBJECT\(\s*([^,\s]*)\s*,\s*(\w+)\s*\))");
  // Index to position in set.objects, kept to catch a second use of an index and name the object
  // that took it first.
  std::map<int, std::size_t> by_index;
  for_each_line(path, [&](const std::string& line, const Place& place) {
    if (is_comment_or_blank(line, "//")) return;
    std::smatch m;
    const std::string s = trim(line);
    // The whole trimmed line has to match, so text after the closing parenthesis is refused too.
    // The first group takes almost any text, which leaves "-1" or "99" to the range check below
    // with its clearer message.
    if (!std::regex_match(s, m, object_line))
      fail_at(place, "expected TAMBERLOW_OBJECT(<index>, <name>)");
    Object o;
    if (!whole_number(m[1], object_index_limit - 1, o.index))
      fail_at(place, "object index " + m[1].str() + " is outside 0.." +
                         std::to_string(object_index_limit - 1));
    o.name = m[2];
    o.declared = place;
    if (const Object* twin = set.find(o.name))
      fail_at(place, "object " + o.name + " is listed twice (first at line " +
                         std::to_string(twin->declared.line) + ")");
    if (auto twin = by_index.find(o.index); twin != by_index.end()) {
      const Object& first = set.objects[twin->second];
      fail_at(place, "object index " + std::to_string(o.index) + " is given twice (" + first.name +
                         " at line " + std::to_string(first.declared.line) + ")");
    }
    // Both maps take the size before push_back, which is the position the new object is about to
    // get: 0 for the first one.
    by_index[o.index] = set.objects.size();
    set.by_name[o.name] = set.objects.size();
    set.objects.push_back(o);
  });
}

namespace {

// The object a facts file is giving fields to, and where it gave each.
struct OpenObject {
  Object* object = nullptr;
  std::map<std::string, int> given;  // field -> line
};

void start_object(const std::vector<std::string>& w, const Place& place, ObjectSet& set,
                  OpenObject& open) {
  if (w.size() != 2) fail_at(place, "expected 'object <name>'");
  Object* found = set.find(w[1]);
  if (!found) fail_at(place, "unknown object " + w[1]);
  // Line numbers start at 1, so a facts line above 0 means an earlier object line, in this file or
  // another, has already claimed the object.
  if (found->facts.line > 0)
    fail_at(place,
            "facts given twice for " + found->name + " (first at " + found->facts.text() + ")");
  found->facts = place;
  found->parent_given = place;
  // Replacing the whole struct also empties `given`, so the next object may use the same fields
  // again. The pointer stays good because reading facts adds no objects.
  open = OpenObject{found, {}};
}

void add_local(Object& o, const std::string& local, const Place& place) {
  if (std::find(o.locals.begin(), o.locals.end(), local) != o.locals.end())
    fail_at(place, "local " + local + " is listed twice for " + o.name);
  o.locals.push_back(local);
}

void add_event(Object& o, const std::string& event, const Place& place) {
  // The event is checked against the known kinds first, so a misspelt name is reported as such
  // even if it is also repeated.
  if (const std::string fault = event_fault(event); !fault.empty())
    fail_at(place, "event " + event + " of " + o.name + ": " + fault);
  if (std::find(o.events.begin(), o.events.end(), event) != o.events.end())
    fail_at(place, "event " + event + " is listed twice for " + o.name);
  o.events.push_back(event);
}

// A field with one value.
void set_value(Object& o, const std::string& field, const std::string& value, const Place& place) {
  if (field == "parent") {
    o.parent = value;
    o.parent_given = place;
  } else if (field == "sprite") {
    o.sprite = value;
  } else if (field == "mask") {
    o.mask = value;
  } else if (field == "depth") {
    if (!real_number(value)) fail_at(place, "depth of " + o.name + " is not a number: " + value);
    // Depth stays as the text from the table; real_number only checks it.
    o.depth = value;
  } else {  // visible
    // The plain else is enough for "visible" because read_field lets no other field name through.
    if (value != "0" && value != "1") fail_at(place, "visible of " + o.name + " is 0 or 1");
    o.visible = value == "1";
  }
}

void read_field(const std::vector<std::string>& w, const Place& place, OpenObject& open) {
  static const std::vector<std::string> single = {"parent", "sprite", "mask", "depth", "visible"};
  const std::string& field = w[0];
  // Listing fields may be spread over several lines, so they return before the "given twice"
  // check; repeats are caught name by name in add_local and add_event.
  const bool listing = field == "locals" || field == "events";
  if (!listing && std::find(single.begin(), single.end(), field) == single.end())
    fail_at(place, "no such field " + field +
                       " (object, parent, sprite, mask, depth, visible, events, locals)");
  // Null until the first object line of the file, because each read_facts call starts with a fresh
  // OpenObject.
  if (!open.object) fail_at(place, field + " comes before any 'object <name>' line");
  Object& o = *open.object;
  if (w.size() < 2) fail_at(place, field + " of " + o.name + " has no value");
  if (listing) {
    for (std::size_t k = 1; k < w.size(); ++k) {
      if (field == "locals")
        add_local(o, w[k], place);
      else
        add_event(o, w[k], place);
    }
    return;
  }
  if (w.size() != 2) fail_at(place, field + " of " + o.name + " takes one value");
  if (auto first = open.given.find(field); first != open.given.end())
    fail_at(place, field + " of " + o.name + " is given twice (first at line " +
                       std::to_string(first->second) + ")");
  open.given[field] = place.line;
  set_value(o, field, w[1], place);
}

}  // namespace

void read_facts(const std::string& path, ObjectSet& set) {
  OpenObject open;
  for_each_line(path, [&](const std::string& line, const Place& place) {
    // Without a "#", find gives npos and substr keeps the whole line. A "#" cuts the line wherever
    // it stands, so no value can contain one.
    const std::vector<std::string> w = words(line.substr(0, line.find('#')));
    if (w.empty()) return;
    if (w[0] == "object")
      start_object(w, place, set, open);
    else
      read_field(w, place, open);
  });
}

void require_facts(ObjectSet& set) {
  for (Object& o : set.objects) {
    if (o.facts.line == 0) fail_at(o.declared, "no facts for " + o.name + " in any facts file");
    std::sort(o.locals.begin(), o.locals.end());
  }
}

void read_vocabulary(const std::string& path, ObjectSet& set) {
  std::map<std::string, int> seen;
  for_each_line(path, [&](const std::string& line, const Place& place) {
    if (is_comment_or_blank(line, "#")) return;
    const std::string name = trim(line);
    if (auto twin = seen.find(name); twin != seen.end())
      fail_at(place,
              name + " is listed twice (first at line " + std::to_string(twin->second) + ")");
    seen[name] = place.line;
    set.vocabulary.push_back(name);
  });
}

void link_parents(ObjectSet& set, const ObjectSet* outer) {
  // Looks in the set itself before `outer`, so an own object wins over an outer one of the same
  // name.
  auto parent_of = [&](const Object& o) -> const Object* {
    if (const Object* found = set.find(o.parent)) return found;
    return outer ? outer->find(o.parent) : nullptr;
  };
  for (Object& o : set.objects) {
    if (o.parent == "none") continue;
    const Object* parent = parent_of(o);
    if (!parent)
      fail_at(o.parent_given, "parent " + o.parent + " of " + o.name + " is not in the index");
    o.parent_index = parent->index;
  }
  // A second pass, after the direct parents are known to exist. It climbs by name through both
  // sets, so lineages do not depend on the order of the objects.
  for (Object& o : set.objects) {
    o.lineage = {o.index};
    for (const Object* at = &o; at->parent != "none";) {
      at = parent_of(*at);
      if (!at) fail_at(o.facts, "an ancestor of " + o.name + " is not in any index");
      o.lineage.push_back(at->index);
      // Also what ends a parent loop: if A and B name each other, the list grows A, B, A, B and
      // stops at its ninth entry. With a limit of 8, an object may have 7 ancestors.
      if (static_cast<int>(o.lineage.size()) > max_ancestry)
        fail_at(o.facts, o.name + " has more than " + std::to_string(max_ancestry - 1) +
                             " ancestors (a parent loop?)");
    }
  }
}

}  // namespace objgen
