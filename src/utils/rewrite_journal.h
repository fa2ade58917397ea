#pragma once

#include <QByteArray>

#include <optional>

// While a file is rewritten in place (its folder takes no new file), its old content is
// kept inside the file itself, after the content, as whitespace (four whitespace
// characters per byte), which readers of JSON skip. Until the journal is complete the
// file reads as its old content plus whitespace; afterwards, whatever state a kill
// leaves it in, the journal tells the old content, and whether the new one is whole.
struct RewriteJournal {
    qint64 at = 0;
    QByteArray old_content;
    qint64 new_size = 0;
    QByteArray new_hash;

    // The whitespace block for a rewrite from old_content to new_content.
    static QByteArray encode(const QByteArray &old_content, const QByteArray &new_content);
    // How many bytes at the end of a file tell whether it ends with a journal.
    static qsizetype trailer_size();
    // True when the bytes (a file's end) end with a journal's trailer.
    static bool ends_with_trailer(const QByteArray &end);
    // The journal at the end of a file's bytes; none when there is no whole one.
    static std::optional<RewriteJournal> find(const QByteArray &file);
    // True when the file's bytes hold the new content whole, whitespace up to the journal.
    bool holds_new(const QByteArray &file) const;
    // True when they hold the old content whole, whitespace up to the journal.
    bool holds_old(const QByteArray &file) const;
};
