#pragma once

#include <vector>

namespace engine {

// The lengths of a list's lines, each a guess until it has been seen. Sums and searches take logarithmic
// time.
class LineLengths {
public:
    void Reset(int count, double guess);

    int Count() const { return static_cast<int>(corrections.size()); }
    void Set(int line, double length);
    // The sum of the lines before this one.
    double Start(int line) const;
    double Total() const { return Start(Count()); }
    // The line that covers the offset, or the nearest.
    int LineAt(double offset) const;

private:
    double guessed = 0;
    // A Fenwick tree of how far each line differs from the guess.
    std::vector<double> corrections;
};

}  // namespace engine
