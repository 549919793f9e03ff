#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/automation/ObjectFinder.h"
#include "engine/automation/ResolvedPath.h"

namespace engine {

class Component;
class Context;
class PrefsAccess;

/// A path that names nothing that could exist: an unknown component type, field or root.
struct PathError {
    std::string message;
};

/// Turns a script PATH into what it names:
///   OBJECT/COMPONENT.FIELD, OBJECT/CHILD/.../COMPONENT.FIELD, OBJECT.active, OBJECT.position,
///   chains through references (.../GameControllerScript.notebookCount.text), list items
///   (FIELD[2]), vector parts (.position.y), time.timeScale, time.frameCount, time.time,
///   scene.name, prefs.KEY.
/// A missing object, child or null reference on the way makes the path read null.
class PathResolver {
public:
    enum class Want { Value, Operation };
    using Result = std::variant<ResolvedPath, PathError>;

    /// `playerName`: the object whose distance breaks ties between objects of one name.
    PathResolver(Context& context, PrefsAccess* prefs, std::string playerName);

    Result Resolve(std::string_view path, Want want = Want::Value) const;
    const ObjectFinder& finder() const { return finder_; }

    /// Where a walk along a path stands (defined in the source).
    struct Cursor;

private:
    Result ResolveTime(std::string_view name) const;
    Result ResolveScene(std::string_view name) const;
    Result ResolvePrefs(std::string_view key) const;
    Result ResolveObjectPath(std::string_view path, Want want) const;
    /// A path without slashes as the object's name and the rest.
    std::pair<std::string_view, std::string_view> SplitRoot(std::string_view path) const;
    Result WalkSegments(Cursor at, std::span<const std::string_view> segments, Want want) const;
    static std::string MissingChild(const Cursor& at, std::string_view name);
    Result Walk(Cursor start, std::string_view chain, Want want) const;
    std::variant<Cursor, ResolvedPath, PathError> Step(const Cursor& at, std::string_view name,
                                                       bool last, Want want) const;
    std::variant<Cursor, ResolvedPath, PathError> StepObject(GameObject& object,
                                                             std::string_view name, bool last,
                                                             Want want) const;
    std::variant<Cursor, ResolvedPath, PathError> StepComponent(Component& component,
                                                                std::string_view name, bool last,
                                                                Want want) const;

    Context& context_;
    PrefsAccess* prefs_;
    ObjectFinder finder_;
};

}  // namespace engine
