// The page around the game: input from the browser into a queue the host reads, waiting
// until input or a deadline, the canvas, the speaker on Web Audio, the player's folder in
// the browser's storage, the start and end notices, the touch screen's keys and keyboard,
// the screen reader's live region and the offline worker. A module that runs before the
// program's script (index.js), which finds it as Module.page; the host calls it through
// browser.cpp. The file system and the run dependencies are the program script's, there
// once it has run.
import { bridge } from './bridge_codes.js';
import { tr, onTexts, language, languageNames, rememberLanguage, layOutLanguage, shownCatalogue } from './page_language.js';

const Module = (window.Module = window.Module || {});

var canvas = document.getElementById('screen');
var context = canvas.getContext('2d', { alpha: false });
var notice = document.getElementById('notice');
var noticeText = document.getElementById('notice-text');
var noticeButton = document.getElementById('notice-button');
var terminal = document.getElementById('terminal');
var controls = document.getElementById('controls');
var typing = document.getElementById('typing');
var spoken = document.getElementById('spoken');
var letterKeys = document.getElementById('letters');
Module.bridge = bridge;
var kEvent = bridge.event, kTyping = bridge.typing, kSaved = bridge.saved, kModifier = bridge.modifier;

var page = {
  queue: [],
  started: false,   // the player has clicked (or pressed a key) to start
  audio: null,
  voice: null,
  storageLasts: true,
  firstFrameAt: -1, // performance.now() of the first picture, for the benchmarks
  lastFrameAt: -1,  // and of the latest, with the count, so tests can tell the game has drawn
  frames: 0,
  tunes: 0,         // tunes handed to the sound device
  waitingForPlayer: false,  // the game has nothing to do until the player acts
  readyAt: -1,      // performance.now() when it first came to wait for the player
  language: null,   // the language the page shows, once its files are laid out ("en", "de")
  languageKept: false, // its pack is kept by the offline worker (not for English)
  storageReadAt: -1, // and when the player's folder was read in
  exitCode: null,
  touch: false,     // the player has a touch screen: keys and keyboard on the page
  typingWanted: kTyping.none,  // what the game waits for (a line of text, an answer, a letter)
  textScreen: false, // the editor's text screen is showing
  announcements: [], // the latest things said to a screen reader, for the tests
  ownsFolder: false, // this tab has the player's folder (one tab at a time has it)
  handedOver: false  // another tab has taken the game over: this one does nothing more
};
Module.page = page;

// What the page tells the other scripts of the page (the word-list panel): they listen
// with page.on(name, listener) instead of wrapping the page's own functions.
var listeners = {};
page.on = function (name, listener) {
  (listeners[name] = listeners[name] || []).push(listener);
};
function emit(name, detail) {
  (listeners[name] || []).forEach(function (listener) { listener(detail); });
}

// "?n" in the address starts the game with sound off, as "n" on the command line does.
Module.arguments = /^\?n$/i.test(location.search) ? ['n'] : [];

// The player's folder lives in IndexedDB; it is read in before the game starts. Reading
// starts as soon as the program's script has run (the file system's code is defined by
// then: deferred scripts have all run when the document is loaded), so it goes on while
// the program's code downloads and compiles (which always ends later than this, so the
// program cannot start before the folder is read in).
//
// Only one tab at a time has the folder: each tab keeps the whole folder in memory and
// saves it whole, so two tabs playing at once would undo each other's saves. The first
// tab takes the folder's lock (Web Locks); a later one says the game is open in another
// tab and offers to play here, and then asks the first (BroadcastChannel) to save and
// let go before it reads the folder in.
document.addEventListener('DOMContentLoaded', function () {
  addRunDependency('storage');
  FS.mkdir('/game');
  FS.mount(IDBFS, {}, '/game');
  takeFolder(false).then(function (owned) {
    if (owned) readFolder();
    else elsewhere(tr('Word Gallows is open in another tab.'));
  });
  // The language's files (none for English) are in place before the program starts.
  addRunDependency('language');
  layOutLanguage(FS, ENV, '/shipped', function (shown) {
    page.language = shown;
    chooser.value = shown;
    removeRunDependency('language');
  });
});

function readFolder() {
  FS.syncfs(true, function (error) {
    page.storageReadAt = performance.now();
    if (error) {
      page.storageLasts = false;
      console.warn('The browser keeps no files for this page: scores and lists last until it closes.', error);
    }
    removeRunDependency('storage');
  });
}

