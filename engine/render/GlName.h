/*
 * Gives GL object names a single, movable owner, and offers one maker function per kind of object
 * that generates a name and pairs it with the matching delete call. Name 0 stands for empty and is
 * never passed to a deleter. Deletion happens when the owner is destroyed or assigned over, so the
 * context has to be current on that thread at that moment if the function table is still alive.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/render/GlFunctions.h"

namespace engine {

/// Owns one GL object (texture, buffer, program...). It holds the function table weakly: an
/// upload that outlives its renderer (a texture asset kept by the asset library) is freed with
/// the context and must not call into it afterwards.
class GlName {
public:
    using Deleter = void (*)(const GlFunctions& gl, GLuint name);

    GlName() = default;
    GlName(std::weak_ptr<const GlFunctions> gl, GLuint name, Deleter deleter)
        : gl_(std::move(gl)), name_(name), deleter_(deleter) {}
    ~GlName() { Release(); }
    // Delegating to the assignment works because the member initialisers have already made this
    // object empty, so its Release does nothing.
    GlName(GlName&& other) noexcept { *this = std::move(other); }
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Release();
            gl_ = std::move(other.gl_);
            // Zeroing the source leaves one owner; otherwise both destructors would delete the
            // same name.
            name_ = std::exchange(other.name_, 0u);
            deleter_ = other.deleter_;
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }

private:
    void Release() {
        if (name_ == 0) return;
        // The lock keeps the table alive for the length of the call; if it has expired, the name
        // is just forgotten.
        if (auto gl = gl_.lock()) deleter_(*gl, name_);
        name_ = 0;
    }

    std::weak_ptr<const GlFunctions> gl_;
    GLuint name_ = 0;
    Deleter deleter_ = nullptr;
};

inline GlName MakeGlTexture(const std::shared_ptr<const GlFunctions>& gl) {
    GLuint name = 0;
    gl->GenTextures(1, &name);
    // The lambda captures nothing, so it converts to the plain function pointer Deleter; the table
    // comes in as an argument instead.
    return {gl, name, [](const GlFunctions& f, GLuint n) { f.DeleteTextures(1, &n); }};
}

inline GlName MakeGlBuffer(const std::shared_ptr<const GlFunctions>& gl) {
    GLuint name = 0;
    gl->GenBuffers(1, &name);
    return {gl, name, [](const GlFunctions& f, GLuint n) { f.DeleteBuffers(1, &n); }};
}

inline GlName MakeGlVertexArray(const std::shared_ptr<const GlFunctions>& gl) {
    GLuint name = 0;
    gl->GenVertexArrays(1, &name);
    return {gl, name, [](const GlFunctions& f, GLuint n) { f.DeleteVertexArrays(1, &n); }};
}

inline GlName MakeGlFramebuffer(const std::shared_ptr<const GlFunctions>& gl) {
    GLuint name = 0;
    gl->GenFramebuffers(1, &name);
    return {gl, name, [](const GlFunctions& f, GLuint n) { f.DeleteFramebuffers(1, &n); }};
}

inline GlName MakeGlRenderbuffer(const std::shared_ptr<const GlFunctions>& gl) {
    GLuint name = 0;
    gl->GenRenderbuffers(1, &name);
    return {gl, name, [](const GlFunctions& f, GLuint n) { f.DeleteRenderbuffers(1, &n); }};
}

}  // namespace engine
