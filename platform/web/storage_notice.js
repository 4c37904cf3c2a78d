// Whether the browser keeps what the player makes. At start the page asks for lasting
// storage (navigator.storage.persist(), where the browser offers it) and tries a small
// write of its own; when that write fails, or a later save of the player's folder does,
// a plain notice beside the game says so, in the words the game itself uses on the
// desktop (src/data/not_saved.cpp). The game goes on either way: its lists and scores
// then last until the page is closed.
//
// A module of the page, beside page.js; Module.storageNotice tells tests what was found.
import { bridge } from './bridge_codes.js';
import { page } from './page.js';
import { tr, trNoop } from './page_language.js';

var words = {
  full: trNoop('Not saved: the disk is full'),
  refused: trNoop('Not saved: word lists and scores cannot be written'),
};
var state = { persisted: null, probe: null, shown: null };
window.Module.storageNotice = state;

function reasonOf(error) {
  return error && error.name === 'QuotaExceededError' ? 'full' : 'refused';
}

var notice = null;
function show(reason) {
  if (!notice) {
    notice = document.createElement('div');
    notice.id = 'storage-notice';
    notice.setAttribute('role', 'status');
    var style = notice.style;
    style.position = 'fixed';
    style.top = '0';
    style.left = '0';
    style.right = '0';
    style.padding = '0.3em 1em';
    style.font = '15px sans-serif';
    style.textAlign = 'center';
    style.color = '#fff';
    style.background = 'rgba(110, 24, 16, 0.92)';
    style.pointerEvents = 'none';  // clicks still reach the game
    style.zIndex = '1';
    document.body.appendChild(notice);
  }
  notice.textContent = tr(words[reason]) + '. ' + tr('Lists and scores last only until this page is closed.');
  state.shown = reason;
}

// Writes a small record to a database of its own (never the player's folder, whose
// every key is a file) and takes it away again: null when that works, else the reason.
function probe(done) {
  var finished = false;
  function finish(reason) {
    if (finished) return;
    finished = true;
    done(reason);
  }
  var name = 'wordgallows-storage-check';
  var request;
  try {
    if (!window.indexedDB) return finish('refused');
    request = indexedDB.open(name);
  } catch (error) {
    return finish(reasonOf(error));
  }
  request.onupgradeneeded = function () { request.result.createObjectStore('check'); };
  request.onerror = function (event) {
    event.preventDefault();
    finish(reasonOf(request.error));
  };
  request.onsuccess = function () {
    var db = request.result;
    var transaction;
    try {
      transaction = db.transaction('check', 'readwrite');
      transaction.objectStore('check').put(new Uint8Array(4096), 'probe');
    } catch (error) {
      db.close();
      return finish(reasonOf(error));
    }
    transaction.oncomplete = function () {
      db.close();
      indexedDB.deleteDatabase(name);
      finish(null);
    };
    // A full quota shows at the commit, as an abort.
    transaction.onabort = function () {
      db.close();
      finish(reasonOf(transaction.error));
    };
    transaction.onerror = function (event) { event.preventDefault(); };
  };
}

// Asked once the game waits for the player: the check's own database would otherwise
// compete with the reading of the player's folder at start. A refusal of lasting
// storage is not shown: the browser still keeps the page's storage, only it may clear it
// when its disk runs short.
page.whenReady(function () {
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (granted) { state.persisted = granted; },
                                     function () { state.persisted = false; });
  }
  probe(function (reason) {
    state.probe = reason || 'ok';
    if (reason) show(reason);
  });
});

// A save of the player's folder that fails later (the quota used up in play). A save
// refused because the folder could never be read keeps the reason already found.
//
// A used-up quota shows only as the abort of the save's transaction, at its commit, and
// the file system's save then never calls back: the game would wait for it for ever.
// So the aborts of the page's transactions are watched, and one that comes while a save
// is under way ends that save as failed.
var saving = null;
var kSaved = bridge.saved;
var transaction = IDBDatabase.prototype.transaction;
IDBDatabase.prototype.transaction = function () {
  var opened = transaction.apply(this, arguments);
  opened.addEventListener('abort', function () {
    if (saving) saving(opened.error && opened.error.name === 'QuotaExceededError' ? kSaved.full : kSaved.refused);
  });
  return opened;
};
var save = page.saveStorage;
page.saveStorage = function (resume) {
  var ended = false;
  saving = function (result) {
    if (ended) return;
    ended = true;
    saving = null;
    if (result !== kSaved.yes) show(result === kSaved.full ? 'full' : state.shown || 'refused');
    resume(result);
  };
  save(saving);
};
