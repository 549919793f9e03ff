#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/GlName.h"

namespace engine {

/// A linked shader program. The sources are written for GLSL ES 3.00; on a desktop core
/// context the version line is swapped for GLSL 3.30, which accepts the same code.
class GlProgram {
public:
    /// Attribute locations are fixed: 0 position, 1 uv, 2 colour.
    static std::optional<GlProgram> Build(const std::shared_ptr<const GlFunctions>& gl, bool es,
                                          std::string_view vertexSource,
                                          std::string_view fragmentSource, std::string& error);

    GLuint get() const { return program_.get(); }
    GLint Uniform(const char* name) const;

private:
    GlProgram(std::shared_ptr<const GlFunctions> gl, GlName program)
        : gl_(std::move(gl)), program_(std::move(program)) {}

    std::shared_ptr<const GlFunctions> gl_;
    GlName program_;
};

}  // namespace engine
