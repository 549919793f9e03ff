/*
 * Fills the table by expanding the shared list into one lookup per entry point, stopping at the
 * first name the loader cannot supply.
 */
#include "engine/render/GlFunctions.h"

namespace engine {

bool GlFunctions::Load(GlProcLoader loader, std::string& error) {
    if (loader == nullptr) {
        error = "no GL loader given";
        return false;
    }
    // A type in a cast cannot be parenthesised.
    // NOLINTBEGIN(bugprone-macro-parentheses)
#define CHALKDUST_GL_LOAD(type, name)                  \
    name = reinterpret_cast<type>(loader("gl" #name)); \
    if (name == nullptr) {                             \
        error = "the GL context lacks gl" #name;       \
        return false;                                  \
    }
    // Each entry returns from Load on its own failure, so the entries after a missing one keep
    // their old value, null in a fresh table.
    CHALKDUST_GL_FUNCTIONS(CHALKDUST_GL_LOAD)
#undef CHALKDUST_GL_LOAD
    // NOLINTEND(bugprone-macro-parentheses)
    return true;
}

}  // namespace engine
