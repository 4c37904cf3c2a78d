// The page's language: which one it shows, its files, and the page's own texts in it.
//
// English is the game's own and comes with the page. Any other language comes in one file
// of the page, lang/<code>.pack: its catalogue (the same compiled .mo the desktop game
// carries), its pictures and its starter lists. The page decides the language before the
// program starts (the player's choice, remembered in this browser; else the browser's first
// language the game speaks; else English), fetches that pack alone, lays its files into the
// shipped folder's folder of the language, where the game looks for them, and tells the
// program the language as a desktop's environment would (LANGUAGE). An English visit
// fetches nothing more.
//
// The page's own texts (buttons, keys, the panel, notices) are looked up in the same
// catalogue with tr(); those of index.html are set from kElementTexts below.

// The languages the game speaks, each by its own name, as the chooser shows them.
export var languageNames = {
  en: 'English', de: 'Deutsch', fr: 'Français', es: 'Español', pl: 'Polski', nl: 'Nederlands'
};
var kChoiceKey = 'wordgallows-language';
var kCatalogueName = 'wordgallows.mo';

// Marks a text for the catalogues where it is stored; tr looks it up where it is shown.
export function trNoop(english) { return english; }

var catalogueBytes = null;  // the catalogue in use, as fetched (null for English)
// The catalogue's bytes, for the word-list panel's tool, which reads the same catalogue.
export function shownCatalogue() { return catalogueBytes; }
var texts = null;  // english -> translation, from the catalogue in use
var shownLanguage = 'en';
export function tr(english) {
  return (texts && texts.get(english)) || english;
}

// The form of a text for the number n, as the catalogue's language has them: English has
// one form for 1 and one for the rest, French the one form up to 1, Polish three.
export function trPlural(one, many, n) {
  var forms = texts && texts.get(one + '\0' + many);
  if (!forms) return n === 1 ? one : many;
  var form = n !== 1 ? 1 : 0;
  if (shownLanguage === 'fr') form = n > 1 ? 1 : 0;
  if (shownLanguage === 'pl') {
    form = n === 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
  }
  return forms.split('\0')[form] || (n === 1 ? one : many);
}

// Fills a pattern: each %s takes the next value, %N$s the Nth (from 1), %% is a %.
export function formatText(pattern, values) {
  var next = 0;
  return pattern.replace(/%(?:(\d)\$)?([s%])/g, function (all, place, kind) {
    if (kind === '%') return '%';
    var value = values[place ? Number(place) - 1 : next++];
    return value === undefined ? '' : String(value);
  });
}

// ---- Choosing -------------------------------------------------------------------------

export function rememberedLanguage() {
  try {
    var code = localStorage.getItem(kChoiceKey);
    return Object.prototype.hasOwnProperty.call(languageNames, code) ? code : null;
  } catch (error) {
    return null;  // storage the page may not use: the browser's languages decide
  }
}

export function rememberLanguage(code) {
  try {
    localStorage.setItem(kChoiceKey, code);
    return true;
  } catch (error) {
    return false;
  }
}

// "de-AT" -> "de"; the first the game speaks wins, and English named first is an answer.
function browserLanguage() {
  var asked = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  for (var i = 0; i < asked.length; ++i) {
    var code = String(asked[i] || '').toLowerCase().split(/[-_]/)[0];
    if (Object.prototype.hasOwnProperty.call(languageNames, code)) return code;
  }
  return 'en';
}

export var language = rememberedLanguage() || browserLanguage();

// ---- The language's files -------------------------------------------------------------

// A pack: a line of JSON naming its files and their sizes, [["wordgallows.mo", 23140],
// ...], then their bytes one after another. Gives [[name, bytes], ...], or null when it is
// not one: names are plain file names, and the sizes add up to what follows.
export function readPack(bytes) {
  var end = bytes.indexOf(10);
  if (end < 0) return null;
  var head;
  try {
    head = JSON.parse(new TextDecoder().decode(bytes.subarray(0, end)));
  } catch (error) {
    return null;
  }
  if (!Array.isArray(head)) return null;
  var files = [];
  var at = end + 1;
  for (var i = 0; i < head.length; ++i) {
    var name = head[i] && head[i][0], size = head[i] && head[i][1];
    if (typeof name !== 'string' || !/^[A-Za-z0-9_][A-Za-z0-9_.-]*$/.test(name) ||
        !Number.isInteger(size) || size < 0 || at + size > bytes.length) return null;
    files.push([name, bytes.subarray(at, at + size)]);
    at += size;
  }
  return at === bytes.length ? files : null;
}

// The texts of a compiled catalogue (GNU .mo): english -> translation, or null when the
// bytes are not a catalogue. Every offset is checked against the catalogue's size.
export function readCatalogue(bytes) {
  if (bytes.length < 28) return null;
  var view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  var little = view.getUint32(0, true) === 0x950412de;
  if (!little && view.getUint32(0, false) !== 0x950412de) return null;
  var count = view.getUint32(8, little);
  var originals = view.getUint32(12, little), translations = view.getUint32(16, little);
  if (originals + count * 8 > bytes.length || translations + count * 8 > bytes.length) return null;
  var decoder = new TextDecoder();
  var text = function (table, i) {
    var size = view.getUint32(table + i * 8, little), offset = view.getUint32(table + i * 8 + 4, little);
    if (offset + size > bytes.length) return null;
    return decoder.decode(bytes.subarray(offset, offset + size));
  };
  var found = new Map();
  for (var i = 0; i < count; ++i) {
    var english = text(originals, i), translated = text(translations, i);
    if (english === null || translated === null) return null;
    if (english && translated) found.set(english, translated);
  }
  return found;
}

