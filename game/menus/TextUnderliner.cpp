/*
 * Two inspector operations set the label's font style and do nothing without a label. Ununderline
 * sets Normal, so a label that had another style does not get it back.
 */
#include "game/menus/TextUnderliner.h"

#include "engine/core/Inspector.h"
#include "engine/ui/Text.h"

namespace game {

void TextUnderliner::Inspect(engine::Inspector& in) {
    in.Field("text", text);
    in.Operation("Underline", this, &TextUnderliner::Underline);
    in.Operation("Ununderline", this, &TextUnderliner::Ununderline);
}

void TextUnderliner::Underline() {
    if (text) text->fontStyle = engine::FontStyle::Underline;
}

void TextUnderliner::Ununderline() {
    if (text) text->fontStyle = engine::FontStyle::Normal;
}

}  // namespace game
