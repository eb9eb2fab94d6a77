/*
 * Passes written bytes on to a standard stream, as UTF-16 to a Windows console and unchanged
 * elsewhere. The constructor picks the route once and records it in console_, and writeData
 * follows it on each write. On the console route pending_ carries an unfinished character over to
 * the next write.
 */
#include "app/StandardStream.h"

#include <QString>

#include <algorithm>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace zarn {

qsizetype completeUtf8Prefix(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(bytes.at(size - back));
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte: look further back for the lead
        // The lead byte tells the character's length. For 61 D0 the lead D0 needs 2 bytes and has
        // 1, so the prefix is 1; for D0 9F both are there and the prefix is 2.
        const qsizetype needed = byte >= 0xF8 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return needed > back ? size - back : size;
    }
    return size;
}

StandardStream::StandardStream(std::FILE *stream)
    : stream_(stream)
{
#ifdef Q_OS_WIN
    const int descriptor = _fileno(stream);
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && ::GetConsoleMode(handle, &mode))
        console_ = handle;
    else
        _setmode(descriptor, _O_BINARY); // no LF to CR LF: the same bytes as elsewhere
#endif
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 StandardStream::writeData(const char *data, qint64 size)
{
    if (console_) {
#ifdef Q_OS_WIN
        pending_.append(data, size);
        const qsizetype whole = completeUtf8Prefix(pending_);
        const QString text = QString::fromUtf8(pending_.constData(), whole);
        pending_.remove(0, whole);
        const auto *characters = reinterpret_cast<const wchar_t *>(text.utf16());
        qsizetype left = text.size();
        // The console may take less than it is offered, so the loop advances by what was written.
        while (left > 0) {
            DWORD written = 0;
            const DWORD piece = static_cast<DWORD>(std::min<qsizetype>(left, 8192));
            if (!::WriteConsoleW(static_cast<HANDLE>(console_), characters, piece, &written, nullptr) || written == 0)
                return -1;
            characters += written;
            left -= written;
        }
#endif
        // Bytes held in pending_ count as written, or the caller would take them as refused.
        return size;
    }
    if (std::fwrite(data, 1, static_cast<size_t>(size), stream_) != static_cast<size_t>(size))
        return -1;
    std::fflush(stream_);
    return size;
}

} // namespace zarn
