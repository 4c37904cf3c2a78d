// The page around the game: input from the browser into a queue the host reads, waiting
// until input or a deadline, the canvas, the speaker on Web Audio, the player's folder in
// the browser's storage, and the start and end notices. Included in the program's script
// ahead of the compiled code (emcc --pre-js); the host calls it through browser.cpp.
(function () {
  'use strict';

  var canvas = document.getElementById('screen');
  var context = canvas.getContext('2d', { alpha: false });
  var notice = document.getElementById('notice');
  var terminal = document.getElementById('terminal');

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
    exitCode: null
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
    if (forPlayer && page.readyAt < 0) page.readyAt = performance.now();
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

  window.addEventListener('keydown', function (e) {
    if (!page.started) {
      if (!browserKey(e)) e.preventDefault();
      start();
      return;
    }
    if (!browserKey(e)) e.preventDefault();
    push({ kind: 1, key: e.key, code: e.code, mods: modifiers(e) });
  });

  window.addEventListener('mousemove', function (e) {
    if (!page.started) return;
    var last = page.queue[page.queue.length - 1];
    // Only the latest position of a run of moves matters.
    if (last && last.kind === 2) page.queue.pop();
    push(pointerEvent(2, e, 0));
  });

  window.addEventListener('mousedown', function (e) {
    if (!page.started) {
      e.preventDefault();
      start();
      return;
    }
    var button = buttonOf[e.button];
    if (button === undefined) return;
    e.preventDefault();
    held[button] = true;
    push(pointerEvent(3, e, button));
  });

  window.addEventListener('mouseup', function (e) {
    var button = buttonOf[e.button];
    if (button === undefined || !held[button]) return;
    held[button] = false;
    push(pointerEvent(4, e, button));
  });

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

  window.addEventListener('resize', function () {
    var last = page.queue[page.queue.length - 1];
    if (last && last.kind === 5) return;
    push({ kind: 5 });
  });

  // ---- Picture --------------------------------------------------------------------------

  page.windowSize = function () {
    var ratio = window.devicePixelRatio || 1;
    return [Math.round(window.innerWidth * ratio), Math.round(window.innerHeight * ratio)];
  };

  page.placeCanvas = function (x, y, w, h) {
    var ratio = window.devicePixelRatio || 1;
    var style = canvas.style;
    style.left = x / ratio + 'px';
    style.top = y / ratio + 'px';
    style.width = w / ratio + 'px';
    style.height = h / ratio + 'px';
  };

  // fresh: a picture the game presented, as opposed to the text cursor's blinking.
  page.draw = function (rgba, w, h, fresh) {
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    context.putImageData(new ImageData(rgba, w, h), 0, 0);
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

  page.ended = function (code) {
    page.exitCode = code;
    page.started = true;
    notice.textContent = 'The game has ended. Click to play again.';
    notice.hidden = false;
    notice.onclick = function () { location.reload(); };
  };
})();
