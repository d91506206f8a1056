#pragma once

#include "FuzzRandom.h"

#include <QByteArray>
#include <QStringList>

// Damages a valid input the ways files get damaged or forged: a bit flipped, a byte set, the
// end cut off, a chunk repeated, a huge count written over the bytes or into them (at
// 4-aligned and other places), and for XML a run of elements nested far deeper than any file
// of the program nests them.
class InputMutator
{
public:
    struct Mutation
    {
        QByteArray bytes;
        // What was done, in order, for the line that names the input.
        QStringList steps;
    };

    // One to three damages of the seed, all chosen by random.
    static Mutation mutate(const QByteArray& seed, FuzzRandom& random, bool xml);

private:
    static QString flipBit(QByteArray& bytes, FuzzRandom& random);
    static QString setByte(QByteArray& bytes, FuzzRandom& random);
    static QString cutEnd(QByteArray& bytes, FuzzRandom& random);
    static QString repeatChunk(QByteArray& bytes, FuzzRandom& random);
    static QString putHugeCount(QByteArray& bytes, FuzzRandom& random);
    static QString nestElements(QByteArray& bytes, FuzzRandom& random);
};
