#include "board/BubbleResHandler.h"

#include <typeinfo>

#include "board/BlueBubble.h"
#include "board/GreenBubble.h"
#include "board/PurpleBubble.h"
#include "board/RedBubble.h"
#include "board/YellowBubble.h"

namespace Game {

int BubbleResHandler::ResourceOf(const Bubble* b) {
  if (!b) return 0;
  // Only these five classes earn resources: dragons and random bubbles of a colour do not.
  const auto& t = typeid(*b);
  if (t == typeid(BlueBubble)) return 100005;
  if (t == typeid(PurpleBubble)) return 100004;
  if (t == typeid(RedBubble)) return 100008;
  if (t == typeid(GreenBubble)) return 100007;
  if (t == typeid(YellowBubble)) return 100000;
  return 0;
}

void BubbleResHandler::Handle(const Bubble* bubble, int score) {
  int resId = ResourceOf(bubble);
  if (resId == 0 || !s_sink) return;
  int level = s_sink->level();
  int bonus = s_sink->GetResAddCount(resId);  // taken before anything is added
  int amount = static_cast<int>(static_cast<float>(score) / 10.0f * static_cast<float>((level - 1) / 10 + 1));
  s_sink->AddGameRes(resId, amount);
  s_sink->AddGameResPlus(resId, bonus);
  s_sink->PostGameResChange();
}

}  // namespace Game
