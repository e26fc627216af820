#ifndef RUNGLE_LETTERKEYS_H
#define RUNGLE_LETTERKEYS_H

// Makes a letter (a Latin-1 code point, which is its X key symbol too)
// typeable by simulated keys: a key for it, on a key code that has nothing,
// when the server's keyboard has none (ü on a US layout), as a player's
// German layout would give it. False when the display is no X server or has
// no free key code.
bool keyForLetter(unsigned long letter);

#endif