// ---- One tab at a time --------------------------------------------------------------

var kFolderLock = 'wordgallows-folder';
var handOvers = window.BroadcastChannel ? new BroadcastChannel(kFolderLock) : null;
var letGo = null;  // lets go of the lock

// Resolves true once this tab has the folder; with wait false, false at once when
// another tab has it. A browser without Web Locks (an insecure address) has one owner
// per tab, as before there were locks.
function takeFolder(wait) {
  if (!navigator.locks || !navigator.locks.request) {
    page.ownsFolder = true;
    return Promise.resolve(true);
  }
  return new Promise(function (resolve) {
    navigator.locks.request(kFolderLock, wait ? {} : { ifAvailable: true }, function (lock) {
      if (!lock) {
        resolve(false);
        return undefined;
      }
      page.ownsFolder = true;
      resolve(true);
      return new Promise(function (release) { letGo = release; });
    }).catch(function (error) {
      console.warn('No lock on the player\'s folder:', error);
      page.ownsFolder = true;
      resolve(true);
    });
  });
}

// Another tab has the game (or has just taken it): this one shows why it does nothing,
// and offers to play here.
function elsewhere(text) {
  page.elsewhere = true;
  noticeText.textContent = text;
  noticeText.hidden = false;
  noticeButton.textContent = tr('Play here');
  notice.hidden = false;
  controls.hidden = true;
  letterKeys.hidden = true;
  page.announce(text + ' ' + tr('Play here?'));
}

// The player wants to play in this tab: the tab that has the game saves and lets go,
// then this one reads the folder in and starts.
function playHere() {
  page.elsewhere = false;
  if (page.handedOver) {
    // This tab's game is stopped for good: a fresh start takes the folder back.
    location.reload();
    return;
  }
  noticeText.textContent = tr('Taking the game over from the other tab...');
  noticeButton.hidden = true;
  takeFolder(true).then(function () {
    noticeText.hidden = true;
    noticeButton.hidden = false;
    readFolder();
    start();
  });
  if (handOvers) handOvers.postMessage('hand over');
}

// Saves done by the file system that have not called back yet.
var savesUnderWay = 0;

if (handOvers) {
  handOvers.onmessage = function (message) {
    if (message.data !== 'hand over' || !page.ownsFolder || page.handedOver) return;
    // The game stops where it is (it waits for the player or for a save; it is never
    // woken again), everything is saved, and then the folder goes to the other tab. A
    // folder that was never read in is not saved: it would overwrite the one stored.
    page.handedOver = true;
    page.ownsFolder = false;
    if (page.voice) page.voice.stop(page.audio.currentTime);
    page.wantTyping(kTyping.none);
    var readIn = page.storageReadAt >= 0 && page.storageLasts;
    (function whenSaved() {
      if (savesUnderWay > 0) {
        setTimeout(whenSaved, 20);
        return;
      }
      var done = function () {
        if (letGo) letGo();
        letGo = null;
        canvas.hidden = true;
        elsewhere(tr('The game went on in another tab.'));
      };
      if (readIn) FS.syncfs(false, done);
      else done();
    })();
  };
}

// ---- Waiting ----------------------------------------------------------------------

// Work that would only compete with the game's start (the offline worker, the storage
// check) waits until the game first waits for the player.
var afterStart = [];
page.whenReady = function (task) { afterStart.push(task); };

var wakeUp = null;
var timer = 0;
var turn = new MessageChannel();  // a turn of the browser without a timer's delay

function wake() {
  if (!wakeUp || page.handedOver) return;
  var resume = wakeUp;
  wakeUp = null;
  page.waitingForPlayer = false;
  if (timer) clearTimeout(timer);
  timer = 0;
  resume();
}
turn.port1.onmessage = wake;

page.wait = function (ms, forPlayer, resume) {
  wakeUp = resume;
  page.waitingForPlayer = !!forPlayer;
  if (forPlayer && page.readyAt < 0) {
    page.readyAt = performance.now();
    page.whenReady = function (task) { task(); };
    afterStart.forEach(function (task) { task(); });
  }
  if (ms === 0) turn.port2.postMessage(0);
  else if (ms > 0) timer = setTimeout(wake, ms);
};

