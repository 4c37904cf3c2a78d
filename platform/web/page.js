// The page around the game: input from the browser into a queue the host reads, waiting
// until input or a deadline, the canvas, the speaker on Web Audio, the player's folder in
// the browser's storage, the start and end notices, the touch screen's keys and keyboard,
// the screen reader's live region and the offline worker. Included in the program's script
// ahead of the compiled code (emcc --pre-js); the host calls it through browser.cpp.
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var notice = document.getElementById('notice');
  var noticeText = document.getElementById('notice-text');
  var noticeButton = document.getElementById('notice-button');
  var terminal = document.getElementById('terminal');
  var controls = document.getElementById('controls');
  var typing = document.getElementById('typing');
  var spoken = document.getElementById('spoken');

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
    storageReadAt: -1, // and when the player's folder was read in
    exitCode: null,
    touch: false,     // the player has a touch screen: keys and keyboard on the page
    typingWanted: 0,  // what the game waits for: 0 nothing, 1 a line of text, 2 an answer
    textScreen: false, // the editor's text screen is showing
    announcements: [] // the latest things said to a screen reader, for the tests
  };
  Module.page = page;

  // "?n" in the address starts the game with sound off, as "n" on the command line does.
  Module.arguments = /^\?n$/i.test(location.search) ? ['n'] : [];

  // The player's folder lives in IndexedDB; it is read in before the game starts. Reading
  // starts as soon as this script has run (the file system's code is defined by then), so
  // it goes on while the program's code downloads and compiles (which always ends later
  // than this, so the program cannot start before the folder is read in).
  Promise.resolve().then(function () {
    addRunDependency('storage');
    FS.mkdir('/game');
    FS.mount(IDBFS, {}, '/game');
    FS.syncfs(true, function (error) {
      page.storageReadAt = performance.now();
      if (error) {
        page.storageLasts = false;
        console.warn('The browser keeps no files for this page: scores and lists last until it closes.', error);
      }
      removeRunDependency('storage');
    });
  });

  // ---- Waiting ----------------------------------------------------------------------

  // Work that would only compete with the game's start (the offline worker, the storage
  // check) waits until the game first waits for the player.
  var afterStart = [];
  page.whenReady = function (task) { afterStart.push(task); };

  var wakeUp = null;
  var timer = 0;
  var turn = new MessageChannel();  // a turn of the browser without a timer's delay

  function wake() {
    if (!wakeUp) return;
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
    page.queue.push(event);
    wake();
  }

  // ---- Input --------------------------------------------------------------------------

  function modifiers(e) {
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0) |
           (e.getModifierState && e.getModifierState('AltGraph') ? 8 : 0) |
           (e.getModifierState && e.getModifierState('CapsLock') ? 16 : 0);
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
    return { kind: 1, key: key, code: code, mods: mods };
  }

  // The word-list panel and its button are the page's own: their keys and clicks stay
  // theirs.
  function inPanel(e) {
    return e.target instanceof Element && !!e.target.closest('#lists, #lists-open');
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
    return !(e.target instanceof Element && e.target.closest('#controls, #typing, #notice, #lists, #lists-open'));
  }

  window.addEventListener('pointermove', function (e) {
    if (!page.started || page.exitCode !== null) return;
    if (e.pointerType === 'touch' && !e.isPrimary) return;
    var last = page.queue[page.queue.length - 1];
    // Only the latest position of a run of moves matters.
    if (last && last.kind === 2) page.queue.pop();
    push(pointerEvent(2, e, 0));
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
      if (page.typingWanted) openKeyboard();
      // On the editor's text screen a click ends the line being typed, as Enter does;
      // a finger that only wanted the keyboard must not end it (an empty word would be
      // stored as "blank"), so there a tap is only that.
      if (page.textScreen) return;
    }
    held[button] = true;
    push(pointerEvent(3, e, button));
  });

  window.addEventListener('pointerup', function (e) {
    var button = buttonOf[e.button];
    if (button === undefined || !held[button]) return;
    held[button] = false;
    push(pointerEvent(4, e, button));
  });

  window.addEventListener('pointercancel', function (e) {
    var button = buttonOf[e.button];
    if (button === undefined || !held[button]) return;
    held[button] = false;
    push({ kind: 4, x: -1, y: -1, button: button });
  });

  // ---- Touch screens: keys and the device's keyboard ---------------------------------

  function becomeTouch() {
    if (page.touch) return;
    page.touch = true;
    controls.hidden = !page.started || page.exitCode !== null;
    layOut();
  }

  // The typing field keeps one space ahead of the caret, so that the keyboard's delete
  // key always has something to take (and tells us so) even when the field looks empty.
  var kKeep = ' ';
  typing.value = kKeep;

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
      openKeyboard();
      return;
    }
    var key = button.getAttribute('data-key');
    push(keyEvent(key, keyCodes[key] || key, 0));
    if (page.typingWanted && page.touch) openKeyboard();
  });

  page.wantTyping = function (what) {
    page.typingWanted = what;
    var answer = what === 2;
    var buttons = controls.querySelectorAll('[data-answer]');
    for (var i = 0; i < buttons.length; ++i) buttons[i].hidden = !answer;
    if (!page.touch) return;
    if (what) openKeyboard();
    else if (document.activeElement === typing) typing.blur();
  };
  page.wantTyping(0);

  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) page.touch = true;

  // ---- Screen readers ---------------------------------------------------------------------

  page.announce = function (text) {
    page.announcements.push(text);
    if (page.announcements.length > 50) page.announcements.shift();
    // The same words again are still news (a second question): a live region speaks only
    // a change, so the text is made to differ.
    spoken.textContent = spoken.textContent === text ? text + '\u00a0' : text;
  };

  // A button let go outside the page is never reported: let it go when the page loses
  // the focus.
  window.addEventListener('blur', function () {
    for (var b = 0; b < 3; ++b) {
      if (held[b]) {
        held[b] = false;
        push({ kind: 4, x: -1, y: -1, button: b });
      }
    }
  });

  window.addEventListener('contextmenu', function (e) { e.preventDefault(); });

  function layOut() {
    var last = page.queue[page.queue.length - 1];
    if (last && last.kind === 5) return;
    push({ kind: 5 });
  }
  window.addEventListener('resize', function () {
    page.roomForListsButton = false;  // a new window is measured afresh
    layOut();
  });

  // ---- Picture --------------------------------------------------------------------------

  // On a touch screen the keys take a strip under the picture (a column beside it when
  // the window is wider than tall), and the picture fills the rest of the width.
  // The open word-list panel takes a column at the right (a strip at the bottom when the
  // window is taller than wide) and the picture the rest: it never covers the game.
  var kControlsColumn = 136;  // CSS pixels
  var kControlsRows = 124;
  var kPanelColumn = 320;
  var kPanelRows = 300;
  // A window the picture fills up to its right edge (exactly 4:3, or nearly, at a whole
  // multiple) has no margin for the word-list panel's button: the picture then leaves it
  // a column this wide at the right, at the largest size that fits beside it.
  page.kListsButtonColumn = 32;
  page.roomForListsButton = false;
  page.panelOpen = false;
  function pictureArea() {
    var w = window.innerWidth, h = window.innerHeight;
    var tall = h >= w;
    if (page.panelOpen) {
      if (tall) h = Math.max(120, h - kPanelRows);
      else w = Math.max(160, w - kPanelColumn);
    }
    if (!page.touch) {
      if (page.roomForListsButton && !page.panelOpen) {
        return { w: Math.max(160, w - page.kListsButtonColumn), h: h, fill: true };
      }
      return { w: w, h: h, fill: false };
    }
    if (tall) return { w: w, h: Math.max(120, Math.min(Math.ceil(w * 3 / 4), h - kControlsRows)), fill: true };
    return { w: Math.max(160, w - kControlsColumn), h: h, fill: true };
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
    var area = pictureArea();
    var place = controls.style;
    var tall = window.innerHeight >= window.innerWidth;
    if (tall) {
      place.left = '0px';
      place.top = (y + h) / ratio + 'px';
      place.width = window.innerWidth + 'px';
    } else {
      place.left = area.w + 'px';
      place.top = '0px';
      place.width = (window.innerWidth - area.w - (page.panelOpen ? kPanelColumn : 0)) + 'px';
    }
    if (page.placePanel) {
      // Beside or under the picture, and under the keys when there are any.
      var under = page.touch ? (y + h) / ratio + kControlsRows : (y + h) / ratio;
      page.placePanel(tall, tall ? Math.min(under, window.innerHeight - kPanelRows) : 0,
                      tall ? 0 : window.innerWidth - kPanelColumn,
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
    if (!page.storageLasts) {
      setTimeout(function () { resume(0); }, 0);
      return;
    }
    FS.syncfs(false, function (error) {
      if (error) console.warn('Saving to the browser\'s storage failed', error);
      // 1 saved, 2 the page's quota is used up, 0 refused otherwise.
      resume(!error ? 1 : error.name === 'QuotaExceededError' ? 2 : 0);
    });
  };

  // ---- Notices ----------------------------------------------------------------------------

  // The first click or key starts the game's sound: browsers let a page make sound only
  // after the player has done something on it.
  function start() {
    if (page.started) return;
    page.started = true;
    notice.hidden = true;
    controls.hidden = !page.touch;
    if (page.placeListsButton) page.placeListsButton();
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
  if (page.touch) noticeButton.textContent = 'Tap to play';

  // The game is over: its last picture (a question answered) goes, and one button plays
  // again.
  page.ended = function (code) {
    page.exitCode = code;
    page.started = true;
    page.wantTyping(0);
    controls.hidden = true;
    if (terminal.hidden) canvas.hidden = true;
    noticeText.textContent = 'The game has ended.';
    noticeText.hidden = false;
    noticeButton.textContent = 'Play again';
    noticeButton.removeEventListener('click', start);
    noticeButton.addEventListener('click', function () { location.reload(); });
    notice.hidden = false;
    noticeButton.focus();
    page.announce('The game has ended. Play again?');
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

  // ---- Offline ----------------------------------------------------------------------------

  // The worker that keeps the page for offline play is fetched once the game waits for
  // the player, so it never competes with the first start.
  page.whenReady(function () {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('No offline play:', error);
    });
  });
})();
