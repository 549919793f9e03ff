#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/ui/FontStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

/// A label: UTF-8 text in one of the build's fonts (stb_truetype), laid out in its element.
class Text : public Graphic {
public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };
    friend constexpr std::array<HorizontalOverflow, 2> FieldEnumValues(
        HorizontalOverflow /*unused*/) {
        return {HorizontalOverflow::Wrap, HorizontalOverflow::Overflow};
    }
    friend constexpr std::array<VerticalOverflow, 2> FieldEnumValues(VerticalOverflow /*unused*/) {
        return {VerticalOverflow::Truncate, VerticalOverflow::Overflow};
    }

    /// Set by an input field that shows its text here: one line, scrolled to the caret, clipped.
    struct EditorView {
        bool active = false;
        std::size_t caret = 0;  // code points before the caret
        bool showCaret = false;
        float caretWidth = 1.0f;  // [canvas units]
        Vec4 caretColor{0.196f, 0.196f, 0.196f, 1.0f};
    };

    Text();

    std::string_view TypeName() const override { return "Text"; }
    void Inspect(Inspector& in) override;
    void Populate(UiPainter& painter, const UiElement& element) override;

    std::string text;
    /// A family of the build's fonts: "DejaVuSans", "DejaVuSerif", "DejaVuSansMono".
    std::string font = "DejaVuSans";
    /// [canvas units] the em size.
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;

    void SetEditorView(const EditorView& view) { editor_ = view; }
    /// The caret index nearest to a screen x [px], from the last drawing of an editor view.
    std::size_t CaretIndexAt(float screenX) const;

private:
    void PopulateLine(UiPainter& painter, const TextLayout::Line& line, Vec2 pen, Vec4 clip,
                      int pixelSize) const;
    float AlignX(const UiRect& rect, float lineWidth) const;
    float AlignY(const UiRect& rect, float height) const;
    float ScrollForCaret(const UiRect& rect, float caretX, float lineWidth, float caretPx);

    EditorView editor_;
    float scroll_ = 0.0f;
    /// Screen x of every caret stop of the last editor drawing [px].
    std::vector<float> caretStops_;
    TextLayout layout_;
};

}  // namespace engine