function push(event) {
  if (page.handedOver) return;
  page.queue.push(event);
  wake();
}

// ---- Input --------------------------------------------------------------------------

function modifiers(e) {
  return (e.shiftKey ? kModifier.shift : 0) | (e.ctrlKey ? kModifier.ctrl : 0) |
         (e.altKey ? kModifier.alt : 0) |
         (e.getModifierState && e.getModifierState('AltGraph') ? kModifier.altGraph : 0) |
         (e.getModifierState && e.getModifierState('CapsLock') ? kModifier.capsLock : 0);
}

// Keys the browser keeps for itself: reloading, full screen, its tools, and combinations
// with Ctrl or the system key (closing the tab, zooming). Everything else (the function
// keys the game uses, Esc, the arrows, Backspace, Tab, Space) goes to the game alone.
function browserKey(e) {
  return e.key === 'F5' || e.key === 'F11' || e.key === 'F12' || e.metaKey ||
         (e.ctrlKey && !(e.getModifierState && e.getModifierState('AltGraph')));
}

function pointerEvent(kind, e, button) {
  var ratio = window.devicePixelRatio || 1;
  return { kind: kind, x: Math.floor(e.clientX * ratio), y: Math.floor(e.clientY * ratio), button: button };
}

// The browser numbers the buttons left 0, middle 1, right 2; the game left 0, right 1,
// middle 2.
var buttonOf = [0, 2, 1];
var held = [false, false, false];

function keyEvent(key, code, mods) {
  return { kind: kEvent.key, key: key, code: code, mods: mods };
}

// The word-list panel, its button and the language chooser are the page's own: their keys
// and clicks stay theirs.
function inPanel(e) {
  return e.target instanceof Element && !!e.target.closest('#lists, #lists-open, #language');
}

window.addEventListener('keydown', function (e) {
  if (inPanel(e)) return;
  if (!page.started) {
    // Enter or Space on the focused start button is its click.
    if (e.target === noticeButton && (e.key === 'Enter' || e.key === ' ')) return;
    // Tab (and Shift+Tab) goes between the start button and the word-list panel's.
    if (e.key === 'Tab' || e.key === 'Shift') return;
    if (!browserKey(e)) e.preventDefault();
    start();
    return;
  }
  if (page.exitCode !== null) return;  // the ended notice's button takes its keys
  // A device's own keyboard often names no key while it types: its text comes as input
  // to the typing field instead (below).
  if (e.target === typing && (e.key === 'Unidentified' || e.keyCode === 229 || e.isComposing)) return;
  if (!browserKey(e)) e.preventDefault();
  push(keyEvent(e.key, e.code, modifiers(e)));
});

// Controls, the typing field and the notices are the page's own; the game gets pointer
// events from everywhere else (outside the picture too, as a mouse driver reports them).
function forTheGame(e) {
  return !(e.target instanceof Element && e.target.closest('#controls, #letters, #typing, #notice, #lists, #lists-open, #language'));
}

window.addEventListener('pointermove', function (e) {
  if (!page.started || page.exitCode !== null) return;
  if (e.pointerType === 'touch' && !e.isPrimary) return;
  var last = page.queue[page.queue.length - 1];
  // Only the latest position of a run of moves matters.
  if (last && last.kind === kEvent.pointer) page.queue.pop();
  push(pointerEvent(kEvent.pointer, e, 0));
});

window.addEventListener('pointerdown', function (e) {
  if (e.pointerType === 'touch' || e.pointerType === 'pen') becomeTouch();
  if (inPanel(e)) return;
  if (!page.started) {
    if (e.target !== noticeButton) {
      e.preventDefault();
      start();
    }
    return;
  }
  if (page.exitCode !== null || !forTheGame(e)) return;
  var button = buttonOf[e.button];
  if (button === undefined) return;
  e.preventDefault();
  if (e.pointerType === 'touch' || e.pointerType === 'pen') {
    // A tap while the game waits for typed text brings up the device's keyboard; it
    // has to happen here, while the browser counts the tap as the player's own doing.
    if (page.typingWanted === kTyping.line || page.typingWanted === kTyping.answer) openKeyboard();
    // On the editor's text screen a click ends the line being typed, as Enter does;
    // a finger that only wanted the keyboard must not end it (an empty word would be
    // stored as "blank"), so there a tap is only that.
    if (page.textScreen) return;
  }
  held[button] = true;
  push(pointerEvent(kEvent.buttonDown, e, button));
});

