// What the wizard and the lich lord say when they meet in chapter 2 area 4,
// in turn, the wizard first: the cut-scene's director shows one line after
// the other.
#pragma once

namespace engine {

inline constexpr const char* meeting_lines[] = {
    "...wait, there's someone over there!",
    "Ah, hello there young one, I finally caught up with you! Could you please tell me what you "
    "are doing in my lands,  blowing up my servants?",
    "I came here to search for a lost artifact, the staff of Orrimond. As for your servants, they "
    "attacked me on sight. And who made you the lord of these lands?",
    "Why, the local baron did! Of course, he did require some violent persuasion, but that's "
    "always the case with you pesky mortals, isn't it? Always so afraid of death and eternal "
    "servitude. The villagers of his two villages did provide a good resource for fresh undead, "
    "however. Can't help but wonder if I should have preserved some of them to replenish my "
    "forces from time to time... oh well. Oh, and on that topic: I would like to ask you to "
    "become my servant. That should help make up for my losses.",
    "I will not become your servant. And I should warn you: I have found the staff of Orrimond. I "
    "will not be an easy foe.",
    "That old thing? Hah, you know as well as I that noone can use the artifacts of old, the art "
    "of artifice is long lost. Why, it was long lost even back when I was alive! Young one, it is "
    "not very nice to lie to your elder. I am afraid I will have to punish you. And afterwards, "
    "you can begin your servitude...",
};

}  // namespace engine
