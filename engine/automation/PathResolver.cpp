/*
 * Turns a text path such as "Door.position.x" into something that can be read, written or called,
 * a null path when an object is missing, or an error that explains the mistake. Resolve sends the
 * time, scene and prefs prefixes to their own functions and other paths to the object walk. That
 * walk finds a root object, follows slashes through children, and then takes dotted names one Step
 * at a time, with a Cursor marking the place reached. Accesses into objects hold bare pointers and
 * read live state, so they are usable only while their targets exist.
 */
#include "engine/automation/PathResolver.h"

#include <charconv>
#include <span>
#include <utility>

#include "engine/automation/ComponentFields.h"
#include "engine/automation/PrefsAccess.h"
#include "engine/automation/ValueText.h"
#include "engine/core/Component.h"
#include "engine/core/Context.h"

namespace engine {

/// Where a walk along a path stands: on an object, a component, or a value.
struct PathResolver::Cursor {
    // Step looks at the value first, then the component, then the object, so the most specific one
    // set decides how the next name is read. A vector part has a value but no object or component.
    GameObject* object = nullptr;
    Component* component = nullptr;
    std::optional<FieldAccess> value;
    std::string where;  // the path so far, for messages
};

namespace {

using StepResult = std::variant<PathResolver::Cursor, ResolvedPath, PathError>;

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    // An empty list reads as "none" so that messages listing names still make sense.
    return text.empty() ? "none" : text;
}

// A missing object is a result rather than an error, which lets a script test a path against null.
// The reason is kept for messages.
ResolvedPath NullPath(std::string reason) {
    ResolvedPath path;
    path.nullReason = std::move(reason);
    return path;
}

ResolvedPath ValuePath(FieldAccess access) {
    ResolvedPath path;
    path.value = std::move(access);
    return path;
}

FieldAccess ReadOnlyValue(std::function<FieldValue()> get) {
    // No setter is passed, so there is nothing to write through.
    return FieldAccess::Computed(std::move(get));
}

/// "items[2]" as "items" and 2.
struct NameAndIndex {
    std::string_view name;
    std::optional<std::size_t> index;
    bool valid = true;
};

// Text without a bracket is returned whole, with no index. For "items[2]" the bracket is at 5, the
// name is "items", and the digits between the brackets give 2.
NameAndIndex SplitIndex(std::string_view text) {
    NameAndIndex out{text, std::nullopt};
    const std::size_t open = text.find('[');
    if (open == std::string_view::npos) return out;
    out.name = text.substr(0, open);
    std::size_t index = 0;
    const char* first = text.data() + open + 1;
    const char* last = text.data() + text.size() - 1;
    const auto [end, ec] = std::from_chars(first, last, index);
    // The number must fill the whole space between the brackets. "items[]" has no digits,
    // "items[2x]" stops before the end, and "items[-1]" fails because an unsigned parse takes no
    // minus sign.
    out.valid = text.back() == ']' && ec == std::errc{} && end == last && first != last;
    out.index = index;
    return out;
}

/// The item of a list field; reading past the end reads null, since lists change length.
FieldAccess ListItem(FieldAccess list, std::size_t index) {
    // The list is read again at each call, so the access follows the position and not the item: if
    // an earlier entry goes away, the same index reads its successor.
    auto get = [list, index]() -> FieldValue {
        const FieldValue whole = list.Get();
        const auto* items = std::get_if<FieldList>(&whole);
        if (items == nullptr || index >= items->items.size()) return std::monostate{};
        return items->items[index];
    };
    // An item cannot be written alone, so the whole list is read, changed in one place and set
    // back. An index past the end refuses the write, unlike a read, which gives null.
    auto set = [list, index](const FieldValue& v) {
        FieldValue whole = list.Get();
        auto* items = std::get_if<FieldList>(&whole);
        if (items == nullptr || index >= items->items.size()) return false;
        items->items[index] = v;
        return list.Set(whole);
    };
    // An item is writable only when its list is.
    return list.writable() ? FieldAccess::Computed(get, set) : FieldAccess::Computed(get);
}

// Both letter sets map to the same positions, so g and y name the same part. The caller must
// refuse position 3 for a Vec3.
std::optional<int> VectorPart(std::string_view name) {
    if (name == "x" || name == "r") return 0;
    if (name == "y" || name == "g") return 1;
    if (name == "z" || name == "b") return 2;
    if (name == "w" || name == "a") return 3;
    return std::nullopt;
}

template <class V>
FieldAccess VectorComponent(FieldAccess vector, int part) {
    // The kind is checked at each read, since the field may hold something else by then; in that
    // case an empty value is returned.
    auto get = [vector, part]() -> FieldValue {
        const FieldValue v = vector.Get();
        const auto* typed = std::get_if<V>(&v);
        return typed == nullptr ? FieldValue{} : FieldValue{(*typed)[part]};
    };
    auto set = [vector, part](const FieldValue& in) {
        // Reading the vector afresh keeps the other parts current: writing 5 to y of (1, 2, 3)
        // stores (1, 5, 3). An int is accepted and converted, and other kinds are refused.
        FieldValue v = vector.Get();
        auto* typed = std::get_if<V>(&v);
        const auto* f = std::get_if<float>(&in);
        const auto* i = std::get_if<int>(&in);
        if (typed == nullptr || (f == nullptr && i == nullptr)) return false;
        (*typed)[part] = f != nullptr ? *f : static_cast<float>(*i);
        return vector.Set(v);
    };
    return vector.writable() ? FieldAccess::Computed(get, set) : FieldAccess::Computed(get);
}

/// The properties every object has, beside its components' fields.
std::optional<FieldAccess> ObjectProperty(GameObject& o, std::string_view name) {
    // The closures below copy this pointer, so they must not be used after the object is
    // destroyed.
    GameObject* p = &o;
    if (name == "active") {
        return FieldAccess::Computed([p] { return FieldValue{p->activeSelf()}; },
                                     [p](const FieldValue& v) {
                                         // The value is converted into a local first, so one that
                                         // does not convert leaves the object's state untouched.
                                         bool b = false;
                                         if (!FieldTraits<bool>::Set(b, v)) return false;
                                         p->SetActive(b);
                                         return true;
                                     });
    }
    if (name == "activeInHierarchy")
        return ReadOnlyValue([p] { return FieldValue{p->activeInHierarchy()}; });
    if (name == "name") return FieldAccess::Of(p->name);
    if (name == "tag") return FieldAccess::Of(p->tag);
    if (name == "layer") return FieldAccess::Of(p->layer);
    // Pointers to a Transform getter and setter let the five vector properties share one body. The
    // transform is fetched at each call, not when the path is resolved.
    const auto vectorProperty = [p](Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3)) {
        return FieldAccess::Computed([p, get] { return FieldValue{(p->transform().*get)()}; },
                                     [p, set](const FieldValue& v) {
                                         const auto* vec = std::get_if<Vec3>(&v);
                                         // A NaN pose spreads to everything that meets it.
                                         if (vec == nullptr || !IsFiniteValue(v)) return false;
                                         (p->transform().*set)(*vec);
                                         return true;
                                     });
    };
    if (name == "position") return vectorProperty(&Transform::position, &Transform::SetPosition);
    if (name == "localPosition")
        return vectorProperty(&Transform::localPosition, &Transform::SetLocalPosition);
    if (name == "euler") return vectorProperty(&Transform::eulerAngles, &Transform::SetEulerAngles);
    if (name == "localEuler") {
        return vectorProperty(&Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
    }
    // This is the local scale; unlike position and euler it has no separate world form here.
    if (name == "scale") return vectorProperty(&Transform::localScale, &Transform::SetLocalScale);
    return std::nullopt;
}

/// Every component's enabled flag, unless it lists a field of that name itself.
FieldAccess EnabledFlag(Component& component) {
    Component* c = &component;
    return FieldAccess::Computed([c] { return FieldValue{c->enabled()}; },
                                 [c](const FieldValue& v) {
                                     bool b = false;
                                     // SetEnabled is reached only with a value that converts to
                                     // bool; otherwise the write reports failure.
                                     if (!FieldTraits<bool>::Set(b, v)) return false;
                                     c->SetEnabled(b);
                                     return true;
                                 });
}

// This text only feeds an error message, so a name added to ObjectProperty has to be added here by
// hand too.
constexpr std::string_view kObjectProperties =
    "active, activeInHierarchy, name, tag, layer, position, localPosition, euler, localEuler, "
    "scale";

// Type names must match exactly. If an object has several components of one type, the first in
// component order is returned.
Component* ComponentOfType(const GameObject& object, std::string_view type) {
    for (const auto& c : object.components()) {
        if (c->TypeName() == type) return c.get();
    }
    return nullptr;
}

// Lets WalkSegments tell a component missing from this object from a name that is no component
// type in the world. It searches the whole world, so it is called only after the direct lookups
// fail.
bool TypeExistsAnywhere(const World& world, std::string_view type) {
    for (GameObject* o : world.Objects()) {
        if (ComponentOfType(*o, type) != nullptr) return true;
    }
    return false;
}

std::vector<std::string> ComponentTypes(const GameObject& object) {
    std::vector<std::string> types;
    for (const auto& c : object.components()) types.emplace_back(c->TypeName());
    return types;
}

std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (Transform* child : object.transform().children())
        names.push_back(child->gameObject().name);
    return names;
}

}  // namespace