window.addEventListener('pointerup', function (e) {
  var button = buttonOf[e.button];
  if (button === undefined || !held[button]) return;
  held[button] = false;
  push(pointerEvent(kEvent.buttonUp, e, button));
});

window.addEventListener('pointercancel', function (e) {
  var button = buttonOf[e.button];
  if (button === undefined || !held[button]) return;
  held[button] = false;
  push({ kind: kEvent.buttonUp, x: -1, y: -1, button: button });
});

// ---- Touch screens: keys and the device's keyboard ---------------------------------

function becomeTouch() {
  if (page.touch) return;
  page.touch = true;
  controls.hidden = !page.started || page.exitCode !== null;
  placeLetters();
  if (page.placeListsButton) page.placeListsButton();
  layOut();
}

// The typing field keeps one space ahead of the caret, so that the keyboard's delete
// key always has something to take (and tells us so) even when the field looks empty.
var kKeep = ' ';
typing.value = kKeep;
var keyboardAsked = false;  // the player brought the keyboard up with the Keyboard key
typing.addEventListener('blur', function () { keyboardAsked = false; });

function openKeyboard() {
  if (document.activeElement !== typing) typing.focus({ preventScroll: true });
  typing.value = kKeep;
  typing.setSelectionRange(kKeep.length, kKeep.length);
}

typing.addEventListener('input', function () {
  var value = typing.value;
  if (value.length < kKeep.length) {
    push(keyEvent('Backspace', 'Backspace', 0));
  } else {
    // Whatever the keyboard put in (a letter, a word it completed, a paste) comes key
    // by key, as if typed: letter by letter, an accent a keyboard sent apart from its
    // letter joined to it first.
    var text = Array.from(value.slice(kKeep.length).normalize('NFC'));
    for (var i = 0; i < text.length; ++i) {
      var c = text[i];
      if (c === '\n' || c === '\r') push(keyEvent('Enter', 'Enter', 0));
      else push(keyEvent(c, '', 0));
    }
  }
  typing.value = kKeep;
  typing.setSelectionRange(kKeep.length, kKeep.length);
});

var keyCodes = { y: 'KeyY', n: 'KeyN' };
controls.addEventListener('click', function (e) {
  var button = e.target instanceof Element && e.target.closest('button');
  if (!button || !page.started || page.exitCode !== null) return;
  if (button.hasAttribute('data-keyboard')) {
    // The player's own choice: it stays up while the game wants letters, until it is
    // closed.
    keyboardAsked = true;
    openKeyboard();
    return;
  }
  var key = button.getAttribute('data-key');
  push(keyEvent(key, keyCodes[key] || key, 0));
  if ((page.typingWanted === kTyping.line || page.typingWanted === kTyping.answer) && page.touch) openKeyboard();
});

// The board's letters as keys a finger can hit, shown on a touch screen while the game
// wants a guess. A key types its letter, as the keyboard does; the gaps between keys
// are no key at all, so a tap between two letters guesses neither.
'ABCDEFGHIJKLMNOPQRSTUVWXYZ'.split('').forEach(function (letter) {
  var key = document.createElement('button');
  key.type = 'button';
  key.textContent = letter;
  key.setAttribute('data-letter', letter.toLowerCase());
  letterKeys.appendChild(key);
});
// Where the finger came down: a browser may move a tap that lands between two keys onto
// the nearer one (touch adjustment), and such a tap is no guess.
var touchedAt = null;
letterKeys.addEventListener('pointerdown', function (e) {
  touchedAt = e.pointerType === 'mouse' ? null : { x: e.clientX, y: e.clientY };
});
function touchedOn(key, at) {
  var box = key.getBoundingClientRect();
  return at.x >= box.left && at.x < box.right && at.y >= box.top && at.y < box.bottom;
}
letterKeys.addEventListener('click', function (e) {
  var key = e.target instanceof Element && e.target.closest('[data-letter]');
  var touched = touchedAt;
  touchedAt = null;
  if (!key || !page.started || page.exitCode !== null) return;
  if (touched && e.detail !== 0 && !touchedOn(key, touched)) return;
  var letter = key.getAttribute('data-letter');
  push(keyEvent(letter, 'Key' + letter.toUpperCase(), 0));
});

