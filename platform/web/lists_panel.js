// The word-list panel: brings a text or KVTML file into one of the player's eight lists,
// writes a list out as text or KVTML, and passes a list by link. The work is the word
// tool's own (wordtool.js and wordtool.wasm, the command line's code in a module of its
// own, loaded when the panel first needs it). Nothing leaves the page: files are read
// and saved by the browser, and a link carries its list in the address's fragment, which
// the browser never sends to a server. A list of the player's is replaced only after the
// player says so. A module of the page, loaded by page.js once the game waits for the
// player.
import { bridge } from './bridge_codes.js';
import { page } from './page.js';
import { formatText, tr, trPlural } from './page_language.js';

var $ = function (id) { return document.getElementById(id); };
var panel = $('lists'), openButton = $('lists-open'), closeButton = $('lists-close');
var listName = $('lists-name'), language = $('lists-lang'), fileInput = $('lists-file');
// The lists to choose from are the game's own, in its order.
for (var id of bridge.lists) listName.add(new Option(id));
var status = $('lists-status'), report = $('lists-report');
var ask = $('lists-ask'), askText = $('lists-ask-text'), askYes = $('lists-ask-yes'), askNo = $('lists-ask-no');
var linkLabel = $('lists-link-label'), linkText = $('lists-link-text');

var kPlayerFolder = '/game/';
var kLargestFile = 8 * 1024 * 1024;   // no word list comes near: 32767 entries of text
var kLargestLinkText = 4 * 1024 * 1024;
var kLinkKey = '#words=';

// ---- Showing the panel ------------------------------------------------------------

page.listsPanelOpen = function (open) {
  page.panelOpen = open;
  panel.hidden = !open;
  if (open && !picture) {
    // Until the game has placed its picture: under it or beside it, as it will be.
    var tall = window.innerHeight >= window.innerWidth;
    panel.classList.toggle('tall', tall);
    panel.style.top = tall ? Math.max(0, window.innerHeight - page.layoutSize('--panel-rows')) + 'px' : '0px';
  }
  openButton.setAttribute('aria-expanded', String(open));
  page.placeListsButton();
  placeNotice();
  page.layOut();
  if (open) listName.focus();
  else if (!openButton.hidden) openButton.focus();
};
openButton.addEventListener('click', function () { page.listsPanelOpen(true); });
closeButton.addEventListener('click', function () { page.listsPanelOpen(false); });
panel.addEventListener('keydown', function (e) {
  if (e.key === 'Escape') page.listsPanelOpen(false);
});

var picture = null;  // where the picture is, in CSS pixels, once the game has placed it
page.placePanel = function (tall, top, left, at) {
  picture = at;
  panel.classList.toggle('tall', tall);
  panel.style.top = tall ? top + 'px' : '0px';
  page.placeListsButton();
  placeNotice();
};

// The start and end notices keep to the picture's side of the panel, so their button
// is never under it.
var notice = $('notice');
function placeNotice() {
  var tall = panel.classList.contains('tall');
  notice.style.right = page.panelOpen && !tall ? panel.offsetWidth + 'px' : '';
  notice.style.bottom = page.panelOpen && tall ? (window.innerHeight - panel.offsetTop) + 'px' : '';
}

