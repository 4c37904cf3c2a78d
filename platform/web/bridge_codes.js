// The numbers the page and the program pass each other through browser.cpp, by name: the
// kinds of input event, the modifier bits, what the program waits for, and the result of
// a save. Their one home in the page's scripts; they match browser.h (Event::Kind,
// Typing, Saved), which a test compares.
export const bridge = Object.freeze({
  event: Object.freeze({ none: 0, key: 1, pointer: 2, buttonDown: 3, buttonUp: 4, resize: 5 }),
  modifier: Object.freeze({ shift: 1, ctrl: 2, alt: 4, altGraph: 8, capsLock: 16 }),
  typing: Object.freeze({ none: 0, line: 1, answer: 2, letter: 3 }),
  saved: Object.freeze({ refused: 0, yes: 1, full: 2 }),
});