function lettersShown() {
  return page.touch && page.started && page.exitCode === null && !page.elsewhere && !page.panelOpen &&
         page.typingWanted === kTyping.letter;
}

// The strip keeps its room while a question of the play screen is asked (its keys out of
// sight), and for a moment after, so the picture does not change size at every word's
// end: it goes only when the game has wanted no letter for a while (another screen).
var kLettersLinger = 400;  // ms
var lettersRoom = false;
var lettersGoing = 0;
function placeLetters() {
  var room = lettersRoom;
  if (lettersShown()) {
    clearTimeout(lettersGoing);
    lettersGoing = 0;
    lettersRoom = true;
  } else if (lettersRoom && page.touch && page.started && page.exitCode === null && !page.elsewhere &&
             !page.panelOpen && page.typingWanted !== kTyping.line) {
    if (!lettersGoing && page.typingWanted === kTyping.none) {
      lettersGoing = setTimeout(function () {
        lettersGoing = 0;
        if (page.typingWanted === kTyping.answer) return;  // a question after all
        lettersRoom = false;
        placeLetters();
        layOut();
      }, kLettersLinger);
    }
  } else {
    lettersRoom = false;
  }
  letterKeys.hidden = !lettersRoom;
  letterKeys.style.visibility = lettersShown() ? '' : 'hidden';
  return room !== lettersRoom;
}

page.wantTyping = function (what) {
  page.typingWanted = what;
  var answer = what === kTyping.answer;
  var buttons = controls.querySelectorAll('[data-answer]');
  for (var i = 0; i < buttons.length; ++i) buttons[i].hidden = !answer;
  if (placeLetters()) layOut();
  if (!page.touch) return;
  if (what === kTyping.line || what === kTyping.answer) openKeyboard();
  else if (document.activeElement === typing && !(what === kTyping.letter && keyboardAsked)) typing.blur();
};
page.wantTyping(kTyping.none);

if (window.matchMedia && matchMedia('(pointer: coarse)').matches) page.touch = true;

// ---- Screen readers ---------------------------------------------------------------------

// The live region is a log: each announcement is an entry of its own, added after the
// last, so a screen reader reads every one in turn, however quickly the next comes (a
// guess, then the word lost, then the leave question). Only the latest few are kept.
var kSpokenKept = 8;
page.announce = function (text) {
  page.announcements.push(text);
  if (page.announcements.length > 50) page.announcements.shift();
  var entry = document.createElement('p');
  entry.textContent = text;
  spoken.appendChild(entry);
  while (spoken.childElementCount > kSpokenKept) spoken.firstElementChild.remove();
};

// A button let go outside the page is never reported: let it go when the page loses
// the focus.
window.addEventListener('blur', function () {
  for (var b = 0; b < 3; ++b) {
    if (held[b]) {
      held[b] = false;
      push({ kind: kEvent.buttonUp, x: -1, y: -1, button: b });
    }
  }
});

window.addEventListener('contextmenu', function (e) { e.preventDefault(); });

function layOut() {
  placeLetters();
  var last = page.queue[page.queue.length - 1];
  if (last && last.kind === kEvent.resize) return;
  push({ kind: kEvent.resize });
}
window.addEventListener('resize', function () {
  page.roomForListsButton = false;  // a new window is measured afresh
  layOut();
});

// ---- Picture --------------------------------------------------------------------------

// On a touch screen the keys take a strip under the picture (a column beside it when
// the window is wider than tall), the letter keys a strip along the bottom while the
// game wants a guess, and the picture fills the rest. The open word-list panel takes a
// column at the right (a strip at the bottom when the window is taller than wide) and
// the picture the rest: it never covers the game. The sizes are the page's style sheet's
// (its custom properties, in CSS pixels), their one home.
function size(name) {
  return parseFloat(getComputedStyle(document.documentElement).getPropertyValue(name)) || 0;
}
// A window the picture fills up to its right edge (exactly 4:3, or nearly, at a whole
// multiple) has no margin for the word-list panel's button: the picture then leaves it
// a column at the right (--lists-button-column), at the largest size that fits beside it.
page.layoutSize = size;
page.roomForListsButton = false;
page.panelOpen = false;

