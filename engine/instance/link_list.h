// Intrusive doubly linked list of instance entries. An entry taken out keeps
// its own links, so a walk standing on it can still move on; walks skip
// entries whose instance has left its lists.
#pragma once

namespace engine {

class object_collisions;

struct Link {
  Link* next = nullptr;
  Link* prev = nullptr;
  object_collisions* instance = nullptr;  // the complete engine instance
  bool linked = false;
};

class InstanceList {
 public:
  Link* first() const { return head_; }
  Link* last() const { return tail_; }
  int count() const { return count_; }
  bool empty() const { return count_ == 0; }

  void append(Link& entry);
  // Inserts before `position` (append when position is null).
  void insert_before(Link* position, Link& entry);
  // Takes the entry out; its own next/prev stay as they were.
  void remove(Link& entry);
  // Forgets every entry (the instances are gone).
  void clear();

 private:
  Link* head_ = nullptr;
  Link* tail_ = nullptr;
  int count_ = 0;
};

}  // namespace engine
