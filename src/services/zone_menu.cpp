#include "services/zone_menu.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "kit/kit.h"
#include "services/help_pages.h"
#include "services/pages.h"
#include "services/program_state.h"
#include "services/sound_effects.h"
#include "translation/translation.h"

void ZoneMenu::Run(bool openedByClick) {
  input = MenuInput{};
  framed_ = -1;
  spoken_ = -1;
  changed_ = false;
  leave_ = false;
  buttonCarried_ = openedByClick;

  while (!leave_) {
    if (rules_.ticksBeforePass > 0) kit::WaitTicks(rules_.ticksBeforePass);
    if (const PointerLimits* limits = rules_.confineEachPass) {
      kit::MouseLimits(limits->minX, limits->maxX, limits->minY, limits->maxY);
    }
    ReadInput();
    TakeKeyboardPlay();

    int index = 0;
    while (index < static_cast<int>(zones_.size()) && !Matches(zones_[index])) ++index;
    SpeakZone(index);
    if (index == static_cast<int>(zones_.size())) {
      if (changed_) RestoreClean();
    } else {
      // The first matching zone takes the pass; a later zone's key is lost.
      const MenuZone& zone = zones_[index];
      Frame(index);
      changed_ = true;
      if (input.buttons == kit::kLeftButton || KeyCame(zone.key)) {
        zone.act(zone.value);
        if (!zone.repeatsWhileHeld) IgnoreHeldButton();
      }
    }

    if (KeyCame(rules_.leaveKey)) leave_ = true;
  }
}

void ZoneMenu::NewPicture() {
  framed_ = -1;
  IgnoreHeldButton();
}

void ZoneMenu::IgnoreHeldButton() {
  if (rules_.ignoreCarriedButton) buttonCarried_ = true;
}

void ZoneMenu::TurnHelp(std::string_view firstPage, std::string_view secondPage) {
  // The menu's frame flag is left alone: the screen decides what it shows afterwards.
  ShowHelpPicture(firstPage);
  IgnoreHeldButton();
  if (!rules_.helpSeesPassKey) input.key = input.aux = 0;
  TurnHelpPages(
      firstPage, secondPage, input.key, input.aux,
      [this] {
        ReadPointer();
        return input.buttons;
      },
      [this] { IgnoreHeldButton(); });
  input.key = 0;
}

void ZoneMenu::ShowHelpPages(std::string_view firstPage, std::string_view secondPage) {
  ClickSound();
  kit::MouseVisible(0);  // stays hidden while help is shown
  kit::ErasePage();
  kit::SetPalette(0, 256, DefaultPalette.data());
  TurnHelp(firstPage, secondPage);
  ClickSound();
  kit::WaitTicks(1);
  kit::SetPalette(0, 256, MenuPalette.data());
  kit::MoveTo(0, 0);
  kit::SetHiddenPage(rules_.cleanPage);
  kit::FadeIn(0);
  kit::MouseVisible(1);
}

void ZoneMenu::ReadInput() {
  switch (rules_.order) {
    case ReadOrder::kKeyThenPointer:
      kit::PollKey(input.key, input.aux);
      ReadPointer();
      break;
    case ReadOrder::kPointerThenKey:
      ReadPointer();
      kit::PollKey(input.key, input.aux);
      break;
  }
}

// The kit draws a picture in no time, so without this one ordinary click would also act on
// whatever lies under the pointer on the next picture.
void ZoneMenu::ReadPointer() {
  kit::MousePosition(input.x, input.y, input.buttons);
  if (!buttonCarried_) return;
  if (input.buttons == 0) {
    buttonCarried_ = false;
  } else {
    input.buttons = 0;
  }
}

namespace {

enum class KeyboardStep { kNone, kNext, kPrevious, kFirst, kLast, kClick };

KeyboardStep StepFor(std::uint8_t key, std::uint8_t aux) {
  using namespace pc_keys;
  if (Read(kEnter, key, aux) || Read(kSpace, key, aux)) return KeyboardStep::kClick;
  if (Read(kTab, key, aux) || Read(kRight, key, aux) || Read(kDown, key, aux)) {
    return KeyboardStep::kNext;
  }
  if (Read(kShiftTab, key, aux) || Read(kLeft, key, aux) || Read(kUp, key, aux)) {
    return KeyboardStep::kPrevious;
  }
  if (Read(kHome, key, aux) || Read(kPageUp, key, aux)) return KeyboardStep::kFirst;
  if (Read(kEnd, key, aux) || Read(kPageDown, key, aux)) return KeyboardStep::kLast;
  return KeyboardStep::kNone;
}

}  // namespace