// prefs may be null, and prefs paths then give an error. The finder refers to the context's world,
// so the context must outlive the resolver.
PathResolver::PathResolver(Context& context, PrefsAccess* prefs, std::string playerName)
    : context_(context), prefs_(prefs), finder_(context.world, std::move(playerName)) {}

PathResolver::Result PathResolver::Resolve(std::string_view path, Want want) const {
    if (path.empty()) return PathError{"expected a path, got an empty one"};
    // The prefixes are tested before any object lookup, so they win over an object named "time",
    // "scene" or "prefs" followed by a dot. The numbers 5 and 6 are the prefix lengths with the
    // dot.
    if (path.starts_with("time.")) return ResolveTime(path.substr(5));
    if (path.starts_with("scene.")) return ResolveScene(path.substr(6));
    if (path.starts_with("prefs.")) return ResolvePrefs(path.substr(6));
    return ResolveObjectPath(path, want);
}

PathResolver::Result PathResolver::ResolveTime(std::string_view name) const {
    Time& t = context_.time;
    // timeScale is bound to the field itself, while the other time values are computed through
    // getters without a setter.
    if (name == "timeScale") return ValuePath(FieldAccess::Of(t.timeScale));
    if (name == "frameCount")
        return ValuePath(
            ReadOnlyValue([&t] { return FieldValue{static_cast<int>(t.frameCount())}; }));
    if (name == "time")
        return ValuePath(ReadOnlyValue([&t] { return FieldValue{static_cast<float>(t.time())}; }));
    if (name == "unscaledTime") {
        return ValuePath(
            ReadOnlyValue([&t] { return FieldValue{static_cast<float>(t.unscaledTime())}; }));
    }
    if (name == "deltaTime")
        return ValuePath(ReadOnlyValue([&t] { return FieldValue{t.deltaTime()}; }));
    if (name == "unscaledDeltaTime")
        return ValuePath(ReadOnlyValue([&t] { return FieldValue{t.unscaledDeltaTime()}; }));
    return PathError{
        "unknown time value " + Quoted(name) +
        "; expected timeScale, frameCount, time, unscaledTime, deltaTime or unscaledDeltaTime"};
}