// How many keys at least `least` pixels wide go across `width`, and the height of
// `count` keys in that many columns.
function columnsIn(width, least) {
  return Math.max(1, Math.floor((width - 2 * size('--keys-padding') + size('--key-gap')) / (least + size('--key-gap'))));
}
function blockHeight(count, columns) {
  var rows = Math.ceil(count / columns);
  return rows ? rows * (size('--key-height') + size('--key-gap')) - size('--key-gap') + 2 * size('--keys-padding') : 0;
}
function keysShown() {
  return Array.prototype.filter.call(controls.children, function (key) { return !key.hidden; }).length;
}
// The letter strip's height across the window's width (0 when it is not shown), with no
// more than --letters-per-row a row.
function letterStrip(width) {
  if (!lettersRoom) return 0;
  var columns = Math.min(columnsIn(width, size('--letter-width')), size('--letters-per-row'));
  letterKeys.style.setProperty('--letter-columns', columns);
  return blockHeight(letterKeys.childElementCount, columns);
}

function pictureArea() {
  var w = window.innerWidth, h = window.innerHeight;
  var tall = h >= w;
  if (page.panelOpen) {
    if (tall) h = Math.max(120, h - size('--panel-rows'));
    else w = Math.max(160, w - size('--panel-column'));
  }
  if (!page.touch) {
    if (page.roomForListsButton && !page.panelOpen) {
      return { w: Math.max(160, w - size('--lists-button-column')), h: h, fill: true };
    }
    return { w: w, h: h, fill: false };
  }
  h -= letterStrip(w);
  var least = size('--key-width');
  if (tall) {
    var under = blockHeight(keysShown(), columnsIn(w, least));
    return { w: w, h: Math.max(120, Math.min(Math.ceil(w * 3 / 4), h - under)), fill: true };
  }
  // Beside the picture: as many columns of keys as their rows need to fit its height.
  var pad = size('--keys-padding'), gap = size('--key-gap');
  var rows = Math.max(1, Math.floor((h - 2 * pad + gap) / (size('--key-height') + gap)));
  var columns = Math.ceil(keysShown() / rows);
  var column = Math.max(size('--keys-column'), columns * (least + gap) - gap + 2 * pad);
  return { w: Math.max(160, w - column), h: h, fill: true };
}
page.layOut = layOut;

// [width, height, fill] of the picture's room in device pixels; fill: the picture fills
// it, whole multiples or not.
page.windowSize = function () {
  var ratio = window.devicePixelRatio || 1;
  var area = pictureArea();
  return [Math.round(area.w * ratio), Math.round(area.h * ratio), area.fill ? 1 : 0];
};

page.placeCanvas = function (x, y, w, h) {
  var ratio = window.devicePixelRatio || 1;
  var style = canvas.style;
  style.left = x / ratio + 'px';
  style.top = y / ratio + 'px';
  style.width = w / ratio + 'px';
  style.height = h / ratio + 'px';
  var tall = window.innerHeight >= window.innerWidth;
  var panelColumn = page.panelOpen && !tall ? size('--panel-column') : 0;
  var width = window.innerWidth - panelColumn;
  var strip = letterStrip(window.innerWidth);
  var place = controls.style;
  var right = (x + w) / ratio, bottom = (y + h) / ratio;
  if (tall) {
    place.left = '0px';
    place.top = bottom + 'px';
    place.width = width + 'px';
  } else {
    // From the picture's right edge to the window's (or the panel's), above the letters.
    place.left = right + 'px';
    place.top = '0px';
    place.width = Math.max(0, width - right) + 'px';
  }
  place.maxHeight = (window.innerHeight - strip - (tall ? bottom : 0)) + 'px';
  letterKeys.style.width = width + 'px';
  if (page.placePanel) {
    // Beside or under the picture, and under the keys when there are any.
    var under = page.touch ? bottom + blockHeight(keysShown(), columnsIn(width, size('--key-width'))) + strip : bottom;
    var rows = size('--panel-rows');
    page.placePanel(tall, tall ? Math.min(under, window.innerHeight - rows) : 0,
                    tall ? 0 : window.innerWidth - size('--panel-column'),
                    { x: x / ratio, y: y / ratio, w: w / ratio, h: h / ratio });
  }
};

