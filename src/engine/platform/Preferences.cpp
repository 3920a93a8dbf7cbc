/*
 * Keeps the preferences as one JSON object in memory and writes it to the disk at the end of a
 * frame in which something changed. Getters read from memory and give the fallback for a value of
 * the wrong type. A group of changes can be tied to another file: BeginChange, then sets and
 * deletes, then WriteChange with a mark, then EndChange to keep them or TakeBackChange to undo
 * them. If the run dies after WriteChange, the next one finds the mark through UnsettledChange and
 * settles it with one of the last two.
 */
#include "engine/platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Registry.h"
#include "engine/core/Run.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

// Where the file keeps changes that another file has still to confirm: their mark and the values that they
// replaced, null for a key that was absent.
constexpr const char* kUnsettled = "unsettledChange";

// Closes its file when it goes out of scope. A negative number stands for a failed open and is
// left alone; copying is forbidden because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    int fd;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        // An interrupted write is tried again, and a short one goes on with the rest: if 60 of 100
        // bytes are taken, the next turn offers 40. Zero counts as failure, so the loop cannot
        // spin forever.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The new file is on the disk before it takes the old one's name, so that a power cut leaves the one or the
// other, never an empty file. With `lasting`, the new name is on the disk too when this returns.
bool Replace(const std::string& path, std::string_view bytes, bool lasting) {
    // When `failWrite` is set and returns true for a step, that step counts as failed and its
    // write, sync or rename is not made.
    const auto allowed = [](WriteStep step) { return !failWrite || !failWrite(step); };
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    // The draft lies in the same folder, since rename only replaces a file in one step within one
    // file system. A draft left by a failure is emptied by the next open.
    const std::string draft = path + ".new";
    {
        const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (file.fd < 0 || !allowed(WriteStep::Write) || !WriteAll(file.fd, bytes)) return false;
        if (!allowed(WriteStep::Sync) || fdatasync(file.fd) != 0) return false;
    }
    if (!allowed(WriteStep::Rename) || rename(draft.c_str(), path.c_str()) != 0) return false;
    if (!lasting) return true;
    // The name is an entry in the folder, which needs a sync of its own. A false result from here
    // on does not mean that the old file is still in place, as the rename has happened.
    const Descriptor folder(open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.fd >= 0 && allowed(WriteStep::SyncFolder) && fsync(folder.fd) == 0;
}

// The preference file, a JSON object, and the changes that it does not hold yet.
class Store : public Service {
public:
    Store() {
        std::error_code ignored;
        if (!fs::exists(path, ignored)) return;
        try {
            values = ParseJson(ReadFile(path).value_or(""));
            if (!values.is_object()) Fail("an object was expected");
        } catch (const std::exception&) {
            values = Json::object();
            SetAside();
        }
        TakeUnsettled();
    }
    ~Store() override { Save(); }

    void EndFrame() override { Save(); }

    // The pointer leads into `values`, so do not keep it across a Set or Delete.
    const Json* Find(const std::string& key) const {
        const auto entry = values.find(key);
        return entry == values.end() ? nullptr : &*entry;
    }

    void Set(const std::string& key, Json value) {
        const Json* old = Find(key);
        // Setting an equal value costs no write. JSON holds 1 and 1.0 to be equal, but GetInt
        // refuses a 1.0, so a change between whole and floating type counts as a change.
        if (old && *old == value && old->is_number_float() == value.is_number_float()) return;
        // This must come before the assignment, while the old value can still be read.
        Remember(key);
        changed = true;
        values[key] = std::move(value);
    }

    void Delete(const std::string& key) {
        Remember(key);
        changed = true;
        values.erase(key);
    }

    void DeleteAll() {
        // Nothing is left that the changes of an earlier run could be settled against.
        if (change && !change->begun) change.reset();
        // Every key is noted before the clearing, so that TakeBackChange can bring all of them
        // back.
        for (const auto& [key, value] : values.items()) Remember(key);
        changed = true;
        values.clear();
    }

    void Save() {
        if (!changed) return;
        // Cleared before the attempt, so a disk that refuses is reported once per change and not
        // in every frame. The values stay in memory and go out with the next save.
        changed = false;
        if (!Replace(path, Contents(), false)) Log::Error("cannot write the preferences to {}", path);
    }

    // Each key is reported once in a run, however often it is read.
    void Report(const std::string& key, const Json& value, const std::string& range,
                const std::string& used) {
        if (!reported.insert(key).second) return;
        Log::Error("{}: {} holds {}, not {}; {} is used", path, key, DumpJson(value), range, used);
    }

    void BeginChange() {
        // This also holds for changes that an earlier run left behind: settle those first.
        if (change) Fail("preferences: new changes begin before the last ones are settled");
        change = Change{.begun = true};
    }

    // Needs an open change. The mark is set first so that Contents adds the record, and the write
    // is a lasting one so that the record is on the disk before the caller goes on to the other
    // file. If it throws, the change is still open and can be taken back.
    void WriteChange(std::int64_t mark) {
        change->mark = mark;
        changed = false;
        if (!Replace(path, Contents(), true)) Fail("cannot write the preferences to {}", path);
    }

    void EndChange() {
        // The file holds the old values still, which are of no use now.
        if (change && change->mark) changed = true;
        change.reset();
    }

    void TakeBackChange() {
        if (!change) return;
        for (const auto& [key, old] : change->before.items()) {
            // Null marks a key that did not exist. With {"a": null, "b": 3} noted, a is removed
            // and b is 3 again.
            if (old.is_null()) {
                values.erase(key);
            } else {
                values[key] = old;
            }
        }
        change.reset();
        changed = true;
    }

    // Empty while a change has begun but has not been written, as it has no mark yet.
    std::optional<std::int64_t> Unsettled() const { return change ? change->mark : std::nullopt; }

private:
    struct Change {
        std::optional<std::int64_t> mark;
        Json before = Json::object();
        // False for changes that an earlier run left unsettled.
        bool begun = false;
    };

    void Remember(const std::string& key) {
        // Only the first old value of a key counts: going from 3 to 5 to 7 keeps the 3. A change
        // left by an earlier run takes no more keys, since its values describe the state before
        // that run's changes.
        if (!change || !change->begun || change->before.contains(key)) return;
        const Json* old = Find(key);
        change->before[key] = old ? *old : Json();
    }

    std::string Contents() const {
        if (!change || !change->mark) return DumpJson(values);
        // The record goes into a copy, so `values` itself stays free of it. A file may then read
        // {"b": 5, "unsettledChange": {"mark": 12, "before": {"b": 3}}}.
        Json written = values;
        written[kUnsettled] = {{"mark", *change->mark}, {"before", change->before}};
        return DumpJson(written);
    }

    // Changes that a kill cut short are taken out of the values, to be settled by whoever wrote them.
    void TakeUnsettled() {
        const auto entry = values.find(kUnsettled);
        if (entry == values.end()) return;
        // Copied, because the erase below ends the life of what `entry` points to.
        const Json record = *entry;
        values.erase(entry);
        // The shape is checked in full, as reading a wrong type would throw out of the
        // constructor. Until the change is settled the new values are in use, and a save writes
        // the record back.
        if (record.is_object() && record.contains("mark") && record["mark"].is_number_integer() &&
            record.contains("before") && record["before"].is_object()) {
            change = Change{record["mark"].get<std::int64_t>(), record["before"], false};
        } else {
            Log::Error("{}: {} cannot be read, and is dropped", path, kUnsettled);
        }
    }

    // Keeps a damaged file for the player to rescue, beside any that were set aside before.
    void SetAside() const {
        std::error_code error;
        std::string aside = path + ".damaged";
        // Gives .damaged, then .damaged2, .damaged3 and so on, taking the first free name.
        for (int number = 2; fs::exists(aside, error); ++number)
            aside = fmt::format("{}.damaged{}", path, number);
        fs::rename(path, aside, error);
        Log::Error("{} is damaged; {}", path, error ? error.message() : "it was moved to " + aside);
    }

    const std::string path = Paths::Data() + "/preferences.json";
    Json values = Json::object();
    bool changed = false;
    std::optional<Change> change;
    std::set<std::string> reported;
};

Store& TheStore() { return Registry::Get<Store>(); }

constexpr Range kAnyInt{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

}  // namespace

bool HasKey(const std::string& key) { return TheStore().Find(key) != nullptr; }

int GetInt(const std::string& key, int fallback) { return GetInt(key, kAnyInt, fallback); }

// An absent value or one that is not a whole number, even 3.0, gives the fallback without a word.
// One outside the range is pulled to the nearer end and reported: 14 in a range from 0 to 10 gives
// 10. The stored value stays as it is.
int GetInt(const std::string& key, Range range, int fallback) {
    const Json* value = TheStore().Find(key);
    if (!value || !value->is_number_integer()) return fallback;
    // An unsigned value above the signed maximum is lowered to it first. A plain cast would turn
    // 2^63 negative, and the clamp would then choose the lower end.
    const auto number = value->is_number_unsigned()
                            ? static_cast<std::int64_t>(std::min<std::uint64_t>(
                                  value->get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()))
                            : value->get<std::int64_t>();
    const int used = static_cast<int>(std::clamp<std::int64_t>(number, range.min, range.max));
    if (used != number) {
        TheStore().Report(key, *value, fmt::format("a whole number from {} to {}", range.min, range.max),
                          std::to_string(used));
    }
    return used;
}

float GetFloat(const std::string& key, float fallback) {
    const Json* value = TheStore().Find(key);
    if (!value || !value->is_number()) return fallback;
    const double number = value->get<double>();
    // Converting a double beyond the range of float is undefined, so it is checked first. Whole
    // numbers are accepted, and 1e300 gives the fallback, not the nearest float.
    if (std::isfinite(number) && std::abs(number) <= std::numeric_limits<float>::max())
        return static_cast<float>(number);
    TheStore().Report(key, *value, "a number that fits", fmt::format("{}", fallback));
    return fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json* value = TheStore().Find(key);
    return value && value->is_string() ? value->get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) { TheStore().Set(key, value); }
void SetFloat(const std::string& key, float value) { TheStore().Set(key, value); }
void SetString(const std::string& key, const std::string& value) { TheStore().Set(key, value); }
void DeleteKey(const std::string& key) { TheStore().Delete(key); }
void DeleteAll() { TheStore().DeleteAll(); }
// The end of the frame saves anyway; this is for a caller that needs the file written sooner.
void Save() { TheStore().Save(); }

void BeginChange() { TheStore().BeginChange(); }
void WriteChange(std::int64_t mark) { TheStore().WriteChange(mark); }
void EndChange() { TheStore().EndChange(); }
void TakeBackChange() { TheStore().TakeBackChange(); }
std::optional<std::int64_t> UnsettledChange() { return TheStore().Unsettled(); }

}  // namespace engine::Preferences
