#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

class QIODevice;

// MD5 message digest (RFC 1321) of a file's bytes from a start position to its end,
// given as 32 upper-case hexadecimal characters and as 16 raw bytes.
// One object may digest any number of files; each digest starts afresh.
class cMD5
{
public:
    static constexpr qint64 ReadBlockSize = 1000000;

    cMD5() = default;
    virtual ~cMD5();
    cMD5(const cMD5&) = delete;
    cMD5& operator=(const cMD5&) = delete;

    // The digest text, owned by this object and valid until the next digest; empty text
    // when the file cannot be opened or read (the raw digest then keeps the previous one).
    const char* DigestFile(const QString& path, quint64 offset = 0);
    // The same for the bytes of an open random-access device, whose position it moves.
    const char* DigestDevice(QIODevice& device, quint64 offset = 0);
    // The 16 bytes of the last completed digest.
    const unsigned char* GetDigest() const { return m_digest; }

private:
    void Init();
    void Update(const unsigned char* data, quint64 length);
    const char* Final();
    void Transform(const unsigned char* block);

    std::unique_ptr<unsigned char[]> m_readBuffer;
    quint32 m_state[4] = {};
    // Sizes are 64-bit throughout so files of 4 GiB and more are digested whole.
    quint64 m_bitCount = 0;
    unsigned char m_block[64] = {};
    char m_digestText[40] = {};
    unsigned char m_digest[16] = {};
};