// fresh: a picture the game presented, as opposed to the text cursor's blinking; text:
// it is the editor's text screen; (x, y, cw, ch): the part that changed, all that is
// copied to a canvas that already shows the rest.
page.draw = function (rgba, w, h, fresh, text, x, y, cw, ch) {
  page.textScreen = !!text;
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
    x = 0;
    y = 0;
    cw = w;
    ch = h;
  }
  context.putImageData(new ImageData(rgba, w, h), 0, 0, x, y, cw, ch);
  if (!fresh) return;
  page.lastFrameAt = performance.now();
  if (page.firstFrameAt < 0) page.firstFrameAt = page.lastFrameAt;
  ++page.frames;
};

// ---- Sound ----------------------------------------------------------------------------

var kRamp = 0.001;  // the fade at each start and stop of sound, so notes do not click

page.playTones = function (tones, level) {
  var audio = page.audio;
  if (!audio) return;
  ++page.tunes;
  if (page.voice) {
    page.voice.stop(audio.currentTime);
    page.voice = null;
  }
  if (audio.state !== 'running') audio.resume();
  var oscillator = audio.createOscillator();
  var gain = audio.createGain();
  oscillator.type = 'square';
  gain.gain.value = 0;
  oscillator.connect(gain);
  gain.connect(audio.destination);

  var t = audio.currentTime + 0.005;
  var sounding = false;
  for (var i = 0; i < tones.length; i += 2) {
    var hz = tones[i];
    if (hz > 0) {
      oscillator.frequency.setValueAtTime(hz, t);
      if (!sounding) {
        gain.gain.setValueAtTime(0, t);
        gain.gain.linearRampToValueAtTime(level, t + kRamp);
      }
    } else if (sounding) {
      gain.gain.setValueAtTime(level, t);
      gain.gain.linearRampToValueAtTime(0, t + kRamp);
    }
    sounding = hz > 0;
    t += tones[i + 1];
  }
  if (sounding) {
    gain.gain.setValueAtTime(level, t);
    gain.gain.linearRampToValueAtTime(0, t + kRamp);
  }
  oscillator.start();
  oscillator.stop(t + 2 * kRamp);

  var voice = {
    stop: function (at) {
      gain.gain.cancelScheduledValues(at);
      gain.gain.setValueAtTime(gain.gain.value, at);
      gain.gain.linearRampToValueAtTime(0, at + kRamp);
      oscillator.stop(at + 2 * kRamp);
    }
  };
  page.voice = voice;
  // The sound device rests between tunes, so a quiet page costs nothing.
  oscillator.onended = function () {
    if (page.voice === voice) {
      page.voice = null;
      audio.suspend();
    }
  };
};

// ---- Storage ----------------------------------------------------------------------------

// One save at a time: a save started aside (the folder laid out at start, saved while
// the game draws its first picture) holds back a save the game asks for until it ends.
// The game waits for each of its own saves, so no more than one is ever held back.
var heldBack = null;
page.saveAside = function () {
  heldBack = [];
  page.saveStorage(function () {
    var next = heldBack;
    heldBack = null;
    next.forEach(function (start) { start(); });
  });
};
page.saveInTurn = function (resume) {
  if (heldBack) heldBack.push(function () { page.saveStorage(resume); });
  else page.saveStorage(resume);
};

page.saveStorage = function (resume) {
  if (!page.storageLasts || !page.ownsFolder) {
    setTimeout(function () { resume(kSaved.refused); }, 0);
    return;
  }
  ++savesUnderWay;
  FS.syncfs(false, function (error) {
    --savesUnderWay;
    if (error) console.warn('Saving to the browser\'s storage failed', error);
    resume(!error ? kSaved.yes : error.name === 'QuotaExceededError' ? kSaved.full : kSaved.refused);
  });
};

// ---- Notices ----------------------------------------------------------------------------

// The first click or key starts the game's sound: browsers let a page make sound only
// after the player has done something on it.
function start() {
  if (page.elsewhere) {
    playHere();
    return;
  }
  if (page.started) return;
  page.started = true;
  notice.hidden = true;
  controls.hidden = !page.touch;
  placeLetters();
  if (page.placeListsButton) page.placeListsButton();
  if (page.touch) layOut();
  canvas.focus({ preventScroll: true });
  try {
    var Context = window.AudioContext || window.webkitAudioContext;
    // Made now, while the player's click allows it, and put to rest until a tune plays.
    if (Context) page.audio = new Context();
    if (page.audio) page.audio.suspend();
  } catch (error) {
    console.warn('No sound', error);
  }
}

page.terminalClear = function () {
  terminal.textContent = '';
};

