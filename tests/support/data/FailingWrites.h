#pragma once

#include <string>

// Makes one write in the save folder fail, as a full disk, a failed device or a read-only file would, and
// counts the writes until then. A statement is failed before SQLite runs it; a disk write (a page, a sync or
// a truncation of a file or its journal) is failed inside SQLite, which then acts on the error as it would on
// a real disk. It serves one run at a time; until `FailAt` nothing fails and nothing is counted.
class FailingWrites {
public:
    enum class Fault { Full, IoError, ReadOnly };
    enum class Layer { Statement, Disk };

    FailingWrites();
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

    // Counts the writes from here on and fails the `nth` (the first is 1). Zero fails none, only counts.
    void FailAt(int nth, Layer layer, Fault fault);
    // Stops counting and failing.
    void Stop();

    // Writes seen since FailAt, the failed one included.
    int Count() const;
    // The file whose write failed, or empty.
    const std::string& Struck() const;

    static const char* Name(Fault fault);
    static const char* Name(Layer layer);
};
