/*
 * Compiles a vertex and a fragment shader, links them into a program and hands back the driver's
 * log as the error text when a step fails. Every GL object is held by a GlName from its creation,
 * so each early return frees what was made so far.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// GLSL wants the version directive ahead of any code, so it is put in front here and the bodies
// must not carry one of their own.
std::string WithVersion(bool es, std::string_view body) {
    std::string source = es ? "#version 300 es\n" : "#version 330 core\n";
    source += body;
    return source;
}

GlName Compile(const std::shared_ptr<const GlFunctions>& gl, GLenum type, const std::string& source,
               std::string& error) {
    GlName shader(gl, gl->CreateShader(type),
                  [](const GlFunctions& f, GLuint n) { f.DeleteShader(n); });
    const char* text = source.c_str();
    gl->ShaderSource(shader.get(), 1, &text, nullptr);
    gl->CompileShader(shader.get());
    GLint ok = 0;
    gl->GetShaderiv(shader.get(), GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    gl->GetShaderiv(shader.get(), GL_INFO_LOG_LENGTH, &length);
    // At least one character, so that log.data() is a terminated string even when the driver
    // reports a log length of 0.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    gl->GetShaderInfoLog(shader.get(), static_cast<GLsizei>(log.size()), nullptr, log.data());
    error =
        std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    return {};
}

}  // namespace

std::optional<GlProgram> GlProgram::Build(const std::shared_ptr<const GlFunctions>& gl, bool es,
                                          std::string_view vertexSource,
                                          std::string_view fragmentSource, std::string& error) {
    GlName vs = Compile(gl, GL_VERTEX_SHADER, WithVersion(es, vertexSource), error);
    if (!vs) return std::nullopt;
    GlName fs = Compile(gl, GL_FRAGMENT_SHADER, WithVersion(es, fragmentSource), error);
    if (!fs) return std::nullopt;
    GlName program(gl, gl->CreateProgram(),
                   [](const GlFunctions& f, GLuint n) { f.DeleteProgram(n); });
    gl->AttachShader(program.get(), vs.get());
    gl->AttachShader(program.get(), fs.get());
    // Attribute bindings take effect at the next link, so they have to come before LinkProgram.
    // Fixed slots let one vertex layout serve every program built here.
    gl->BindAttribLocation(program.get(), 0, "aPosition");
    gl->BindAttribLocation(program.get(), 1, "aUv");
    gl->BindAttribLocation(program.get(), 2, "aColor");
    gl->LinkProgram(program.get());
    GLint ok = 0;
    gl->GetProgramiv(program.get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        gl->GetProgramInfoLog(program.get(), sizeof log, nullptr, log);
        error = std::string("shader link: ") + log;
        return std::nullopt;
    }
    // Both shaders are deleted on return while still attached; GL only marks them and frees them
    // along with the program.
    return GlProgram(gl, std::move(program));
}

// Gives -1 for a name the linked program does not use; GL silently ignores uniform calls on that
// location.
GLint GlProgram::Uniform(const char* name) const {
    return gl_->GetUniformLocation(program_.get(), name);
}

}  // namespace engine
