/*
 * Keeps typed preferences in a map and mirrors them in a text file, one entry a line. Construction
 * resolves symlinks, clears leftover temporary files, then reads and parses the file. Setters
 * change only the map and mark it dirty; Save, called from Tick or the destructor, writes the
 * whole map out through an atomic replace. A file that cannot be parsed is moved aside and the
 * store starts empty, while one that has to stay where it is turns saving off, so it is not
 * overwritten.
 */
#include "engine/prefs/PrefsStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>
#include <sstream>

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The leading # makes Parse skip this line as a comment.
constexpr const char* kHeader = "# Chalkdust preferences: one entry a line, TYPE \"KEY\" VALUE\n";
/// A prefs file is a few hundred bytes; anything this large is not one.
constexpr std::size_t kMostFileBytes = std::size_t{16} << 20u;
/// As many symlinks as the kernel follows in one path.
constexpr int kMostLinkHops = 40;

// Escapes whatever would break the one-entry-a-line format, so a newline inside a value cannot end
// its line early. Byte 0x1B, for example, becomes \x1B, and ReadQuoted undoes each of these
// escapes.
void AppendQuoted(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += '"';
    for (const char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below; as unsigned it is copied through unchanged.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\x";
                    out += kHex[c >> 4u];
                    out += kHex[c & 15u];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// Gives -1 for anything that is not a hex digit. Lower case is accepted too, though AppendQuoted
// writes upper case.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

/// Reads a quoted string at `pos`; advances past it.
std::optional<std::string> ReadQuoted(const std::string& line, std::size_t& pos,
                                      std::string& error) {
    // On success pos ends just past the closing quote, where the caller goes on reading; on
    // failure error says why and pos is of no use.
    if (pos >= line.size() || line[pos] != '"') {
        error = "expected a quoted string";
        return std::nullopt;
    }
    std::string out;
    for (++pos; pos < line.size(); ++pos) {
        const char c = line[pos];
        if (c == '"') {
            ++pos;
            return out;
        }
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the very end of the line has nothing to escape and falls out to the
        // unterminated error.
        if (++pos >= line.size()) break;
        switch (line[pos]) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'x': {
                // Both digits must lie inside the line. For \x1B, hi is 1 and lo is 11, giving 1 *
                // 16 + 11 = 27.
                const int hi = pos + 2 < line.size() ? HexDigit(line[pos + 1]) : -1;
                const int lo = pos + 2 < line.size() ? HexDigit(line[pos + 2]) : -1;
                if (hi < 0 || lo < 0) {
                    error = "bad \\x escape";
                    return std::nullopt;
                }
                out += static_cast<char>(hi * 16 + lo);
                // Leaves pos on the second digit; the loop's own increment steps past it.
                pos += 2;
                break;
            }
            default:
                error = std::string("unknown escape \\") + line[pos];
                return std::nullopt;
        }
    }
    error = "unterminated string";
    return std::nullopt;
}

// The number has to use up the whole text: 12 is accepted, while 12x and an empty text give
// nullopt.
template <class T>
std::optional<T> ReadNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = engine::FloatFromChars(text.data(), end, value);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

// write may take fewer bytes than it was offered, so the loop goes on from what is done. An
// interrupted call is retried; a return of 0 counts as failure, which keeps the loop from
// spinning.
bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

/// Replaces `target` with `data` so that a crash at any point leaves the old file or the new.
bool AtomicReplace(const std::filesystem::path& target, const std::string& data,
                   std::string& error) {
    // The temporary file sits beside the target because a rename is atomic only within one file
    // system. The pid keeps two processes from sharing a name and lets RemoveStaleTemporaries find
    // the writer.
    const std::filesystem::path temp = target.string() + ".tmp-" + std::to_string(::getpid());
    // A newly created file is open to its owner alone, and the rename carries that mode over to
    // the preferences file.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on an
    // incomplete file.
    const bool written = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Taken before close, which may change errno.
    if (!written) error = std::strerror(errno);
    ::close(fd);
    // After a failed write the rename is not attempted, so the old file stays untouched and only
    // the temporary one is removed.
    if (!written || ::rename(temp.c_str(), target.c_str()) != 0) {
        if (written) error = std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing the folder is best effort: the new file is already in place, so a failure here does
    // not fail the save.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

/// Where writes to `path` must go so that a symlink stays a symlink: its final target.
std::filesystem::path FollowLinks(std::filesystem::path path) {
    // Goes one link at a time and returns the last path reached, also on an error or when the hop
    // limit cuts a circle of links short. A link to a missing file yields that file's path, so a
    // save creates it there.
    std::error_code ec;
    for (int hop = 0; hop < kMostLinkHops && std::filesystem::is_symlink(path, ec); ++hop) {
        const std::filesystem::path target = std::filesystem::read_symlink(path, ec);
        if (ec) break;
        // A relative target counts from the link's own folder: /a/prefs pointing to ../b/prefs
        // becomes /a/../b/prefs.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

/// The pid of a temporary file `name` of `file`'s saves ("prefs.tmp-123"), or 0.
pid_t TemporaryOwner(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".tmp-";
    if (name.size() <= prefix.size() || name.rfind(prefix, 0) != 0) return 0;
    pid_t pid = 0;
    const char* end = name.data() + name.size();
    const auto [ptr, ec] = std::from_chars(name.data() + prefix.size(), end, pid);
    // The digits must run to the end of the name, so prefs.tmp-12x gives 0. Only a positive pid is
    // returned, because kill takes zero and negative numbers as groups of processes.
    return ec == std::errc{} && ptr == end && pid > 0 ? pid : 0;
}

std::string ErrnoText(int error) {
    return std::strerror(error);
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path directory, Log& log, std::string fileName)
    : directory_(std::move(directory)), log_(log) {
    // Without a directory file_ stays empty and the store lives in memory only; Save then reports
    // success without writing.
    if (directory_.empty()) return;
    file_ = directory_ / fileName;
    Load();
}

// Writes changes made since the last save, which Tick may still have been holding back.
PrefsStore::~PrefsStore() {
    Save();
}

// Types are not converted: a key stored as a float gives the fallback here, just as a missing key
// does. The other typed getters work the same way.
int PrefsStore::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : fallback;
}

float PrefsStore::GetFloat(const std::string& key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const float* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : fallback;
}

std::optional<PrefsStore::Value> PrefsStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

// Parse drops floats that are not finite, so such a value would be lost at the next start.
// Refusing it keeps the old value.
bool PrefsStore::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        log_.Warning("preferences: \"" + key +
                     "\" cannot hold a number that is not finite; kept as it was");
        return false;
    }
    Set(key, value);
    return true;
}

void PrefsStore::Set(const std::string& key, Value value) {
    // value is passed as a copy, so it is still intact for the comparison and the move below when
    // the key already exists.
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // Setting an equal value again leaves the store clean, so repeating it every frame causes
        // no writes. A change of type alone, int 1 to float 1, does count as a change.
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PrefsStore::DeleteKey(const std::string& key) {
    // Removing a key that is not there changes nothing and so asks for no save.
    if (values_.erase(key) > 0) dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

std::string PrefsStore::Serialize(const std::map<std::string, Value>& values) {
    std::string out = kHeader;
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "int ";
            AppendQuoted(out, key);
            out += ' ' + std::to_string(*i);
        } else if (const float* f = std::get_if<float>(&value)) {
            // The shortest text that reads back as the same float.
            char buffer[32];
            const auto result = engine::FloatToChars(buffer, buffer + sizeof buffer, *f);
            out += "float ";
            AppendQuoted(out, key);
            out += ' ';
            out.append(buffer, result.ptr);
        } else {
            out += "string ";
            AppendQuoted(out, key);
            out += ' ';
            AppendQuoted(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    return out;
}

// The first malformed line fails the whole text: error names the line and no partial map is
// returned. Empty text gives an empty map, a key that occurs twice keeps its last value, and
// dropped may be null when the caller does not want the list.
std::optional<std::map<std::string, PrefsStore::Value>> PrefsStore::Parse(
    const std::string& text, std::string& error, std::vector<std::string>* dropped) {
    std::map<std::string, Value> values;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Accepts files with Windows line endings, whose carriage return getline leaves on the
        // line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return std::nullopt;
        };
        const std::size_t space = line.find(' ');
        if (space == std::string::npos) return fail("expected TYPE \"KEY\" VALUE");
        const std::string type = line.substr(0, space);
        std::size_t pos = space + 1;
        std::string why;
        auto key = ReadQuoted(line, pos, why);
        if (!key) return fail("key: " + why);
        if (pos >= line.size() || line[pos] != ' ') return fail("expected a space after the key");
        ++pos;
        // Numbers are read from this copy; a string is read from line itself, since ReadQuoted
        // needs the position.
        const std::string rest = line.substr(pos);
        if (type == "int") {
            const auto v = ReadNumber<int>(rest);
            if (!v) return fail("not an integer: " + rest);
            values[*key] = *v;
        } else if (type == "float") {
            // The second read tells a number too big for a float from text that is no number: 1e39
            // fits a double, so only its key is dropped, while abc fits neither and fails the
            // file.
            const auto v = ReadNumber<float>(rest);
            // A number beyond a float's range, NaN or an infinity would spread through every
            // sum it enters: the key goes, the rest of the file is good.
            if (v ? !std::isfinite(*v) : ReadNumber<double>(rest).has_value()) {
                if (dropped != nullptr) {
                    dropped->push_back("line " + std::to_string(number) + ": float \"" + *key +
                                       "\" is " + rest + ", not a finite float; dropped");
                }
                continue;
            }
            if (!v) return fail("not a number: " + rest);
            values[*key] = *v;
        } else if (type == "string") {
            auto v = ReadQuoted(line, pos, why);
            if (!v) return fail("value: " + why);
            // A string's line must end at its closing quote; for numbers ReadNumber makes the same
            // demand.
            if (pos != line.size()) return fail("text after the value");
            values[*key] = std::move(*v);
        } else {
            return fail("unknown type \"" + type + "\"");
        }
    }
    return values;
}

void PrefsStore::Load() {
    // Links come first, so that the search for temporaries, the read and later saves all work on
    // the real file and its folder.
    file_ = FollowLinks(file_);
    RemoveStaleTemporaries();
    const std::optional<std::string> text = ReadFile();
    // Either there is no file yet or ReadFile has already dealt with the problem; the map stays
    // empty.
    if (!text) return;
    std::string error;
    std::vector<std::string> dropped;
    auto parsed = Parse(*text, error, &dropped);
    if (!parsed) {
        KeepFileAside("are corrupt (" + error + ")");
        return;
    }
    // Dropping a key does not mark the store dirty, so the line stays in the file until another
    // change is saved.
    for (const std::string& why : dropped)
        log_.Warning("preferences " + file_.string() + ", " + why);
    values_ = std::move(*parsed);
    // The atomic replace would get past a read-only file; the player made it so on purpose.
    if (::access(file_.c_str(), W_OK) != 0) {
        // The values just read stay in use and can still be changed in memory.
        StopSaving("preferences " + file_.string() + " are read-only; changes are not saved");
    }
}

std::optional<std::string> PrefsStore::ReadFile() {
    const std::string name = file_.string();
    // Without blocking, so that a FIFO in the file's place cannot hang the start.
    const int fd = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing file is an ordinary first start: nothing is logged and saving stays on, so the
        // first save creates it.
        if (error == ENOENT) return std::nullopt;
        // Moving a file needs rights to its folder rather than to the file, so an unreadable one
        // can often still be set aside and saving can go on.
        if (error == EACCES) {
            KeepFileAside("cannot be read (" + ErrnoText(error) + ")");
        } else {
            StopSaving("cannot read preferences " + name + " (" + ErrnoText(error) +
                       "); left as they are, starting on defaults, saving nothing");
        }
        return std::nullopt;
    }
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the file checked is the one that is
    // read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        StopSaving("preferences " + name +
                   " are not a regular file; left as they are, starting on defaults, saving "
                   "nothing");
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    ssize_t n = 0;
    // Stops once the text passes the limit, so at most one buffer more than that is held. An
    // interrupted read leaves n negative, adds nothing and is tried again.
    while (text.size() <= kMostFileBytes &&
           ((n = ::read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))) {
        if (n > 0) text.append(buffer, static_cast<std::size_t>(n));
    }
    // Kept now because close may overwrite errno before the message is built.
    const int error = errno;
    ::close(fd);
    if (n < 0) {
        StopSaving("cannot read preferences " + name + " (" + ErrnoText(error) +
                   "); left as they are, starting on defaults, saving nothing");
        return std::nullopt;
    }
    if (text.size() > kMostFileBytes) {
        KeepFileAside("are too large to be preferences");
        return std::nullopt;
    }
    return text;
}

void PrefsStore::RemoveStaleTemporaries() const {
    // A save killed between writing and renaming leaves its temporary file; one whose writer
    // still runs (another game on the same directory) is left alone.
    const std::string file = file_.filename().string();
    std::error_code ec;
    // If the folder does not exist, ec takes the error and the loop has no entries.
    for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path(), ec)) {
        const pid_t owner = TemporaryOwner(entry.path().filename().string(), file);
        if (owner == 0 || owner == ::getpid()) continue;
        // Signal 0 only asks whether the process exists. ESRCH means it is gone; a refusal for
        // lack of rights means it still runs, so its file stays.
        if (::kill(owner, 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), ec);
    }
}