page.terminalWrite = function (text, rgb) {
  var span = document.createElement('span');
  span.style.color = '#' + ('00000' + rgb.toString(16)).slice(-6);
  span.textContent = text;
  terminal.appendChild(span);
  terminal.hidden = false;
  canvas.hidden = true;
};

noticeButton.addEventListener('click', start);
onTexts(function () {
  if (!page.started) noticeButton.textContent = page.touch ? tr('Tap to play') : tr('Click to play');
});

// The game is over: its last picture (a question answered) goes, and one button plays
// again.
page.ended = function (code) {
  page.exitCode = code;
  page.started = true;
  page.wantTyping(0);
  controls.hidden = true;
  letterKeys.hidden = true;
  if (terminal.hidden) canvas.hidden = true;
  noticeText.textContent = tr('The game has ended.');
  noticeText.hidden = false;
  noticeButton.textContent = tr('Play again');
  noticeButton.removeEventListener('click', start);
  noticeButton.addEventListener('click', function () { location.reload(); });
  notice.hidden = false;
  noticeButton.focus();
  page.announce(tr('The game has ended.') + ' ' + tr('Play again?'));
  emit('ended', code);
};

// A file of the player's folder, as bytes (null when there is none): for the tests and
// the word-list panel. Only plain names of that one folder.
page.readGameFile = function (name) {
  if (!/^[A-Za-z0-9_.-]+$/.test(name) || name === '.' || name === '..') return null;
  try {
    return FS.readFile('/game/' + name);
  } catch (error) {
    return null;
  }
};

// ---- The word-list panel ----------------------------------------------------------------

// Its module (the panel and its button) is loaded once the game waits for the player, so
// a first visit downloads nothing of it before the main menu.
page.whenReady(function () {
  import('./lists_panel.js').then(function () {
    // Its word tool speaks the page's language, from the same catalogue.
    if (page.setToolCatalogue) page.setToolCatalogue(page.language, shownCatalogue());
  }).catch(function (error) {
    console.warn('No word-list panel:', error);
  });
});

// ---- Offline ----------------------------------------------------------------------------

// The worker that keeps the page for offline play is fetched once the game waits for
// the player, so it never competes with the first start.
page.whenReady(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register('sw.js').then(function () {
    // The language's pack came before the worker: asked for again through it, once it
    // is in charge of the page, it is kept for offline play too (the browser's own copy
    // answers, or the server's "not modified").
    if (page.language === 'en') return undefined;
    return inCharge().then(function () {
      return fetch('lang/' + page.language + '.pack');
    }).then(function (response) {
      page.languageKept = response.ok;
    });
  }).catch(function (error) {
    console.warn('No offline play:', error);
  });
});

// Resolves once the offline worker is in charge of this page.
function inCharge() {
  if (navigator.serviceWorker.controller) return Promise.resolve();
  return new Promise(function (resolve) {
    navigator.serviceWorker.addEventListener('controllerchange', function () { resolve(); }, { once: true });
  });
}

// ---- The language chooser -------------------------------------------------------------

// Each language by its own name; the word-list panel places it beside its button. A new
// language takes a fresh start of the program (its pictures and texts are read at start),
// which the page makes once everything is saved. The player's lists and scores are not
// touched: only a new folder is given starter lists. A word being played would be lost,
// so the player is asked first while a game is under way.
var chooser = document.getElementById('language');
Object.keys(languageNames).forEach(function (code) {
  var option = document.createElement('option');
  option.value = code;
  option.lang = code;
  option.textContent = languageNames[code];
  chooser.appendChild(option);
});
chooser.value = language;
page.chooseLanguage = function (code) {
  if (!Object.prototype.hasOwnProperty.call(languageNames, code) || code === page.language) return false;
  var playing = page.started && page.exitCode === null && !page.elsewhere && !page.handedOver;
  if (playing && !window.confirm(tr('Start the game again in this language? A word being played is lost; your word lists and scores are kept.'))) {
    chooser.value = page.language;
    return false;
  }
  rememberLanguage(code);
  (function whenSaved() {
    if (savesUnderWay > 0 || heldBack) {
      setTimeout(whenSaved, 20);
      return;
    }
    location.reload();
  })();
  return true;
};
chooser.addEventListener('change', function () { page.chooseLanguage(chooser.value); });

export { page };
