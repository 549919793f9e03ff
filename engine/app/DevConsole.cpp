/*
 * Gives the running game a text console and a small status panel. InterfaceStage reads the keys
 * once per frame and edits the current line; Return hands it to Submit, which runs it through a
 * script runner and copies the captured output into the scrollback. Render only draws what that
 * left behind. Console commands reach the game through an automation host of the console's own,
 * and the two displays switch on and off independently.
 */
#include "engine/app/DevConsole.h"

#include <algorithm>
#include <cstdio>

#include "engine/app/OverlayText.h"
#include "engine/core/Component.h"
#include "engine/core/Context.h"
#include "engine/core/Inspector.h"
#include "engine/core/NumberText.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

constexpr std::size_t kScrollback = 200;
constexpr int kTextSize = 14;
constexpr float kLineHeight = 17.0f;
constexpr int kVisibleLines = 14;

/// Collects the names of a component's listed fields.
class FieldNames : public Inspector {
public:
    // Copies, because Inspect passes the names as views that need not outlive the call.
    std::vector<std::string> names;

protected:
    void OnField(std::string_view name, const FieldAccess& /*field*/) override {
        names.emplace_back(name);
    }
};

// Starts from the first word and shortens it against each of the others: "Door1" and "Dome" leave
// "Do". An empty list gives an empty prefix.
std::string CommonPrefix(const std::vector<std::string>& words) {
    if (words.empty()) return {};
    std::string prefix = words.front();
    for (const auto& w : words) {
        std::size_t n = 0;
        while (n < prefix.size() && n < w.size() && prefix[n] == w[n]) ++n;
        prefix.resize(n);
    }
    return prefix;
}

}  // namespace

DevConsole::DevConsole(Context& context, Input& input, UiSystem& ui, PrefsStore& prefs,
                       const GameDefinition& game)
    : context_(context),
      input_(input),
      ui_(ui),
      game_(game),
      host_(context, input, game),
      prefs_(prefs) {
    RunSettings settings;
    settings.prefs = &prefs_;
    settings.playerName = game_.playerName;
    // The runner gets out_ for both of its streams, so Submit finds everything it writes in one
    // place.
    runner_ = std::make_unique<ScriptRunner>(context_, host_, settings, out_, out_);
}

void DevConsole::InterfaceStage() {
    const double dt = context_.time.unscaledDeltaTime();
    // Each frame moves the average 5% of the way to the new time, so after 20 frames at a new rate
    // it has covered about 64% of the change. Unscaled time keeps it going while the game's time
    // scale is 0.
    if (dt > 0.0) smoothedFrame_ += (dt - smoothedFrame_) * 0.05;
    if (input_.GetKeyDown(Key::F3)) overlay_ = !overlay_;
    if (input_.GetKeyDown(Key::BackQuote)) {
        open_ = !open_;
        return;  // the key that opens the console never types into it
    }
    if (open_) EditLine();
}

void DevConsole::EditLine() {
    // Typed characters are added before the keys are looked at, so text that arrives in the same
    // frame as Return still belongs to the submitted line.
    for (const char c : input_.inputString()) {
        if (c != '`') line_ += c;
    }
    if (input_.GetKeyDown(Key::Backspace) && !line_.empty()) {
        // Drop a whole UTF-8 character, not one byte of it.
        do {
            line_.pop_back();
        } while (!line_.empty() && (static_cast<unsigned char>(line_.back()) & 0xC0u) == 0x80u);
    }
    if (input_.GetKeyDown(Key::UpArrow)) BrowseHistory(-1);
    if (input_.GetKeyDown(Key::DownArrow)) BrowseHistory(+1);
    if (input_.GetKeyDown(Key::Tab)) Complete();
    if (input_.GetKeyDown(Key::Return) || input_.GetKeyDown(Key::KeypadEnter)) {
        std::string submitted;
        // The swap empties the prompt and leaves the text in a local of its own for Submit.
        submitted.swap(line_);
        Submit(submitted);
    }
}

// The index runs from 0 to the history's size, where the size itself stands for a blank new line.
// With three entries, Up from 3 shows entry 2, the newest, and Down from there goes back to the
// blank line.
void DevConsole::BrowseHistory(int step) {
    if (history_.empty()) return;
    const auto last = static_cast<long>(history_.size());
    // Signed, since a step of -1 from index 0 would wrap round as an unsigned number before the
    // clamp.
    long index = static_cast<long>(historyIndex_) + step;
    index = std::clamp(index, 0L, last);
    historyIndex_ = static_cast<std::size_t>(index);
    line_ = historyIndex_ < history_.size() ? history_[historyIndex_] : std::string{};
}

void DevConsole::Print(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string piece =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Blank lines inside the text are kept, but the empty rest after a final newline is not:
        // "ok\n" adds one line.
        if (!piece.empty() || end != std::string::npos) scrollback_.push_back(piece);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    while (!scrollback_.empty() && scrollback_.back().empty()) scrollback_.pop_back();
    while (scrollback_.size() > kScrollback) scrollback_.pop_front();
}

void DevConsole::Submit(const std::string& line) {
    if (line.empty()) return;
    history_.push_back(line);
    historyIndex_ = history_.size();
    Print("> " + line);
    // Clears the last command's output, which would otherwise be printed again.
    out_.str({});
    runner_->ExecuteLine(line, ++lineNumber_, true);
    Print(out_.str());
}