// The button that opens the panel goes into a margin beside or under the picture, or
// among the touch keys. Where the margins are narrow (a window of about 4:3) it stands
// on end in the margin at the right; where there is none, the picture is made to leave
// one (page.roomForListsButton), so the button never hides the picture or lies under
// it, before the start as during the game.
var keys = $('controls');
// The language chooser goes with the button: the key after it among the touch keys, or
// beside it in the margin (above it in a margin at the right, left of it in one below).
// A margin too narrow for it (the button on end) leaves it in the panel's head.
var chooser = $('language'), panelHead = panel.querySelector('.head');
function placeChooser(where) {
  var style = chooser.style;
  style.right = style.bottom = '';
  if (where === 'keys' || where === 'beside') {
    var joined = where === 'keys' && chooser.parentNode !== keys;
    if (chooser.previousElementSibling !== openButton) openButton.after(chooser);
    chooser.hidden = openButton.hidden;
    if (joined && !chooser.hidden) page.layOut();  // one key more to place
  } else if (chooser.parentNode !== panelHead) {
    panelHead.insertBefore(chooser, closeButton);
  }
  if (where === 'panel') chooser.hidden = false;
  if (where !== 'beside' || chooser.hidden) return;
  var gap = 6, edge = 4;
  var right = window.innerWidth - (picture.x + picture.w);
  if (right >= page.layoutSize('--lists-button-room-width')) {
    style.right = edge + 'px';
    style.bottom = edge + openButton.offsetHeight + gap + 'px';
  } else {
    style.right = edge + openButton.offsetWidth + gap + 'px';
    style.bottom = edge + 'px';
  }
}
// stale: the window has changed and the game has yet to place its picture in it.
page.placeListsButton = function (stale) {
  placeListsButton(stale);
  var inKeys = openButton.parentNode === keys;
  placeChooser(inKeys ? 'keys' : !openButton.hidden && !openButton.classList.contains('upright') && picture ? 'beside' : 'panel');
};
function placeListsButton(stale) {
  // Shown once the picture's place is known, so that it is never put on the picture.
  var show = !page.panelOpen && picture !== null;
  var upright = false;
  // On a touch screen it is one of the keys, placed with them.
  var inKeys = page.touch && page.started && page.exitCode === null;
  if (inKeys !== (openButton.parentNode === keys)) {
    if (inKeys) keys.appendChild(openButton);
    else panel.parentNode.insertBefore(openButton, panel);
    if (show) page.layOut();
  }
  if (inKeys) {
    openButton.classList.remove('upright');
    openButton.hidden = !show;
    return;
  }
  if (show && picture && page.exitCode === null) {
    var right = window.innerWidth - (picture.x + picture.w);
    var below = window.innerHeight - (picture.y + picture.h);
    var level = right >= page.layoutSize('--lists-button-room-width') ||
                below >= page.layoutSize('--lists-button-room-height');
    upright = !level && right >= page.layoutSize('--lists-button-column');
    show = level || upright;
    if (!show && !page.touch && !page.roomForListsButton && stale !== true) {
      // The game may place its picture again before layOut returns, and this button
      // with it: nothing is left to do here after it.
      page.roomForListsButton = true;
      openButton.hidden = true;
      page.layOut();
      return;
    }
  }
  openButton.classList.toggle('upright', upright);
  openButton.hidden = !show;
}
window.addEventListener('resize', function () { page.placeListsButton(true); });
page.placeListsButton();
// Once the game has ended, the picture is gone: the button shows wherever it fits.
page.on('ended', function () { page.placeListsButton(); });

function say(text) {
  status.textContent = text;
}

function showReport(text) {
  report.textContent = text;
  report.hidden = !text;
}

// ---- The word tool --------------------------------------------------------------------

var tool = null;  // a promise of the tool's module

function wordTool() {
  if (!tool) {
    tool = new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = 'wordtool.js';
      script.onload = function () {
        createWordTool({ print: function () {}, printErr: function () {} }).then(resolve, reject);
      };
      script.onerror = function () { reject(new Error('wordtool.js could not be loaded')); };
      document.head.appendChild(script);
    });
    tool.catch(function () { tool = null; });  // tried again at the next use
  }
  return tool;
}

// The tool speaks the page's language: page.js hands over the language's catalogue (the
// .mo's bytes, or null for English and where the tool carries its catalogues) whenever the
// page's language is chosen; the tool takes it before its next command.
var catalogue = null;  // { language, bytes }
page.setToolCatalogue = function (language, bytes) {
  catalogue = { language: language, bytes: bytes || null };
};