PathResolver::Result PathResolver::ResolveScene(std::string_view name) const {
    SceneManager& scenes = context_.scenes;
    if (name == "name")
        return ValuePath(ReadOnlyValue([&scenes] { return FieldValue{scenes.activeSceneName()}; }));
    if (name == "quitRequested")
        return ValuePath(ReadOnlyValue([&scenes] { return FieldValue{scenes.quitRequested()}; }));
    return PathError{"unknown scene value " + Quoted(name) + "; expected name or quitRequested"};
}

PathResolver::Result PathResolver::ResolvePrefs(std::string_view key) const {
    if (prefs_ == nullptr) return PathError{"prefs are not available in this run"};
    if (key.empty()) return PathError{"expected prefs.KEY, got no key"};
    PrefsAccess* prefs = prefs_;
    // The key is copied because the view points into the caller's path, while the closures below
    // can outlive that text.
    const std::string name(key);
    // Entries are searched at each call, so a later read sees what has been stored under the key
    // since the path was resolved.
    auto find = [prefs, name]() -> std::optional<FieldValue> {
        for (PrefsAccess::Entry& e : prefs->Entries()) {
            if (e.key == name) return std::move(e.value);
        }
        return std::nullopt;
    };
    auto set = [prefs, name](const FieldValue& v) {
        // Only numbers and text can be stored, and the check for finite values keeps NaN and
        // infinity out. A refused value returns false before Set is called.
        if (!std::holds_alternative<int>(v) && !std::holds_alternative<float>(v) &&
            !std::holds_alternative<std::string>(v)) {
            return false;
        }
        if (!IsFiniteValue(v)) return false;
        prefs->Set(name, v);
        return true;
    };
    ResolvedPath path =
        ValuePath(FieldAccess::Computed([find] { return find().value_or(FieldValue{}); }, set));
    // A missing key reads null, but can still be written.
    if (!find()) path.nullReason = "no stored key " + Quoted(key);
    return path;
}