// The pack of the page's language, fetched as soon as this module runs, so it comes while
// the program downloads: a promise of its files, or of null (English, or a pack that could
// not be had: the page is then English).
var packFetched = language === 'en' ? Promise.resolve(null) :
  fetch('lang/' + language + '.pack').then(function (response) {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then(function (buffer) {
    var files = readPack(new Uint8Array(buffer));
    if (!files) throw new Error('not a pack');
    return files;
  }).catch(function (error) {
    console.warn('The page stays in English: lang/' + language + '.pack could not be had.', error);
    return null;
  });

// Lays the language's files into `folder` of the program's file system (the shipped
// folder's folder of the language) and tells the program the language; calls `done` when
// it may start. The page's texts follow the catalogue.
export function layOutLanguage(FS, ENV, shipped, done) {
  packFetched.then(function (files) {
    var shown = 'en';
    if (files) {
      try {
        FS.mkdirTree(shipped + '/' + language);
        files.forEach(function (file) { FS.writeFile(shipped + '/' + language + '/' + file[0], file[1]); });
        var catalogue = files.filter(function (file) { return file[0] === kCatalogueName; })[0];
        texts = catalogue ? readCatalogue(catalogue[1]) : null;
        if (texts) {
          shown = language;
          catalogueBytes = catalogue[1];
        }
      } catch (error) {
        console.warn('The page stays in English: its files could not be laid out.', error);
      }
    }
    if (shown !== language) texts = null;
    shownLanguage = shown;
    ENV.LANGUAGE = shown;
    document.documentElement.lang = shown;
    showTexts();
    done(shown);
  });
}

// ---- The page's texts -----------------------------------------------------------------

// The texts of index.html's elements, by the element's id: [id, attribute or null for its
// text, text].
var kElementTexts = [
  ['screen', 'aria-label', trNoop('Word Gallows. Play with the mouse or the keyboard; what the game shows is read out.')],
  ['spoken', 'aria-label', trNoop('What the game says')],
  ['typing', 'aria-label', trNoop('Type here')],
  ['controls', 'aria-label', trNoop('Keys')],
  ['key-help', null, trNoop('F1 Help')],
  ['key-hint', null, trNoop('F2 Hint')],
  ['key-word', null, trNoop('F3 Word')],
  ['key-scores', null, trNoop('F4 Scores')],
  ['key-leave', null, trNoop('Esc Leave')],
  ['key-yes', null, trNoop('Y Yes')],
  ['key-no', null, trNoop('N No')],
  ['key-keyboard', null, trNoop('Keyboard')],
  ['letters', 'aria-label', trNoop('Letters')],
  ['language', 'aria-label', trNoop('Language')],
  ['lists-open', null, trNoop('Word lists')],
  ['lists-title', null, trNoop('Word lists')],
  ['lists-close', null, trNoop('Close')],
  ['lists-ask-no', null, trNoop('Cancel')],
  ['lists-report', 'aria-label', trNoop('Report of the word tool')],
  ['lists-name-label', null, trNoop('List')],
  ['lists-lang-label', null, trNoop('Language of the words')],
  ['lists-lang-file', null, trNoop('As the file says (English when it says none)')],
  ['lists-lang-de', null, trNoop('German')],
  ['lists-lang-nl', null, trNoop('Dutch')],
  ['lists-lang-en', null, trNoop('English')],
  ['lists-lang-fr', null, trNoop('French')],
  ['lists-lang-it', null, trNoop('Italian')],
  ['lists-lang-pl', null, trNoop('Polish')],
  ['lists-lang-pt', null, trNoop('Portuguese')],
  ['lists-lang-es', null, trNoop('Spanish')],
  ['lists-lang-sv', null, trNoop('Swedish')],
  ['lists-in', null, trNoop('Bring words in')],
  ['lists-file-label', null, trNoop('Text or KVTML file')],
  ['lists-import', null, trNoop('Import into the list')],
  ['lists-linked', null, trNoop('Put in the list of the link')],
  ['lists-out', null, trNoop('Take the list out')],
  ['lists-save-text', null, trNoop('Save as text')],
  ['lists-save-kvtml', null, trNoop('Save as KVTML')],
  ['lists-link', null, trNoop('Make a link')],
  ['lists-link-label-text', null, trNoop('Link to the list')]
];

var shownListeners = [];
// Calls `listener` now and whenever the page's texts change language.
export function onTexts(listener) {
  shownListeners.push(listener);
  listener();
}

function showTexts() {
  kElementTexts.forEach(function (entry) {
    var element = document.getElementById(entry[0]);
    if (!element) return;
    if (entry[1]) element.setAttribute(entry[1], tr(entry[2]));
    else element.textContent = tr(entry[2]);
  });
  shownListeners.forEach(function (listener) { listener(); });
}
showTexts();