// Renames the file to a name stamped with the UTC time, leaving its old place free for the next
// save.
void PrefsStore::KeepFileAside(const std::string& problem) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    const std::string base = file_.filename().string() + ".corrupt-" + stamp;
    std::filesystem::path aside = file_.parent_path() / base;
    std::error_code ec;
    // rename would replace an earlier file of the same name, so -1, -2 and so on are tried until
    // one is free. symlink_status makes even a dangling link count as taken.
    for (int n = 1;
         std::filesystem::symlink_status(aside, ec).type() != std::filesystem::file_type::not_found;
         ++n) {
        aside = file_.parent_path() / (base + "-" + std::to_string(n));
    }
    std::filesystem::rename(file_, aside, ec);
    // With the file still in place, the next save would overwrite what the player might recover,
    // so saving stops.
    if (ec) {
        StopSaving("preferences " + file_.string() + " " + problem +
                   " and could not be moved aside (" + ec.message() +
                   "); left as they are, starting on defaults, saving nothing");
        return;
    }
    log_.Error("preferences " + file_.string() + " " + problem + "; kept as " + aside.string() +
               ", starting on defaults");
}

// From here on Save returns true without writing, and changes last only as long as the store.
void PrefsStore::StopSaving(const std::string& why) {
    log_.Error(why);
    saving_ = false;
}