function giveCatalogue(module) {
  if (!catalogue || module.catalogue === catalogue) return;
  var file = catalogue.bytes ? '/catalogue.mo' : '';
  if (file) module.FS.writeFile(file, catalogue.bytes);
  module.ccall('word_tool_language', 'number', ['string', 'string'], [catalogue.language, file]);
  if (file) module.FS.unlink(file);
  module.catalogue = catalogue;
}

// Runs the tool on files of its own: `files` maps plain names to bytes or text; `args`
// are its arguments; `keep` names the files to read back. Gives the exit status, what it
// wrote, and the files kept.
function runTool(files, args, keep) {
  return wordTool().then(function (module) {
    giveCatalogue(module);
    var folder = '/work';
    if (!module.FS.analyzePath(folder).exists) module.FS.mkdir(folder);
    module.FS.chdir(folder);
    module.FS.readdir(folder).forEach(function (name) {
      if (name !== '.' && name !== '..') module.FS.unlink(name);
    });
    Object.keys(files).forEach(function (name) { module.FS.writeFile(name, files[name]); });
    args.forEach(function (arg) {
      if (/[\n\0]/.test(arg)) throw new Error('an argument with a line break');
    });
    var code;
    try {
      code = module.ccall('word_tool_run', 'number', ['string'], [args.join('\n')]);
    } catch (error) {
      tool = null;  // a module that failed is not used again
      throw error;
    }
    var result = {
      code: code,
      output: module.ccall('word_tool_output', 'string', [], []),
      errors: module.ccall('word_tool_errors', 'string', [], []),
      files: {}
    };
    keep.forEach(function (name) {
      if (module.FS.analyzePath(name).exists) result.files[name] = module.FS.readFile(name);
    });
    return result;
  });
}

// ---- The player's lists ---------------------------------------------------------------

function fileOf(list) { return list + '.WRD'; }

function entriesOf(list) {
  var bytes = page.readGameFile(fileOf(list));
  return bytes ? Math.floor(bytes.length / 70) : 0;
}

// The game reads the folder once it has started; a list put in before then would be
// lost when the browser's storage is read in.
function folderReady() {
  return new Promise(function (resolve) {
    (function check() {
      if (page.readyAt >= 0) resolve();
      else setTimeout(check, 50);
    })();
  });
}

// Replaces the list with `bytes`: written beside it and renamed over it, so the game,
// which may have the old file open, never reads half of each; then kept in the
// browser's storage.
function putList(list, bytes) {
  var temporary = kPlayerFolder + fileOf(list) + '.new';
  FS.writeFile(temporary, bytes);
  FS.rename(temporary, kPlayerFolder + fileOf(list));
  // Saved as the game saves (and by the tab that has the folder only).
  return new Promise(function (resolve) {
    page.saveStorage(function (result) { resolve(result === bridge.saved.yes); });
  });
}

// Asks, in the panel, before a list with words is replaced; `yes` names the action.
function confirmReplace(list, words, yes) {
  var had = entriesOf(list);
  if (had === 0) return Promise.resolve(true);
  return new Promise(function (resolve) {
    askText.textContent = formatText(trPlural('%s has %s word.', '%s has %s words.', had), [list, had]) + ' ' +
                          formatText(had === 1 ? trPlural('Replace it with the %s word?', 'Replace it with the %s words?', words)
                                               : trPlural('Replace them with the %s word?', 'Replace them with the %s words?', words),
                                     [words]);
    askYes.textContent = yes;
    askNo.textContent = tr('Cancel');
    ask.hidden = false;
    ask.scrollIntoView({ block: 'nearest' });
    askNo.focus();
    function answer(replace) {
      ask.hidden = true;
      askYes.onclick = askNo.onclick = null;
      resolve(replace);
    }
    askYes.onclick = function () { answer(true); };
    askNo.onclick = function () { answer(false); };
  });
}

