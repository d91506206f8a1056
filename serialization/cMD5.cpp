#include "serialization/cMD5.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {
constexpr quint32 kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

quint32 rotateLeft(quint32 x, int n)
{
    return (x << n) | (x >> (32 - n));
}

quint32 readLittleEndian32(const unsigned char* p)
{
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
} // namespace

cMD5::~cMD5() = default;

const char* cMD5::DigestFile(const QString& path, quint64 offset)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_digestText[0] = '\0';
        return m_digestText;
    }
    return DigestDevice(file, offset);
}

const char* cMD5::DigestDevice(QIODevice& device, quint64 offset)
{
    if (!m_readBuffer)
        m_readBuffer = std::make_unique<unsigned char[]>(ReadBlockSize);
    Init();
    m_digestText[0] = '\0';

    const quint64 size = quint64(device.size());
    quint64 remaining = offset < size ? size - offset : 0;
    if (remaining > 0 && !device.seek(qint64(offset)))
        return m_digestText;
    while (remaining > 0) {
        const qint64 got = device.read(reinterpret_cast<char*>(m_readBuffer.get()),
                                       qint64(std::min<quint64>(remaining, ReadBlockSize)));
        if (got < 0)
            return m_digestText;
        if (got == 0)
            break;
        Update(m_readBuffer.get(), quint64(got));
        remaining -= quint64(got);
    }
    return Final();
}

void cMD5::Init()
{
    m_state[0] = 0x67452301;
    m_state[1] = 0xefcdab89;
    m_state[2] = 0x98badcfe;
    m_state[3] = 0x10325476;
    m_bitCount = 0;
}

void cMD5::Update(const unsigned char* data, quint64 length)
{
    quint64 used = (m_bitCount / 8) % 64;
    m_bitCount += length * 8;
    quint64 taken = 0;
    if (used + length >= 64) {
        taken = 64 - used;
        std::memcpy(m_block + used, data, taken);
        Transform(m_block);
        for (; taken + 64 <= length; taken += 64)
            Transform(data + taken);
        used = 0;
    }
    std::memcpy(m_block + used, data + taken, length - taken);
}

const char* cMD5::Final()
{
    unsigned char lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = static_cast<unsigned char>(m_bitCount >> (8 * i));

    static const unsigned char padding[64] = {0x80};
    const quint64 used = (m_bitCount / 8) % 64;
    Update(padding, used < 56 ? 56 - used : 120 - used);
    Update(lengthBytes, 8);

    static const char hexDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < 16; ++i) {
        m_digest[i] = static_cast<unsigned char>(m_state[i / 4] >> (8 * (i % 4)));
        m_digestText[2 * i] = hexDigits[m_digest[i] >> 4];
        m_digestText[2 * i + 1] = hexDigits[m_digest[i] & 0xF];
    }
    m_digestText[32] = '\0';

    // The chaining values say something about the file; leave nothing of them behind.
    std::memset(m_state, 0, sizeof m_state);
    std::memset(m_block, 0, sizeof m_block);
    m_bitCount = 0;
    return m_digestText;
}

void cMD5::Transform(const unsigned char* block)
{
    quint32 words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = readLittleEndian32(block + 4 * i);

    quint32 a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
    for (int i = 0; i < 64; ++i) {
        quint32 f;
        int g;
        switch (i / 16) {
        case 0: f = (b & c) | (~b & d); g = i; break;
        case 1: f = (d & b) | (~d & c); g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        const quint32 rotated = rotateLeft(a + f + kSine[i] + words[g], kShift[i / 16][i % 4]);
        a = d;
        d = c;
        c = b;
        b += rotated;
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}