bool ZoneMenu::KeyMeansSomething() const {
  if (KeyCame(rules_.leaveKey)) return true;
  return std::any_of(zones_.begin(), zones_.end(),
                     [this](const MenuZone& zone) { return KeyCame(zone.key); });
}

int ZoneMenu::ZoneUnderPointer() const {
  for (int i = 0; i < static_cast<int>(zones_.size()); ++i) {
    if (zones_[i].area.Contains(input.x, input.y)) return i;
  }
  return -1;
}

void ZoneMenu::TakeKeyboardPlay() {
  if (input.key == 0 && input.aux == 0) return;
  if (zones_.empty() || KeyMeansSomething()) return;
  const KeyboardStep step = StepFor(input.key, input.aux);
  if (step == KeyboardStep::kNone) return;
  input.key = input.aux = 0;
  if (step == KeyboardStep::kClick) {
    input.buttons = kit::kLeftButton;
    return;
  }

  // Reading order: by the top edge, then by the left edge.
  std::vector<int> order(zones_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
    const HotZone& za = zones_[a].area;
    const HotZone& zb = zones_[b].area;
    return za.y1 != zb.y1 ? za.y1 < zb.y1 : za.x1 < zb.x1;
  });
  const int count = static_cast<int>(order.size());
  const int current = ZoneUnderPointer();
  const int at =
      current < 0
          ? -1
          : static_cast<int>(std::find(order.begin(), order.end(), current) - order.begin());
  int next = 0;
  switch (step) {
    case KeyboardStep::kNext: next = at < 0 ? 0 : (at + 1) % count; break;
    case KeyboardStep::kPrevious: next = at < 0 ? count - 1 : (at + count - 1) % count; break;
    case KeyboardStep::kFirst: next = 0; break;
    case KeyboardStep::kLast: next = count - 1; break;
    case KeyboardStep::kNone:
    case KeyboardStep::kClick: return;
  }
  MoveToZone(order[static_cast<std::size_t>(next)]);
}

void ZoneMenu::MoveToZone(int index) {
  // As if the pointer crossed a gap on its way: the old frame goes, the new zone gets one.
  if (changed_) RestoreClean();
  const HotZone& area = zones_[index].area;
  kit::MouseMove((area.x1 + area.x2) / 2, (area.y1 + area.y2) / 2);
  const int buttons = input.buttons;
  kit::MousePosition(input.x, input.y, input.buttons);
  input.buttons = buttons;
}

bool ZoneMenu::Matches(const MenuZone& zone) const {
  return zone.area.Contains(input.x, input.y) || KeyCame(zone.key);
}

void ZoneMenu::Frame(int index) {
  const bool draw = rules_.frame == FrameRule::kWhileNoneShown ? framed_ < 0 : framed_ != index;
  if (!draw) return;
  const HotZone& area = zones_[index].area;
  DrawHighlight(area.x1, area.x2, area.y1, area.y2);
  framed_ = index;
}

// A player who cannot see the frame hears the zone the pointer (or a key) came to, once
// each time it changes; index == the zone count: none.
void ZoneMenu::SpeakZone(int index) {
  if (index == spoken_) return;
  spoken_ = index;
  if (index < static_cast<int>(zones_.size()) && !zones_[index].spoken.empty()) {
    kit::Announce(Tr(zones_[index].spoken), kit::Spoken::kFocus);
  }
}

void ZoneMenu::RestoreClean() {
  kit::MouseVisible(0);
  kit::CopyPage(rules_.cleanPage, page::kShown);
  if (rules_.redrawClean != nullptr) rules_.redrawClean();
  kit::MouseVisible(1);
  changed_ = false;
  framed_ = -1;
}
