#pragma once

#include <QtGlobal>

// The fuzz program's random numbers: SplitMix64, so that one seed gives the same input on
// every machine and with every standard library.
class FuzzRandom
{
public:
    explicit FuzzRandom(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // A number from 0 to bound - 1; bound must not be 0.
    quint64 below(quint64 bound) { return next() % bound; }
    // A position from 0 to size - 1 of a non-empty input, or 0 for an empty one.
    qsizetype position(qsizetype size) { return size > 0 ? qsizetype(below(quint64(size))) : 0; }

private:
    quint64 m_state;
};
