/*
 * Builds the bytes of a progressive JPEG in memory, from start marker to end marker. The
 * quantization, frame and Huffman segments come first, since the scans refer to them. Each scan is
 * then a header followed by the bits of its own BitWriter, which must be finished before the next
 * marker is appended.
 */
#include "progressive_jpeg.h"

#include <bit>

namespace testing_support {
namespace {

// Entropy-coded data, most significant bit first, with 0xFF bytes stuffed.
class BitWriter {
public:
    explicit BitWriter(QByteArray& out)
        : out_(out) {}
    void put(quint32 bits, int count) {
        for (int i = count - 1; i >= 0; --i) {
            byte_ = quint8((byte_ << 1) | ((bits >> i) & 1));
            if (++filled_ == 8)
                flushByte();
        }
    }
    // Pads the last byte with one bits.
    void finish() {
        while (filled_ != 0)
            put(1, 1);
    }

private:
    void flushByte() {
        out_.append(char(byte_));
        if (byte_ == 0xFF)
            out_.append('\0');
        byte_ = 0;
        filled_ = 0;
    }
    QByteArray& out_;
    quint8 byte_ = 0;
    int filled_ = 0;
};

void marker(QByteArray& out, quint8 code) {
    out.append(char(0xFF));
    out.append(char(code));
}

void segment(QByteArray& out, quint8 code, const QByteArray& body) {
    marker(out, code);
    // The length counts its own two bytes but not the marker: a body of 65 bytes gives 67.
    const int length = int(body.size()) + 2;
    out.append(char(length >> 8));
    out.append(char(length & 0xFF));
    out.append(body);
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(char(v));
    return b;
}

void scanHeader(QByteArray& out, int component, int ss, int se) {
    segment(out, 0xDA, bytes({1, component, 0x00, ss, se, 0x00}));
}

} // namespace

QByteArray progressiveJpeg(QSize size, int components, int scans) {
    // Partial blocks at the edges count as whole ones: 17 by 8 pixels give 3 blocks. Each
    // component is unsubsampled (0x11), so all have this number.
    const int blocks = ((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    QByteArray out;
    marker(out, 0xD8);
    segment(out, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1'));

    QByteArray frame = bytes({8, size.height() >> 8, size.height() & 0xFF, size.width() >> 8,
                              size.width() & 0xFF, components});
    for (int c = 1; c <= components; ++c)
        frame += bytes({c, 0x11, 0});
    segment(out, 0xC2, frame);

    // DC table 0: one symbol (difference category 0) coded '0'. AC table 0: the
    // fifteen end-of-band runs EOB0..EOB14, each coded in four bits by its index.
    QByteArray tables = bytes({0x00, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00});
    tables += bytes({0x10, 0, 0, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    for (int n = 0; n <= 14; ++n)
        tables.append(char(n << 4));
    segment(out, 0xC4, tables);

    for (int c = 1; c <= components; ++c) {
        scanHeader(out, c, 0, 0);
        BitWriter dc(out);
        for (int b = 0; b < blocks; ++b)
            dc.put(0, 1);
        dc.finish();
    }
    // The DC scans already used up the first ones: 5 scans with 3 components leave AC scans for
    // components 1 and 2.
    for (int s = components; s < scans; ++s) {
        scanHeader(out, 1 + s % components, 1, 63);
        BitWriter ac(out);
        for (int left = blocks; left > 0;) {
            // The longest run that EOB14 can express is 16384 + 16383 = 32767 blocks.
            const int run = std::min(left, 32767);
            // A run of 5 gives n = 2: the code 0010, then the remainder 1 in two bits, 01.
            const int n = std::bit_width(unsigned(run)) - 1;
            ac.put(quint32(n), 4);
            ac.put(quint32(run - (1 << n)), n);
            left -= run;
        }
        ac.finish();
    }
    marker(out, 0xD9);
    return out;
}

} // namespace testing_support
