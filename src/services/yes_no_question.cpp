#include "services/yes_no_question.h"

#include <cstdint>

#include "kit/kit.h"
#include "pc_keys.h"
#include "services/answer_keys.h"
#include "translation/translation.h"

namespace {

enum class Read { kNone, kYes, kNo, kNoByClick };

Read Answer(const YesNoRules& rules, int x, int y, int buttons, std::uint8_t key) {
  const bool click = buttons == kit::kLeftButton;
  const bool yesClick = click && rules.yesArea.Contains(x, y);
  const bool noClick = click && rules.noArea.Contains(x, y);
  const bool yesKey =
      IsYesKey(key, rules.capitalsAnswer) || (rules.escMeansYes && key == pc_keys::kEsc.character);
  const bool noKey = IsNoKey(key, rules.capitalsAnswer);
  if (yesClick) return Read::kYes;
  if (rules.keyBeforeClick && yesKey) return Read::kYes;
  if (noClick) return Read::kNoByClick;
  if (yesKey) return Read::kYes;
  if (noKey) return Read::kNo;
  return Read::kNone;
}

void Confine(const PointerLimits& limits) {
  kit::MouseLimits(limits.minX, limits.maxX, limits.minY, limits.maxY);
}

}  // namespace

YesNoAnswer AskYesNo(const YesNoRules& rules) {
  if (!rules.slideEachPass) {
    Confine(rules.slide);
    kit::MouseMove(rules.slide.minX, rules.slide.minY);
  }
  bool drawn = false;
  for (;;) {
    if (rules.ticksBeforePass > 0) kit::WaitTicks(rules.ticksBeforePass);
    if (!drawn) {
      if (rules.draw != nullptr) rules.draw();
      if (rules.spoken != nullptr) {
        kit::Announce(
            FormatText(Tr(rules.spoken), {std::string(1, static_cast<char>(YesKey() - 32)),
                                          std::string(1, static_cast<char>(NoKey() - 32))}),
            kit::Spoken::kNews);
      }
      // A host with an on-screen keyboard offers it for the answer.
      kit::WantTyping(kit::Typing::kAnswer);
      drawn = true;
    }
    if (rules.slideEachPass) Confine(rules.slide);
    int x = 0, y = 0, buttons = 0;
    std::uint8_t key = 0, aux = 0;
    kit::MousePosition(x, y, buttons);
    kit::MouseVisible(1);
    kit::PollKey(key, aux);

    switch (Answer(rules, x, y, buttons, key)) {
      case Read::kNone: break;
      case Read::kYes:
        kit::WantTyping(kit::Typing::kNone);
        if (rules.onYes == nullptr || rules.onYes()) return YesNoAnswer::kYes;
        kit::WantTyping(kit::Typing::kAnswer);
        break;
      case Read::kNo:
        kit::WantTyping(kit::Typing::kNone);
        if (rules.onNo != nullptr) rules.onNo();
        if (rules.ticksAfterNo > 0) kit::WaitTicks(rules.ticksAfterNo);
        return YesNoAnswer::kNo;
      case Read::kNoByClick:
        kit::WantTyping(kit::Typing::kNone);
        if (rules.onNo != nullptr) rules.onNo();
        if (rules.ticksAfterNoByClick > 0) kit::WaitTicks(rules.ticksAfterNoByClick);
        return YesNoAnswer::kNoByClick;
    }
  }
}
