/*
 * Turns pointer and text input into widget state and shows that state on child elements found by
 * path. The value setters of the toggle, slider, input field and dropdown share one pattern: store
 * the value, redraw, then tell listeners, and only when the stored value really changed. The
 * WithoutNotify forms stop before the listeners, which suits start values from a template. Child
 * paths are looked up again at each redraw, and a child that is not found is passed over.
 */
#include "platform/ui/Widgets.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <SDL.h>

#include "platform/nrbf/Utf8.h"
#include "platform/ui/Element.h"

namespace tt {

// ---- Button

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  pressedDown = true;
  // The scale is taken at each press instead of assuming 1, so a scaled button returns to its own
  // size: 2 with a pressScale of 0.9 shrinks to 1.8 and goes back to 2.
  restScale = element()->localScale;
  element()->localScale = restScale * pressScale;
}

void Button::OnPointerUp(const PointerEvent&) {
  // Tests the press, not interactable, so a button disabled while held still gets its scale back.
  if (!pressedDown) return;
  pressedDown = false;
  element()->localScale = restScale;
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::Click() {
  // Guards calls from code as well as from the pointer. A hidden ancestor is enough to block the
  // click.
  if (!interactable || !enabled || !element()->activeInHierarchy()) return;
  onClick.Invoke();
}

// ---- Toggle

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  SetIsOn(!on);
}

void Toggle::SetIsOn(bool value) {
  // Stopping on an equal value lets a listener set the same state again without a loop.
  if (value == on) return;
  on = value;
  Refresh();
  onValueChanged.Invoke(on);
}

// Redraws even when the value is unchanged, so the first call brings the graphics into line with
// the state.
void Toggle::SetIsOnWithoutNotify(bool value) {
  on = value;
  Refresh();
}

void Toggle::Refresh() {
  if (!onGraphic.empty())
    if (Element* g = element()->Find(onGraphic)) g->SetActive(on);
  if (!offGraphic.empty())
    if (Element* g = element()->Find(offGraphic)) g->SetActive(!on);
}

// ---- Slider

void Slider::SetValueWithoutNotify(float v) {
  // std::clamp needs its bounds in order, and sorting them allows a reversed slider: with min 10
  // and max 0 the value 10 sits at the left end.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  current = v;
  Refresh();
}

void Slider::SetValue(float v) {
  float before = current;
  SetValueWithoutNotify(v);
  // Compares after clamping and rounding, so dragging beyond an end, or from 3 to 3.2 with whole
  // numbers, tells nobody.
  if (current != before) onValueChanged.Invoke(current);
}

void Slider::Refresh() {
  float span = maxValue - minValue;
  // The filled share: 15 between 10 and 20 gives 0.5. An empty range would divide by zero and
  // counts as 0.
  float k = span != 0 ? (current - minValue) / span : 0;
  Element* e = element();
  if (Element* fill = e->Find(fillPath)) {
    // A filled image shows the share by its fill amount and keeps its size; other fills are
    // stretched by moving their right anchor.
    if (auto* img = fill->Get<Image>(); img && img->type == Image::Type::Filled) {
      img->fillAmount = k;
    } else {
      fill->rect.anchorMin = {0, 0};
      fill->rect.anchorMax = {k, 1};
    }
  }
  if (Element* handle = e->Find(handlePath)) {
    handle->rect.anchorMin = {k, 0.5f};
    handle->rect.anchorMax = {k, 0.5f};
  }
}

