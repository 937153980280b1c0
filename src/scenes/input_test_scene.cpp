// The development input test screen (config "scene:input_test"): every action live, the sticks,
// the triggers, the device mode, a menu for keys, pad, mouse and touch, and the on-screen touch
// controls, shown while fingers are used.
#include <string>

#include "app/input_test_view.h"
#include "engine/ui/image.h"
#include "platform_input/touch_button_adapter.h"
#include "platform_input/touch_dpad.h"
#include "platform_input/touch_dpad_adapter.h"
#include "platform_input/touch_pad_button_adapater.h"
#include "scenes/game_scenes.h"
#include "toolkit/menu.h"
#include "toolkit/show_based_on_input_type.h"
#include "toolkit/ui_builder.h"

namespace {

// Anchors and pivot all sit on the parent's top-left corner and y is negated, so callers count
// downwards from the top: TopLeft(40, 95, 420, 40) puts the rect's top-left corner 40 units in and
// 95 units down.
ui::RectSpec TopLeft(float x, float y, float w, float h) { return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {w, h}}; }

ui::TextStyle Style(float size, engine::Color color = ui::palette::Paper,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
  ui::TextStyle s;
  s.size = size;
  s.color = color;
  s.alignment = alignment;
  return s;
}

// One of the state lamps in an action's row. The image is returned so that the caller can store it
// in the row's handle, and it takes no pointer hits.
engine::UIImage& Square(engine::GameObject& parent, float x, float y) {
  engine::UIImage& image = ui::AddImage(parent, "State", TopLeft(x, y, 34, 34), {0.22f, 0.25f, 0.36f, 1});
  image.SetRaycastTarget(false);
  return image;
}

// A stick's square field with a dot at its deflection.
engine::UIImage& StickField(engine::GameObject& parent, const char* name, float x, float y, float size) {
  engine::GameObject& field = ui::AddImage(parent, name, TopLeft(x, y, size, size), ui::palette::Panel).gameObject();
  ui::AddImage(field, "Cross H", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {size, 2}), ui::palette::Muted)
      .SetRaycastTarget(false);
  ui::AddImage(field, "Cross V", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {2, size}), ui::palette::Muted)
      .SetRaycastTarget(false);
  // The dot is anchored to the field's centre with no offset, which is the stick at rest. In a
  // field of 180, an offset of 90 puts the dot's centre on the edge.
  engine::UIImage& dot =
      ui::AddImage(field, "Dot", ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {22, 22}), ui::palette::Accent);
  dot.SetRaycastTarget(false);
  return dot;
}

// The label takes the first 60 units; the track and the fill then share one rect, so a fill amount
// between 0 and 1 covers that share of the track. It starts at 0, an empty bar. With x = 1250 the
// bar runs from 1310 to 1610.
engine::UIImage& TriggerBar(engine::GameObject& parent, const char* label, float x, float y) {
  ui::AddText(parent, label, TopLeft(x, y, 60, 40), label, Style(30));
  ui::AddImage(parent, "Track", TopLeft(x + 60, y + 6, 300, 28), ui::palette::Panel).SetRaycastTarget(false);
  engine::UIImage& bar = ui::AddImage(parent, "Fill", TopLeft(x + 60, y + 6, 300, 28), {0.40f, 0.65f, 0.95f, 1});
  bar.SetType(engine::UIImage::Type::Filled);
  bar.SetFillAmount(0);
  bar.SetRaycastTarget(false);
  return bar;
}

void BuildTouchControls(engine::GameObject& canvas) {
  engine::GameObject& root = ui::CreateRect(canvas, "Touch Controls", ui::RectSpec::Fill());
  // The component sits on the canvas and not on the root it is given, so that hiding the root does
  // not also switch off the component that has to show it again.
  auto& show = canvas.AddComponent<Zarn::ShowBasedOnInputType>();
  show.mobileObjectRoot = &root;

  // Anchored to the bottom-right corner of the canvas: centred 170 units left of it, the 260-wide
  // pad covers 40 to 300 units from the right edge.
  engine::GameObject& padObject =
      ui::AddImage(root, "DPad", {{1, 0}, {1, 0}, {0.5f, 0.5f}, {-170, 200}, {260, 260}}, {0.16f, 0.18f, 0.27f, 0.8f})
          .gameObject();
  padObject.AddComponent<TouchDPad>();
  auto& adapter = padObject.AddComponent<TouchDPadAdapter>();
  struct Arrow {
    const char* name;
    engine::Vec2 at;
    engine::Handle<engine::Graphic>* slot;
  };
  // Each entry points at one of the adapter's own handles, so a single loop can fill four
  // differently named fields. With arrows of 70 placed 85 from the centre, the outer edge lies at
  // 120, inside the pad's half width of 130.
  const Arrow arrows[] = {{"Up", {0, 85}, &adapter.imageUp},
                          {"Down", {0, -85}, &adapter.imageDown},
                          {"Left", {-85, 0}, &adapter.imageLeft},
                          {"Right", {85, 0}, &adapter.imageRight}};
  for (const Arrow& a : arrows) {
    engine::UIImage& arrow =
        ui::AddImage(padObject, a.name, ui::RectSpec::At({0.5f, 0.5f}, a.at, {70, 70}), engine::Color::White());
    // A finger on an arrow must reach the pad beneath, which carries the touch components.
    arrow.SetRaycastTarget(false);
    *a.slot = &arrow;
  }

  struct Button {
    const char* label;
    InputAction action;
    float x;
    bool hold;
  };
  // The order matters: x is given here, counted from the right edge, but the row follows from the
  // position in the table. The first two entries share the upper row, the last two the lower one.
  const Button buttons[] = {{"OK", InputAction::UI_OK, -560, false},
                            {"Back", InputAction::UI_CANCEL, -420, false},
                            {"Fill", InputAction::GRID_FILL, -560, true},
                            {"Cross", InputAction::GRID_CROSS, -420, true}};
  float y = 300;
  for (int i = 0; i < 4; ++i) {
    const Button& b = buttons[i];
    // The third entry starts the lower row: y drops from 300 to 160, which leaves 30 units between
    // buttons 110 high.
    if (i == 2) y = 160;
    engine::GameObject& o =
        ui::AddImage(root, b.label, {{1, 0}, {1, 0}, {0.5f, 0.5f}, {b.x, y}, {120, 110}}, ui::palette::ButtonFace)
            .gameObject();
    ui::AddText(o, "Label", ui::RectSpec::Fill(), b.label,
                Style(34, ui::palette::Paper, engine::TextAnchor::MiddleCenter));
    // The two grid actions get the pad button adapter and the two UI actions the plain button
    // adapter. Either one needs its action set here, since the label is just text.
    if (b.hold) {
      o.AddComponent<TouchPadButtonAdapater>().inputAction = b.action;
    } else {
      o.AddComponent<TouchButtonAdapter>().inputAction = b.action;
    }
  }
}

}  // namespace