std::pair<std::string_view, std::string_view> PathResolver::SplitRoot(std::string_view path) const {
    // The full text is tried first, so an object whose name contains dots can be named on its own.
    if (finder_.Find(path) != nullptr) return {path, {}};
    // Object names may hold dots ("Door.1"): the longest prefix that names an object is the
    // object, and without one the object's name ends at the first dot.
    const std::size_t firstDot = path.find('.');
    // Prefixes are tried from the last dot leftwards. For "Door.1.position.x" with an object
    // "Door.1", "Door.1.position" fails, then "Door.1" matches and leaves "position.x". The loop
    // stops before the first dot because the fallback below covers that split.
    for (std::size_t dot = path.rfind('.'); dot != std::string_view::npos && dot > firstDot;
         dot = path.rfind('.', dot - 1)) {
        if (finder_.Find(path.substr(0, dot)) != nullptr)
            return {path.substr(0, dot), path.substr(dot + 1)};
    }
    // The fallback does not check that the object exists; ResolveObjectPath does so with the name
    // returned.
    if (firstDot == std::string_view::npos) return {path, {}};
    return {path.substr(0, firstDot), path.substr(firstDot + 1)};
}

PathResolver::Result PathResolver::ResolveObjectPath(std::string_view path, Want want) const {
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view segment =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // A leading, trailing or doubled slash leaves an empty segment and ends here.
        if (segment.empty())
            return PathError{"expected an object name between slashes in " + Quoted(path)};
        segments.push_back(segment);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    // Splitting at dots applies only to a path without slashes. With slashes the first segment is
    // the root's name as it stands, dots included, and fields can only follow in the last segment.
    const auto [rootName, chain] =
        segments.size() == 1 ? SplitRoot(path) : std::pair{segments.front(), std::string_view{}};
    GameObject* object = finder_.Find(rootName);
    if (object == nullptr) return NullPath("no object named " + Quoted(rootName));
    Cursor root{object, nullptr, std::nullopt, std::string(rootName)};
    if (segments.size() == 1) return Walk(std::move(root), chain, want);
    // The root is already resolved, so the rest is passed on. At least one segment remains, which
    // WalkSegments relies on when it takes the last.
    return WalkSegments(std::move(root), std::span(segments).subspan(1), want);
}

PathResolver::Result PathResolver::WalkSegments(Cursor at,
                                                std::span<const std::string_view> segments,
                                                Want want) const {
    // Segments before the last must be direct children, since only the last may name a component
    // or carry a chain of fields.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        GameObject* child = ObjectFinder::FindChild(*at.object, segments[i]);
        if (child == nullptr) return NullPath(MissingChild(at, segments[i]));
        at = Cursor{child, nullptr, std::nullopt, at.where + "/" + std::string(segments[i])};
    }
    // The last segment is COMPONENT.FIELD..., or CHILD.PROPERTY..., or a bare CHILD.
    const std::string_view last = segments.back();
    // The name ends at the first dot, so "Lamp.active" gives "Lamp" and "active". Without a dot,
    // substr with npos takes the whole segment.
    const std::size_t dot = last.find('.');
    const std::string_view name = last.substr(0, dot);
    const std::string_view chain =
        dot == std::string_view::npos ? std::string_view{} : last.substr(dot + 1);
    const std::string where = at.where + "/" + std::string(name);
    // Components are tried before children, so a component type wins over a child of the same
    // name.
    if (Component* c = ComponentOfType(*at.object, name))
        return Walk(Cursor{at.object, c, std::nullopt, where}, chain, want);
    if (GameObject* child = ObjectFinder::FindChild(*at.object, name)) {
        return Walk(Cursor{child, nullptr, std::nullopt, where}, chain, want);
    }
    // A name that is a component type elsewhere in the world is taken as a script mistake and
    // reported. Any other name may be a child that does not exist at the moment, so it resolves to
    // null.
    if (TypeExistsAnywhere(context_.world, name)) {
        return PathError{at.where + " has no " + std::string(name) + " component; it has " +
                         JoinNames(ComponentTypes(*at.object))};
    }
    return NullPath(MissingChild(at, name));
}