// For "Door/Light.in" it lists the fields of Door's Light component, for "Door/Li" the components
// of Door, and for "Do" the objects of the world. The last slash and dot decide, and a dot before
// the slash belongs to the object's name. An unknown object gives no candidates.
std::vector<std::string> DevConsole::Candidates(const std::string& word) const {
    // A word is OBJECT, OBJECT/COMPONENT or OBJECT/COMPONENT.FIELD; complete its last part.
    std::vector<std::string> found;
    const auto slash = word.rfind('/');
    const auto dot = word.rfind('.');
    if (slash != std::string::npos && dot != std::string::npos && dot > slash) {
        GameObject* object = context_.world.Find(word.substr(0, slash));
        const std::string type = word.substr(slash + 1, dot - slash - 1);
        if (object == nullptr) return found;
        for (const auto& c : object->components()) {
            if (c->TypeName() != type) continue;
            FieldNames names;
            c->Inspect(names);
            for (const auto& n : names.names) found.push_back(word.substr(0, dot + 1) + n);
        }
    } else if (slash != std::string::npos) {
        GameObject* object = context_.world.Find(word.substr(0, slash));
        if (object == nullptr) return found;
        for (const auto& c : object->components())
            found.push_back(word.substr(0, slash + 1) + std::string(c->TypeName()));
    } else {
        for (const GameObject* o : context_.world.Objects()) found.push_back(o->name);
    }
    std::erase_if(found, [&](const std::string& f) { return f.rfind(word, 0) != 0; });
    std::sort(found.begin(), found.end());
    // Objects may share a name and would count as several choices. Only neighbours are merged, so
    // the list must be sorted first.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void DevConsole::Complete() {
    // Names with spaces are written in quotes, so the word starts after the last space or quote.
    const auto cut = line_.find_last_of(" \"");
    const std::string head = cut == std::string::npos ? std::string{} : line_.substr(0, cut + 1);
    const std::string word = cut == std::string::npos ? line_ : line_.substr(cut + 1);
    const auto found = Candidates(word);
    if (found.empty()) return;
    // Every candidate begins with the word, so their common prefix is at least as long and
    // completion never takes typed text away.
    line_ = head + CommonPrefix(found);
    if (found.size() > 1) {
        std::string list;
        for (std::size_t i = 0; i < found.size() && i < 12; ++i) list += (i ? "  " : "") + found[i];
        if (found.size() > 12) list += "  ...";
        Print(list);
    }
}

void DevConsole::Render() {
    if (!open_ && !overlay_) return;
    if (overlay_) DrawOverlay();
    if (open_) DrawConsole();
}

void DevConsole::DrawConsole() {
    UiPainter painter(context_.renderer->overlay());
    const float width = static_cast<float>(context_.screenWidth);
    const float height = kLineHeight * (kVisibleLines + 1) + 12.0f;
    painter.Quad({0.0f, 0.0f, width, height}, Vec4{0.0f, 0.0f, 0.0f, 0.8f});
    // Shows the newest lines, oldest at the top. With fewer than 14 the prompt moves up to follow
    // the last one.
    const std::size_t count = std::min<std::size_t>(scrollback_.size(), kVisibleLines);
    float y = 4.0f;
    for (std::size_t i = scrollback_.size() - count; i < scrollback_.size(); ++i) {
        DrawOverlayText(painter, ui_.fonts(), scrollback_[i], {8.0f, y}, kTextSize,
                        Vec4{0.85f, 0.85f, 0.85f, 1.0f});
        y += kLineHeight;
    }
    DrawOverlayText(painter, ui_.fonts(), "] " + line_ + "_", {8.0f, y + 4.0f}, kTextSize,
                    Vec4{1.0f, 0.9f, 0.4f, 1.0f});
}

void DevConsole::DrawOverlay() {
    UiPainter painter(context_.renderer->overlay());
    std::vector<std::string> lines;
    char text[96];
    // The lower bound avoids a division by zero while no frame time has been measured.
    std::snprintf(text, sizeof text, "%.0f fps  %.2f ms", 1.0 / std::max(smoothedFrame_, 1e-6),
                  smoothedFrame_ * 1000.0);
    lines.emplace_back(text);
    const GameObject* player =
        game_.findPlayer ? game_.findPlayer(context_) : context_.world.Find(game_.playerName);
    if (player != nullptr) {
        const Vec3 p = player->transform().position();
        lines.push_back("player (" + NumberText(p.x) + ", " + NumberText(p.y) + ", " +
                        NumberText(p.z) + ")");
    }
    lines.push_back("scene " + context_.scenes.activeSceneName() + "  time scale " +
                    NumberText(context_.time.timeScale));
    if (game_.statusLine) lines.push_back(game_.statusLine(context_));
    // Places the panel by its number of lines, since the player and status lines may be missing.
    // Four lines on a 720 pixel screen start at 644, and the background reaches from 640 down to
    // the bottom edge.
    float y = static_cast<float>(context_.screenHeight) -
              kLineHeight * static_cast<float>(lines.size()) - 8.0f;
    painter.Quad({0.0f, y - 4.0f, 420.0f, kLineHeight * static_cast<float>(lines.size()) + 12.0f},
                 Vec4{0.0f, 0.0f, 0.0f, 0.6f});
    for (const auto& l : lines) {
        DrawOverlayText(painter, ui_.fonts(), l, {8.0f, y}, kTextSize,
                        Vec4{0.6f, 1.0f, 0.6f, 1.0f});
        y += kLineHeight;
    }
}

}  // namespace engine
