#pragma once
// One heart slot of the life bar: the empty slot is always drawn, a full or a half heart over it.
#include "engine/component.h"
#include "engine/object.h"
#include "engine/ui/image.h"

namespace Zarn {

class LifeItem : public engine::Component {
 public:
  enum class Content { None = 0, HeartHalf = 1, HeartFull = 2 };

  engine::Handle<engine::UIImage> fullHeart;
  engine::Handle<engine::UIImage> halfHeart;
  engine::Handle<engine::UIImage> noHeart;

  void Set(Content content);
  Content content() const { return _content; }

 private:
  Content _content = Content::None;
};

}  // namespace Zarn