std::string PathResolver::MissingChild(const Cursor& at, std::string_view name) {
    return at.where + " has no child or component named " + Quoted(name) +
           " (children: " + JoinNames(ChildNames(*at.object)) + ")";
}

// Takes names off the front of the chain until it is used up or a step ends the walk. For
// "position.x" the first step leaves a cursor on the vector and the second one on its part.
PathResolver::Result PathResolver::Walk(Cursor at, std::string_view chain, Want want) const {
    while (!chain.empty()) {
        const std::size_t dot = chain.find('.');
        const std::string_view name = chain.substr(0, dot);
        chain = dot == std::string_view::npos ? std::string_view{} : chain.substr(dot + 1);
        if (name.empty()) return PathError{"expected a field name after " + Quoted(at.where + ".")};
        // The chain has already been shortened, so its being empty marks this name as the last
        // one. Only the last name may be an operation.
        StepResult next = Step(at, name, chain.empty(), want);
        // A finished path ends the walk early: either an operation was found, or a null link
        // leaves nothing for later names to apply to.
        if (auto* done = std::get_if<ResolvedPath>(&next)) return std::move(*done);
        if (auto* error = std::get_if<PathError>(&next)) return std::move(*error);
        at = std::move(std::get<Cursor>(next));
    }
    // A found operation returns from inside the loop, so coming here with that request means the
    // path ended on something else.
    if (want == Want::Operation) return PathError{at.where + " is not an operation"};
    if (at.value) return ValuePath(*at.value);
    // An object or component read as a whole reads as the object's name.
    const ObjectLink link{at.object, at.component};
    return ValuePath(ReadOnlyValue([link] { return FieldValue{link}; }));
}

std::variant<PathResolver::Cursor, ResolvedPath, PathError> PathResolver::Step(
    const Cursor& at, std::string_view text, bool last, Want want) const {
    // The split here serves validation and vector parts. The full text is what goes on to
    // StepObject and StepComponent, which split it again.
    const NameAndIndex parsed = SplitIndex(text);
    if (!parsed.valid)
        return PathError{"expected NAME[INDEX] with a whole index, got " + Quoted(text)};
    const std::string_view name = parsed.name;
    if (at.value) {
        // The field is read during resolving, because what may follow it depends on the kind of
        // value it holds now.
        const FieldValue current = at.value->Get();
        if (const auto* link = std::get_if<ObjectLink>(&current)) {
            if (link->object == nullptr) return NullPath(at.where + " is null");
            GameObject& object = *link->object;
            // A link to a component is searched in that component first. If that gives an error,
            // the linked object is tried, so a component reference also reaches properties such as
            // position; the message then comes from the object.
            if (link->component != nullptr) {
                StepResult viaComponent = StepComponent(*link->component, text, last, want);
                if (!std::holds_alternative<PathError>(viaComponent)) return viaComponent;
            }
            return StepObject(object, text, last, want);
        }
        const bool isVec3 = std::holds_alternative<Vec3>(current);
        const auto part = VectorPart(name);
        // A part must exist in the vector and take no index: w is position 3, so a Vec4 accepts it
        // and a Vec3 does not.
        if ((isVec3 || std::holds_alternative<Vec4>(current)) && part && !parsed.index &&
            (!isVec3 || *part < 3)) {
            FieldAccess access = isVec3 ? VectorComponent<Vec3>(*at.value, *part)
                                        : VectorComponent<Vec4>(*at.value, *part);
            return Cursor{nullptr, nullptr, std::move(access), at.where + "." + std::string(name)};
        }
        return PathError{at.where + " is " + KindName(current) + ", so it has no " + Quoted(name)};
    }
    if (at.component != nullptr) return StepComponent(*at.component, text, last, want);
    return StepObject(*at.object, text, last, want);
}

