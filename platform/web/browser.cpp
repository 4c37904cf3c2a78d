#include "browser.h"

#include <emscripten.h>

// Each function below is one call into page.js (Module.page). Waiting and saving suspend
// the program with Asyncify: their names are listed in the link's ASYNCIFY_IMPORTS.

// fields: kind, x, y, button, modifier bits (page_bridge.h has the codes of both).
EM_JS(int, web_next_event, (int* fields, char* key, int keySize, char* code, int codeSize), {
  var e = Module.page.queue.shift();
  if (!e) return 0;
  HEAP32[(fields >> 2) + 0] = e.kind;
  HEAP32[(fields >> 2) + 1] = e.x | 0;
  HEAP32[(fields >> 2) + 2] = e.y | 0;
  HEAP32[(fields >> 2) + 3] = e.button | 0;
  HEAP32[(fields >> 2) + 4] = e.mods | 0;
  stringToUTF8(e.key || "", key, keySize);
  stringToUTF8(e.code || "", code, codeSize);
  return e.kind;
});

EM_JS(int, web_event_waiting, (), { return Module.page.queue.length > 0 ? 1 : 0; });

EM_JS(void, web_wait, (int ms, int forPlayer), {
  return Asyncify.handleSleep(function(wakeUp) { Module.page.wait(ms, forPlayer, wakeUp); });
});

EM_JS(int, web_save_storage, (),
      { return Asyncify.handleSleep(function(wakeUp) { Module.page.saveInTurn(wakeUp); }); });

EM_JS(void, web_start_saving_storage, (), { Module.page.saveAside(); });

EM_JS(int, web_time_of_day, (), {
  var d = new Date();
  return ((d.getHours() * 60 + d.getMinutes()) * 60 + d.getSeconds()) * 100 +
         Math.floor(d.getMilliseconds() / 10);
});

EM_JS(void, web_window_size, (int* size), {
  var r = Module.page.windowSize();
  HEAP32[(size >> 2) + 0] = r[0];
  HEAP32[(size >> 2) + 1] = r[1];
  HEAP32[(size >> 2) + 2] = r[2];
});

EM_JS(void, web_place_canvas, (int x, int y, int w, int h),
      { Module.page.placeCanvas(x, y, w, h); });

EM_JS(void, web_draw,
      (const std::uint8_t* rgba, int w, int h, int fresh, int text, int x, int y, int cw, int ch), {
        Module.page.draw(new Uint8ClampedArray(HEAPU8.buffer, rgba, w * h * 4), w, h, fresh, text,
                         x, y, cw, ch);
      });

EM_JS(void, web_want_typing, (int what), { Module.page.wantTyping(what); });

EM_JS(void, web_announce, (const char* text, int length),
      { Module.page.announce(UTF8ToString(text, length)); });

EM_JS(void, web_play_tones, (const double* tones, int count, double level),
      { Module.page.playTones(HEAPF64.subarray(tones >> 3, (tones >> 3) + count * 2), level); });

EM_JS(void, web_terminal_clear, (), { Module.page.terminalClear(); });

EM_JS(void, web_terminal_write, (const char* text, int length, int rgb),
      { Module.page.terminalWrite(UTF8ToString(text, length), rgb); });

EM_JS(void, web_ended, (int code), { Module.page.ended(code); });

namespace browser {

Event NextEvent() {
  int fields[5] = {};
  char key[64] = {};
  char code[64] = {};
  Event e;
  e.kind = static_cast<Event::Kind>(web_next_event(fields, key, sizeof key, code, sizeof code));
  e.x = fields[1];
  e.y = fields[2];
  e.button = fields[3];
  e.shift = (fields[4] & page_bridge::kShiftBit) != 0;
  e.ctrl = (fields[4] & page_bridge::kCtrlBit) != 0;
  e.alt = (fields[4] & page_bridge::kAltBit) != 0;
  e.altGraph = (fields[4] & page_bridge::kAltGraphBit) != 0;
  e.capsLock = (fields[4] & page_bridge::kCapsLockBit) != 0;
  e.key = key;
  e.code = code;
  return e;
}

bool EventWaiting() { return web_event_waiting() != 0; }
void Wait(int ms, bool forPlayer) { web_wait(ms, forPlayer ? 1 : 0); }
double NowMs() { return emscripten_get_now(); }
int TimeOfDayHundredths() { return web_time_of_day(); }

void WindowSize(int& width, int& height, bool& fill) {
  int size[3] = {};
  web_window_size(size);
  width = size[0];
  height = size[1];
  fill = size[2] != 0;
}

void PlaceCanvas(int x, int y, int width, int height) { web_place_canvas(x, y, width, height); }
void Draw(const std::uint8_t* rgba, int width, int height, bool fresh, bool text, int x, int y,
          int changedWidth, int changedHeight) {
  web_draw(rgba, width, height, fresh ? 1 : 0, text ? 1 : 0, x, y, changedWidth, changedHeight);
}

void WantTyping(page_bridge::Typing what) { web_want_typing(static_cast<int>(what)); }

void Announce(std::string_view text) { web_announce(text.data(), static_cast<int>(text.size())); }

void PlayTones(const std::vector<double>& hzAndSeconds, double level) {
  web_play_tones(hzAndSeconds.data(), static_cast<int>(hzAndSeconds.size() / 2), level);
}

// page.saveStorage resumes with a page_bridge::SaveResult.
Saved SaveStorage() {
  switch (static_cast<page_bridge::SaveResult>(web_save_storage())) {
    case page_bridge::SaveResult::kSaved: return Saved::kYes;
    case page_bridge::SaveResult::kQuotaFull: return Saved::kFull;
    default: return Saved::kRefused;
  }
}
void StartSavingStorage() { web_start_saving_storage(); }

void TerminalClear() { web_terminal_clear(); }

void TerminalWrite(std::string_view text, std::uint32_t rgb) {
  web_terminal_write(text.data(), static_cast<int>(text.size()), static_cast<int>(rgb & 0xFFFFFF));
}

void Ended(int code) { web_ended(code); }

}  // namespace browser