// Imports `bytes` (a file called `name`) into `list` with the tool's rules; the tool's
// report is shown whatever happens.
function importInto(list, name, bytes, source) {
  // The file keeps its own name in the report, as far as it is a plain one.
  var inName = /^[A-Za-z0-9_][A-Za-z0-9_. -]{0,80}$/.test(name) ? name : 'words.txt';
  if (inName.toUpperCase() === fileOf(list)) inName = 'import-' + inName;
  var args = ['import', inName, fileOf(list)];
  if (language.value) args.push('--lang', language.value);
  var files = {};
  files[inName] = bytes;
  say(formatText(tr('Reading %s...'), [source]));
  return runTool(files, args, [fileOf(list)]).then(function (result) {
    var toolReport = result.output + result.errors;
    var listBytes = result.files[fileOf(list)];
    if (result.code !== 0 || !listBytes) {
      showReport(toolReport);
      say(formatText(tr('Nothing was put into %s; the report says why.'), [list]));
      return false;
    }
    // The tool's report tells what it wrote; it is shown once the list really holds it.
    showReport('');
    var words = Math.floor(listBytes.length / 70);
    return folderReady().then(function () {
      return confirmReplace(list, words, tr('Replace'));
    }).then(function (replace) {
      if (!replace) {
        say(formatText(tr('%s is unchanged.'), [list]));
        return false;
      }
      showReport(toolReport);
      return putList(list, listBytes).then(function (kept) {
        say(formatText(kept ? trPlural('%s now holds %s word.', '%s now holds %s words.', words)
                            : trPlural('%s now holds %s word, until the page is closed: the browser keeps no files for it.',
                                       '%s now holds %s words, until the page is closed: the browser keeps no files for it.', words),
                       [list, words]));
        return true;
      });
    });
  }).catch(function (error) {
    console.warn('The word tool failed', error);
    say(formatText(tr('The word tool could not be used: %s'), [error.message]));
    return false;
  });
}

$('lists-import').addEventListener('click', function () {
  var file = fileInput.files && fileInput.files[0];
  var list = listName.value;
  if (!file) {
    say(tr('Choose a text or KVTML file first.'));
    fileInput.focus();
    return;
  }
  if (file.size > kLargestFile) {
    say(formatText(tr('%s is too large for a word list.'), [file.name]));
    return;
  }
  file.arrayBuffer().then(function (buffer) {
    return importInto(list, file.name, new Uint8Array(buffer), file.name);
  });
});

// The list written out by the tool: `as` is "txt" or "kvtml".
function exportList(list, as) {
  return folderReady().then(function () { return exportReadyList(list, as); });
}

function exportReadyList(list, as) {
  var bytes = page.readGameFile(fileOf(list));
  if (!bytes || bytes.length === 0) {
    say(formatText(tr('%s has no words.'), [list]));
    return Promise.resolve(null);
  }
  var files = {};
  files[fileOf(list)] = bytes;
  var out = list + '.' + as;
  var args = ['export', fileOf(list), out];
  if (as === 'kvtml' && language.value) args.push('--lang', language.value);
  return runTool(files, args, [out]).then(function (result) {
    showReport(result.output + result.errors);
    if (result.code !== 0 || !result.files[out]) {
      say(formatText(tr('%s could not be written out; the report says why.'), [list]));
      return null;
    }
    return { name: out, bytes: result.files[out] };
  });
}

function saveFile(file, type) {
  var url = URL.createObjectURL(new Blob([file.bytes], { type: type }));
  var link = document.createElement('a');
  link.href = url;
  link.download = file.name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  say(formatText(tr('%s is saved.'), [file.name]));
}

function saveAs(as, type) {
  exportList(listName.value, as).then(function (file) {
    if (file) saveFile(file, type);
  }).catch(function (error) {
    say(formatText(tr('The word tool could not be used: %s'), [error.message]));
  });
}
$('lists-save-text').addEventListener('click', function () { saveAs('txt', 'text/plain'); });
$('lists-save-kvtml').addEventListener('click', function () { saveAs('kvtml', 'application/x-kvtml+xml'); });

// ---- Links ------------------------------------------------------------------------------

