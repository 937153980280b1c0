/*
 * Shows one heart slot's content by enabling at most one of two overlay images.
 */
#include "level/life_item.h"

namespace Zarn {

void LifeItem::Set(Content content) {
  _content = content;
  if (engine::UIImage* full = fullHeart.get()) full->SetEnabled(content == Content::HeartFull);
  if (engine::UIImage* half = halfHeart.get()) half->SetEnabled(content == Content::HeartHalf);
}

}  // namespace Zarn
