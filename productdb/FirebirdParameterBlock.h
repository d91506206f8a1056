#pragma once

#include <QByteArray>
#include <chrono>

// A parameter block the client takes with an attach or a transaction's start: its version tag,
// then each parameter as its tag, alone or followed by its value's length in one byte and the
// value.
class FirebirdParameterBlock
{
public:
    explicit FirebirdParameterBlock(char version);

    void Add(char tag);
    // Throws FirebirdException for a value longer than its length byte can tell.
    void Add(char tag, const QByteArray& value);
    // A time the client counts in whole seconds, rounded up so that it never ends sooner than
    // given, and at least one: the client reads 0 as no limit.
    void AddSeconds(char tag, std::chrono::milliseconds time);

    const char* Data() const { return m_block.constData(); }
    short Size() const { return short(m_block.size()); }

private:
    QByteArray m_block;
};