void BuildInputTestScene(engine::Scene& scene) {
  engine::GameObject& canvas = ui::CreateCanvas(scene, "Input Test Canvas", 50);
  ui::AddImage(canvas, "Background", ui::RectSpec::Fill(), ui::palette::Ink).SetRaycastTarget(false);
  auto& view = canvas.CreateChild("View").AddComponent<InputTestView>();
  // The view's object comes from CreateChild and not from ui::CreateRect, so its transform has to
  // be marked as a rect by hand.
  view.gameObject().transform().SetIsRect(true);

  ui::AddText(canvas, "Heading", TopLeft(40, 20, 1200, 60), "Input test", Style(48));
  ui::AddText(canvas, "Legend", TopLeft(840, 30, 420, 40), "held   start   repeat", Style(26, ui::palette::Muted));
  // The index is at once the action's value and its row in view.rows, so the actions must be
  // numbered from 0 without gaps and the view needs at least kInputActionCount rows. Rows lie 54
  // apart: action 0 at 95, action 3 at 257.
  for (int i = 0; i < kInputActionCount; ++i) {
    auto action = static_cast<InputAction>(i);
    const float y = 95 + 54.0f * static_cast<float>(i);
    ui::AddText(canvas, "Action", TopLeft(40, y, 420, 40), InputActionName(action), Style(30));
    ui::AddText(canvas, "Binding", TopLeft(480, y, 360, 40), InputTestView::BindingText(action),
                Style(26, ui::palette::Muted));
    InputTestView::ActionRow& row = view.rows[i];
    row.held = &Square(canvas, 860, y + 3);
    row.started = &Square(canvas, 950, y + 3);
    row.repeated = &Square(canvas, 1050, y + 3);
    row.repeats = &ui::AddText(canvas, "Repeats", TopLeft(1100, y, 120, 40), "0", Style(26, ui::palette::Muted));
  }

  // Left edge of the second column. Its texts are 660 wide and end at 1910 of 1920, while the
  // table of actions ends at 1220.
  const float right = 1250;
  view.modeText = &ui::AddText(canvas, "Mode", TopLeft(right, 30, 660, 44), "", Style(32));
  view.padsText = &ui::AddText(canvas, "Pads", TopLeft(right, 80, 660, 40), "", Style(26, ui::palette::Muted));
  view.moveDot = &StickField(canvas, "Move Stick", right, 140, 180);
  view.lookDot = &StickField(canvas, "Look Stick", right + 230, 140, 180);
  view.moveText = &ui::AddText(canvas, "Move", TopLeft(right, 330, 660, 40), "", Style(26));
  view.lookText = &ui::AddText(canvas, "Look", TopLeft(right, 370, 660, 40), "", Style(26));
  view.leftTrigger = &TriggerBar(canvas, "LT", right, 420);
  view.rightTrigger = &TriggerBar(canvas, "RT", right, 470);
  view.pointerText = &ui::AddText(canvas, "Pointer", TopLeft(right, 520, 660, 40), "", Style(26, ui::palette::Muted));

  // A menu with a disabled entry: arrows or d-pad move (skipping it), Return or A presses, the
  // mouse hovers and clicks, a finger taps.
  engine::GameObject& menuObject = ui::CreateRect(canvas, "Menu", TopLeft(right, 580, 300, 380));
  auto& menu = menuObject.AddComponent<Zarn::Menu>();
  const char* labels[] = {"First", "Second", "Disabled", "Fourth"};
  for (int i = 0; i < 4; ++i) {
    // The button ids are just the position plus one, 1 to 4. Entries lie 90 apart and are 76 high,
    // so the last one ends at 346 of the menu's 380.
    auto& button = ui::AddMenuButton(menuObject, labels[i], TopLeft(0, 90.0f * static_cast<float>(i), 300, 76),
                                     labels[i], static_cast<Zarn::ButtonID>(i + 1));
    if (i == 2) button.SetInteractable(false);
  }
  // Done once the buttons exist, since the index refers to them.
  menu.Select(0);
  view.menuText = &ui::AddText(canvas, "Menu Presses", TopLeft(right, 960, 660, 40), "", Style(26));

  BuildTouchControls(canvas);
}
