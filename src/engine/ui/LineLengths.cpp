/*
 * Start adds the corrections to guess times line; Set stores only the change in a length, and
 * LineAt walks down the same tree.
 */
#include "engine/ui/LineLengths.h"

#include <bit>

namespace engine {

void LineLengths::Reset(int count, double guess) {
    guessed = guess;
    corrections.assign(count, 0);
}

void LineLengths::Set(int line, double length) {
    const double change = length - (Start(line + 1) - Start(line));
    for (int i = line + 1; change != 0 && i <= Count(); i += i & -i) corrections[i - 1] += change;
}

double LineLengths::Start(int line) const {
    double sum = guessed * line;
    for (int i = line; i > 0; i -= i & -i) sum += corrections[i - 1];
    return sum;
}

int LineLengths::LineAt(double offset) const {
    int line = 0;
    for (int step = static_cast<int>(std::bit_floor(corrections.size())); step > 0; step /= 2) {
        if (line + step >= Count()) continue;
        const double span = guessed * step + corrections[line + step - 1];
        if (span > offset) continue;
        offset -= span;
        line += step;
    }
    return line;
}

}  // namespace engine
