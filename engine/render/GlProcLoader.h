#pragma once

namespace engine {

/// Looks up a GL entry point by name in the context current on this thread (the window
/// supplies it); the renderer loads everything it calls through it.
using GlProcLoader = void* (*)(const char* name);

}  // namespace engine