// A link carries the list as the tool writes it out as text, compressed, so that the
// page that opens it brings it in with the same rules as any file.
function base64url(bytes) {
  var text = '';
  for (var i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64url(text) {
  var plain = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  var bytes = new Uint8Array(plain.length);
  for (var i = 0; i < plain.length; ++i) bytes[i] = plain.charCodeAt(i);
  return bytes;
}

function pipe(bytes, stream) {
  return new Response(new Blob([bytes]).stream().pipeThrough(stream));
}

// Decompressed, but never more than `limit` bytes: a short link must not unpack into
// more than a word list can be.
function inflate(bytes, limit) {
  var reader = pipe(bytes, new DecompressionStream('deflate-raw')).body.getReader();
  var parts = [], size = 0;
  return (function next() {
    return reader.read().then(function (chunk) {
      if (chunk.done) {
        var whole = new Uint8Array(size), at = 0;
        parts.forEach(function (part) { whole.set(part, at); at += part.length; });
        return whole;
      }
      size += chunk.value.length;
      if (size > limit) {
        reader.cancel();
        throw new Error('the list in the link is too large');
      }
      parts.push(chunk.value);
      return next();
    });
  })();
}

$('lists-link').addEventListener('click', function () {
  var list = listName.value;
  exportList(list, 'txt').then(function (file) {
    if (!file) return;
    return pipe(file.bytes, new CompressionStream('deflate-raw')).arrayBuffer().then(function (packed) {
      var url = location.href.replace(/[?#].*$/, '') + kLinkKey + base64url(new Uint8Array(packed));
      linkText.value = url;
      linkLabel.hidden = false;
      linkText.focus();
      linkText.select();
      var copied = navigator.clipboard && window.isSecureContext
        ? navigator.clipboard.writeText(url).then(function () { return true; }, function () { return false; })
        : Promise.resolve(false);
      return copied.then(function (done) {
        say(formatText(done ? tr('The link to %s is below, and copied.') : tr('The link to %s is below; copy it from there.'), [list]));
      });
    });
  }).catch(function (error) {
    say(formatText(tr('No link could be made: %s'), [error.message]));
  });
});

// A page opened with a link offers its list: the player picks the list it goes into.
function offerLinkedList() {
  if (location.hash.indexOf(kLinkKey) !== 0) return;
  var packed = location.hash.slice(kLinkKey.length);
  // Taken once: a reload does not offer it again.
  history.replaceState(null, '', location.href.replace(/#.*$/, ''));
  page.listsPanelOpen(true);
  var bytes;
  try {
    bytes = fromBase64url(packed);
  } catch (error) {
    say(tr('The link is damaged: it carries no list.'));
    return;
  }
  inflate(bytes, kLargestLinkText).then(function (text) {
    page.linkedList = text;
    offerLinked();
  }).catch(function (error) {
    say(formatText(tr('The link is damaged: %s.'), [error.message]));
  });
}
// The offer of the link's list, made again from its button for as long as the list is
// not put in: a Cancel or a "Not now" does not lose it.
var linkedAgain = $('lists-linked');
function offerLinked() {
  var text = page.linkedList;
  linkedAgain.hidden = true;
  askText.textContent = tr('The link brings a word list. Choose the list it goes into below, then put it in.');
  askYes.textContent = tr('Put it in');
  askNo.textContent = tr('Not now');
  ask.hidden = false;
  function notNow() {
    linkedAgain.hidden = false;
    say(tr('The list of the link was not put in.'));
  }
  askYes.onclick = function () {
    ask.hidden = true;
    askNo.textContent = tr('Cancel');
    importInto(listName.value, 'link.txt', text, tr('the link')).then(function (put) {
      if (put) page.linkedList = null;
      else linkedAgain.hidden = false;
    });
  };
  askNo.onclick = function () {
    ask.hidden = true;
    askNo.textContent = tr('Cancel');
    notNow();
  };
  listName.focus();
}
linkedAgain.addEventListener('click', function () {
  if (page.linkedList) offerLinked();
});

offerLinkedList();
window.addEventListener('hashchange', offerLinkedList);

// The game places its picture again, and with it the button.
page.layOut();