std::variant<PathResolver::Cursor, ResolvedPath, PathError> PathResolver::StepComponent(
    Component& component, std::string_view text, bool last, Want want) const {
    const NameAndIndex parsed = SplitIndex(text);
    // The message path starts again from the component's own object, which after a link may differ
    // from the object the script named.
    const std::string where = std::string(component.gameObject().name) + "/" +
                              std::string(component.TypeName()) + "." + std::string(text);
    // Operations are looked up only for the last name; earlier names must be fields that lead to
    // the target, even when an operation is wanted.
    if (last && want == Want::Operation && !parsed.index) {
        if (auto op = ComponentFields::FindOperation(component, parsed.name)) {
            ResolvedPath path;
            path.operation = std::move(*op);
            return path;
        }
        return PathError{std::string(component.TypeName()) + " offers no operation " +
                         Quoted(parsed.name) + "; it offers " +
                         JoinNames(ComponentFields::OperationNames(component))};
    }
    std::optional<FieldAccess> field = ComponentFields::FindField(component, parsed.name);
    // The general enabled flag comes second, so a field of that name listed by the component takes
    // its place.
    if (!field && parsed.name == "enabled" && !parsed.index) field = EnabledFlag(component);
    // A name that exists only as an operation gets its own message instead of being reported as
    // unknown.
    if (!field && ComponentFields::FindOperation(component, parsed.name)) {
        return PathError{Quoted(parsed.name) + " is an operation of " +
                         std::string(component.TypeName()) + ", for call"};
    }
    if (!field) {
        return PathError{std::string(component.TypeName()) + " has no field " +
                         Quoted(parsed.name) + "; it has " +
                         JoinNames(ComponentFields::FieldNames(component))};
    }
    if (parsed.index) {
        // An index on something that is not a list is an error, while one past the end is accepted
        // and reads null through ListItem.
        if (!std::holds_alternative<FieldList>(field->Get())) {
            return PathError{where + ": " + std::string(parsed.name) + " is not a list"};
        }
        field = ListItem(*field, *parsed.index);
    }
    return Cursor{&component.gameObject(), &component, std::move(field), where};
}

std::variant<PathResolver::Cursor, ResolvedPath, PathError> PathResolver::StepObject(
    GameObject& object, std::string_view text, bool last, Want want) const {
    const NameAndIndex parsed = SplitIndex(text);
    const std::string where = object.name + "." + std::string(text);
    // The order decides clashes: object properties first, then component types, then fields of the
    // components. Neither of the first two takes an index, so a name such as "items[2]" goes
    // straight to the component fields.
    if (!parsed.index) {
        if (auto property = ObjectProperty(object, parsed.name)) {
            return Cursor{&object, nullptr, std::move(property), where};
        }
        if (Component* c = ComponentOfType(object, parsed.name)) {
            // The cursor stands on the component without a value, so the next name is looked up
            // inside it.
            return Cursor{&object, c, std::nullopt, object.name + "/" + std::string(parsed.name)};
        }
    }
    // A reference to an object reaches the fields of its components ("notebookCount.text").
    for (const auto& c : object.components()) {
        // Each component is asked first, because StepComponent would return an error for one that
        // lacks the name and end the search too early. The first that offers it wins. For the last
        // name of an operation request only operations count, so a field of the same name does not
        // match. The general enabled flag is not found this way, since FindField sees only listed
        // fields; it needs the component's name in the path.
        const bool offers = last && want == Want::Operation
                                ? ComponentFields::FindOperation(*c, parsed.name).has_value()
                                : ComponentFields::FindField(*c, parsed.name).has_value();
        if (offers) return StepComponent(*c, text, last, want);
    }
    return PathError{object.name + " has no property, component or field " + Quoted(text) +
                     "; properties are " + std::string(kObjectProperties) + ", components " +
                     JoinNames(ComponentTypes(object))};
}

}  // namespace engine