// False means a write was tried and failed; nothing to save, no file and saving turned off all
// count as success.
bool PrefsStore::Save() {
    if (!dirty_ || file_.empty() || !saving_) return true;
    std::error_code ec;
    // An error here is not checked, since a missing folder makes the open in AtomicReplace fail
    // and is reported from there.
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    if (!AtomicReplace(file_, Serialize(values_), error)) {
        // Logged once for a run of failures; a successful save arms the message again. dirty_
        // stays set, so a later Tick retries.
        if (!reportedWriteFailure_)
            log_.Error("cannot save preferences to " + file_.string() + ": " + error);
        reportedWriteFailure_ = true;
        return false;
    }
    dirty_ = false;
    reportedWriteFailure_ = false;
    // Called only after the new file is in place, so a listener can copy it at once.
    if (onSaved) onSaved();
    return true;
}

void PrefsStore::Tick(double now) {
    // Holds saves at least a second apart: after one at 10.0, a change at 10.4 waits for the first
    // tick at 11.0 or later.
    if (!dirty_ || now - lastSave_ < 1.0) return;
    Save();
    // Moved on after a failure too, so a full disk is tried once a second and not every frame.
    lastSave_ = now;
}

void PrefsStore::EndFrame() {
    // Without a clock nothing is saved from here; that leaves direct calls to Save or Tick and the
    // destructor.
    if (clock_ != nullptr) Tick(clock_->unscaledTime());
}

}  // namespace engine
