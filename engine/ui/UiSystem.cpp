/*
 * Runs the interface in two stages over one shared layout. InterfaceStage reads the input, lays
 * out, and then handles hover, press, drag, release and keys in that order; Render lays out again
 * and lets the components add their quads to the overlay. Pointer events work on a chain that runs
 * from the element hit up through its ancestors. Canvases are kept as plain pointers, so each must
 * be unregistered before it is destroyed.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <system_error>

#include "engine/core/Context.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDispatch.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiPainter.h"

namespace engine {

namespace {

std::vector<std::filesystem::path> FontDirectories(const UiSettings& settings) {
    // Folders given in the settings replace the default ones altogether.
    if (!settings.fontDirectories.empty()) return settings.fontDirectories;
    std::vector<std::filesystem::path> dirs;
#ifdef CHALKDUST_FONT_DIR
    dirs.emplace_back(CHALKDUST_FONT_DIR);
#endif
    // With an error code the call does not throw. Where the link cannot be read, the folder beside
    // the executable is left out and the search goes on with the rest.
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) dirs.push_back(exe.parent_path() / "fonts");
    dirs.emplace_back("/usr/share/fonts/truetype/dejavu");
    return dirs;
}

// Finds the first active and enabled T on the object. Null is accepted, so callers can pass an
// empty selection straight in.
template <class T>
T* Live(GameObject* object) {
    if (object == nullptr) return nullptr;
    for (const auto& c : object->components()) {
        auto* typed = dynamic_cast<T*>(c.get());
        if (typed != nullptr && typed->isActiveAndEnabled()) return typed;
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem(Context& context, UiSettings settings)
    : context_(context), fonts_(context.log, FontDirectories(settings)) {}

UiSystem::~UiSystem() {
    // DetachFromSystem must not call Unregister, which would erase from the list while this loop
    // runs over it.
    for (Canvas* c : canvases_) c->DetachFromSystem();
}

void UiSystem::Register(Canvas& canvas) {
    // A canvas listed twice would be laid out and drawn twice, so a repeated call does nothing.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end())
        canvases_.push_back(&canvas);
}

void UiSystem::Unregister(Canvas& canvas) {
    std::erase(canvases_, &canvas);
}

void UiSystem::Relayout() {
    layout_.Build(
        canvases_,
        Vec2(static_cast<float>(context_.screenWidth), static_cast<float>(context_.screenHeight)),
        safeArea_, interfaceScale_);
}

void UiSystem::InterfaceStage() {
    input_ = source_ ? source_() : InterfaceInput{};
    Relayout();
    const Vec2 p = input_.pointerPosition;
    std::vector<GameObject*> chain;
    // With no pointer the chain stays empty: everything hovered gets its exit, and a release ends
    // the press without a click.
    if (input_.pointerPresent) {
        const UiElement* hit = layout_.HitTest(p);
        chain = Chain(hit != nullptr ? hit->object : nullptr);
    }
    UpdateHover(chain);
    if (input_.pointerPresent && input_.primaryPressed) PointerDown(chain);
    // A drag goes to the pressed element even after the pointer has left it, and only in frames
    // where the pointer has moved. The frame of the press counts as well, so OnDrag can follow
    // directly on OnPointerDown.
    if (GameObject* target = pressTarget_.get();
        target != nullptr && input_.primaryHeld && p != lastPointer_) {
        SendUiEvent(target, [&](UiEventHandler& h) { h.OnDrag(p); });
    }
    // Comes after the press, so a press and release within one frame still make a full click.
    if (input_.primaryReleased) PointerUp(chain);
    lastPointer_ = p;
    // Keys and typed text last: a field focused by this frame's click takes this frame's typing.
    SendKeys();
}

std::vector<GameObject*> UiSystem::Chain(GameObject* hit) const {
    std::vector<GameObject*> chain;
    // Stops at the first ancestor that is not laid out, so whatever a root canvas itself hangs
    // under stays out of the chain.
    for (GameObject* o = hit; o != nullptr && layout_.Find(*o) != nullptr;) {
        chain.push_back(o);
        Transform* parent = o->transform().parent();
        o = parent != nullptr ? &parent->gameObject() : nullptr;
    }
    return chain;
}

GameObject* UiSystem::PressTargetIn(const std::vector<GameObject*>& chain) const {
    // The nearest taker wins: a press on an icon inside a button climbs past the icon to the
    // button, if the icon does not want it.
    for (GameObject* o : chain) {
        for (const auto& c : o->components()) {
            if (!c->isActiveAndEnabled()) continue;
            const auto* h = dynamic_cast<const UiEventHandler*>(c.get());
            if (h != nullptr && h->WantsPointerPress()) return o;
        }
    }
    return nullptr;
}

void UiSystem::UpdateHover(const std::vector<GameObject*>& chain) {
    const auto contains = [](const auto& list, const GameObject* o) {
        return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x == o; });
    };
    std::vector<Ref<GameObject>> previous = std::move(hovered_);
    // An element hidden while hovered leaves quietly, and enters afresh when shown again.
    std::erase_if(previous, [](const Ref<GameObject>& o) { return !o || !o->activeInHierarchy(); });
    // Replaced before any event goes out, so a handler that asks pointerOverInterface gets this
    // frame's answer.
    hovered_.assign(chain.begin(), chain.end());
    for (const Ref<GameObject>& old : previous) {
        // Read again for each one, because an earlier exit handler may have destroyed the object.
        GameObject* o = old.get();
        if (o != nullptr && !contains(chain, o))
            SendUiEvent(o, [](UiEventHandler& h) { h.OnPointerExit(); });
    }
    // Exits are sent before enters. Moving from an icon to the button around it sends only the
    // icon's exit, as the button is in both chains.
    for (GameObject* o : chain) {
        if (!contains(previous, o)) SendUiEvent(o, [](UiEventHandler& h) { h.OnPointerEnter(); });
    }
}

void UiSystem::PointerDown(const std::vector<GameObject*>& chain) {
    const Vec2 p = input_.pointerPosition;
    GameObject* target = PressTargetIn(chain);
    // Pressing anywhere but the selected element (or its children) lets go of the selection;
    // the pressed control then selects itself if it can.
    GameObject* selectable = nullptr;
    for (GameObject* o : chain) {
        if (o->GetComponent<Selectable>() != nullptr) {
            selectable = o;
            break;
        }
    }
    // A press on empty space finds no control, so it clears the selection. A press on a child of
    // the selected control climbs to that control and leaves it selected.
    if (selectable != eventSystem_.selected()) eventSystem_.SetSelected(nullptr);
    // Remembered until the release, so the drag and the release reach this element wherever the
    // pointer is by then.
    pressTarget_ = target;
    SendUiEvent(target, [&](UiEventHandler& h) { h.OnPointerDown(p); });
}

void UiSystem::PointerUp(const std::vector<GameObject*>& chain) {
    GameObject* target = pressTarget_.get();
    // Cleared before the handlers run, so one press gets at most one release.
    pressTarget_ = nullptr;
    if (target == nullptr) return;
    const Vec2 p = input_.pointerPosition;
    SendUiEvent(target, [&](UiEventHandler& h) { h.OnPointerUp(p); });
    // A click needs the release over the same target. Pressing A and letting go over B sends A its
    // OnPointerUp but no click, and sends B neither.
    if (PressTargetIn(chain) == target)
        SendUiEvent(target, [&](UiEventHandler& h) { h.OnPointerClick(p); });
}

void UiSystem::SendKeys() {
    GameObject* selected = eventSystem_.selected();
    // Collected before any OnKeys runs, since a handler may change the selection or the object's
    // components.
    std::vector<Selectable*> targets;
    if (selected != nullptr && selected->activeInHierarchy()) {
        for (const auto& c : selected->components()) {
            if (auto* s = dynamic_cast<Selectable*>(c.get());
                s != nullptr && s->isActiveAndEnabled())
                targets.push_back(s);
        }
    }
    bool ownKeys = false;
    for (Selectable* s : targets) {
        // Asked before OnKeys: a control that gives up the keys while handling Return still owns
        // that Return, which would otherwise submit as well.
        ownKeys = ownKeys || s->TakesNavigationKeys();
        s->OnKeys(input_);
    }
    if (ownKeys) return;
    // These are separate tests, so several keys in one frame act in turn, each from the selection
    // the one before it left.
    if (input_.tab) SelectNextInOrder(input_.shiftHeld);
    if (input_.up) Navigate(MoveDirection::Up);
    if (input_.down) Navigate(MoveDirection::Down);
    if (input_.left) Navigate(MoveDirection::Left);
    if (input_.right) Navigate(MoveDirection::Right);
    if (input_.submit) SubmitSelected();
}

Selectable* UiSystem::SelectedNavigable() const {
    GameObject* selected = eventSystem_.selected();
    if (selected == nullptr) return nullptr;
    auto* s = Live<Selectable>(selected);
    // A selected control that is hidden, disabled or not navigable counts as none, so the next
    // step starts over through SelectFirst.
    return s != nullptr && Navigable(*s) ? s : nullptr;
}

bool UiSystem::SelectFirst() {
    Relayout();
    GameObject* first = eventSystem_.firstSelected();
    auto* s = Live<Selectable>(first);
    // The event system's first control is only a preference. If it is missing or cannot be
    // navigated to, the first navigable one in drawing order is taken.
    if (s == nullptr || !Navigable(*s)) s = FindSelectableInOrder(layout_, nullptr, false);
    if (s == nullptr) return false;
    s->Select();
    return true;
}

bool UiSystem::Navigate(MoveDirection direction) {
    Selectable* current = SelectedNavigable();
    if (current == nullptr) return SelectFirst();
    if (current->OnMove(direction)) return true;
    // Comes after OnMove, which may have changed the interface. A game may also call this outside
    // the interface stage, when the last layout is out of date.
    Relayout();
    Selectable* next = FindSelectableInDirection(layout_, current->gameObject(), direction);
    if (next == nullptr) return false;
    next->Select();
    return true;
}

bool UiSystem::SelectNextInOrder(bool backwards) {
    Selectable* current = SelectedNavigable();
    if (current == nullptr) return SelectFirst();
    Relayout();
    Selectable* next = FindSelectableInOrder(layout_, &current->gameObject(), backwards);
    // With a single control the search wraps round to it, which counts as nothing having happened.
    if (next == nullptr || next == current) return false;
    next->Select();
    return true;
}

void UiSystem::SubmitSelected() {
    if (Selectable* current = SelectedNavigable()) current->OnSubmit();
}

void UiSystem::Render() {
    if (overlay_ != nullptr) BuildOverlay(*overlay_);
}

void UiSystem::BuildOverlay(OverlayBatch& batch) {
    fonts_.BeginFrame();
    // Laid out again because objects may have changed since the interface stage. Quads are only
    // added to the batch here, so its owner must empty it between frames.
    Relayout();
    UiPainter painter(batch);
    for (const UiElement& e : layout_.elements()) {
        for (const auto& c : e.object->components()) {
            auto* ui = dynamic_cast<UiComponent*>(c.get());
            if (ui != nullptr && ui->isActiveAndEnabled()) ui->Populate(painter, e);
        }
    }
}

std::optional<UiRect> UiSystem::ScreenRect(const GameObject& object) {
    Relayout();
    const UiElement* e = layout_.Find(object);
    if (e == nullptr) return std::nullopt;
    return e->screenRect;
}

std::optional<UiRect> UiSystem::CanvasRect(const GameObject& object) {
    Relayout();
    const UiElement* e = layout_.Find(object);
    if (e == nullptr || e->canvasScale <= 0.0f) return std::nullopt;
    const float s = e->canvasScale;
    const UiRect& area = layout_.area();
    // Takes off the area's corner before scaling. With the area at x = 40 and a scale of 1.5, an
    // element at 340 px and 150 px wide comes out at 200 and 100 wide.
    return UiRect{(e->screenRect.x - area.x) / s, (e->screenRect.y - area.y) / s,
                  e->screenRect.width / s, e->screenRect.height / s};
}

GameObject* UiSystem::HitTest(Vec2 position) {
    Relayout();
    const UiElement* e = layout_.HitTest(position);
    return e != nullptr ? e->object : nullptr;
}

InputField* UiSystem::focusedField() const {
    InputField* field = Live<InputField>(eventSystem_.selected());
    // A field can be selected without being focused, so both are checked.
    return field != nullptr && field->isFocused() ? field : nullptr;
}

std::optional<InputField::KeyboardType> UiSystem::onScreenKeyboard() const {
    const InputField* field = focusedField();
    if (field == nullptr || field->keyboardType == InputField::KeyboardType::None)
        return std::nullopt;
    return field->keyboardType;
}

void UiSystem::FocusNextField(InputField& from, bool backwards) {
    std::vector<InputField*> fields;
    for (const UiElement& e : layout_.elements()) {
        InputField* f = Live<InputField>(e.object);
        // `from` is kept even when it is not interactable, because its place in the list is where
        // the step starts. The order comes from the last layout; none is built here.
        if (f != nullptr && (f == &from || f->IsInteractable())) fields.push_back(f);
    }
    const auto at = std::find(fields.begin(), fields.end(), &from);
    if (at == fields.end() || fields.size() < 2) return;
    const auto n = static_cast<std::ptrdiff_t>(fields.size());
    const std::ptrdiff_t i = at - fields.begin();
    // Going back adds n - 1 instead of taking 1 away, since % of a negative number would give a
    // negative index. With three fields, back from 0 is (0 + 2) % 3 = 2, and forward from 2 is 0.
    fields[static_cast<std::size_t>((i + (backwards ? n - 1 : 1)) % n)]->ActivateInputField();
}

}  // namespace engine
