/*
 * Builds and reads back the whitespace journal that follows a file's content. encode writes the
 * old content, then a fixed-size trailer with both sizes, both hashes and a mark. find starts from
 * the trailer at the file's end, works back to the old content and checks it by hash. holds_new
 * and holds_old then compare the bytes before the journal with what it recorded.
 */
#include "utils/rewrite_journal.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

// A character's index is its base-4 digit, so changing the order makes existing journals
// unreadable. There is no terminating zero, which lets sizeof serve as the count.
const char DIGITS[] = {' ', '\t', '\n', '\r'};
// The array also holds a terminating zero, hence the explicit 8 wherever the mark is copied or
// compared.
constexpr char MAGIC[] = "KVJOURN1";
constexpr qsizetype HASH_SIZE = 32;
// Old size, old hash, new size, new hash, the mark.
constexpr qsizetype TRAILER_SIZE = 8 + HASH_SIZE + 8 + HASH_SIZE + 8;

QByteArray hash_of(const char *data, qsizetype size)
{
    return QCryptographicHash::hash(QByteArrayView(data, size), QCryptographicHash::Sha256);
}

// Highest two bits first: 'A' is 0x41, digits 1 0 0 1, written as tab, space, space, tab.
void append_encoded(QByteArray &out, const char *data, qsizetype size)
{
    for (qsizetype i = 0; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(data[i]);
        for (int shift = 6; shift >= 0; shift -= 2)
            out.append(DIGITS[(byte >> shift) & 3]);
    }
}

// The caller must make sure that size * 4 bytes can be read at `from`. On failure *out is left
// partly filled.
bool decode(const char *from, qsizetype size, QByteArray *out)
{
    out->resize(size);
    for (qsizetype i = 0; i < size; ++i) {
        unsigned byte = 0;
        for (int digit = 0; digit < 4; ++digit) {
            const char *found = static_cast<const char *>(std::memchr(DIGITS, from[i * 4 + digit], sizeof DIGITS));
            if (!found)
                return false;
            byte = (byte << 2) | static_cast<unsigned>(found - DIGITS);
        }
        (*out)[i] = static_cast<char>(byte);
    }
    return true;
}

bool whitespace_between(const QByteArray &file, qint64 from, qint64 to)
{
    for (qint64 i = from; i < to; ++i) {
        if (!std::memchr(DIGITS, file[i], sizeof DIGITS))
            return false;
    }
    return true;
}

void append_size(QByteArray &out, qint64 size)
{
    // The size goes out in the machine's own byte order, and size_at reads it back the same way.
    out.append(reinterpret_cast<const char *>(&size), sizeof size);
}

qint64 size_at(const QByteArray &bytes, qsizetype at)
{
    qint64 size = 0;
    std::memcpy(&size, bytes.constData() + at, sizeof size);
    return size;
}

} // namespace

QByteArray RewriteJournal::encode(const QByteArray &old_content, const QByteArray &new_content)
{
    QByteArray trailer;
    // Of the new content only size and hash are kept: enough to recognise it, not to restore it.
    append_size(trailer, old_content.size());
    trailer.append(hash_of(old_content.constData(), old_content.size()));
    append_size(trailer, new_content.size());
    trailer.append(hash_of(new_content.constData(), new_content.size()));
    trailer.append(MAGIC, 8);
    QByteArray out;
    out.reserve((old_content.size() + trailer.size()) * 4);
    append_encoded(out, old_content.constData(), old_content.size());
    append_encoded(out, trailer.constData(), trailer.size());
    return out;
}

qsizetype RewriteJournal::trailer_size()
{
    // 88 bytes at four characters each, 352 in all.
    return TRAILER_SIZE * 4;
}

bool RewriteJournal::ends_with_trailer(const QByteArray &end)
{
    QByteArray trailer;
    // Tests the mark alone; find also checks sizes and the old content's hash.
    return end.size() >= TRAILER_SIZE * 4 && decode(end.constData() + end.size() - TRAILER_SIZE * 4, TRAILER_SIZE, &trailer)
        && std::memcmp(trailer.constData() + TRAILER_SIZE - 8, MAGIC, 8) == 0;
}

std::optional<RewriteJournal> RewriteJournal::find(const QByteArray &file)
{
    const qsizetype encoded_trailer = TRAILER_SIZE * 4;
    QByteArray trailer;
    if (file.size() < encoded_trailer
        || !decode(file.constData() + file.size() - encoded_trailer, TRAILER_SIZE, &trailer)
        || std::memcmp(trailer.constData() + TRAILER_SIZE - 8, MAGIC, 8) != 0)
        return std::nullopt;
    RewriteJournal journal;
    const qint64 old_size = size_at(trailer, 0);
    journal.new_size = size_at(trailer, 8 + HASH_SIZE);
    journal.new_hash = trailer.mid(8 + HASH_SIZE + 8, HASH_SIZE);
    // Dividing the space available, instead of multiplying old_size by 4, keeps a damaged huge
    // size from overflowing.
    if (old_size < 0 || old_size > (file.size() - encoded_trailer) / 4 || journal.new_size < 0)
        return std::nullopt;
    // In a file of 1000 bytes with 10 old bytes, the journal starts at 1000 - 352 - 40 = 608.
    journal.at = file.size() - encoded_trailer - old_size * 4;
    // Either content must fit before the journal. holds_new relies on this bound when it hashes
    // new_size bytes.
    if (journal.new_size > journal.at || old_size > journal.at
        || !decode(file.constData() + journal.at, old_size, &journal.old_content)
        || hash_of(journal.old_content.constData(), old_size) != trailer.mid(8, HASH_SIZE))
        return std::nullopt;
    return journal;
}

bool RewriteJournal::holds_new(const QByteArray &file) const
{
    // The whitespace test fails if remains of a longer old content still follow the new one.
    return hash_of(file.constData(), new_size) == new_hash && whitespace_between(file, new_size, at);
}

bool RewriteJournal::holds_old(const QByteArray &file) const
{
    return file.left(old_content.size()) == old_content && whitespace_between(file, old_content.size(), at);
}