void Slider::SetFromPointer(Vec2 canvas) {
  // Going back through the world matrix accounts for scale and rotation of the slider and its
  // parents. With a left edge at -100 and width 200, a local x of 50 gives 0.75, or 7.5 on a range
  // of 0 to 10.
  Vec2 local = element()->WorldMatrix().Inverse().Apply(canvas);
  Vec2 mn = element()->RectMin(), sz = element()->size();
  float k = sz.x > 0 ? std::clamp((local.x - mn.x) / sz.x, 0.0f, 1.0f) : 0;
  SetValue(minValue + k * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& ev) {
  if (interactable) SetFromPointer(ev.position);
}

void Slider::OnDrag(const PointerEvent& ev) {
  if (interactable) SetFromPointer(ev.position);
}

// ---- InputField

namespace {

// Characters that never enter a field: the controls (C0, DEL, C1), and the bidirectional
// embeddings, overrides and isolates, which make a name or an address show in another
// order than the one it holds. The marks U+200E and U+200F only lean the neutral
// characters beside them one way and stay: right-to-left typing needs them.
bool Refused(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The characters of `text` a field keeps, up to the first whole one that does not fit in
// `limit` bytes; invalid UTF-8 is dropped.
std::string FieldText(std::string_view text, size_t limit) {
  std::string out;
  out.reserve(std::min(text.size(), limit));
  for (size_t at = 0; at < text.size();) {
    const nrbf::Utf8Step step = nrbf::DecodeUtf8(text, at);
    // Invalid and refused characters use up none of the limit. The loop still moves on by
    // step.length for them, so it relies on that being at least 1.
    if (step.valid && !Refused(step.codePoint)) {
      // Stops instead of skipping, so no later, shorter character slips in after a gap: with a
      // limit of 4, "abcéd" gives "abc".
      if (out.size() + step.length > limit) break;
      out.append(text, at, step.length);
    }
    at += step.length;
  }
  return out;
}

}  // namespace

void InputField::SetText(std::string_view value) {
  // The limit counts bytes, not characters. Zero or less means the hard limit alone, which also
  // caps larger values.
  const size_t limit = characterLimit > 0 ? std::min<size_t>(characterLimit, kHardLimit) : kHardLimit;
  std::string t = FieldText(value, limit);
  if (t == content) return;
  content = std::move(t);
  Refresh();
  onValueChanged.Invoke(content);
}

void InputField::InsertText(const std::string& utf8) {
  if (!interactable) return;
  // Typing goes at the end. In a full field the filtered text equals the old one, so SetText
  // neither redraws nor notifies.
  SetText(content + utf8);
}

void InputField::Backspace() {
  if (content.empty()) return;
  // The text is whole characters of valid UTF-8 (SetText keeps it so): the last one starts
  // at the last byte that does not continue a sequence.
  std::string t = content;
  // For "aé", bytes 61 C3 A9, the cut steps back over A9 to C3 and leaves "a".
  size_t cut = t.size() - 1;
  while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
  t.resize(cut);
  SetText(t);
}

void InputField::SetFocused(bool focus) {
  if (focus == hasFocus) return;
  hasFocus = focus;
  ElementHost* s = element()->sceneHost();
  if (focus) {
    if (s) {
      // The old field must let go first: its SDL_StopTextInput would otherwise come after this
      // field's start and leave typing off.
      if (s->focusedInput && s->focusedInput != this) s->focusedInput->SetFocused(false);
      s->focusedInput = this;
    }
    SDL_StartTextInput();
  } else {
    if (s && s->focusedInput == this) s->focusedInput = nullptr;
    SDL_StopTextInput();
    onEndEdit.Invoke(content);
  }
  Refresh();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (interactable) SetFocused(true);
}

void InputField::Refresh() {
  Element* e = element();
  if (Element* t = e->Find(textPath))
    if (auto* txt = t->Get<Text>()) {
      // A long address scrolls at a readable size instead of shrinking to a blur: shrunk
      // to three quarters at most, then cut at the field's edge, the caret's end in view
      // while typing and the start otherwise.
      if (txt->minFontSize <= 0) txt->minFontSize = txt->fontSize * 0.75f;
      txt->clipOverflow = true;
      txt->keepEnd = hasFocus;
      // The caret bar exists only in the shown text; content and the listeners do not get it.
      txt->SetText(hasFocus ? content + "|" : content);
    }
  if (Element* p = e->Find(placeholderPath)) p->SetActive(content.empty() && !hasFocus);
}

// ---- Dropdown

void Dropdown::ClearOptions() {
  // Closes the list first, since its rows carry indices into the options about to go.
  Hide();
  items.clear();
  selected = 0;
  RefreshCaption();
}

void Dropdown::AddOptions(const std::vector<Option>& options) {
  items.insert(items.end(), options.begin(), options.end());
  RefreshCaption();
}

void Dropdown::SetValueWithoutNotify(int index) {
  // Keeps the index valid for RefreshCaption, which uses it unchecked: with three options, 7
  // becomes 2.
  selected = items.empty() ? 0 : std::clamp(index, 0, static_cast<int>(items.size()) - 1);
  RefreshCaption();
}

void Dropdown::SetValue(int index) {
  int before = selected;
  SetValueWithoutNotify(index);
  if (selected != before) onValueChanged.Invoke(selected);
}

void Dropdown::RefreshCaption() {
  Element* e = element();
  if (!e) return;
  const Option* o = items.empty() ? nullptr : &items[selected];
  if (Element* t = e->Find(captionTextPath))
    if (auto* txt = t->Get<Text>()) txt->SetText(o ? o->text : "");
  if (Element* i = e->Find(captionImagePath)) {
    if (auto* img = i->Get<Image>()) img->SetSprite(o ? o->image : "");
    i->SetActive(o && !o->image.empty());
  }
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!interactable) return;
  if (list)
    Hide();
  else
    Show();
}

void Dropdown::Show() {
  if (list || items.empty()) return;
  Element* e = element();
  // The option list opens below the dropdown, drawn above its siblings.
  list = e->CreateChild("DropdownList");
  // Anchored along the bottom edge with its pivot at the top, the list hangs down at the
  // dropdown's width. Rows of 40 with five options make it 200 high, and row 2 sits at -80.
  list->rect.anchorMin = {0, 0};
  list->rect.anchorMax = {1, 0};
  list->rect.pivot = {0.5f, 1};
  list->rect.sizeDelta = {0, rowHeight * items.size()};
  auto* bg = list->AddComponent<Image>();
  bg->SetSprite("Image/UI/panel_inner");
  bg->type = Image::Type::Sliced;
  bg->border = {24, 24, 24, 24};
  for (size_t i = 0; i < items.size(); ++i) {
    Element* row = list->CreateChild("Item" + std::to_string(i));
    row->rect.anchorMin = {0, 1};
    row->rect.anchorMax = {1, 1};
    row->rect.pivot = {0.5f, 1};
    row->rect.anchoredPosition = {0, -rowHeight * i};
    row->rect.sizeDelta = {0, rowHeight};
    auto* rowImg = row->AddComponent<Image>();
    rowImg->color = i == static_cast<size_t>(selected) ? Color{1, 0.93f, 0.7f, 1} : Color{1, 1, 1, 0.01f};
    auto* btn = row->AddComponent<Button>();
    int index = static_cast<int>(i);
    // The click comes from inside the list that Hide destroys. Signal runs a copy of its
    // listeners, so this function stays alive until it ends.
    btn->onClick.AddListener([this, index] {
      SetValue(index);
      Hide();
    });
    float x = 20;
    if (!items[i].image.empty()) {
      Element* icon = row->CreateChild("Icon");
      icon->rect.anchorMin = icon->rect.anchorMax = {0, 0.5f};
      icon->rect.pivot = {0, 0.5f};
      icon->rect.anchoredPosition = {x, 0};
      icon->rect.sizeDelta = {rowHeight * 0.9f, rowHeight * 0.6f};
      auto* img = icon->AddComponent<Image>();
      img->SetSprite(items[i].image);
      img->preserveAspect = true;
      img->raycastTarget = false;
      x += rowHeight;
    }
    Element* label = row->CreateChild("Label");
    label->rect.anchorMin = {0, 0};
    label->rect.anchorMax = {1, 1};
    // With a row height of 40 and an icon, x is 60: the label is 80 narrower than the row and
    // moved 30 right. Without an icon those are 40 and 10.
    label->rect.sizeDelta = {-x - 20, 0};
    label->rect.anchoredPosition = {(x - 20) / 2 + 10, 0};
    auto* txt = label->AddComponent<Text>();
    txt->SetText(items[i].text);
    txt->fontSize = rowHeight * 0.4f;
    txt->color = {0.35f, 0.2f, 0.1f, 1};
    txt->alignment = TextAlign::MiddleLeft;
  }
}

void Dropdown::Hide() {
  if (!list) return;
  list->Destroy();
  // The pointer doubles as the open flag, so it must be cleared for the next click to open a new
  // list.
  list = nullptr;
}

// ---- ScrollRect

Element* ScrollRect::content() const { return element()->Find(contentPath); }

void ScrollRect::OnDrag(const PointerEvent& ev) {
  Element* c = content();
  if (!c) return;
  Vec2 p = c->rect.anchoredPosition;
  if (vertical) p.y += ev.delta.y;
  if (horizontal) p.x += ev.delta.x;
  c->rect.anchoredPosition = p;
  Clamp();
}

void ScrollRect::Clamp() {
  Element* c = content();
  if (!c) return;
  // Content 900 high in a view of 300 may move from 0 to 600; sideways the range is mirrored, -600
  // to 0 for the same sizes. Content smaller than the view is held at 0.
  Vec2 view = element()->size(), cs = c->size();
  // Content hangs from the top: 0 shows its top; it may move up by what overflows.
  if (vertical)
    c->rect.anchoredPosition.y = std::clamp(c->rect.anchoredPosition.y, 0.0f, std::max(0.0f, cs.y - view.y));
  if (horizontal)
    c->rect.anchoredPosition.x = std::clamp(c->rect.anchoredPosition.x, -std::max(0.0f, cs.x - view.x), 0.0f);
}

void ScrollRect::ScrollToTop() {
  if (Element* c = content()) c->rect.anchoredPosition = {0, 0};
}

// ---- SpriteAnimation

void SpriteAnimation::Update(float dt) {
  // Returning before the clock advances means a paused animation resumes at the same frame.
  if (!playing || frames.empty() || framesPerSecond <= 0) return;
  clock += dt;
  int n = static_cast<int>(frames.size());
  // At 10 frames a second, 1.25 seconds is frame 12; with five frames that shows frame 2 when
  // looping, otherwise the last one, 4.
  int frame = static_cast<int>(clock * framesPerSecond);
  if (loop)
    frame %= n;
  else
    frame = std::min(frame, n - 1);
  if (frame == shown) return;
  shown = frame;
  if (auto* img = element()->Get<Image>()) img->SetSprite(frames[frame]);
}

}  // namespace tt
